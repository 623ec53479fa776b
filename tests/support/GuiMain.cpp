#include "platform/win/ModalWindowGuard.h"
#include "tests/support/TestSupport.h"

#include <QApplication>

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    const TemporaryHome home;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication application(argc, argv);
    // Fails the running test when a modal window or a menu waits for a user who will never come.
    const ModalWindowGuard guard([](const QWidget& window) {
        ADD_FAILURE() << "Nothing answers the modal " << window.metaObject()->className() << " \""
                      << qPrintable(window.windowTitle()) << '"';
    });
    return RUN_ALL_TESTS();
}
