#pragma once

#include "core/settings/StoredSettings.h"

#include <QObject>

class QWidget;

/// Keeps a window where its user put it, in one placement of the settings.
///
/// Made when the window opens: a placement that was stored earlier is applied to the window, an unplaced one
/// (top -1) takes the window's present rectangle. From then on every move and resize of the window is stored
/// at once, except while the window is minimised, so that a restored window comes back where it was. The
/// rectangle is the window's normal client rectangle (left, top, right, bottom), also while it is maximised,
/// so that it comes back the same whatever frame the window manager draws around it.
class StoredPlacement : public QObject {
public:
    StoredPlacement(QWidget& window, WindowPlacement& placement);

    /// Stores the window's present normal rectangle.
    void store();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& window_;
    WindowPlacement& placement_;
};
