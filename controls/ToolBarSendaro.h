#pragma once

#include "controls/ButtonStrip.h"

class ControlEventReceiver;

/// The main window's tool strip: eleven picture buttons, each of which sends WM_TOOLBARSENDARO with its code
/// (TOOLBAR_SAVE ... TOOLBAR_MAP_EDITION) to `Papa`.
///
/// "Longitudinal profile" and "Edition toolbar" are checkable; the host checks them while their windows are
/// open.
class ToolBarSendaro : public ButtonStrip {
public:
    explicit ToolBarSendaro(QWidget* parent = nullptr,
                            const ToolStripPictureSource& pictures = toolStripPicture);

    /// Set by the host; not owned. Clicks before it is set go nowhere.
    ControlEventReceiver* Papa = nullptr;

    QToolButton* buttonSave;
    QToolButton* buttonImport;
    QToolButton* buttonExport;
    QToolButton* buttonChangeData;
    QToolButton* buttonTrails;
    QToolButton* buttonTrackPoints;
    QToolButton* buttonWayPoints;
    QToolButton* buttonCapture;
    QToolButton* buttonViewer;
    QToolButton* buttonProfile;
    QToolButton* buttonMapEdition;

private:
    void send(int code);
};
