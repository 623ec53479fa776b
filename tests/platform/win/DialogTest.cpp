/*
 * Drives real dialogs with synthetic keys and mouse clicks and checks how they open, close, lay
 * out and rebuild themselves. Almost all of them are built from one shared template, so the
 * numbers in it explain the geometry, overlap and tab order expected further down. Modal cases
 * queue the user's action before the blocking call, while modeless ones call Create, act and then
 * look at the state. A logging subclass records its handlers in order, which makes the sequence of
 * events itself part of what is checked.
 */
#include "platform/win/Dialog.h"

#include "platform/win/KeepFocusQuery.h"
#include "platform/win/ResourceIcons.h"
#include "tests/support/ScriptedUiServices.h"

#include <QLabel>
#include <QMouseEvent>
#include <QListWidget>
#include <QTest>
#include <QTimer>

using enum ControlKind;

namespace {

// Positions are in dialog units and chosen to be tested: the edit ends at 8 + 60 = 68, where the
// static begins, and the group box comes after the check boxes although its area encloses theirs.
const DialogTemplate kSample{100,
                             "Sample",
                             {160, 80},
                             {{Edit, 10, {8, 12, 60, 12}, "text"},
                              {Static, 11, {68, 12, 80, 12}, "<b>name</b>", ControlStyle::Sunken},
                              {CheckBox, 12, {8, 28, 60, 12}, "Check"},
                              {CheckBox, 13, {68, 28, 60, 12}, "Unused", ControlStyle::Hidden},
                              {GroupBox, 14, {4, 0, 152, 48}, "Group"},
                              {Button, IDOK, {20, 60, 50, 14}, "OK"},
                              {Button, IDCANCEL, {80, 60, 50, 14}, "Cancel"}}};

// Sends the key to the window rather than to a control, so the focus decides who gets it, as with
// a keyboard. The dialog must already have its window.
void press(Dialog& dialog, Qt::Key key)
{
    QTest::keyClick(dialog.windowHandle(), key);
}

/// A tool window: Enter and Escape do nothing, the close box hides it.
struct ToolWindow : Dialog {
    ToolWindow() : Dialog(kSample) {}

    void OnInitDialog() override { calls << "init"; }
    void OnOK() override { calls << "ok"; }
    void OnCancel() override
    {
        calls << "cancel";
        // Only a cancel that came through the close box finds the flag set. Reading it also clears
        // it, so a later Escape cannot close the window on the strength of an earlier click.
        if (std::exchange(closing, false))
            Dialog::OnCancel();
    }
    void OnSysCommand(unsigned command) override
    {
        // Has to be set before the base call, because OnCancel runs inside that call and reads it.
        closing = mayClose;
        Dialog::OnSysCommand(command);
    }
    // Reads a control on purpose: the text in the log proves that the controls still exist when
    // this handler runs.
    void OnDestroy() override { calls << "destroy " + GetDlgItemText(10); }
    bool onAcadKeepFocus() override { return keepFocus; }

