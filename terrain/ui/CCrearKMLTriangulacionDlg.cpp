/*
 * Sets up the option dialog for exported triangles, whose outline and fill have a colour and an
 * opacity each, while the width belongs to the outline alone. The layout and the list of fields
 * are separate tables joined by control id, and OptionDialog gets both from the constructor. A
 * control without a field would be shown but tied to no member of the record, so the tables have
 * to be changed together.
 */
#include "terrain/ui/CCrearKMLTriangulacionDlg.h"

#include "core/settings/CDefectoSendaro.h"
#include "terrain/ui/KmzOptionChecks.h"

using namespace KmzOptionChecks;
using enum ControlKind;

namespace {

// These numbers can't be shared with the sibling dialogs: 41317 and 41318 are the colours here,
// but a frame and a caption in the contour lines dialog.
enum Id {
    kDescribirTriangulos = 41201,
    kBorrarKML = 41203,
    kOpacidadLinea = 41242,
    kAnchoLinea = 41243,
    kOpacidadRelleno = 41245,
    kSumaZ = 41247,
    kEscalaZ = 41249,
    kSumaY = 41250,
    kSumaX = 41252,
    kColorLinea = 41317,
    kColorRelleno = 41318,
};

// An input stands 2 units higher than its caption and is 2 taller, so both end on the same line:
// 20 + 10 = 18 + 12 = 30. Rows in the upper frame are 14 apart, except for the check box at its
// foot.
DialogTemplate triangulacionTemplate()
{
    return {32748,
            "Create KMZ file with the DTM",
            {262, 212},
            {{GroupBox, 41308, {7, 7, 248, 104}, "Triangles"},
             {Static, 41307, {15, 20, 170, 10}, "Colour of the lines"},
             {Static, kColorLinea, {200, 18, 47, 12}, {}, ControlStyle::Sunken},
             {Static, 41306, {15, 34, 170, 10}, "Opacity of the lines, 0 to 255"},
             {Edit, kOpacidadLinea, {200, 32, 47, 12}},
             {Static, 41312, {15, 48, 170, 10}, "Colour of the fill"},
             {Static, kColorRelleno, {200, 46, 47, 12}, {}, ControlStyle::Sunken},
             {Static, 41311, {15, 62, 170, 10}, "Opacity of the fill, from 0 to 255"},
             {Edit, kOpacidadRelleno, {200, 60, 47, 12}},
             {Static, 41309, {15, 76, 170, 10}, "Width, pixels, from 1 to 100"},
             {Edit, kAnchoLinea, {200, 74, 47, 12}},
             {CheckBox, kDescribirTriangulos, {15, 92, 232, 10}, "Write description for the triangles"},
             {GroupBox, 41314, {7, 117, 248, 34}, "Value, for sum, for the coordinates of every points"},
             {Static, 41313, {15, 132, 26, 10}, "Sum X"},
             {Edit, kSumaX, {41, 130, 50, 12}},
             {Static, 41315, {97, 132, 26, 10}, "Sum Y"},
             {Edit, kSumaY, {123, 130, 50, 12}},
             {Static, 41316, {179, 132, 26, 10}, "Sum Z"},
             {Edit, kSumaZ, {205, 130, 42, 12}},
             {CheckBox,
              kBorrarKML,
              {7, 158, 248, 10},
              "Delete \".kml\" file when the \".kmz\" compressed file is created"},
             {Static, 41310, {7, 174, 185, 10}, "Scale Z for the triangles"},
             {Edit, kEscalaZ, {200, 172, 47, 12}},
             {Button, IDOK, {69, 192, 58, 14}, "Create file"},
             {Button, IDCANCEL, {135, 192, 58, 14}, "Cancel"}}};
}

/// Those stored as they are read come first, so that a refused value never keeps them out of the record; the
/// checked ones follow in the order of their checks.
std::vector<OptionField> triangulacionFields(_DEFECTOCREARKMLTRIANGULACION& o)
{
    // The width is checked before the opacity of the fill, although it stands below it on the
    // screen. With a width of 0 and a fill opacity of 300, the width is the one reported first.
    return {
        Field::swatch(kColorLinea, o.colorLinea),
        Field::swatch(kColorRelleno, o.colorRelleno),
        Field::check(kDescribirTriangulos, o.describirTriangulos),
        Field::real(kSumaX, o.sumaX, kDecimals),
        Field::real(kSumaY, o.sumaY, kDecimals),
        Field::real(kSumaZ, o.sumaZ, kDecimals),
        Field::check(kBorrarKML, o.borrarKML),
        Field::integer(kOpacidadLinea, o.opacidadLinea, kOpacities, kOpacityRefused),
        Field::integer(kAnchoLinea, o.anchoLinea, kWidths, kWidthRefused),
        Field::integer(kOpacidadRelleno, o.opacidadRelleno, kOpacities, kOpacityRefused),
        Field::real(kEscalaZ, o.escalaZ, kDecimals, kScales, kScaleRefused),
    };
}

} // namespace

// _dft is dereferenced while the base class arguments are made, so it must not be null.
CCrearKMLTriangulacionDlg::CCrearKMLTriangulacionDlg(CDefectoSendaro* _dft, QWidget* pParent)
    : OptionDialog(triangulacionTemplate(), triangulacionFields(_dft->crearKMLTriangulacion), pParent)
{
}
