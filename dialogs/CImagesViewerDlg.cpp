/*
 * Shows the photos of a trail one at a time, walking in a ring through the trail's own photos and
 * then those of its way points in list order. The position is the pair wayPoint and indiceFoto,
 * where a null wayPoint means the trail itself. stepForward and stepBack just move that position;
 * MostrarFoto then loads the picture and writes the caption, so it must follow each move. Deleting
 * uses the same steps to find the next photo when a list runs empty.
 */
#include "dialogs/CImagesViewerDlg.h"

#include "controls/ImagesViewer.h"
#include "controls/PhotoThumbnails.h"
#include "core/language/LeeString.h"
#include "core/settings/StoredSettings.h"
#include "core/ui/Messages.h"
#include "core/ui/ProgramIcon.h"
#include "core/ui/StoredPlacement.h"
#include "core/ui/TraducirVentana.h"
#include "platform/arx/AcApDocManager.h"
#include "platform/base/NumberText.h"
#include "trail/CLibreriaSendaro.h"
#include "trail/PhotoPaths.h"

#include <QPushButton>

namespace {

enum Id {
    kPrevious = 41150,
    kDelete = 41151,
    kRotate = 41152,
    kExit = 41153,
    kNext = 41154,
    kViewer = 18287,
    kCaption = 18293,
};

/// Above these client sizes the picture and the caption line follow the right and bottom edges.
constexpr int kFollowWidth = 200;
constexpr int kFollowHeight = 200;
constexpr int kEdgeGap = 6;

DialogTemplate viewerTemplate()
{
    using enum ControlKind;
    using namespace ControlStyle;
    return {18286,
            "Images viewer",
            {300, 230},
            {{Button, kPrevious, {4, 4, 50, 14}, "Previous"},
             {Button, kNext, {58, 4, 50, 14}, "Next"},
             {Button, kRotate, {112, 4, 50, 14}, "Rotate"},
             {Button, kDelete, {166, 4, 50, 14}, "Delete"},
             {Button, kExit, {220, 4, 50, 14}, "Exit"},
             {Static, kCaption, {4, 22, 292, 12}, {}, Sunken},
             {Static, kViewer, {4, 38, 292, 188}, {}, Sunken}},
            DialogFrame::Resizable,
            IDI_PROGRAM_ICON};
}

bool hasPhotos(std::span<const PhotoSlot> photos)
{
    return usedSlots(photos) > 0;
}

// Three used slots give 2. An empty list gives 0 and not -1, so the result can still serve as an
// index.
int lastUsedSlot(std::span<const PhotoSlot> photos)
{
    return std::max(usedSlots(photos) - 1, 0);
}

/// The first way point with photos from `from` on, in list order.
_WAYPOINT* firstWithPhotos(_WAYPOINT* from)
{
    while (from && !hasPhotos(from->fotos))
        from = from->siguiente;
    return from;
}

/// The first way point with photos from `from` back.
_WAYPOINT* lastWithPhotos(_WAYPOINT* from)
{
    while (from && !hasPhotos(from->fotos))
        from = from->anterior;
    return from;
}

} // namespace

CImagesViewerDlg::CImagesViewerDlg(_RUTA* rutaVer, _WAYPOINT* wayPointVer, int slot, StoredSettings* defecto,
                                   CLibreriaSendaro* libreria, bool* modificadoFotos, QWidget* pParent)
    : Dialog(viewerTemplate(), pParent), dft(defecto), lib(libreria), ruta(rutaVer), wayPoint(wayPointVer),
      modificado(modificadoFotos), indiceFoto(slot)
{
}

CImagesViewerDlg::~CImagesViewerDlg() = default;

