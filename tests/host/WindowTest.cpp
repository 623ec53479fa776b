/*
 * Drives the real frame window with simulated keys, clicks and wheel turns, then checks the
 * drawing, the pixels of the plan view and the command line. The fixture owns the commands and the
 * frame, and finds the view, the prompt and the input line among the frame's children. Tests that
 * answer prompts go through play, which hands out one step each time the awaited prompt appears.
 * Positions are given in drawing units and turned into pixels with the view current at that
 * moment.
 */
#include "host/commands/DrawingCommands.h"
#include "host/commands/SessionCommands.h"
#include "host/window/FrameWindow.h"
#include "host/window/PlanView.h"
#include "platform/arx/AcDb3dPolyline.h"
#include "platform/arx/AcDbLine.h"
#include "platform/arx/UserInput.h"
#include "platform/win/KeepFocusQuery.h"
#include "tests/host/SampleDrawing.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QTest>
#include <QTimer>

namespace {

class Window : public SampleDrawing {
protected:
    Window()
    {
        frame.show();
        // Keys and focus checks depend on the frame being active, so no test starts before that.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&frame));
    }

    /// A prompt blocks in an event loop of its own, so the user's steps run from a timer, one whenever the
    /// command line shows the prompt that the step waits for.
    struct Step {
        QString prompt;
        std::function<void()> act;
    };

