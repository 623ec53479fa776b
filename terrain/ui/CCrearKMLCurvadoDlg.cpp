/*
 * Describes one option dialog as data and leaves running it to OptionDialog. One function lays out
 * the controls, another ties those that hold an option to members of the settings' record, and the
 * constructor hands both tables to the base class. The control ids are the only link between the
 * tables, so an option added to one needs its entry in the other under the same id. Ranges,
 * refusal messages and decimals come from KmzOptionChecks.
 */
#include "terrain/ui/CCrearKMLCurvadoDlg.h"

#include "core/settings/CDefectoSendaro.h"
#include "terrain/ui/KmzOptionChecks.h"

using namespace KmzOptionChecks;
using enum ControlKind;

namespace {

// Only controls that hold an option are named; captions and frames have bare numbers in the
// template, and none may repeat one of these. The numbers hold for this dialog alone: 41245 is an
// opacity here and an icon in the points dialog.
enum Id {
    kDescribirNormal = 41201,
    kDescribirDirectora = 41202,
    kBorrarKML = 41203,
    kOpacidadNormal = 41242,
    kAnchoNormal = 41243,
    kOpacidadDirectora = 41245,
    kAnchoDirectora = 41246,
    kSumaZ = 41247,
    kEscalaZ = 41249,
    kSumaY = 41250,
    kSumaX = 41252,
    kColorNormal = 41320,
    kColorDirectora = 41321,
};

// Rectangles are left, top, width and height: the frames start at 7 and are 248 wide, so they end
// at 255 and leave a margin of 7 in the width of 262. The colours are empty sunken Statics, which
// the swatch fields find by their ids.
DialogTemplate curvadoTemplate()
{
    return {32746,
            "Create KMZ file with the contour lines",
            {262, 262},
            {{GroupBox, 41308, {7, 7, 248, 76}, "Interpolated contour lines"},
             {Static, 41307, {15, 20, 170, 10}, "Select colour"},
             {Static, kColorNormal, {200, 18, 47, 12}, {}, ControlStyle::Sunken},
             {Static, 41306, {15, 34, 170, 10}, "Select opacity, from 0 to 255"},
             {Edit, kOpacidadNormal, {200, 32, 47, 12}},
             {Static, 41309, {15, 48, 170, 10}, "Width, pixels, from 1 to 100"},
             {Edit, kAnchoNormal, {200, 46, 47, 12}},
             {CheckBox, kDescribirNormal, {15, 64, 232, 10}, "Write description of the interpolated curves"},
             {GroupBox, 41312, {7, 88, 248, 76}, "Directors contour lines"},
             {Static, 41311, {15, 101, 170, 10}, "Select colour"},
             {Static, kColorDirectora, {200, 99, 47, 12}, {}, ControlStyle::Sunken},
             {Static, 41310, {15, 115, 170, 10}, "Select opacity, from 0 to 255"},
             {Edit, kOpacidadDirectora, {200, 113, 47, 12}},
             {Static, 41313, {15, 129, 170, 10}, "Width, pixels, from 1 to 100"},
             {Edit, kAnchoDirectora, {200, 127, 47, 12}},
             {CheckBox, kDescribirDirectora, {15, 145, 232, 10}, "Write description of the directors curves"},
             {GroupBox, 41317, {7, 169, 248, 34}, "Value, for sum, for the coordinates of every points"},
             {Static, 41314, {15, 184, 26, 10}, "Sum X"},
             {Edit, kSumaX, {41, 182, 50, 12}},
             {Static, 41318, {97, 184, 26, 10}, "Sum Y"},
             {Edit, kSumaY, {123, 182, 50, 12}},
             {Static, 41319, {179, 184, 26, 10}, "Sum Z"},
             {Edit, kSumaZ, {205, 182, 42, 12}},
             {CheckBox,
              kBorrarKML,
              {7, 210, 248, 10},
              "Delete \".kml\" file when the \".kmz\" compressed file is created"},
             {Static, 41316, {7, 226, 185, 10}, "Scale to Z for the contour lines"},
             {Edit, kEscalaZ, {200, 224, 47, 12}},
             {Button, IDOK, {69, 242, 58, 14}, "Create file"},
             {Button, IDCANCEL, {135, 242, 58, 14}, "Cancel"}}};
}

/// Those stored as they are read come first, so that a refused value never keeps them out of the record; the
/// checked ones follow in the order of their checks.
std::vector<OptionField> curvadoFields(_DEFECTOCREARKMLCURVADO& o)
{
    // The sums are given no range, unlike the opacities, widths and scale. An opacity of 300, for
    // example, is refused only after the colours, check boxes and sums above it have been stored.
    return {
        Field::swatch(kColorNormal, o.colorNormal),
        Field::swatch(kColorDirectora, o.colorDirectora),
        Field::check(kDescribirNormal, o.describirNormal),
        Field::check(kDescribirDirectora, o.describirDirectora),
        Field::real(kSumaX, o.sumaX, kDecimals),
        Field::real(kSumaY, o.sumaY, kDecimals),
        Field::real(kSumaZ, o.sumaZ, kDecimals),
        Field::check(kBorrarKML, o.borrarKML),
        Field::integer(kOpacidadNormal, o.opacidadNormal, kOpacities, kOpacityRefused),
        Field::integer(kAnchoNormal, o.anchoNormal, kWidths, kWidthRefused),
        Field::integer(kOpacidadDirectora, o.opacidadDirectora, kOpacities, kOpacityRefused),
        Field::integer(kAnchoDirectora, o.anchoDirectora, kWidths, kWidthRefused),
        Field::real(kEscalaZ, o.escalaZ, kDecimals, kScales, kScaleRefused),
    };
}

} // namespace

// The record is taken from _dft before the base class is built, so _dft must not be null.
CCrearKMLCurvadoDlg::CCrearKMLCurvadoDlg(CDefectoSendaro* _dft, QWidget* pParent)
    : OptionDialog(curvadoTemplate(), curvadoFields(_dft->crearKMLCurvado), pParent)
{
}
