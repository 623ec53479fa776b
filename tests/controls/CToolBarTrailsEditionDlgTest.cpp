/*
 * Opens the trail edition window against default settings and a log that stands in for the main
 * window, then checks what reaches each of them. Moves of the window go into the settings, from
 * which a later window takes its position, while clicks on the strip and the closing of the window
 * arrive in the log as event codes. The tests change the settings and the focus flag while the
 * window is open, so it has to follow their current values.
 */
#include "controls/CToolBarTrailsEditionDlg.h"

#include "controls/ControlEvents.h"
#include "controls/ToolBarEditTrails.h"
#include "core/settings/CDefectoSendaro.h"
#include "platform/win/KeepFocusQuery.h"
#include "tests/support/ControlEventLog.h"
#include "tests/support/ScriptedUiServices.h"

#include <QApplication>
#include <QTest>

#include <memory>

namespace {

/// The codes that the main window got.
std::vector<int> codesOf(const ControlEventLog& log)
{
    std::vector<int> codes;
    // Each event is also checked for the edition strip's message and a null record, so a stray
    // event of another kind fails the test.
    for (const ControlEvent& event : log.events) {
        EXPECT_EQ(event.message, WM_TOOLBAREDITTRAILS);
        EXPECT_EQ(event.record, nullptr);
        codes.push_back(event.code);
    }
    return codes;
}

WindowPlacement placementOf(const QRect& rectangle)
{
    // QRect::right() and bottom() name the last pixel inside, while the placement keeps the edge
    // just past it. A window at left 320 and 100 wide has right() 419 and is stored with 420.
    return {rectangle.left(), rectangle.top(), rectangle.right() + 1, rectangle.bottom() + 1};
}

testing::AssertionResult stores(const WindowPlacement& placement, const QRect& rectangle)
{
    const WindowPlacement expected = placementOf(rectangle);
    if (std::tie(placement.left, placement.top, placement.right, placement.bottom) ==
        std::tie(expected.left, expected.top, expected.right, expected.bottom))
        return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << "stored " << placement.left << ", " << placement.top << ", " << placement.right << ", "
           << placement.bottom << " for " << expected.left << ", " << expected.top << ", " << expected.right
           << ", " << expected.bottom;
}

class EditionWindowTest : public testing::Test {
protected:
    std::unique_ptr<CToolBarTrailsEditionDlg> open()
    {
        // The settings, the log and the flag are members of the fixture, so they outlive a window
        // that a test holds in a local variable.
        auto window = std::make_unique<CToolBarTrailsEditionDlg>(&dft, &mainWindow, keepFocus);
        window->Create();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        return window;
    }

    CDefectoSendaro dft;
    ControlEventLog mainWindow;
    bool keepFocus = true;
};

TEST_F(EditionWindowTest, AFirstOpeningStaysWhereItStandsThenEveryMoveIsKeptForTheNext)
{
    ASSERT_FALSE(dft.ventanaEdicion.isPlaced());
    auto window = open();
    EXPECT_EQ(window->windowTitle(), "Tools to edit/create trails on map graphic");
    // The expected size is given in dialog units and converted with the window's own font, so the
    // check holds whatever font is in use.
    EXPECT_EQ(window->GetClientRect().size(), dialogUnitsToPixels({0, 0, 304, 23}, window->font()).size());
    EXPECT_EQ(window->barra->geometry(), window->GetClientRect());
    EXPECT_TRUE(stores(dft.ventanaEdicion, window->geometry()));

    const QRect first = window->geometry();
    window->move(320, 210);
    const QRect moved = window->geometry();
    EXPECT_NE(moved, first);
    EXPECT_TRUE(stores(dft.ventanaEdicion, moved));

    // The old window is destroyed before the next one opens, so the position can only come from
    // the settings.
    window.reset();
    window = open();
    EXPECT_EQ(window->geometry(), moved);
    EXPECT_TRUE(stores(dft.ventanaEdicion, moved));

    // Without its window the object stores nothing.
    window->DestroyWindow();
    window->move(10, 10);
    EXPECT_TRUE(stores(dft.ventanaEdicion, moved));
}

TEST_F(EditionWindowTest, EscapeAndEnterDoNothingAndTheCloseBoxReportsOnce)
{
    const auto window = open();
    for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter})
        QTest::keyClick(window->windowHandle(), key);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(mainWindow.events.empty());

    // The report comes once the window has hidden itself.
    mainWindow.handler = [&](const ControlEvent&) { EXPECT_FALSE(window->isVisible()); };
    window->close();
    EXPECT_FALSE(window->isVisible());
    // Closing a hidden window, or pressing Escape in it, must not add a second report; the single
    // code expected below covers all three steps.
    window->close();
    QTest::keyClick(window->windowHandle(), Qt::Key_Escape);
    EXPECT_EQ(codesOf(mainWindow), std::vector<int>{EDIT_TOOLBAR_CLOSED});
    // The flag has to be down again after the close, as the same object is opened once more below.
    EXPECT_FALSE(window->cierrePedido);

    // Opened again, Escape still does nothing.
    window->Create();
    QTest::keyClick(window->windowHandle(), Qt::Key_Escape);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(mainWindow.events.size(), 1u);
}

