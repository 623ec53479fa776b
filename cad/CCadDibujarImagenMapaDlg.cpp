/*
 * Lays out the map picture dialog and ties its controls to the drawing settings. The template
 * gives each control a number, and the constructor hands the base class a list of fields that join
 * those numbers to members of the settings object.
 */
#include "cad/CCadDibujarImagenMapaDlg.h"

#include "core/settings/CDefectoSendaro.h"
#include "core/ui/ProgramIcon.h"

namespace {

DialogTemplate mapPictureTemplate()
{
    using enum ControlKind;
    // Rectangles are left, top, width and height. The layer row shows the fit: the label ends at
    // 84 where the edit begins, and the button ends at 192, leaving a margin of 4.
    return {CCadDibujarImagenMapaDlg::IDD,
            "Draw the map as image on CAD",
            {196, 132},
            {{CheckBox, 41205, {4, 4, 188, 12}, "Draw the contour lines on map graphic on CAD"},
             {CheckBox, 41203, {4, 20, 188, 12}, "Draw the trails on map graphic on CAD"},
             {CheckBox, 41204, {4, 36, 188, 12}, "Draw the waypoints on map graphic on CAD"},
             {CheckBox, 41201, {4, 52, 188, 12}, "Delete the images, in the layer, before to draw"},
             {Static, 41306, {4, 68, 80, 12}, "Layer to the images"},
             {Edit, 41240, {84, 68, 64, 12}},
             {Button, 41150, {152, 68, 40, 12}, "Layer..."},
             {CheckBox, 41202, {4, 84, 188, 12}, "Zoom extents after to draw"},
             {Button, IDOK, {44, 108, 50, 14}, "OK"},
             {Button, IDCANCEL, {100, 108, 50, 14}, "Cancel"}},
            DialogFrame::Fixed,
            IDI_PROGRAM_ICON};
}

} // namespace

// The numbers must match those in the template. `_dft` is dereferenced while the list is built, so
// it must not be null.
CCadDibujarImagenMapaDlg::CCadDibujarImagenMapaDlg(CDefectoSendaro* _dft, QWidget* pParent)
    : DrawingOptionDialog(mapPictureTemplate(),
                          {Field::check(41205, _dft->cadMapaConCurvas),
                           Field::check(41204, _dft->cadMapaConWayPoints),
                           Field::check(41201, _dft->cadMapaBorrar), Field::check(41202, _dft->cadMapaZoom),
                           layer(41240, _dft->cadMapaCapa),
                           Field::liveCheck(41203, _dft->cadMapaConRutas, {.whileChecked = {41204}}),
                           // The names of picture layers keep their letters as typed.
                           layerButton(41150, 41240, _dft->cadMapaCapa, true)},
                          pParent)
{
}
