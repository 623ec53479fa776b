/*
 * Builds the option dialog for exported points from two tables, the layout and the fields, which
 * OptionDialog receives together. Nearly every option exists twice, once for an icon without touch
 * and once for an icon being touched, and the two sets are stored in separate members. Two of the
 * check boxes also control whether other controls are available, so the fields refer to captions
 * as well as to inputs. Entries in the two tables are matched by control id.
 */
#include "terrain/ui/CCrearKMLPuntosDlg.h"

#include "core/settings/CDefectoSendaro.h"
#include "terrain/ui/KmzOptionChecks.h"

using namespace KmzOptionChecks;
using enum ControlKind;

namespace {

// The two opacity captions are named, unlike the other captions, because the colour check boxes
// enable and disable them together with the inputs. Numbers run without regard to the pairs: the
// opacities are 41242 and 41256. Each must stay unique within the template, bare numbers included.
enum Id {
    kDescribirXYZ = 41201,
    kBorrarKML = 41203,
    kUsarColorNormal = 41204,
    kUsarColorResaltado = 41205,
    kOpacidadNormal = 41242,
    kEscalaNormal = 41244,
    kIconoResaltado = 41245,
    kRumboNormal = 41246,
    kSumaZ = 41247,
    kEscalaZ = 41249,
    kSumaY = 41250,
    kSumaX = 41252,
    kIconoNormal = 41253,
    kEscalaResaltado = 41254,
    kRumboResaltado = 41255,
    kOpacidadResaltado = 41256,
    kLabelOpacidadNormal = 41307,
    kLabelOpacidadResaltado = 41308,
    kColorNormal = 41320,
    kColorResaltado = 41321,
};

// The limit given to both icon texts.
constexpr std::size_t kMaxIconLength = 254;

// The right column repeats the left one 185 units further on: captions stand at 15 and 200, inputs
// at 160 and 345. The icon texts need more room, so each has a row of its own, from 85 to 85 + 290
// = 375, where the right column's inputs end as well (345 + 30).
DialogTemplate puntosTemplate()
{
    // The style without touch on the left, the style touching on the right.
    return {32750,
            "Create KMZ file of the points cloud",
            {390, 228},
            {{GroupBox, 41306, {7, 7, 376, 118}, "Define icon to draw on each point"},
             {CheckBox, kUsarColorNormal, {15, 20, 142, 10}, "Colour for the icon without touch"},
             {Static, kColorNormal, {160, 18, 30, 12}, {}, ControlStyle::Sunken},
             {CheckBox, kUsarColorResaltado, {200, 20, 142, 10}, "Colour for the icon touching"},
             {Static, kColorResaltado, {345, 18, 30, 12}, {}, ControlStyle::Sunken},
             {Static, kLabelOpacidadNormal, {15, 36, 142, 10}, "Opacity without touch"},
             {Edit, kOpacidadNormal, {160, 34, 30, 12}},
             {Static, kLabelOpacidadResaltado, {200, 36, 142, 10}, "Opacity touching, from 0 to 255"},
             {Edit, kOpacidadResaltado, {345, 34, 30, 12}},
             {Static, 41309, {15, 52, 70, 10}, "Icon without touch"},
             {Edit, kIconoNormal, {85, 50, 290, 12}},
             {Static, 41310, {15, 66, 70, 10}, "Icon touching"},
             {Edit, kIconoResaltado, {85, 64, 290, 12}},
             {Static, 41311, {15, 82, 142, 10}, "Icon scale without touch"},
             {Edit, kEscalaNormal, {160, 80, 30, 12}},
             {Static, 41313, {200, 82, 142, 10}, "Icon scale touching"},
             {Edit, kEscalaResaltado, {345, 80, 30, 12}},
             {Static, 41312, {15, 96, 142, 10}, "Icon angle without touch"},
             {Edit, kRumboNormal, {160, 94, 30, 12}},
             {Static, 41314, {200, 96, 142, 10}, "Icon angle touching"},
             {Edit, kRumboResaltado, {345, 94, 30, 12}},
             {CheckBox,
              kDescribirXYZ,
              {15, 110, 360, 10},
              "Description on the icons with the XYZ coordinates according the UTM Zone"},
             {GroupBox, 41315, {7, 131, 376, 34}, "Value, for sum, for the coordinates of every points"},
             {Static, 41316, {15, 146, 26, 10}, "Sum X"},
             {Edit, kSumaX, {41, 144, 80, 12}},
             {Static, 41317, {139, 146, 26, 10}, "Sum Y"},
             {Edit, kSumaY, {165, 144, 80, 12}},
             {Static, 41318, {269, 146, 26, 10}, "Sum Z"},
             {Edit, kSumaZ, {295, 144, 80, 12}},
             {CheckBox, kBorrarKML, {7, 172, 376, 10}, "Delete \".kml\" file"},
             {Static, 41319, {7, 188, 150, 10}, "Scale Z for the points"},
             {Edit, kEscalaZ, {345, 186, 30, 12}},
             {Button, IDOK, {129, 206, 58, 14}, "Create file"},
             {Button, IDCANCEL, {195, 206, 58, 14}, "Cancel"}}};
}

/// Those stored at once or as they are read come first, so that a refused value never keeps them out of the
/// record; the checked ones follow in the order of their checks, which test both opacities even while their
/// rows are disabled.
std::vector<OptionField> puntosFields(_DEFECTOCREARKMLPUNTOS& o)
{
    // Each live check box lists the caption, colour and opacity that are available only while it
    // is checked; the other style's controls are not touched. Angles and sums have no range. The
    // checks run through both opacities first and then the scales for Z, the untouched and the
    // touched icon, so an opacity of 300 together with a scale of 0 is reported as a wrong
    // opacity.
    return {
        Field::liveCheck(kUsarColorNormal, o.usarColorNormal,
                         {.whileChecked = {kLabelOpacidadNormal, kColorNormal, kOpacidadNormal}}),
        Field::liveCheck(kUsarColorResaltado, o.usarColorResaltado,
                         {.whileChecked = {kLabelOpacidadResaltado, kColorResaltado, kOpacidadResaltado}}),
        Field::swatch(kColorNormal, o.colorNormal),
        Field::swatch(kColorResaltado, o.colorResaltado),
        Field::text(kIconoNormal, o.iconoNormal, kMaxIconLength),
        Field::text(kIconoResaltado, o.iconoResaltado, kMaxIconLength),
        Field::real(kRumboNormal, o.rumboNormal, kDecimals),
        Field::real(kRumboResaltado, o.rumboResaltado, kDecimals),
        Field::check(kDescribirXYZ, o.describirXYZ),
        Field::real(kSumaX, o.sumaX, kDecimals),
        Field::real(kSumaY, o.sumaY, kDecimals),
        Field::real(kSumaZ, o.sumaZ, kDecimals),
        Field::check(kBorrarKML, o.borrarKML),
        Field::integer(kOpacidadNormal, o.opacidadNormal, kOpacities, kOpacityRefused),
        Field::integer(kOpacidadResaltado, o.opacidadResaltado, kOpacities, kOpacityRefused),
        Field::real(kEscalaZ, o.escalaZ, kDecimals, kScales, kScaleRefused),
        Field::real(kEscalaNormal, o.escalaNormal, kDecimals, kScales, kScaleRefused),
        Field::real(kEscalaResaltado, o.escalaResaltado, kDecimals, kScales, kScaleRefused),
    };
}

} // namespace

// Both tables are built before the base class constructor runs, and the second one reads through
// _dft, which therefore must not be null. The fields are tied to the settings' own record, not to
// a copy made here.
CCrearKMLPuntosDlg::CCrearKMLPuntosDlg(CDefectoSendaro* _dft, QWidget* pParent)
    : OptionDialog(puntosTemplate(), puntosFields(_dft->crearKMLPuntos), pParent)
{
}
