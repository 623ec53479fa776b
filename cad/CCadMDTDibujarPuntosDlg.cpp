/*
 * Builds the options dialog for drawing the terrain points as POINT entities, from the terrain
 * template with its own texts and the terrain fields bound to the cadPuntos settings.
 */
#include "cad/CCadMDTDibujarPuntosDlg.h"

#include "core/settings/CDefectoSendaro.h"

CCadMDTDibujarPuntosDlg::CCadMDTDibujarPuntosDlg(CDefectoSendaro* _dft, QWidget* pParent)
    : DrawingOptionDialog(
          terrainTemplate(IDD,
                          {"Draw the points cloud", "Erase all the \"POINT\" entities, before to draw",
                           "Layer for the points"},
                          true),
          terrainFields({_dft->cadPuntosCapa, _dft->cadPuntosColor, _dft->cadPuntosBorrar,
                         _dft->cadPuntosZoom, _dft->cadPuntosEscalaZ}),
          pParent)
{
}
