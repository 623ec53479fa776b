#pragma once

#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>

/// Notices a modal window or a popup menu that waits for a user who will never come: one that stays in front
/// for about three seconds while the event loop runs inside it. It counts turns of the event loop rather than
/// time, so a busy machine raises no false alarm. It then hides the window: unlike closing, hiding cannot be
/// refused, and it ends the window's event loop just the same.
class ModalWindowGuard {
public:
    /// `blocked` hears of the window before it is hidden.
    explicit ModalWindowGuard(std::function<void(QWidget& window)> blocked);

private:
    static constexpr int kMillisecondsPerCheck = 100;
    static constexpr int kChecksAllowed = 30;

    void check();

    std::function<void(QWidget&)> blocked_;
    QTimer timer_;
    QPointer<QWidget> watched_;
    int checks_ = 0;
};
