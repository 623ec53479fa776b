/*
 * Builds the way-point options dialog from two tables tied together by control id. The template
 * places the controls, and the field list in the constructor binds their ids to the cadWayPoints,
 * cadBandera and cadFotos settings. photoControls names the controls that depend on the photo
 * check box. An id changed in one of these places has to be changed in the others too.
 */
#include "cad/CCadDibujarWayPointsDlg.h"

#include "core/settings/CDefectoSendaro.h"
#include "core/ui/ProgramIcon.h"

namespace {

// Named because the template and the field list must agree on it; photoControls leaves it out,
// since it is the switch for the others.
constexpr int kDibujarFotos = 41204;

DialogTemplate wayPointsTemplate()
{
    using enum ControlKind;
    // Rectangles read as left, top, width and height: label 41308 starts at 100 and is 68 wide, so
    // it ends at 168, where its edit begins. The photo box runs from 116 to 244, just above the
    // row at 248.
    return {CCadDibujarWayPointsDlg::IDD,
            "Draw Way Points",
            {208, 289},
            {{CheckBox, 41203, {4, 4, 92, 12}, "Draw Way Points in 3D"},
             {Static, 41308, {100, 4, 68, 12}, "Default 2D elevation"},
             {Edit, 41241, {168, 4, 36, 12}},
             {CheckBox, 41201, {4, 20, 200, 12}, "Delete the Way Points, in the layer, before to draw"},
             {Static, 41306, {4, 36, 28, 12}, "Layer"},
             {Edit, 41240, {32, 36, 64, 12}},
             {Static, 41307, {100, 36, 16, 12}, "C"},
             {Button, 41151, {120, 36, 40, 12}, "Colour..."},
             {Button, 41150, {164, 36, 40, 12}, "Layer..."},
             {Static, 41309, {4, 52, 148, 12}, "Height of the flag"},
             {Edit, 41242, {152, 52, 52, 12}},
             {Static, 41313, {4, 68, 148, 12}, "Colour to the flags in Way Points"},
             {Static, 41310, {152, 68, 52, 12}},
             {Static, 41314, {4, 84, 148, 12}, "Colour to the flag in the start Way Point"},
             {Static, 41311, {152, 84, 52, 12}},
             {Static, 41315, {4, 100, 148, 12}, "Colour to the flag in the end Way Point"},
             {Static, 41312, {152, 100, 52, 12}},
             {GroupBox, 41316, {4, 116, 200, 128}, "Photos"},
             {CheckBox, kDibujarFotos, {12, 129, 188, 12}, "Draw the photos as jpg images on CAD"},
             {CheckBox, 41205, {12, 145, 188, 12}, "Delete the previous photos on CAD, before to draw"},
             {Static, 41317, {12, 161, 28, 12}, "Layer"},
             {Edit, 41243, {40, 161, 116, 12}},
             {Button, 41152, {160, 161, 40, 12}, "Layer..."},
             {Static, 41318, {12, 177, 136, 12}, "Separation horizontal from the WayPoints"},
             {Edit, 41244, {148, 177, 24, 12}},
             {Static, 41322, {176, 177, 24, 12}, "meters"},
             {Static, 41319, {12, 193, 136, 12}, "Separation vertical from the WayPoints"},
             {Edit, 41245, {148, 193, 24, 12}},
             {Static, 41323, {176, 193, 24, 12}, "meters"},
             {Static, 41320, {12, 209, 136, 12}, "Separation horizontal between photos"},
             {Edit, 41246, {148, 209, 24, 12}},
             {Static, 41324, {176, 209, 24, 12}, "meters"},
             {Static, 41321, {12, 225, 136, 12}, "Width of photos to view them on CAD"},
             {Edit, 41247, {148, 225, 24, 12}},
             {Static, 41325, {176, 225, 24, 12}, "meters"},
             {CheckBox, 41202, {4, 248, 128, 12}, "Zoom extents after to draw"},
             {Static, 41326, {136, 248, 40, 12}, "Scale in Z"},
             {Edit, 41248, {176, 248, 28, 12}},
             {Button, IDOK, {50, 268, 50, 14}, "OK"},
             {Button, IDCANCEL, {106, 268, 50, 14}, "Cancel"}},
            DialogFrame::Fixed,
            IDI_PROGRAM_ICON};
}

/// The photo controls, which count only while the photos are drawn.
std::vector<int> photoControls()
{
    // The delete check box and the layer button lie outside the two id runs below.
    std::vector<int> ids = {41205, 41152};
    // The photo layer, the three separations and the width.
    for (int id = 41243; id <= 41247; ++id)
        ids.push_back(id);
    // Their labels and the "meters" texts. The run must stop at 41325, because 41326 is the label
    // of the Z scale, which applies without photos too.
    for (int id = 41317; id <= 41325; ++id)
        ids.push_back(id);
    return ids;
}

} // namespace

// The 2D elevation and its label count only while 3D is unchecked. Each layer button gets the id
// and the setting of its own edit, 41150 with 41240 and 41152 with 41243, so a pair must be
// changed together. The flag height and the photo width carry a range of 0.1 to 2000, which leaves
// out zero.
CCadDibujarWayPointsDlg::CCadDibujarWayPointsDlg(CDefectoSendaro* _dft, QWidget* pParent)
    : DrawingOptionDialog(
          wayPointsTemplate(),
          {Field::real(41241, _dft->cadWayPointsCota2D, 3), Field::check(41201, _dft->cadWayPointsBorrar),
           layer(41240, _dft->cadWayPointsCapa), Field::check(41202, _dft->cadWayPointsZoom),
           Field::real(41242, _dft->cadBanderaAltura, 3, NumberRange::between(0.1, 2000.0)),
           layer(41243, _dft->cadFotosCapa), Field::check(41205, _dft->cadFotosBorrar),
           Field::real(41244, _dft->cadFotosSeparacionX, 1), Field::real(41245, _dft->cadFotosSeparacionY, 1),
           Field::real(41246, _dft->cadFotosEntreFotos, 1),
           Field::real(41247, _dft->cadFotosAncho, 1, NumberRange::between(0.1, 2000.0)),
           zScale(41248, _dft->cadWayPointsEscalaZ),
           Field::liveCheck(41203, _dft->cadWayPoints3D, {.whileUnchecked = {41241, 41308}}),
           Field::liveCheck(kDibujarFotos, _dft->cadFotosDibujar, {.whileChecked = photoControls()}),
           colour(41151, _dft->cadWayPointsColor, 41307), layerButton(41150, 41240, _dft->cadWayPointsCapa),
           layerButton(41152, 41243, _dft->cadFotosCapa),
           // A press on a flag's swatch is looked for in this order.
           Field::swatch(41310, _dft->cadBanderaColor), Field::swatch(41311, _dft->cadBanderaColorInicio),
           Field::swatch(41312, _dft->cadBanderaColorFin)},
          pParent)
{
}
