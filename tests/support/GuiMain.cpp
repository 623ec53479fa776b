#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <QWidget>

namespace {

/// Fails the running test and hides the window when a modal window or a menu waits for a user who will
/// never come. It counts turns of the event loop rather than time, so a busy machine raises no false alarm.
class ModalWindowGuard {
public:
    ModalWindowGuard()
    {
        timer_.callOnTimeout([this] { check(); });
        timer_.start(kMillisecondsPerCheck);
    }

private:
    static constexpr int kMillisecondsPerCheck = 100;
    static constexpr int kChecksAllowed = 30;

    static QWidget* blockingWindow()
    {
        // A test that merely shows a modal window is still in charge; one inside exec() is not.
        if (QThread::currentThread()->loopLevel() == 0)
            return nullptr;
        QWidget* popup = QApplication::activePopupWidget();
        return popup ? popup : QApplication::activeModalWidget();
    }

    void check()
    {
        QWidget* window = blockingWindow();
        checks_ = window && window == watched_ ? checks_ + 1 : 0;
        watched_ = window;
        if (checks_ < kChecksAllowed)
            return;
        ADD_FAILURE() << "Nothing answers the modal " << window->metaObject()->className() << " \""
                      << qPrintable(window->windowTitle()) << '"';
        checks_ = 0;
        // Unlike closing, hiding cannot be refused, and it ends exec() just the same.
        window->hide();
    }

    QTimer timer_;
    QPointer<QWidget> watched_;
    int checks_ = 0;
};

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    const TemporaryHome home;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication application(argc, argv);
    ModalWindowGuard guard;
    return RUN_ALL_TESTS();
}
