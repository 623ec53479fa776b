// Trails in from GPX files and out as GPX, KML, spreadsheet, PDF and XPS files.

#include "core/language/LeeString.h"
#include "core/ui/CLibMensajes.h"
#include "core/ui/Messages.h"
#include "dialogs/CRutaImportadaDlg.h"
#include "mainwindow/CSendaroDlg.h"
#include "platform/arx/AcApDocManager.h"
#include "platform/base/NumberText.h"
#include "platform/win/UiServices.h"

#include <QFileInfo>

#include <utility>

namespace {

/// More files than this at once are refused before any is read.
constexpr int kMaxImportFiles = 100;
/// The file names that the progress window's text has room for under its heading.
constexpr int kProgressLines = 6;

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

// ---- Export

void CSendaroDlg::OnFileExporttrail() {}
void CSendaroDlg::OnExportSelectedTrailsAll() {}
void CSendaroDlg::OnExportSelectedTrailsWayPoints() {}
void CSendaroDlg::OnExportSelectedTrailsTrackPoints() {}
