// Trails in from GPX files and out as GPX, KML, spreadsheet, PDF and XPS files.

#include "controls/TableSendaro.h"
#include "core/language/LeeString.h"
#include "core/ui/CLibMensajes.h"
#include "core/ui/Messages.h"
#include "dialogs/CRutaImportadaDlg.h"
#include "mainwindow/CSendaroDlg.h"
#include "platform/arx/AcApDocManager.h"
#include "platform/base/NumberText.h"
#include "platform/grid/GridDocumentExporter.h"
#include "platform/grid/GridSpreadsheetExporter.h"
#include "platform/win/UiServices.h"
#include "trail/CEscribirRutaKML.h"

#include <QDir>
#include <QFileInfo>

#include <utility>

namespace {

/// More files than this at once are refused before any is read.
constexpr int kMaxImportFiles = 100;
/// The file names that the progress window's text has room for under its heading.
constexpr int kProgressLines = 6;

/// What an export writes is told by the last suffix of the file's name, in any case. Neither a folder's
/// name nor an earlier suffix of the file's name says anything.
QString suffixOf(const QString& path)
{
    return QFileInfo(path).suffix().toLower();
}

/// A file that is there but cannot be opened to be written: another program holds it, or it is read-only.
/// Such a file is refused before anything is written.
bool refusedInUse(const QString& path)
{
    QFile file(path);
    if (!file.exists() || file.open(QIODevice::ReadWrite))
        return false;
    uiServices().messageBox(LeeString(IDS_FILE_IN_USE), path, MB_OK | MB_ICONERROR);
    return true;
}

/// The file to export the active trail or the table to, offered under the trail's name in the export folder.
QString chooseExportFile(const CSendaroDlg& window, const QString& filter, const char* extension)
{
    FileDialogRequest request;
    request.filter = filter;
    request.defaultExtension = extension;
    request.startFolder = window.dft.dirExportar.toQString();
    request.fileName = window.rutaActiva->nombre.toQString();
    request.confirmOverwrite = true;
    return uiServices().chooseFileToSave(request);
}

/// A name whose suffix is none of the filter's is not taken for any of its formats.
void showNothingWritten()
{
    showError(LeeString("Nothing was written: the name of the file ends in none of the extensions offered."));
}

void showExported(CSendaroDlg& window)
{
    window.stringEstado = LeeString("Trail/s") + " \"" + window.rutaActiva->nombre.toQString() + "\" " +
                          LeeString("exported") + "...";
    window.EscribirBarraEstado(false);
}

/// `x` and `y` of every point again, in the zone `huso`, from their longitude and latitude.
template <class Point>
void placeInZone(const CGeoUTM& utm, PointList<Point>& points, std::int16_t huso)
{
    for (Point& point : points) {
        std::int16_t zone = huso;
        utm.GeograficasUTM(point.latitud, point.longitud, point.x, point.y, zone, true);
    }
}

/// The progress window of an import: a line for each file as it is read, the last ones that fit, and the
/// count of files.
class ImportProgress {
public:
    ImportProgress(QWidget* parent, int files) : window_(parent), files_(files) { window_.Create(); }

    void reading(int index, const QString& file)
    {
        lines_.append(QFileInfo(file).fileName());
        if (lines_.size() > kProgressLines)
            lines_.removeFirst();
        window_.EscribirTexto(LeeString("Importing the GPX files:") + "\n      " + lines_.join("\n      "));
        window_.EscribirTexto1(formatText("%d / %d", index + 1, files_));
    }

private:
    CLibMensajes window_;
    int files_;
    QStringList lines_;
};

/// The trail table's own rule for what an export keeps, which reports each trail as it is reached; the
/// progress window names that trail too.
GridExportFilter tableFilter(TableSendaro& table, Progress& progress)
{
    GridExportFilter filter;
    filter.RowExporting = [&table, &progress](const GridRow& row) {
        if (table.ExportRowExporting(row))
            return true;
        if (table.BandOf(row) == TableSendaro::Band::Rutas) {
            if (const _RUTA* ruta = table.DameRutaSegunFila(row))
                progress.EscribirTexto1(LeeString("Exporting the trail") + ' ' + ruta->nombre.toQString() +
                                        "...");
        }
        return false;
    };
    filter.HeaderCellExporting = [&table](const GridRow& row, int) {
        return table.ExportHeaderCellExporting(row);
    };
    return filter;
}

/// Opens an exported table in the spreadsheet program, which lives on by itself.
void openInSpreadsheetProgram(const CDefectoSendaro& dft, const QString& path)
{
    const QString folder = dft.dirExcel.toQString();
    const QString program = folder.isEmpty() ? QString("localc") : QDir(folder).filePath("localc");
    if (!uiServices().startProcess(program, {QFileInfo(path).absoluteFilePath()}))
        showError(LeeString(IDS_CANNOT_RUN_EXCEL));
}

} // namespace

