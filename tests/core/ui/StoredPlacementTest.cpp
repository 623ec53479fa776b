/*
 * Checks that a StoredPlacement ties a window to a rectangle in the settings, in both directions:
 * a stored rectangle moves the window, and later moves and resizes are written back while the
 * window is not minimised.
 */
#include "core/ui/StoredPlacement.h"

#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

bool operator==(const WindowPlacement& a, const WindowPlacement& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

} // namespace

TEST(StoredPlacement, AnUnplacedWindowKeepsItsRectangleAndStoresIt)
{
    QWidget window;
    window.setGeometry(40, 50, 300, 200);
    // The -1 marks the rectangle as not yet placed, so the window wins: 40 + 300 gives right 340
    // and 50 + 200 gives bottom 250.
    WindowPlacement placement{200, -1, 400, 400};
    StoredPlacement keeper(window, placement);
    EXPECT_TRUE(placement == (WindowPlacement{40, 50, 340, 250}));
    EXPECT_EQ(window.geometry(), QRect(40, 50, 300, 200));
}

TEST(StoredPlacement, AStoredRectangleIsAppliedAndFollowsMovesButNotAMinimisedWindow)
{
    QWidget window;
    window.setGeometry(0, 0, 100, 100);
    WindowPlacement placement{10, 20, 210, 170};
    StoredPlacement keeper(window, placement);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(window.geometry(), QRect(10, 20, 200, 150));

    const auto stored = [&] {
        // QRect::right() is the last pixel inside, one less than the stored edge: left 10 and
        // width 200 give 209, stored as 210.
        const QRect at = window.geometry();
        return WindowPlacement{at.left(), at.top(), at.right() + 1, at.bottom() + 1};
    };
    window.move(30, 40);
    EXPECT_TRUE(placement == stored());
    window.resize(250, 160);
    EXPECT_TRUE(placement == stored());
    EXPECT_EQ(placement.right - placement.left, 250);
    const WindowPlacement beforeMinimising = placement;

    window.showMinimized();
    window.move(500, 500);
    window.resize(20, 20);
    EXPECT_TRUE(placement == beforeMinimising);
}
