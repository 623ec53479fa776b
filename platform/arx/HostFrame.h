#pragma once

#include <QtGlobal>

class QWidget;

/// The host program's window, as the library needs it. One at a time; it is current while it lives.
class HostFrame {
public:
    HostFrame();
    virtual ~HostFrame();
    Q_DISABLE_COPY_MOVE(HostFrame)

    static HostFrame* current();

    virtual QWidget* frameWidget() = 0;
    /// The drawing or the current view may have changed.
    virtual void refreshDrawing() = 0;
    /// Typed text is waiting: CommandInterpreter::runTypedText() is to be called from the event loop.
    virtual void scheduleTypedText() = 0;
};

/// The parent for a module's windows; null when the host has no window.
QWidget* acedGetAcadFrame();
