#include "cad/CAutocad.h"
#include "platform/arx/ResultCodes.h"
#include "tests/support/HostTest.h"

namespace {

class DrawingViews : public HostTest {
protected:
    CAutocad autocad;
};

TEST_F(DrawingViews, CornersInEitherOrderGiveTheSameView)
{
    // A target away from the origin, so that display coordinates differ from the drawing's.
    const CadPoint target{1000, 2000, 5};
    ASSERT_EQ(acedSetCurrentView({.target = target, .frontClipDistance = 3, .backClipDistance = -4}), RTNORM);

    const struct {
        Point3 first, second;
    } cases[] = {
        {{0, 50, 0}, {100, 0, 0}},  // upper left, lower right
        {{100, 0, 0}, {0, 50, 0}},  // lower right, upper left
        {{0, 0, 7}, {100, 50, -7}}, // lower left, upper right
        {{100, 50, 0}, {0, 0, 0}},  // upper right, lower left
    };
    for (const auto& [first, second] : cases) {
        ASSERT_TRUE(autocad.fArxZoom(first, second));
        const AcDbViewTableRecord& view = currentView();
        EXPECT_EQ(view.centerPoint, (CadPoint2{50 - 1000, 25 - 2000}));
        EXPECT_EQ(view.height, 50);
        EXPECT_EQ(view.width, 100);
        EXPECT_EQ(view.target, target);
        EXPECT_EQ(view.viewDirection, (CadPoint{0, 0, 1}));
        EXPECT_EQ(view.frontClipDistance, 3);
        EXPECT_EQ(view.backClipDistance, -4);
        EXPECT_TRUE(view.frontClipAtEye);
    }
}

TEST_F(DrawingViews, ARectangleWithoutSizeIsRefused)
{
    ASSERT_TRUE(autocad.fArxZoom({0, 0, 0}, {100, 50, 0}));
    EXPECT_FALSE(autocad.fArxZoom({10, 10, 0}, {10, 10, 0}));
    EXPECT_EQ(currentView().width, 100);
}

} // namespace