TEST_F(EditionWindowTest, TheReceiverMayDeleteTheWindowThatReportsItsClose)
{
    // The handler takes over ownership from the released pointer and deletes the window while
    // close() is still running. The window must therefore not touch its own members after
    // reporting. The exchange leaves null behind, which shows that the handler ran.
    CToolBarTrailsEditionDlg* window = open().release();
    mainWindow.handler = [&](const ControlEvent& event) {
        if (event.code == EDIT_TOOLBAR_CLOSED)
            delete std::exchange(window, nullptr);
    };
    window->close();
    EXPECT_EQ(window, nullptr);
    EXPECT_EQ(codesOf(mainWindow), std::vector<int>{EDIT_TOOLBAR_CLOSED});
}

TEST_F(EditionWindowTest, TheStripReportsToTheMainWindow)
{
    const auto window = open();
    ToolBarEditTrails& strip = *window->barra;
    EXPECT_EQ(strip.Abuelo, &mainWindow);
    EXPECT_EQ(strip.Papa, window.get());
    // The click goes to the native window, as real input does, so the button's centre is first
    // mapped from the strip's coordinates to the window's.
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {},
                      strip.mapTo(window.get(), strip.buttonExit->geometry().center()));
    EXPECT_EQ(codesOf(mainWindow), std::vector<int>{EDIT_EXIT});
}

TEST_F(EditionWindowTest, TheWayPointButtonsFollowTheSetting)
{
    const auto window = open();
    ToolBarEditTrails& strip = *window->barra;
    // Going off, on and off again tests the change in both directions and leaves the buttons
    // disabled for the click below.
    for (const bool shown : {false, true, false}) {
        dft.verWayPoints = shown;
        window->ConfiguraVerWayPoints();
        EXPECT_EQ(strip.buttonWaypoint->isEnabled(), shown);
        EXPECT_EQ(strip.buttonDeleteWayPoint->isEnabled(), shown);
        for (const QToolButton* other : strip.buttonsInOrder()) {
            if (other != strip.buttonWaypoint && other != strip.buttonDeleteWayPoint) {
                EXPECT_TRUE(other->isEnabled());
            }
        }
    }
    // Emptied so that the check after the click concerns that click alone: a disabled button must
    // report nothing.
    mainWindow.events.clear();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {},
                      strip.mapTo(window.get(), strip.buttonWaypoint->geometry().center()));
    EXPECT_TRUE(mainWindow.events.empty());

    strip.buttonMoveVertex->setChecked(true);
    EXPECT_TRUE(window->grab().save(artefactPath("toolstrips/edition-window.png")));
}

TEST_F(EditionWindowTest, TheKeepFocusAnswerFollowsTheCallersFlag)
{
    const auto window = open();
    for (const bool keep : {true, false, true}) {
        // The window was built before this change, so it has to look at the caller's flag at each
        // query instead of keeping a copy.
        keepFocus = keep;
        EXPECT_EQ(wantsToKeepFocus(*window), keep);
    }
}

TEST_F(EditionWindowTest, TheWindowTakesTheKeyboardWhenTheMouseEntersTheStrip)
{
    const auto window = open();
    QWidget other;
    other.setGeometry(700, 500, 200, 100);
    other.show();
    // Another window takes the activation first; otherwise the edition window could be active
    // already and the check at the end would prove nothing.
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    ASSERT_NE(QApplication::activeWindow(), window.get());

    // The offscreen screen has no pointer to bring the enter of a window, so it comes straight.
    const QPoint inside = window->barra->rect().center();
    QEnterEvent enter(inside, inside, window->barra->mapToGlobal(inside));
    QApplication::sendEvent(window->barra, &enter);
    EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
    EXPECT_EQ(QApplication::activeWindow(), window.get());
}

} // namespace
