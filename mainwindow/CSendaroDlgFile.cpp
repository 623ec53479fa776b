// The file commands of the main window, the refill of the trail grid from the list, the grid's layout file
// and the status line.

#include "controls/GMapSendaro.h"
#include "controls/TableSendaro.h"
#include "core/language/LeeString.h"
#include "core/ui/CColorStaticST.h"
#include "core/ui/Messages.h"
#include "mainwindow/CSendaroDlg.h"
#include "platform/arx/AcApDocManager.h"
#include "platform/base/NumberText.h"
#include "platform/win/UiServices.h"

#include <QFileInfo>

#include <utility>

namespace {

FileDialogRequest trailFileDialog(const CDefectoSendaro& dft)
{
    FileDialogRequest request;
    request.filter = LeeString("Trails files (*.trl) | *.trl|All files (*.*) | *.*||");
    request.defaultExtension = "trl";
    request.startFolder = dft.dirDatos.toQString();
    return request;
}

} // namespace

// ---- Save

bool CSendaroDlg::ArchivoGrabarMientras()
{
    const ResourceScope resources;
    EscribirLayout();
    const SettingText pathBefore = dft.ficheroRutas;
    const SettingText folderBefore = dft.dirDatos;
    if (dft.ficheroRutas.empty()) {
        FileDialogRequest request = trailFileDialog(dft);
        request.confirmOverwrite = true;
        const QString chosen = uiServices().chooseFileToSave(request);
        if (chosen.isEmpty() || !rememberTrailFile(chosen))
            return false;
    }
    storeMapView();
    if (!lib.EscribirFicheroRutas(dft.ficheroRutas.toQString())) {
        // The list keeps the name it had, so that the caption tells the truth and an unnamed list is asked
        // for a name again.
        dft.ficheroRutas = pathBefore;
        dft.dirDatos = folderBefore;
        showError(LeeString(IDS_FILE_ERROR));
        return false;
    }
    PonerTituloSendaro();
    stringEstado = fileSavedText(std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now()));
    EscribirBarraEstado(false);
    modificado = false;
    return true;
}

QString CSendaroDlg::fileSavedText(CFechaHora::DateTime moment)
{
    DateTimeText fecha;
    DateTimeText hora;
    CFechaHora::DameFechaHora(fecha, hora, moment);
    const QString time = hora.toQString().replace(u' ', u'0');
    return LeeString("File saved at") + formatText(" %s...", qUtf8Printable(time));
}

/// The view of the map and the active trail go into the file's header.
void CSendaroDlg::storeMapView()
{
    _SENDAROCONFIGURACION& header = lib.configuracion;
    if (mapa) {
        header.zoomMapa = mapa->gMapControl1.Zoom();
        header.latitudMapa = mapa->gMapControl1.Position().lat;
        header.longitudMapa = mapa->gMapControl1.Position().lng;
    }
    header.indiceRutaActiva = rutaActiva ? std::max(lib.DameIndiceSegunRuta(rutaActiva), 0) : 0;
}

void CSendaroDlg::OnArchivoGuardar()
{
    ArchivoGrabarMientras();
}

void CSendaroDlg::OnArchivoGuardarcomo()
{
    const ResourceScope resources;
    FileDialogRequest request = trailFileDialog(dft);
    request.fileName = dft.ficheroRutas.toQString();
    request.confirmOverwrite = true;
    const QString chosen = uiServices().chooseFileToSave(request);
    const SettingText pathBefore = dft.ficheroRutas;
    const SettingText folderBefore = dft.dirDatos;
    if (chosen.isEmpty() || !rememberTrailFile(chosen))
        return;
    if (!ArchivoGrabarMientras()) {
        dft.ficheroRutas = pathBefore;
        dft.dirDatos = folderBefore;
    }
}

bool CSendaroDlg::rememberTrailFile(const QString& path)
{
    if (std::cmp_greater(path.size(), SettingText::capacity)) {
        // Cut to fit, it would name another file.
        showError(LeeString("The path of that file is too long."));
        return false;
    }
    dft.dirDatos = QFileInfo(path).absolutePath();
    dft.ficheroRutas = path;
    return true;
}

// ---- New and Open

