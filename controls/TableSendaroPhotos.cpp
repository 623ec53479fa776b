// Photos dropped on the trail table from the file manager, and photos moved from one row to another.

#include "controls/TableSendaro.h"

#include "controls/PhotoThumbnails.h"
#include "controls/TableSendaroColumns.h"
#include "core/settings/CDefectoSendaro.h"
#include "platform/base/NumberText.h"
#include "trail/CLibreriaSendaro.h"
#include "trail/PhotoPaths.h"

#include <QDrag>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QPointer>
#include <QUrl>

#include <algorithm>

namespace {

/// What a photo dragged from one row to another carries: the path of its thumbnail.
const QString kPhotoDragFormat = "application/x-caminova-photo";
/// A drag this close to the top or the bottom of the grid scrolls it.
constexpr int kScrollMargin = 20;

struct Slots {
    std::span<PhotoSlot> fotos;
    std::int32_t& fotoActiva;
};

Slots slotsOf(_RUTA& ruta, _WAYPOINT* point)
{
    return point ? Slots{point->fotos, point->fotoActiva} : Slots{ruta.fotos, ruta.fotoActiva};
}

/// The photo in the current slot; empty for an empty slot or one out of range.
QString currentPhoto(const Slots& photos)
{
    const std::int32_t current = photos.fotoActiva;
    return current >= 0 && current < std::ssize(photos.fotos) ? photos.fotos[current].toQString() : QString();
}

/// Puts a photo into the first empty slot and makes it the current one. False when every slot is used.
bool attach(Slots photos, const QString& thumbnail)
{
    const auto empty = std::ranges::find_if(photos.fotos, [](const PhotoSlot& slot) { return slot.empty(); });
    if (empty == photos.fotos.end())
        return false;
    *empty = thumbnail;
    photos.fotoActiva = std::int32_t(empty - photos.fotos.begin());
    return true;
}

/// Whether the current photo's file is there. What the slot holds is checked, as it may have been cut.
bool currentPhotoExists(const Slots& photos)
{
    const QString path = currentPhoto(photos);
    return !path.isEmpty() && QFileInfo(resolvePhotoPath(path)).isFile();
}

QStringList localFiles(const QMimeData& data)
{
    QStringList files;
    for (const QUrl& url : data.urls()) {
        if (url.isLocalFile())
            files << url.toLocalFile();
    }
    return files;
}

} // namespace

TableSendaro::PhotoTarget TableSendaro::photoTargetOf(const GridCell& cell) const
{
    PhotoTarget target;
    target.row = cell.Row;
    if (BandOf(cell.Row) == Band::Rutas && cell.Column == rutas::Photos) {
        target.ruta = DameRutaSegunFila(cell.Row);
    } else if (BandOf(cell.Row) == Band::Wps && cell.Column == wps::Photos) {
        target.wayPoint = WayPointOf(cell.Row);
        target.ruta = target.wayPoint ? DameRutaSegunFila(cell.Row) : nullptr;
    }
    return target;
}

void TableSendaro::refreshPhotos(const PhotoTarget& target)
{
    if (!target.row.IsValid())
        return;
    if (target.wayPoint) {
        ultraDataSource1.RefreshCell(target.row, wps::Photos);
        ultraDataSource1.RefreshCell(target.row, wps::PhotosCount);
    } else {
        ultraDataSource1.RefreshCell(target.row, rutas::Photos);
    }
    ultraDataSource1.RefreshCell(target.row.RootRow(), rutas::PhotosCount);
}

bool TableSendaro::attachPhoto(const PhotoTarget& target, const QString& photo)
{
    const Slots photos = slotsOf(*target.ruta, target.wayPoint);
    if (!attach(photos, photo))
        return false;
    const bool there = currentPhotoExists(photos);
    if (!there) {
        photos.fotos[photos.fotoActiva].clear();
        photos.fotoActiva = 0;
    }
    stored();
    refreshPhotos(target);
    return there;
}

