/*
 * Builds the options dialog for drawing terrain triangles as 3DFACE entities: the terrain template
 * takes the title, erase and layer texts, the terrain field set takes the cadCaras settings, and
 * the base class runs the dialog.
 */
#include "cad/CCadMDTDibujarCaras3DDlg.h"

#include "core/settings/CDefectoSendaro.h"

CCadMDTDibujarCaras3DDlg::CCadMDTDibujarCaras3DDlg(CDefectoSendaro* _dft, QWidget* pParent)
    : DrawingOptionDialog(terrainTemplate(IDD,
                                          {"Draw triangles of the DTM as 3DFACE entities",
                                           "Erase all the \"3DFACE\" entities of this layer, before to draw",
                                           "Layer for the \"3DFACE\" entities"},
                                          false),
                          terrainFields({_dft->cadCarasCapa, _dft->cadCarasColor, _dft->cadCarasBorrar,
                                         _dft->cadCarasZoom, _dft->cadCarasEscalaZ}),
                          pParent)
{
}
