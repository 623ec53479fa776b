/*
 * Builds the options dialog for drawing terrain triangles as LINE entities on the cadTriangulos
 * settings; it also passes a fourth text, "Color...", which the 3DFACE and POINT dialogs leave at
 * its default.
 */
#include "cad/CCadMDTDibujarTriangulosDlg.h"

#include "core/settings/CDefectoSendaro.h"

CCadMDTDibujarTriangulosDlg::CCadMDTDibujarTriangulosDlg(CDefectoSendaro* _dft, QWidget* pParent)
    : DrawingOptionDialog(
          terrainTemplate(IDD,
                          {"Draw the triangles of the DTM as lines",
                           "Erase all the \"LINE\" entities of this layer, before to draw",
                           "Layer for the \"LINE\" entities", "Color..."},
                          true),
          terrainFields({_dft->cadTriangulosCapa, _dft->cadTriangulosColor, _dft->cadTriangulosBorrar,
                         _dft->cadTriangulosZoom, _dft->cadTriangulosEscalaZ}),
          pParent)
{
}