bool CSendaroDlg::askToSaveFirst()
{
    if (!modificado)
        return true;
    const int answer = uiServices().messageBox(LeeString(IDS_SAVE_BEFORE_LOAD), LeeString(IDS_QUESTION),
                                               MB_YESNOCANCEL | MB_ICONQUESTION);
    if (answer == IDCANCEL)
        return false;
    return answer != IDYES || ArchivoGrabarMientras();
}

void CSendaroDlg::OnArchivoArchivonuevo()
{
    const ResourceScope resources;
    if (!askToSaveFirst())
        return;
    EscribirLayout();
    modificado = false;
    dft.ficheroRutas.clear();
    emptyGrid();
    // The terrain model goes with the trails.
    lib.InicializarMemoria();
    PonerTituloSendaro();
    dft.fijarMDT = false;
    RellenarTabla(0, nullptr);
    if (mapa)
        mapa->DibujarGMapRutas(true);
}

void CSendaroDlg::OnArchivoAbrirarchivo()
{
    const ResourceScope resources;
    if (!askToSaveFirst())
        return;
    EscribirLayout();
    FileDialogRequest request = trailFileDialog(dft);
    request.fileName = dft.ficheroRutas.toQString();
    request.mustExist = true;
    const QStringList chosen = uiServices().chooseFilesToOpen(request);
    // The list in memory stays as it was, modified or not.
    if (chosen.isEmpty() || !rememberTrailFile(chosen.first()))
        return;

    emptyGrid();
    // Reading empties the library first, and the terrain model with it.
    readTrailFile();
    // What is in memory now is what the file gives; a file that failed has lost its name with the report.
    modificado = false;
    PonerTituloSendaro();
    dft.fijarMDT = false;
    // The map follows the row that the refill activates; the view stored in the file is only for the start.
    const _SENDAROCONFIGURACION& header = lib.configuracion;
    RellenarTabla(header.zoomMapa != -1 ? header.indiceRutaActiva : 0, nullptr);
}

/// The rows and the active records go before the trails they show are freed, so that nothing painted or
/// reported meanwhile reaches a freed trail.
void CSendaroDlg::emptyGrid()
{
    rutaActiva = nullptr;
    tpActivo = nullptr;
    wpActivo = nullptr;
    if (tablaRutas)
        tablaRutas->ultraDataSource1.Rows().SetCount(0);
}

// ---- The grid

void CSendaroDlg::RellenarTabla(int currentRow, _RUTA* indexLtr)
{
    const int trails = lib.rutas.size();
    rutaActiva = nullptr;
    tpActivo = nullptr;
    wpActivo = nullptr;
    if (!tablaRutas)
        return;

    GridView& grid = tablaRutas->ultraGrid1;
    grid.BeginUpdate();
    grid.ClearSelection();
    grid.ClearSortedColumns();
    grid.ClearColumnFilters();
    tablaRutas->FillRows();
    grid.EndUpdate();
    if (trails == 0)
        return;

    activateRow(currentRow, indexLtr);
    const QString layout = ficheroLayout.toQString();
    if (QFileInfo::exists(layout) && grid.LoadLayout(layout))
        activateRow(currentRow, indexLtr);
}

void CSendaroDlg::activateRow(int currentRow, _RUTA* indexLtr)
{
    const int last = lib.rutas.size() - 1;
    int row = indexLtr ? lib.DameIndiceSegunRuta(indexLtr) : -1;
    if (row < 0)
        row = currentRow < 0 || currentRow > last ? last : currentRow;
    const GridRow trail = tablaRutas->TrailRow(row);
    tablaRutas->ultraGrid1.SetActiveRow(trail);
    tablaRutas->ultraGrid1.SelectRow(trail, false);
}

void CSendaroDlg::EscribirLayout()
{
    if (tablaRutas && !lib.rutas.empty())
        tablaRutas->ultraGrid1.SaveLayout(ficheroLayout.toQString());
}

// ---- The status line

void CSendaroDlg::EscribirBarraEstado(bool borrar)
{
    if (borrar) {
        stringEstado.clear();
        return;
    }
    stringEstado = LeeString(stringEstado);
    if (textoEstado)
        textoEstado->setText(stringEstado);
}
