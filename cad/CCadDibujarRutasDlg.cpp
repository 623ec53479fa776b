/*
 * Builds the options dialog for drawing trails by binding the cadRutas settings to the trail
 * layout and field set; everything after construction is left to DrawingOptionDialog.
 */
#include "cad/CCadDibujarRutasDlg.h"

#include "core/settings/CDefectoSendaro.h"

CCadDibujarRutasDlg::CCadDibujarRutasDlg(CDefectoSendaro* _dft, QWidget* pParent)
    : DrawingOptionDialog(trailTemplate(IDD, "Draw trails in cartesian"),
                          trailFields({{_dft->cadRutasCapa, _dft->cadRutasColor, _dft->cadRutasBorrar,
                                        _dft->cadRutasZoom, _dft->cadRutasEscalaZ},
                                       _dft->cadRutasCota2D,
                                       _dft->cadRutas3D}),
                          pParent)
{
}