// ---- Import

void CSendaroDlg::OnFileImportTrail()
{
    const ResourceScope resources;
    EscribirBarraEstado(true);
    FileDialogRequest request;
    request.filter = LeeString("GPS Exchange format (*.gpx) | *.gpx|All files (*.*) | *.*||");
    request.defaultExtension = "gpx";
    request.startFolder = dft.dirImportar.toQString();
    request.mustExist = true;
    request.multiple = true;
    const QStringList files = uiServices().chooseFilesToOpen(request);
    if (files.isEmpty())
        return;
    EscribirLayout();
    // Cut to fit, it would name another folder; the dialogs then start where they did.
    const QString folder = QFileInfo(files.first()).absolutePath();
    if (!std::cmp_greater(folder.size(), SettingText::capacity))
        dft.dirImportar = folder;
    if (files.size() > kMaxImportFiles) {
        showError(LeeString(IDS_TOO_MANY_FILES));
        return;
    }

    const int trailsBefore = lib.rutas.size();
    {
        ImportProgress progress(this, files.size());
        for (int index = 0; index < files.size(); ++index) {
            progress.reading(index, files[index]);
            if (!lib.ImportarFicheroGPX(files[index]))
                showError(LeeString(IDS_INVALID_FILE_FORMAT));
        }
    }
    // Every failure has been reported; with none of the files read, nothing has changed.
    if (lib.rutas.size() == trailsBefore)
        return;
    if (files.size() == 1) {
        std::unique_ptr<_RUTA> importada = lib.rutas.take(lib.rutas.last());
        if (!ImportarRutaGeneral(importada.get()))
            return;
        importada.release();
    }

    _RUTA* activa = rutaActiva;
    emptyGrid();
    RellenarTabla(0, activa);
    modificado = true;
    stringEstado = "Trail/s imported...";
    EscribirBarraEstado(false);
}

bool CSendaroDlg::ImportarRutaGeneral(_RUTA* Rtr)
{
    if (!Rtr)
        return false;
    const ResourceScope resources;
    CRutaImportadaDlg dialogo(rutaActiva != nullptr, tpActivo != nullptr, this);
    if (dialogo.DoModal() != IDOK)
        return false;
    std::unique_ptr<_RUTA> importada(Rtr);
    if (lib.rutas.empty() || !rutaActiva || dialogo.modo == IMPORT_NEW_TRAIL) {
        lib.rutas.append(std::move(importada));
        return true;
    }

    // A trail keeps all its points in its own zone, or its lengths would jump where the points join.
    if (importada->huso != rutaActiva->huso)
        placeInZone(lib.utm, importada->trackPoints, rutaActiva->huso);
    PointList<_TRACKPOINT>& puntos = rutaActiva->trackPoints;
    switch (dialogo.modo) {
    case IMPORT_REPLACE_TRACKPOINTS:
        tpActivo = nullptr;
        puntos = std::move(importada->trackPoints);
        break;
    case IMPORT_INSERT_AT_BEGIN:
        puntos.moveBefore(puntos.first(), importada->trackPoints);
        break;
    case IMPORT_INSERT_AT_TRACKPOINT:
        puntos.moveBefore(tpActivo, importada->trackPoints);
        break;
    default:
        puntos.moveBefore(nullptr, importada->trackPoints);
        break;
    }
    InsertarNuevosWayPoints(importada.get());
    return true;
}

