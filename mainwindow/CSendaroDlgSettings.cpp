// The Configure commands, the tool windows, the map capture, the pick of a track point on the map and the
// about box. Every settings dialog edits the live settings in place and keeps what passed even when it is
// cancelled; what the window shows of them is brought up to date only after OK.

#include "mainwindow/CSendaroDlg.h"

#include "controls/CToolBarTrailsEditionDlg.h"
#include "controls/GMapSendaro.h"
#include "controls/TableSendaro.h"
#include "controls/ToolBarEditTrails.h"
#include "controls/ToolBarSendaro.h"
#include "core/language/LeeString.h"
#include "core/language/StringTable.h"
#include "core/ui/CColorStaticST.h"
#include "core/ui/Messages.h"
#include "dialogs/CAcercaDeDlg.h"
#include "dialogs/CConfigGraphicOptionsLongitudinalProfileDlg.h"
#include "dialogs/CConfigKmlFileOptionsDlg.h"
#include "dialogs/CConfigMapControlDlg.h"
#include "dialogs/CConfigProgramFoldersDlg.h"
#include "dialogs/CConfigProgramOptionsDlg.h"
#include "dialogs/CConfigureOptionsEditionModeDlg.h"
#include "dialogs/CGraficoRutas.h"
#include "dialogs/CLongitudinalProfileDlg.h"
#include "dialogs/CProgramaExcelDlg.h"
#include "mainwindow/ModuleEntry.h"
#include "platform/arx/AcApDocManager.h"
#include "platform/win/UiServices.h"

#include <new>

namespace {

/// Runs a settings dialog on the live settings, owned by the host's frame as the main window is. True after
/// OK.
template <class SettingsDialog, class Settings>
bool runSettingsDialog(Settings* settings, QWidget* frame)
{
    const ResourceScope resources;
    SettingsDialog dialog(settings, frame);
    return dialog.DoModal() == IDOK;
}

} // namespace

// ---- Settings

void CSendaroDlg::OnConfigWhereisprogramexcel()
{
    runSettingsDialog<CProgramaExcelDlg>(&dft, parentWidget());
}

void CSendaroDlg::OnConfigFolders()
{
    runSettingsDialog<CConfigProgramFoldersDlg>(&dft, parentWidget());
}

void CSendaroDlg::OnConfigOptions()
{
    // The refill reads the layout file, so the grid's present layout goes into it first.
    EscribirLayout();
    if (!runSettingsDialog<CConfigProgramOptionsDlg>(&dft, parentWidget()))
        return;
    // The cells follow the new options.
    rellenarTablaConRutaActiva();
    applyRowHeights();
    applyStatusColours();
}

void CSendaroDlg::OnConfigMapOptions()
{
    if (!runSettingsDialog<CConfigMapControlDlg>(&dft, parentWidget()) || !mapa)
        return;
    // The start position and zoom wait for the next start of the window; the rest shows now.
    MapWidget& map = mapa->gMapControl1;
    map.SetShowTileGridLines(dft.verRejillaMapa);
    map.SetProvider(mapa->DameProveedor(dft.proveedorMapa));
    mapa->DibujarGMapRutas(true);
    if (edicionAbierta && edicionDlg)
        edicionDlg->ConfiguraVerWayPoints();
}

void CSendaroDlg::OnConfigKmlFileOptions()
{
    runSettingsDialog<CConfigKmlFileOptionsDlg>(&dft, parentWidget());
}

void CSendaroDlg::OnConfigMapEditionModeOptions()
{
    runSettingsDialog<CConfigureOptionsEditionModeDlg>(&dft, parentWidget());
}

void CSendaroDlg::OnConfigLongitudinalProfileGraphic()
{
    if (!runSettingsDialog<CConfigGraphicOptionsLongitudinalProfileDlg>(&dft, parentWidget()))
        return;
    if (perfilAbierto && perfilDlg && perfilDlg->grafico)
        perfilDlg->grafico->update();
}

void CSendaroDlg::applyRowHeights()
{
    if (!tablaRutas)
        return;
    GridModel& rows = tablaRutas->ultraDataSource1;
    tablaRutas->ultraGrid1.SetDefaultRowHeight(rows.RootBand(), dft.altoFilaRuta);
    tablaRutas->ultraGrid1.SetDefaultRowHeight(*rows.FindBand("wps"), dft.altoFilaWayPoint);
}

void CSendaroDlg::applyStatusColours()
{
    if (textoEstado) {
        textoEstado->SetBkColor(dft.colorFondoEstado);
        textoEstado->SetTextColor(dft.colorTextoEstado);
        textoEstado->update();
    }
    if (textoCoordenadas) {
        textoCoordenadas->SetBkColor(dft.colorFondoCoordenadas);
        textoCoordenadas->SetTextColor(dft.colorTextoCoordenadas);
        textoCoordenadas->update();
    }
}

// ---- The tool windows

