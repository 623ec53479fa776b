/*
 * Applies a stored rectangle to a window, then watches the window's events and writes its
 * rectangle back.
 */
#include "core/ui/StoredPlacement.h"

#include <QEvent>
#include <QWidget>

namespace {

QRect rectangleOf(const WindowPlacement& placement)
{
    // Stored right and bottom edges are exclusive, QRect's corners inclusive: left 10 and right
    // 110 give columns 10 to 109.
    return QRect(QPoint(placement.left, placement.top), QPoint(placement.right - 1, placement.bottom - 1));
}

} // namespace

// The window is the parent and deletes this object; the placement must outlive both.
StoredPlacement::StoredPlacement(QWidget& window, WindowPlacement& placement)
    : QObject(&window), window_(window), placement_(placement)
{
    if (placement_.isPlaced()) {
        window_.setGeometry(rectangleOf(placement_));
    } else {
        store();
    }
    // Installed last, so events sent while the placement is applied are not stored.
    window_.installEventFilter(this);
}

void StoredPlacement::store()
{
    const QRect normal = window_.isMaximized() || window_.isFullScreen() ? window_.normalGeometry()
                                                                          : window_.geometry();
    // An invalid rectangle leaves the last good placement in force.
    if (!normal.isValid())
        return;
    // The right and bottom edges lie just outside the rectangle, as the settings file has always held them.
    placement_ = {normal.left(), normal.top(), normal.right() + 1, normal.bottom() + 1};
}

bool StoredPlacement::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &window_ && (event->type() == QEvent::Move || event->type() == QEvent::Resize) &&
        !window_.isMinimized())
        store();
    return false;
}