    // Looks at the prompt every 5 ms and hands out the next step when the text starts as expected.
    // A step may itself block at a prompt, so it runs from a single shot and not inside the
    // timer's own handler, which would stop the ticking. The index moves on before the step runs,
    // so no step is given out twice.
    void play(const std::vector<Step>& steps)
    {
        std::size_t next = 0;
        QTimer timer;
        QObject::connect(&timer, &QTimer::timeout, [&] {
            if (next < steps.size() && prompt->text().startsWith(steps[next].prompt))
                QTimer::singleShot(0, &timer, steps[next++].act);
        });
        timer.start(5);
        // Ends when the last step has been handed out, not when it has finished. The rounds below
        // give it time to run.
        EXPECT_TRUE(QTest::qWaitFor([&] { return next == steps.size(); }, 60'000));
        timer.stop();
        // The last step, and the commands it sets off.
        for (int round = 0; round < 3; ++round)
            QTest::qWait(1);
    }

    std::function<void()> type(const QString& keys)
    {
        return [this, keys] { QTest::keyClicks(input, keys); };
    }

    std::function<void()> click(CadPoint at, Qt::MouseButton button = Qt::LeftButton)
    {
        return [=, this] { QTest::mouseClick(view, button, {}, pixelOf(at)); };
    }

    // The projection is built anew on each call, so it follows every zoom; a stored one would
    // point at the old place.
    QPoint pixelOf(const CadPoint& at) const { return PlanProjection(view->size()).toPixel(at).toPoint(); }

    /// Whether the colour shows within a pixel of the point.
    bool shows(const CadPoint& at, QRgb color) const
    {
        // Colours must match exactly, but the place may be off by one pixel, which allows for
        // rounding. The loop goes through the 3 by 3 picture row by row: i = 5 is column 2, row 1.
        const QImage image = view->grab(QRect(pixelOf(at) - QPoint(1, 1), QSize(3, 3))).toImage();
        for (int i = 0; i < 9; ++i) {
            if (image.pixel(i % 3, i / 3) == color)
                return true;
        }
        return false;
    }

    int quits = 0;
    DrawingCommands drawingCommands;
    SessionCommands sessionCommands{[this] { ++quits; }};
    // The commands are declared before the frame, so they exist when it is built and outlive it.
    // The three pointers below are looked up in the frame and must stay after it.
    FrameWindow frame;
    QWidget* view = frame.findChild<QSplitter*>()->widget(0);
    QLabel* prompt = frame.findChild<QLabel*>();
    QLineEdit* input = frame.findChild<QLineEdit*>();
};

TEST_F(Window, EveryKindOfEntityShowsInItsColour)
{
    drawSample();
    typeCommand("_zoom _e ");
    // The middle of x 0 to 200 shows that the zoom has run and has left out the hidden line, which
    // reaches 4,000,000.
    ASSERT_TRUE(QTest::qWaitFor([] { return currentView().centerPoint[0] == 100; }));
    frame.grab().save(artefactPath("host/every-entity.png"));

    // The points are worked out from the sample. The ring closes from (120, 80) to (90, 50), with
    // its middle at (105, 65), and the trail from (200, 10) to (140, 0), with its middle at (170,
    // 5).
    const struct {
        const char* what;
        CadPoint at;
        QRgb color;
    } cases[] = {
        {"point", {100, 95}, qRgb(255, 255, 255)},
        {"line", {40, 100}, qRgb(255, 0, 0)},
        {"face", {15, 70}, qRgb(0, 255, 0)},
        {"arc of the lightweight polyline", {135, 65}, qRgb(255, 191, 127)},
        {"its closing segment", {105, 65}, qRgb(255, 191, 127)},
        {"2D polyline", {100, 15}, qRgb(0, 255, 255)},
        {"3D polyline", {170, 5}, qRgb(255, 0, 0)},
        {"inside the hatch", {170, 80}, qRgb(0, 0, 255)},
        {"top left of the image", {10, 30}, qRgb(255, 220, 0)},
        {"bottom of the image", {70, 5}, qRgb(30, 120, 40)},
    };
    for (const auto& [what, at, color] : cases)
        EXPECT_TRUE(shows(at, color)) << what;
    // The hidden line runs along y = 80 and would pass through this point in magenta.
    EXPECT_FALSE(shows({70, 80}, qRgb(255, 0, 255))) << "the hidden layer";

    // Picks the hatch on its left edge, which runs from (160, 60) to (160, 100). The point checked
    // next lies inside it.
    enter("erase 160,80 ");
    EXPECT_TRUE(shows({170, 80}, PlanRenderer::kBackground));
}

TEST_F(Window, LinesShowAtAnyScale)
{
    std::vector<CadPoint> dense;
    // 10,001 points 0.01 apart span 100 units. In a view at least 200 units wide each segment is a
    // small fraction of a pixel, so dropping short segments one by one would lose the whole line.
    for (int i = 0; i <= 10'000; ++i)
        dense.push_back({500'000 + i * 0.01, 4'500'010, 0});
    append(std::make_unique<AcDb3dPolyline>(dense));
    append(std::make_unique<AcDbLine>(CadPoint{0, 4'000'000, 0}, CadPoint{1'000'000, 5'000'000, 0}));

    zoomToBox(PlanBox::between({499'900, 4'499'900, 0}, {500'100, 4'500'100, 0}));
    EXPECT_TRUE(shows({500'050, 4'500'010}, qRgb(255, 255, 255))) << "segments far shorter than a pixel";
    // The long line passes through (500,000, 4,500,000), the centre of a box 0.002 units wide,
    // while its ends lie 500,000 units away along each axis.
    zoomToBox(PlanBox::between({499'999.999, 4'499'999.999, 0}, {500'000.001, 4'500'000.001, 0}));
    EXPECT_TRUE(shows({500'000, 4'500'000}, qRgb(255, 255, 255))) << "ends far outside the window";
}

TEST_F(Window, KeysAndClicksAnswerPrompts)
{
    // LINE makes one entity for each segment, and the right click ends it. The click at (50, 10.3)
    // is a little off the first segment but still selects it, so the one left ends at (90, 60).
    play({{"Command:", type("line 10,10 ")},
          {"Next point:", click({90, 10})},
          {"Next point:", click({90, 60})},
          {"Next point:", click({}, Qt::RightButton)},
          {"Command:", type("erase ")},
          {"Select objects:", click({50, 10.3})},
          {"Select objects:", type(" ")}});

    ASSERT_EQ(entities().size(), 1u);
    const auto* line = database.openForRead<AcDbLine>(entities().front());
    // A click lands on a whole pixel, so the point can be slightly off.
    EXPECT_THAT(line->end, testing::Pointwise(testing::DoubleNear(0.2), CadPoint{90, 60, 0}));
    EXPECT_TRUE(frame.findChild<QPlainTextEdit*>()->toPlainText().endsWith("1 erased."));

    // Clicks and the empty answer are not in the history: the first Up gives "erase", the second
    // "10,10".
    QTest::keyClick(input, Qt::Key_Up);
    QTest::keyClick(input, Qt::Key_Up);
    EXPECT_EQ(input->text(), "10,10");
}

TEST_F(Window, TheWheelZoomsAboutTheCursor)
{
    const QPointF cursor(100, 50);
    const PlanProjection before(view->size());
    // An angle of 120 is one notch of an ordinary wheel.
    QWheelEvent wheel(cursor, cursor, {}, {0, 120}, {}, {}, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view, &wheel);

    const PlanProjection after(view->size());
    EXPECT_LT(after.unitsPerPixel(), before.unitsPerPixel());
    // The drawing point that was under the cursor before the zoom must still be there afterwards.
    EXPECT_EQ(after.toPixel(before.toWorld(cursor)).toPoint(), cursor.toPoint());
}

TEST_F(Window, ClosingCancelsEveryPromptAndAsksAboutUnsavedChanges)
{
    // The close comes while zoom waits inside LINE, so two prompts are open. It is refused at
    // first, as both commands have to end before the question about the unsaved line can be asked.
    // Only the "y" leads to the one call that counts a quit.
    play({{"Command:", type("line 0,0 5,5 'zoom ")},
          {"Zoom to", [this] { EXPECT_FALSE(frame.close()); }},
          {"Discard", type("y ")}});
    EXPECT_EQ(quits, 1);
    EXPECT_FALSE(commandInterpreter().isBusy());
}

TEST_F(Window, APromptTakesTheFocusUnlessAModulesWindowWantsToKeepIt)
{
    struct ToolWindow : QWidget {
        bool keepFocus = false;
        bool event(QEvent* event) override
        {
            if (event->type() != kKeepFocusQuery)
                return QWidget::event(event);
            // Accepting the query means that the window keeps the focus; ignoring it lets the
            // prompt take it.
            event->setAccepted(keepFocus);
            return true;
        }
    } tool;
    tool.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&tool));

    // The order matters: with false the frame becomes active, and the tool would no longer hold
    // the focus that the true case checks.
    for (const bool keepFocus : {true, false}) {
        tool.keepFocus = keepFocus;
        QString answer;
        // acedGetString blocks until it is answered, so it is started from within play's event
        // loop. Its first argument allows spaces, so "3 0" stays one answer and needs Return to
        // enter it.
        QTimer::singleShot(0, [&] { acedGetString(true, "\nZone:", answer); });
        play({{"Zone:", [&] {
                   QTest::keyClicks(input, "3 0");
                   QTest::keyClick(input, Qt::Key_Return);
               }}});
        EXPECT_EQ(answer, "3 0");
        EXPECT_EQ(QApplication::activeWindow(), keepFocus ? static_cast<QWidget*>(&tool) : &frame);
    }
}

} // namespace
