/*
 * Builds the contour-line options dialog, where interpolated and director curves each have a layer
 * and a colour but share the erase, zoom and Z scale settings. The template and the field list
 * meet only through the control ids, so both must use the same numbers.
 */
#include "cad/CCadMDTDibujarCurvasDlg.h"

#include "core/settings/CDefectoSendaro.h"

namespace {

DialogTemplate contoursTemplate()
{
    using enum ControlKind;
    // The labels come last in the list, yet their rectangles put them first in the row: 41307
    // starts at 8 and is 108 wide, ending at 116, where edit 41240 begins.
    return {CCadMDTDibujarCurvasDlg::IDD,
            "Draw contour lines",
            {272, 100},
            {{CheckBox, 41201, {8, 8, 236, 12}, "Erase all the contour lines of this layer, before to draw"},
             {Edit, 41240, {116, 24, 60, 12}},
             {Button, 41150, {180, 24, 40, 12}, "Layer..."},
             {Button, 41151, {228, 24, 40, 12}, "Colour..."},
             {Edit, 41241, {116, 40, 60, 12}},
             {Button, 41152, {180, 40, 40, 12}, "Layer..."},
             {Button, 41153, {228, 40, 40, 12}, "Colour..."},
             {CheckBox, 41202, {8, 56, 136, 12}, "Zoom extents after to draw"},
             {Static, 41306, {180, 56, 44, 12}, "Scale in Z"},
             {Edit, 41242, {228, 56, 40, 12}},
             {Button, IDOK, {80, 80, 50, 14}, "Draw"},
             {Button, IDCANCEL, {140, 80, 50, 14}, "Cancel"},
             {Static, 41307, {8, 24, 108, 12}, "Layer for the interpolated curves"},
             {Static, 41308, {8, 40, 108, 12}, "Layer for the directors curves"}}};
}

} // namespace

// Edit 41240 belongs with buttons 41150 and 41151, edit 41241 with 41152 and 41153.
CCadMDTDibujarCurvasDlg::CCadMDTDibujarCurvasDlg(CDefectoSendaro* _dft, QWidget* pParent)
    : DrawingOptionDialog(contoursTemplate(),
                          {Field::check(41201, _dft->cadCurvasBorrar),
                           layer(41240, _dft->cadInterpoladasCapa), layer(41241, _dft->cadDirectorasCapa),
                           Field::check(41202, _dft->cadCurvasZoom), zScale(41242, _dft->cadCurvasEscalaZ),
                           colour(41151, _dft->cadInterpoladasColor), colour(41153, _dft->cadDirectorasColor),
                           layerButton(41150, 41240, _dft->cadInterpoladasCapa),
                           layerButton(41152, 41241, _dft->cadDirectorasCapa)},
                          pParent)
{
}
