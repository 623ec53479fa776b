#pragma once

#include "core/ui/ToolWindow.h"

#include <memory>

class CDefectoSendaro;
class ControlEventReceiver;
class StoredPlacement;
class ToolBarEditTrails;

/// The small modeless window that holds the edition tool strip.
///
/// It opens where it stood the last time (the settings keep its rectangle, stored on every move), passes the
/// strip's codes on to the window given at its construction, and reports its close box with
/// WM_TOOLBAREDITTRAILS and EDIT_TOOLBAR_CLOSED once it has hidden itself, after which the receiver may
/// delete it. Enter and Escape do nothing.
class CToolBarTrailsEditionDlg : public ToolWindow {
public:
    /// `conservarFocus` is the answer to the host's keep-focus query, which the caller keeps.
    CToolBarTrailsEditionDlg(CDefectoSendaro* defecto, ControlEventReceiver* principal,
                             const bool& conservarFocus, QWidget* pParent = nullptr);
    ~CToolBarTrailsEditionDlg() override;

    /// The hosted strip while the window is open; null otherwise.
    ToolBarEditTrails* barra = nullptr;
    CDefectoSendaro* dft;
    ControlEventReceiver* papa;

    /// The way-point buttons follow "View waypoints on map" of the settings.
    void ConfiguraVerWayPoints();

protected:
    void OnInitDialog() override;
    void OnDestroy() override;
    void reportClosed() override;

private:
    std::unique_ptr<StoredPlacement> placement_;
};