    QStringList calls;
    bool mayClose = true;
    bool closing = false;
    bool keepFocus = true;
};

TEST(Dialog, EveryWayOutOfDoModalGivesItsAnswer)
{
    const struct {
        const char* name;
        std::function<void(Dialog&)> user;
        int answer;
    } cases[] = {
        {"OK", [](Dialog& d) { click(d, IDOK); }, IDOK},
        {"Enter", [](Dialog& d) { press(d, Qt::Key_Return); }, IDOK},
        {"Cancel", [](Dialog& d) { click(d, IDCANCEL); }, IDCANCEL},
        {"Escape", [](Dialog& d) { press(d, Qt::Key_Escape); }, IDCANCEL},
        {"close box", [](Dialog& d) { d.close(); }, IDCANCEL},
        {"Enter on Cancel", [](Dialog& d) { d.GotoDlgCtrl(IDCANCEL), press(d, Qt::Key_Return); }, IDCANCEL},
    };
    Dialog dialog(kSample);
    for (const auto& way : cases) {
        // DoModal blocks, so the action is queued first and runs in the dialog's own event loop.
        // Capturing by reference is fine because DoModal returns only after the action has run.
        QTimer::singleShot(0, &dialog, [&] {
            EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
            way.user(dialog);
        });
        // The same object goes through all the rows, so each pass also shows that a finished
        // dialog can be opened again.
        EXPECT_EQ(dialog.DoModal(), way.answer) << way.name;
        EXPECT_FALSE(dialog.hasWindow());
    }
}

TEST(Dialog, OneThatEndsWhileOpeningNeverShows)
{
    struct GivesUp : Dialog {
        using Dialog::Dialog;
        void OnInitDialog() override { EndDialog(IDCANCEL); }
    };
    const ScriptedUiServices ui;

    // Nothing is queued to act as the user, so DoModal must return by itself or the test would
    // hang.
    EXPECT_EQ(GivesUp(kSample).DoModal(), IDCANCEL);
}

TEST(Dialog, AModelessWindowDecidesWhatClosesIt)
{
    ToolWindow window;
    window.Create();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    press(window, Qt::Key_Return);
    press(window, Qt::Key_Escape);
    window.mayClose = false;
    window.close();
    EXPECT_TRUE(window.isVisible());

    window.mayClose = true;
    window.close();
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(window.hasWindow());
    // Enter logs "ok" and Escape the first "cancel". The refused close adds the second and the
    // accepted one the third. There is no "destroy", since closing merely hid the window.
    EXPECT_EQ(window.calls, QStringList({"init", "ok", "cancel", "cancel", "cancel"}));
}

TEST(Dialog, AWindowCreatedAgainStartsFromItsTemplate)
{
    ToolWindow window;
    window.Create();
    window.SetDlgItemText(10, "changed");
    window.DestroyWindow();
    // The second call finds no window and must do nothing; the log below holds a single "destroy".
    window.DestroyWindow();
    EXPECT_EQ(window.GetDlgItem(10), nullptr);

    window.Create();

    EXPECT_TRUE(window.control(10).isVisible());
    EXPECT_FALSE(window.control(13).isVisible());
    EXPECT_EQ(window.GetDlgItemText(10), "text");
    EXPECT_EQ(window.calls, QStringList({"init", "destroy changed", "init"}));
}

TEST(Dialog, MayBeDeletedWhileItReportsItsClosing)
{
    struct Reporter : Dialog {
        using Dialog::Dialog;
        // Destroys the dialog from inside its own handler, so nothing that runs after OnCancel on
        // the way out of close() may touch the object.
        void OnCancel() override { owner->reset(); }
        std::unique_ptr<Reporter>* owner = nullptr;
    };
    auto window = std::make_unique<Reporter>(kSample);
    window->owner = &window;
    window->Create();

    window->close();

    EXPECT_EQ(window, nullptr);
}

TEST(Dialog, AnswersTheKeepFocusQuery)
{
    ToolWindow window;
    // The window was never created: the query has to work on the object alone.
    EXPECT_TRUE(wantsToKeepFocus(window));
    window.keepFocus = false;
    EXPECT_FALSE(wantsToKeepFocus(window));

    QWidget stranger;
    EXPECT_FALSE(wantsToKeepFocus(stranger));
}

TEST(Dialog, GeometryFollowsTheFont)
{
    for (const int pixelSize : {11, 24}) {
        QFont font("DejaVu Sans Mono");
        font.setPixelSize(pixelSize);
        const QFontMetricsF metrics(font);
        Dialog dialog(kSample);
        dialog.setFont(font);
        dialog.Create();

        // A horizontal unit is a quarter of the character width and a vertical one an eighth of
        // the height, so 160 by 80 units make 40 characters by 10 lines. The tolerance of one
        // pixel absorbs rounding.
        EXPECT_NEAR(dialog.width(), 40 * metrics.horizontalAdvance('x'), 1);
        EXPECT_NEAR(dialog.height(), 10 * metrics.height(), 1);
        // QRect::right() is the last pixel inside, hence the + 1 to reach the neighbour's first.
        EXPECT_EQ(dialog.control(10).geometry().right() + 1, dialog.control(11).x());
    }
}

TEST(Dialog, AGroupBoxDoesNotCoverTheControlsListedBeforeIt)
{
    Dialog dialog(kSample);
    dialog.Create();
    int clicks = 0;
    dialog.onClick(12, [&] { ++clicks; });

    dialog.CheckDlgButton(12, true);
    click(dialog, 12);

    // The box was ticked from code and the click unticked it. A count of 1 shows that ticking from
    // code does not call the click handler.
    EXPECT_FALSE(dialog.IsDlgButtonChecked(12));
    EXPECT_EQ(clicks, 1);
}

TEST(Dialog, ABoundControlTakesThePlaceOfItsStatic)
{
    Dialog dialog(kSample);
    dialog.Create();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    const QRect place = dialog.control(11).geometry();

    const QLabel& label = dialog.bindControl<QLabel>(11);
    EXPECT_EQ(label.text(), "<b>name</b>");
    // Plain text keeps the tags of "<b>name</b>" visible instead of turning them into bold type.
    EXPECT_EQ(label.textFormat(), Qt::PlainText);
    EXPECT_EQ(label.frameShadow(), QFrame::Sunken);

    const QListWidget& list = dialog.bindControl<QListWidget>(11);
    EXPECT_EQ(list.geometry(), place);
    EXPECT_TRUE(list.isVisible());
    dialog.GotoDlgCtrl(10);
    // The static stood right after the edit in the template, so one Tab from the edit must land on
    // its replacement.
    press(dialog, Qt::Key_Tab);
    EXPECT_TRUE(list.hasFocus());
}

} // namespace

TEST(Dialog, ShowsTheResourceIconItsTemplateNames)
{
    QPixmap picture(16, 16);
    picture.fill(Qt::red);
    setResourceIcon(4242, QIcon(picture));
    DialogTemplate withIcon = kSample;
    withIcon.icon = 4242;
    Dialog dialog(withIcon);
    dialog.Create();
    EXPECT_EQ(dialog.windowIcon().pixmap(16, 16).toImage().pixelColor(8, 8), QColor(Qt::red));

    // A null icon removes the entry, and the next Create looks the number up again instead of
    // keeping the old picture.
    setResourceIcon(4242, QIcon());
    EXPECT_TRUE(resourceIcon(4242).isNull());
    dialog.Create();
    EXPECT_TRUE(dialog.windowIcon().isNull());
}

TEST(Dialog, MovesOverTheBareClientAreaReachAWindowThatTracksTheMouse)
{
    struct Tracking : Dialog {
        // Without tracking, Qt reports moves only while a button is held down.
        Tracking() : Dialog(kSample) { setMouseTracking(true); }
        void mouseMoveEvent(QMouseEvent* event) override { seen << event->position().toPoint(); }
        QList<QPoint> seen;
    } window;
    window.Create();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTest::mouseMove(window.windowHandle(), QPoint(200, 100));
    EXPECT_EQ(window.seen, QList<QPoint>({QPoint(200, 100)}));
}