void CSendaroDlg::InsertarNuevosWayPoints(_RUTA* Rtr)
{
    if (!rutaActiva || !Rtr)
        return;
    // In the active trail's zone first, so that a way point it already has is seen to be at the same place.
    if (Rtr->huso != rutaActiva->huso)
        placeInZone(lib.utm, Rtr->wayPoints, rutaActiva->huso);
    CLibreriaSendaro::InsertarNuevosWayPoints(rutaActiva, Rtr->wayPoints.first());
}

// ---- Export of the active trail

void CSendaroDlg::OnFileExporttrail()
{
    if (lib.rutas.empty() || !rutaActiva)
        return;
    const ResourceScope resources;
    EscribirBarraEstado(true);
    const QString path = chooseExportFile(
        *this,
        LeeString(
            "GPS Exchange format (*.gpx) | *.gpx|Google Maps file (*.kml) | *.kml|All files (*.*) | *.*||"),
        "gpx");
    if (path.isEmpty() || refusedInUse(path))
        return;

    const QString suffix = suffixOf(path);
    if (suffix == "gpx") {
        if (!CLibreriaSendaro::ExportarFicheroGPX(rutaActiva, path)) {
            showError(LeeString(IDS_INVALID_FILE_FORMAT));
            return;
        }
    } else if (suffix == "kml") {
        // The writer takes its path from the settings, where a path cut to fit would name another file.
        if (std::cmp_greater(path.size(), SettingText::capacity)) {
            showError(LeeString("The path of that file is too long."));
            return;
        }
        dft.kmlFichero = path;
        CEscribirRutaKML writer;
        writer.lib = &lib;
        writer.dft = &dft;
        if (!writer.EscribirRuta(rutaActiva)) {
            showError(LeeString(IDS_INVALID_FILE_FORMAT));
            return;
        }
    } else {
        showNothingWritten();
        return;
    }
    showExported(*this);
}

// ---- Export of the table

void CSendaroDlg::OnExportSelectedTrailsAll()
{
    ExportarTablaRutasSeleccionadas(0);
}

void CSendaroDlg::OnExportSelectedTrailsWayPoints()
{
    ExportarTablaRutasSeleccionadas(1);
}

void CSendaroDlg::OnExportSelectedTrailsTrackPoints()
{
    ExportarTablaRutasSeleccionadas(2);
}

void CSendaroDlg::ExportarTablaRutasSeleccionadas(int tipoExportacion)
{
    if (lib.rutas.empty() || !rutaActiva || !tablaRutas)
        return;
    const ResourceScope resources;
    EscribirBarraEstado(true);
    // The grid's export filter keeps the marked trails alone.
    marcarRutasSeleccionadas();
    const QString path =
        chooseExportFile(*this,
                         LeeString("Excel file (*.xlsx) | *.xlsx|Acrobat file (*.pdf) | *.pdf|"
                                   "Windows file (*.xps) | *.xps|All files (*.*) | *.*||"),
                         "xlsx");
    if (path.isEmpty() || refusedInUse(path)) {
        desmarcarTodo();
        return;
    }

    const QString suffix = suffixOf(path);
    if (suffix != "xlsx" && suffix != "pdf" && suffix != "xps") {
        desmarcarTodo();
        showNothingWritten();
        return;
    }
    TableSendaro& table = *tablaRutas;
    table.tipoExportacion = tipoExportacion;
    bool written = false;
    {
        CLibMensajes progress(this);
        progress.Create();
        progress.EscribirTexto(LeeString("Exporting the table of the selected trails..."));
        const GridExportFilter filter = tableFilter(table, progress);
        if (suffix == "xlsx") {
            GridSpreadsheetExporter exporter;
            exporter.Filter = filter;
            written = exporter.Export(table.ultraGrid1, path);
        } else {
            GridDocumentExporter exporter;
            exporter.Filter = filter;
            written = exporter.Export(table.ultraGrid1, path,
                                      suffix == "pdf" ? GridDocumentFormat::Pdf : GridDocumentFormat::Xps);
        }
    }
    desmarcarTodo();
    if (!written) {
        showError(LeeString(IDS_INVALID_FILE_FORMAT));
        return;
    }
    if (suffix == "xlsx")
        openInSpreadsheetProgram(dft, path);
    showExported(*this);
}
