#pragma once

#include "platform/base/FixedText.h"
#include "platform/win/Dialog.h"

#include <QString>

#include <memory>
#include <span>

class CLibreriaSendaro;
class ImagesViewer;
class StoredPlacement;
struct StoredSettings;
struct _RUTA;
struct _WAYPOINT;

/// The photo viewer: the photos of one trail and of its way points, one at a time and whole, in the trail's
/// photo order (its own, then each way point's in list order). The user steps through them, takes one off
/// its record (the file stays) or turns one a quarter round on disk, with its thumbnail.
///
/// Modal. Enter ends it with IDOK; Exit, Escape and the close box with IDCANCEL, as does a photo that cannot
/// be shown because its thumbnail's path does not follow the naming rule, or the last photo taken off. The
/// caller's flag becomes true once a photo was taken off or turned, and is never cleared here. The window
/// keeps its place in the settings' `ventanaFotos`.
class CImagesViewerDlg : public Dialog {
public:
    /// Starts at `slot` of `wayPoint`, or of the trail's own photos when that is null.
    CImagesViewerDlg(_RUTA* rutaVer, _WAYPOINT* wayPointVer, int slot, StoredSettings* defecto,
                     CLibreriaSendaro* libreria, bool* modificadoFotos, QWidget* pParent = nullptr);
    ~CImagesViewerDlg() override;

    /// The hosted picture control while the window is open; null otherwise.
    ImagesViewer* visor = nullptr;
    StoredSettings* dft;
    CLibreriaSendaro* lib;
    _RUTA* ruta;
    _WAYPOINT* wayPoint; ///< Null while the trail's own photos are shown.
    bool* modificado;
    int indiceFoto;
    QString ficheroMiniatura; ///< The current slot's thumbnail,
    QString ficheroFoto;      ///< and its photo.

protected:
    void OnInitDialog() override;
    void OnDestroy() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    /// Shows the photo of the current slot, or ends the dialog when its thumbnail names none.
    void MostrarFoto();
    void OnNext();
    void OnPrevious();
    void OnDelete();
    void OnRotate();

    /// To the next or previous photo of the trail's order, wrapping round; nothing moves when there is
    /// none other.
    void stepForward();
    void stepBack();
    std::span<FixedText<256>> currentSlots() const;

    std::unique_ptr<StoredPlacement> placement_;
};
