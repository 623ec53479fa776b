/*
 * Drives the division bar with simulated mouse input and checks when it reports to its host. The
 * bar sends an event without a value, and the log reads the track bar at that moment, so a report
 * sent before the value is updated would be recorded with the old one. Mouse positions are taken
 * from where the style draws the handle, which keeps the tests free of fixed pixel positions.
 */
#include "controls/DivisionBar.h"
#include "controls/ControlEvents.h"
#include "tests/support/TestSupport.h"

#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>

namespace {

/// What the host would read when the bar reports.
struct ValueLog : ControlEventReceiver {
    void onControlEvent(unsigned message, int code, void* record) override
    {
        EXPECT_EQ(message, WM_DIVISIONBAR);
        EXPECT_EQ(code, 0);
        EXPECT_EQ(record, nullptr);
        values.push_back(bar->ultraTrackBar1->value());
    }

    const DivisionBar* bar = nullptr;
    std::vector<int> values;
};

class DivisionBarTest : public testing::Test {
protected:
    DivisionBarTest()
    {
        log.bar = &bar;
        bar.Papa = &log;
        bar.resize(18, 205);
        // The receiver is already set here, and the drag test expects an empty log without
        // clearing it, so setting the value from code must not report.
        bar.ultraTrackBar1->setValue(400);
        bar.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&bar));
    }

    /// The middle of the track bar's handle, in the bar's coordinates.
    QPoint handle() const
    {
        const QSlider& slider = *bar.ultraTrackBar1;
        // QSlider's own initStyleOption is protected, so the option is filled by hand with the
        // values that decide where the handle lies.
        QStyleOptionSlider option;
        option.initFrom(&slider);
        option.orientation = slider.orientation();
        option.minimum = slider.minimum();
        option.maximum = slider.maximum();
        option.sliderPosition = slider.sliderPosition();
        option.sliderValue = slider.value();
        option.singleStep = slider.singleStep();
        option.pageStep = slider.pageStep();
        // For a vertical slider Qt sets this when the appearance is not inverted, which puts the
        // maximum at the top.
        option.upsideDown = !slider.invertedAppearance();
        option.subControls = QStyle::SC_All;
        const QRect place =
            slider.style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, &slider);
        return slider.mapTo(&bar, place.center());
    }

    QWindow* window() const { return bar.windowHandle(); }

    DivisionBar bar;
    ValueLog log;
};

TEST_F(DivisionBarTest, IsAVerticalTrackBarFrom0To1000WithoutTicks)
{
    const QSlider& slider = *bar.ultraTrackBar1;
    EXPECT_EQ(slider.orientation(), Qt::Vertical);
    EXPECT_EQ(slider.minimum(), 0);
    EXPECT_EQ(slider.maximum(), 1000);
    EXPECT_EQ(slider.tickPosition(), QSlider::NoTicks);
    EXPECT_EQ(slider.geometry(), bar.rect());
    // The maximum is at the top, as the map's share grows upwards.
    const int middle = handle().y();
    bar.ultraTrackBar1->setValue(900);
    // Pixel rows count downwards, so a higher handle has a smaller y.
    EXPECT_LT(handle().y(), middle);

    const QImage picture = bar.grab().toImage();
    EXPECT_TRUE(picture.save(artefactPath("toolstrips/division-bar.png")));
    EXPECT_EQ(picture.pixelColor(1, 2), QColor(255, 255, 220));
}

TEST_F(DivisionBarTest, AClickWithoutDragReportsOnceAtTheReleaseWithTheNewValue)
{
    const struct {
        Qt::MouseButton button;
        int offset; ///< from the handle, downwards
    } cases[] = {{Qt::LeftButton, -60}, {Qt::LeftButton, 60}, {Qt::LeftButton, 0}, {Qt::RightButton, 40}};
    for (const auto& [button, offset] : cases) {
        log.values.clear();
        // The handle is located anew in each case, because the value left by the case before may
        // have moved it.
        const QPoint at = handle() + QPoint(0, offset);
        QTest::mousePress(window(), button, {}, at);
        EXPECT_TRUE(log.values.empty());
        QTest::mouseRelease(window(), button, {}, at);
        // One report is due even when the value stays as it was, as with a press on the handle
        // itself at offset 0.
        EXPECT_EQ(log.values, std::vector<int>{bar.ultraTrackBar1->value()}) << offset;
    }
}

TEST_F(DivisionBarTest, ADragReportsOnceAtTheRelease)
{
    const QPoint start = handle();
    QTest::mousePress(window(), Qt::LeftButton, {}, start);
    for (const int step : {10, 20, 40, 60})
        QTest::mouseMove(window(), start - QPoint(0, step));
    EXPECT_TRUE(log.values.empty());
    QTest::mouseRelease(window(), Qt::LeftButton, {}, start - QPoint(0, 60));
    ASSERT_EQ(log.values.size(), 1u);
    // The drag goes 60 pixels up from the starting value of 400, so the value has to grow.
    EXPECT_GT(log.values.front(), 400);
    EXPECT_EQ(log.values.front(), bar.ultraTrackBar1->value());
}

} // namespace