void CSendaroDlg::OnToolsLongitudinalprofile()
{
    const ResourceScope resources;
    if (perfilAbierto)
        closeProfileWindow();
    else
        openProfileWindow();
    // The button's check is the program's to set, never the click's: it shows whether the window is open.
    if (barraHerramientas)
        barraHerramientas->buttonProfile->setChecked(perfilAbierto);
}

void CSendaroDlg::openProfileWindow()
{
    delete std::exchange(perfilDlg, nullptr);
    if (!rutaActiva) {
        showError(LeeString(IDS_PROFILE_NEEDS_TRAIL));
        return;
    }
    perfilDlg = new (std::nothrow)
        CLongitudinalProfileDlg(rutaActiva, &lib, &dft, this, ConservarFocus, parentWidget());
    if (!perfilDlg) {
        showError(LeeString(IDS_CANNOT_OPEN_DIALOG));
        return;
    }
    perfilAbierto = true;
    perfilDlg->Create();
}

void CSendaroDlg::OnMapEditionMode()
{
    const ResourceScope resources;
    if (edicionAbierta) {
        // A running edition goes on: the grid and the menus stay disabled until the window is open again
        // and the edition is ended there.
        dft.edicionAbierta = false;
        closeEditionWindow();
    } else {
        openEditionWindow();
    }
    if (barraHerramientas)
        barraHerramientas->buttonMapEdition->setChecked(edicionAbierta);
}

void CSendaroDlg::openEditionWindow()
{
    delete std::exchange(edicionDlg, nullptr);
    edicionDlg = new (std::nothrow) CToolBarTrailsEditionDlg(&dft, this, ConservarFocus, parentWidget());
    if (!edicionDlg) {
        showError(LeeString(IDS_CANNOT_OPEN_DIALOG));
        return;
    }
    dft.edicionAbierta = true;
    edicionAbierta = true;
    edicionDlg->Create();
    if (edicionDlg->barra && mapa)
        edicionDlg->barra->buttonMoveVertex->setChecked(mapa->moverVertice);
    edicionDlg->ConfiguraVerWayPoints();
}

void CSendaroDlg::closeProfileWindow()
{
    if (perfilDlg)
        perfilDlg->DestroyWindow();
    perfilAbierto = false;
    delete std::exchange(perfilDlg, nullptr);
    if (barraHerramientas)
        barraHerramientas->buttonProfile->setChecked(false);
}

void CSendaroDlg::closeEditionWindow()
{
    if (edicionDlg)
        edicionDlg->DestroyWindow();
    edicionAbierta = false;
    delete std::exchange(edicionDlg, nullptr);
    if (barraHerramientas)
        barraHerramientas->buttonMapEdition->setChecked(false);
}

// ---- A click on the map

void CSendaroDlg::SeleccionarRutaTrackPointMap()
{
    if (lib.rutas.empty() || !rutaActiva || !mapa || !tablaRutas)
        return;
    marcarRutasSeleccionadas();
    _RUTA* ruta = nullptr;
    _TRACKPOINT* punto = nullptr;
    const bool encontrado = lib.SeleccionarRutaTrackPoint(
        ruta, punto, mapa->ry, mapa->rx, mapa->unPixelGeograficas * dft.edicionDistanciaSeleccion);
    desmarcarTodo();
    if (!encontrado)
        return;

    GridView& grid = tablaRutas->ultraGrid1;
    redibujarTramos = true;
    grid.ClearSelection();
    // The report of the cleared selection has used the flag up; the selection that follows is the one it
    // is meant for.
    redibujarTramos = true;
    const GridRow row = tablaRutas->TrackPointRow(lib.DameIndiceSegunRuta(ruta),
                                                  CLibreriaSendaro::DameIndiceSegunTrackPoint(ruta, punto));
    grid.SetActiveRow(row);
    grid.SelectRow(row, false);
}

// ---- The capture

void CSendaroDlg::OnToolsCaptureMapGraphic()
{
    const ResourceScope resources;
    FileDialogRequest request;
    request.filter = LeeString("JPEG file (*.jpg) | *.jpg|All files (*.*) | *.*||");
    request.defaultExtension = "jpg";
    request.startFolder = dft.dirImagenes.toQString();
    request.confirmOverwrite = true;
    stringEstado.clear();
    const QString chosen = uiServices().chooseFileToSave(request);
    if (chosen.isEmpty() || !mapa || !graficoRutas)
        return;
    // Setting the centre again repaints the map before it is taken.
    mapa->gMapControl1.SetPosition(mapa->gMapControl1.Position());
    if (!graficoRutas->grabarImagenDisco(chosen)) {
        // Nothing was written: the status line must not say otherwise, not even from an earlier capture.
        showError(LeeString(IDS_FILE_ERROR));
        EscribirBarraEstado(false);
        return;
    }
    stringEstado = "\".jpg\" image saved to disk...";
    EscribirBarraEstado(false);
}

// ---- Help

void CSendaroDlg::OnHelpAcercaDe()
{
    const ResourceScope resources;
    stringEstado.clear();
    CAcercaDeDlg dialog(parentWidget());
    dialog.DoModal();
}
