#pragma once

#include "controls/ButtonStrip.h"

class ControlEventReceiver;

/// The tool strip of the map edition: thirteen picture buttons, each of which sends WM_TOOLBAREDITTRAILS with
/// its code (EDIT_CREATE ... EDIT_EXIT) to `Abuelo`. When the mouse enters the strip, `Papa`, the window
/// that holds it, takes the keyboard focus.
///
/// "Activate move vertex" is checkable; the host checks it as the map moves vertices or not.
class ToolBarEditTrails : public ButtonStrip {
public:
    explicit ToolBarEditTrails(QWidget* parent = nullptr,
                               const ToolStripPictureSource& pictures = toolStripPicture);

    /// Set by the window that holds the strip; neither is owned.
    ControlEventReceiver* Abuelo = nullptr;
    QWidget* Papa = nullptr;

    /// Way points are shown on the map: only then can they be added or deleted.
    bool verWayPoints = true;
    /// Enables "New WayPoint" and "Delete WayPoint" exactly when `verWayPoints` is set.
    void ConfiguraVerWayPoints();

    QToolButton* buttonCreate;
    QToolButton* buttonSeleccionar;
    QToolButton* buttonMoveVertex;
    QToolButton* buttonWaypoint;
    QToolButton* buttonDeleteWayPoint;
    QToolButton* buttonDelete;
    QToolButton* buttonPrevious;
    QToolButton* buttonNext;
    QToolButton* buttonMove;
    QToolButton* buttonInvert;
    QToolButton* buttonBreak;
    QToolButton* buttonJoin;
    QToolButton* buttonExit;

protected:
    void enterEvent(QEnterEvent* event) override;

private:
    void send(int code);
};