void CImagesViewerDlg::OnInitDialog()
{
    TraducirVentana(*this);
    // From here until OnDestroy visor is set, which is also what tells resizeEvent that the
    // controls can be laid out.
    visor = &bindControl<ImagesViewer>(kViewer);
    // Enter ends the viewer whichever button has the focus; the space bar presses that button.
    for (const int id : {kPrevious, kNext, kRotate, kDelete, kExit})
        control<QPushButton>(id).setAutoDefault(false);
    onClick(kPrevious, [this] { OnPrevious(); });
    onClick(kNext, [this] { OnNext(); });
    onClick(kRotate, [this] { OnRotate(); });
    onClick(kDelete, [this] { OnDelete(); });
    onClick(kExit, [this] { EndDialog(IDCANCEL); });
    // Created after visor is bound, so that a resize it causes already moves the picture and the
    // caption.
    placement_ = std::make_unique<StoredPlacement>(*this, dft->ventanaFotos);
    MostrarFoto();
}

// Clearing visor makes resizeEvent leave the controls alone from here on.
void CImagesViewerDlg::OnDestroy()
{
    placement_.reset();
    visor = nullptr;
}

// The span refers to the slots of the trail or way point themselves, not to a copy, so it shows a
// deletion at once.
std::span<FixedText<256>> CImagesViewerDlg::currentSlots() const
{
    return wayPoint ? std::span<PhotoSlot>(wayPoint->fotos) : std::span<PhotoSlot>(ruta->fotos);
}

// Shows the photo at the current position. If no photo path can be derived from the slot, the
// dialog ends.
void CImagesViewerDlg::MostrarFoto()
{
    const std::span<PhotoSlot> photos = currentSlots();
    // The slot index comes from the caller at first, so it is checked here; one out of range gives
    // an empty name instead of a read outside the array.
    ficheroMiniatura =
        indiceFoto >= 0 && indiceFoto < std::ssize(photos) ? photos[indiceFoto].toQString() : QString();
    if (!photoPathOf(ficheroMiniatura, ficheroFoto)) {
        EndDialog(IDCANCEL);
        return;
    }
    visor->pictureBox1->Load(ficheroFoto);

    const int total = CLibreriaSendaro::CuantasFotosTotal(ruta);
    const int own = CLibreriaSendaro::CuantasFotosRutaWayPoint(ruta, wayPoint);
    if (wayPoint) {
        // The first pair counts within the way point, the second within the whole trail: "(2/3)
        // <-> (7/12)" is the second of its three photos and the seventh of twelve.
        SetDlgItemText(kCaption,
                       formatText("%s %1d %s (%1d/%1d) <-> (%1d/%1d)", qUtf8Printable(LeeString("WayPoint")),
                                  wayPoint->numero, qUtf8Printable(wayPoint->nombre.toQString()),
                                  indiceFoto + 1, own,
                                  CLibreriaSendaro::IndiceFotosDelTotal(ruta, wayPoint, indiceFoto), total));
    } else {
        // The trail's own photos come first in the ring, so their place in the total is the same
        // as their place in the list.
        SetDlgItemText(kCaption, formatText("%s (%1d/%1d) <-> (%1d/%1d)",
                                            qUtf8Printable(LeeString("Main photos of the trail")),
                                            indiceFoto + 1, own, indiceFoto + 1, total));
    }
}

// Goes to the next slot, else to the next way point with photos, else round to the start. With two
// trail photos and one each on the first and third way points, the order is trail 1, trail 2,
// first way point, third way point, trail 1.
void CImagesViewerDlg::stepForward()
{
    const std::span<PhotoSlot> photos = currentSlots();
    if (indiceFoto + 1 < std::ssize(photos) && !photos[indiceFoto + 1].empty()) {
        ++indiceFoto;
        return;
    }
    // From the trail's own photos the search starts at the first way point, otherwise behind the
    // current one.
    _WAYPOINT* next = firstWithPhotos(wayPoint ? wayPoint->siguiente : ruta->wayPoints.first());
    if (!next && wayPoint && hasPhotos(ruta->fotos)) {
        wayPoint = nullptr;
        indiceFoto = 0;
        return;
    }
    // Reached when the trail has no photos of its own: the ring closes at the first way point that
    // has some, which may be the current one.
    if (!next && wayPoint)
        next = firstWithPhotos(ruta->wayPoints.first());
    if (next)
        wayPoint = next;
    // If no other owner was found, this returns to the first photo of the same list.
    indiceFoto = 0;
}

