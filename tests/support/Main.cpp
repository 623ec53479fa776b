/*
 * Runs the tests under a core application, with the temporary home set up first.
 */
#include "tests/support/TestSupport.h"

#include <QCoreApplication>

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    const TemporaryHome home;
    const QCoreApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
