// Photos loaded by their dates, and the photo viewer.

#include "mainwindow/CSendaroDlg.h"

#include "controls/PhotoThumbnails.h"
#include "controls/TableSendaro.h"
#include "core/language/LeeString.h"
#include "core/ui/CLibMensajes.h"
#include "core/ui/Messages.h"
#include "dialogs/CImagesViewerDlg.h"
#include "platform/arx/AcApDocManager.h"
#include "platform/base/NumberText.h"
#include "platform/win/UiServices.h"
#include "trail/PhotoPaths.h"
#include "trail/PhotoTimes.h"

#include <QDir>
#include <QFileInfo>

namespace {

/// The most photos one run of the command takes.
constexpr qsizetype kMaxPhotos = 1000;

bool currentSlotUsed(std::span<const PhotoSlot> photos, std::int32_t current)
{
    return current >= 0 && current < std::ssize(photos) && !photos[current].empty();
}

_WAYPOINT* firstWayPointWithPhotos(const _RUTA& ruta)
{
    for (_WAYPOINT& point : ruta.wayPoints) {
        if (usedSlots(point.fotos) > 0)
            return &point;
    }
    return nullptr;
}

QString progressSteps(int anchoMiniatura)
{
    return formatText("%s\n      %s", qUtf8Printable(LeeString("Process to convert and import photos:")),
                      qUtf8Printable(LeeString("Reading from disk..."))) +
           "\n      " +
           formatText("%s %1d %s", qUtf8Printable(LeeString("Resize the images to")), anchoMiniatura,
                      qUtf8Printable(LeeString("pixels...\n      Writing in the \"min\" folder...")));
}

} // namespace

void CSendaroDlg::OnFileCargarFotos()
{
    const ResourceScope resources;
    if (bandaPrimeraSeleccionada() != TableSendaro::Band::Rutas) {
        showError(LeeString(IDS_NO_ROWS_SELECTED));
        return;
    }
    if (uiServices().messageBox(LeeString(IDS_REPLACE_PHOTOS), LeeString(IDS_QUESTION),
                                MB_YESNOCANCEL | MB_ICONQUESTION) != IDYES)
        return;
    FileDialogRequest request;
    request.filter = LeeString("JPEG file (*.jpg) | *.jpg|All files (*.*) | *.*||");
    request.defaultExtension = "jpg";
    request.startFolder = dft.dirFotos.toQString();
    request.mustExist = true;
    request.multiple = true;
    const QStringList photos = uiServices().chooseFilesToOpen(request);
    if (photos.isEmpty())
        return;
    EscribirLayout();

    const QString folder = QFileInfo(photos.first()).absolutePath();
    dft.dirFotos = folder;
    QDir(folder).mkpath("min");
    if (photos.size() > kMaxPhotos) {
        showError(LeeString(IDS_TOO_MANY_FILES));
        return;
    }

    // The photos go from the records, never from the disk.
    for (const GridRow& row : tablaRutas->ultraGrid1.SelectedRows()) {
        _RUTA* ruta = tablaRutas->DameRutaSegunFila(row);
        if (!ruta)
            continue;
        ruta->marcada = true;
        ruta->fotoActiva = 0;
        ruta->fotos = {};
        for (_WAYPOINT& point : ruta->wayPoints) {
            point.fotoActiva = 0;
            point.fotos = {};
        }
    }

    CLibMensajes mensajes(this);
    mensajes.Create();
    mensajes.EscribirTexto(progressSteps(dft.anchoMiniatura));
    // The points' dates and times are read once for all the photos.
    const PhotoTimes times(lib);
    const int count = int(photos.size());
    for (int i = 1; i <= count; ++i) {
        // Each photo by its own path: on this system a path in another case names another file, or none.
        const QString& photo = photos[i - 1];
        if (lastSeparator(photo) < 0) {
            showError(LeeString(IDS_INVALID_FILE_FORMAT));
            continue;
        }
        mensajes.EscribirTexto1(formatText("%1d/%1d -> %s %s", i, count,
                                           qUtf8Printable(QFileInfo(photo).fileName()),
                                           qUtf8Printable(LeeString("to \"min\" folder"))));
        // A thumbnail that a slot cannot hold whole, or that was not made (a converter that failed or is
        // still at work), is not attached.
        const QString thumbnail = thumbnailPathOf(photo);
        const bool placed = std::cmp_less_equal(thumbnail.size(), PhotoSlot::capacity) &&
                            makeThumbnail(photo, thumbnail, dft.anchoMiniatura, dft.maximoKBFoto) &&
                            times.CargarFicheroFoto(thumbnail, dft.minutosFotoWayPoint, dft.minutosFotoRuta);
        if (!placed)
            showError(LeeString(IDS_INVALID_FILE_FORMAT));
    }

    desmarcarTodo();
    modificado = true;
    emptyGrid();
    RellenarTabla(0, nullptr);
}

void CSendaroDlg::OnToolsImagesViewer()
{
    const ResourceScope resources;
    if (!rutaActiva || CLibreriaSendaro::CuantasFotosTotal(rutaActiva) == 0) {
        showError(LeeString(IDS_NO_PHOTOS_OR_NO_TRAIL));
        return;
    }
    if (wpActivo && currentSlotUsed(wpActivo->fotos, wpActivo->fotoActiva))
        VisorDeImagenes(rutaActiva, wpActivo);
    else if (wpActivo ? usedSlots(rutaActiva->fotos) > 0
                      : currentSlotUsed(rutaActiva->fotos, rutaActiva->fotoActiva))
        VisorDeImagenes(rutaActiva, nullptr);
    else
        VisorDeImagenes(rutaActiva, firstWayPointWithPhotos(*rutaActiva));
}

void CSendaroDlg::VisorDeImagenes(_RUTA* Rtr, _WAYPOINT* Wtr)
{
    if (!rutaActiva || !Rtr)
        return;
    const std::int32_t slot = Wtr ? Wtr->fotoActiva : Rtr->fotoActiva;
    if (!(Wtr ? currentSlotUsed(Wtr->fotos, slot) : currentSlotUsed(Rtr->fotos, slot)))
        return;

    bool changed = false;
    CImagesViewerDlg viewer(Wtr ? rutaActiva : Rtr, Wtr, slot, &dft, &lib, &changed, this);
    viewer.DoModal();
    if (!changed)
        return;
    modificado = true;
    if (!tablaRutas)
        return;
    // The grid reads the photos from the records, and each thumbnail as a picture of its own, so that no
    // file stays open.
    const int trail = lib.DameIndiceSegunRuta(rutaActiva);
    tablaRutas->RefreshTrailRow(trail);
    for (int point = 0; point < Rtr->wayPoints.size(); ++point)
        tablaRutas->ultraDataSource1.RefreshRow(tablaRutas->WayPointRow(trail, point));
}