void TableSendaro::ultraGrid1_DragOver(QDragMoveEvent& e, const GridHit&)
{
    const bool files = !localFiles(*e.mimeData()).isEmpty();
    const bool photo = dragRuta && e.mimeData()->hasFormat(kPhotoDragFormat);
    if (!files && !photo) {
        e.ignore();
        return;
    }
    const int y = ultraGrid1.viewport()->mapTo(&ultraGrid1, e.position().toPoint()).y();
    if (y < kScrollMargin)
        ultraGrid1.ScrollLines(-1);
    else if (y > ultraGrid1.height() - kScrollMargin)
        ultraGrid1.ScrollLines(1);
    // Dropped files are copied, never taken: a move would let the file manager delete the photos.
    e.setDropAction(photo ? Qt::MoveAction : Qt::CopyAction);
    e.accept();
}

void TableSendaro::ultraGrid1_DragDrop(QDropEvent& e, const GridHit& hit)
{
    const PhotoTarget target = hit.area == GridHit::Cell ? photoTargetOf(hit.cell) : PhotoTarget{};
    const QStringList files = localFiles(*e.mimeData());
    if (!target.ruta) {
        e.ignore();
    } else if (!files.isEmpty()) {
        e.setDropAction(Qt::CopyAction);
        e.accept();
        dropFiles(files, target);
    } else if (dragRuta && e.mimeData()->hasFormat(kPhotoDragFormat)) {
        e.setDropAction(Qt::MoveAction);
        e.accept();
        dropDraggedPhoto(target);
    } else {
        e.ignore();
    }
    dragRuta = nullptr;
    dragWayPoint = nullptr;
}

void TableSendaro::dropFiles(const QStringList& files, const PhotoTarget& target)
{
    dragRuta = nullptr;
    static const StoredSettings defaults;
    const StoredSettings& settings = dft ? *dft : defaults;
    int number = 0;
    for (const QString& path : files) {
        ++number;
        const QFileInfo file(path);
        if (stringEstado) {
            *stringEstado =
                formatText("%d/%d -> ", number, int(files.size())) + file.fileName() + " to \"min\" folder";
        }
        EnviarMensaje(TABLE_STATUS_TEXT);
        // The name's own extension, in any case: "x.jpg.txt" is no photo.
        if (file.suffix().compare("jpg", Qt::CaseInsensitive) != 0)
            continue;
        const bool isThumbnail = file.fileName().endsWith("_min.jpg", Qt::CaseInsensitive);
        const QString thumbnail = isThumbnail ? path : thumbnailPathOf(path);
        if (!isThumbnail)
            makeThumbnail(path, thumbnail, settings.anchoMiniatura, settings.maximoKBFoto);
        if (!attachPhoto(target, thumbnail))
            return;
    }
}

bool TableSendaro::ultraGrid1_SelectionDrag()
{
    const PhotoTarget source = photoTargetOf(ultraGrid1.ActiveCell());
    const QString photo = source.ruta ? currentPhoto(slotsOf(*source.ruta, source.wayPoint)) : QString();
    if (photo.isEmpty()) {
        dragRuta = nullptr;
        dragWayPoint = nullptr;
        return false;
    }
    dragRuta = source.ruta;
    dragWayPoint = source.wayPoint;
    const QPointer<QDrag> drag = new QDrag(&ultraGrid1);
    auto* carried = new QMimeData;
    carried->setData(kPhotoDragFormat, photo.toUtf8());
    drag->setMimeData(carried);
    drag->exec(Qt::MoveAction);
    if (drag)
        drag->deleteLater();
    // Whether it was dropped or not, the drag is over: a later drop must not move this photo.
    dragRuta = nullptr;
    dragWayPoint = nullptr;
    return true;
}

void TableSendaro::dropDraggedPhoto(const PhotoTarget& target)
{
    if (target.ruta == dragRuta && target.wayPoint == dragWayPoint)
        return;
    const QString photo = currentPhoto(slotsOf(*dragRuta, dragWayPoint));
    if (photo.isEmpty() || !attachPhoto(target, photo))
        return;

    PhotoTarget source{dragRuta, dragWayPoint, {}};
    if (dragWayPoint)
        CLibreriaSendaro::BorrarFoto(nullptr, dragWayPoint);
    else
        CLibreriaSendaro::BorrarFoto(dragRuta, nullptr);
    if (lib) {
        const int trail = lib->DameIndiceSegunRuta(dragRuta);
        source.row =
            dragWayPoint
                ? WayPointRow(trail, CLibreriaSendaro::DameIndiceSegunWayPoint(dragRuta, dragWayPoint))
                : TrailRow(trail);
    }
    refreshPhotos(source);
    stored();
}