// The mirror of stepForward: it enters each list at its last photo, and from the trail's first
// photo it goes to the last way point that has any.
void CImagesViewerDlg::stepBack()
{
    if (indiceFoto > 0) {
        --indiceFoto;
        return;
    }
    _WAYPOINT* previous = lastWithPhotos(wayPoint ? wayPoint->anterior : ruta->wayPoints.last());
    if (!previous && wayPoint && hasPhotos(ruta->fotos)) {
        wayPoint = nullptr;
        indiceFoto = lastUsedSlot(ruta->fotos);
        return;
    }
    if (!previous && wayPoint)
        previous = lastWithPhotos(ruta->wayPoints.last());
    if (previous)
        wayPoint = previous;
    // Read after wayPoint may have changed, so the slot belongs to the new owner. With no other
    // owner it wraps to the end of the same list.
    indiceFoto = lastUsedSlot(currentSlots());
}

void CImagesViewerDlg::OnNext()
{
    stepForward();
    MostrarFoto();
}

void CImagesViewerDlg::OnPrevious()
{
    stepBack();
    MostrarFoto();
}

// BorrarFoto receives just the owner, so the photo is passed through the owner's fotoActiva, and
// the index to show next is read back from it. The reference is taken before stepForward can
// change wayPoint.
void CImagesViewerDlg::OnDelete()
{
    const ResourceScope resources;
    *modificado = true;
    std::int32_t& fotoActiva = wayPoint ? wayPoint->fotoActiva : ruta->fotoActiva;
    fotoActiva = indiceFoto;
    if (wayPoint)
        CLibreriaSendaro::BorrarFoto(nullptr, wayPoint);
    else
        CLibreriaSendaro::BorrarFoto(ruta, nullptr);
    indiceFoto = fotoActiva;
    // The list has run empty. From slot 0 stepForward finds no further photo in it and moves to
    // another owner that has some.
    if (!hasPhotos(currentSlots())) {
        indiceFoto = 0;
        stepForward();
    }
    // Tested again because the step may have found nothing; then the trail has no photos left and
    // the viewer closes with a message.
    if (hasPhotos(currentSlots())) {
        MostrarFoto();
        return;
    }
    showError(LeeString(IDS_NO_PHOTOS_IN_TRAIL));
    EndDialog(IDCANCEL);
}

void CImagesViewerDlg::OnRotate()
{
    // The thumbnail is turned only with its photo, so that the two never stand differently.
    if (rotatePicture(ficheroFoto))
        rotatePicture(resolvePhotoPath(ficheroMiniatura));
    // The file on disk has changed under the same name, so the picture is loaded again.
    visor->pictureBox1->Load(ficheroFoto);
    *modificado = true;
}

void CImagesViewerDlg::resizeEvent(QResizeEvent* event)
{
    Dialog::resizeEvent(event);
    if (!visor)
        return;
    const int width = this->width();
    const int height = this->height();
    QRect picture = visor->geometry();
    if (width > kFollowWidth) {
        // QRect's right edge is the last column inside, hence the -1: at a width of 500 it is 493,
        // which leaves columns 494 to 499 as the gap of 6. In a window of 200 or less the edge
        // stays where it was, so the rectangle cannot shrink to nothing.
        picture.setRight(width - kEdgeGap - 1);
        QWidget& caption = control(kCaption);
        QRect line = caption.geometry();
        line.setRight(width - kEdgeGap - 1);
        caption.setGeometry(line);
    }
    if (height > kFollowHeight)
        picture.setBottom(height - kEdgeGap - 1);
    visor->setGeometry(picture);
}
