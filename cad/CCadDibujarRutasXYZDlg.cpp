/*
 * Builds the trail options dialog for UTM drawing on the cadRutasUTM settings, a set kept apart
 * from the one the map-pixel dialog edits.
 */
#include "cad/CCadDibujarRutasXYZDlg.h"

#include "core/settings/CDefectoSendaro.h"

CCadDibujarRutasXYZDlg::CCadDibujarRutasXYZDlg(CDefectoSendaro* _dft, QWidget* pParent)
    : DrawingOptionDialog(
          trailTemplate(IDD, "Draw trails in XYZ UTM"),
          trailFields({{_dft->cadRutasUTMCapa, _dft->cadRutasUTMColor, _dft->cadRutasUTMBorrar,
                        _dft->cadRutasUTMZoom, _dft->cadRutasUTMEscalaZ},
                       _dft->cadRutasUTMCota2D,
                       _dft->cadRutasUTM3D}),
          pParent)
{
}
