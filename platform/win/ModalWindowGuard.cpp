#include "platform/win/ModalWindowGuard.h"

#include <QApplication>
#include <QThread>

namespace {

QWidget* blockingWindow()
{
    // Whoever merely shows a modal window is still in charge; a window inside exec() is not.
    if (QThread::currentThread()->loopLevel() == 0)
        return nullptr;
    QWidget* popup = QApplication::activePopupWidget();
    return popup ? popup : QApplication::activeModalWidget();
}

} // namespace

ModalWindowGuard::ModalWindowGuard(std::function<void(QWidget& window)> blocked)
    : blocked_(std::move(blocked))
{
    timer_.callOnTimeout([this] { check(); });
    timer_.start(kMillisecondsPerCheck);
}

void ModalWindowGuard::check()
{
    QWidget* window = blockingWindow();
    checks_ = window && window == watched_ ? checks_ + 1 : 0;
    watched_ = window;
    if (checks_ < kChecksAllowed)
        return;
    checks_ = 0;
    blocked_(*window);
    window->hide();
}
