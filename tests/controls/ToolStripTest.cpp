// The two tool strips: what each button sends, its tool tip and picture, the checks that the host sets, and
// the order of the buttons. Pictures go to build/artefacts/toolstrips/.

#include "controls/ControlEvents.h"
#include "controls/ToolBarEditTrails.h"
#include "controls/ToolBarSendaro.h"
#include "tests/core/language/LoadedLanguage.h"
#include "tests/support/ControlEventLog.h"
#include "tests/support/ScriptedUiServices.h"

#include <QTest>

#include <memory>

namespace {

using Event = ControlEvent;
using EventLog = ControlEventLog;

// What a button should send and look like. The tool tip is the English text, which is also the key
// for its translation, and the picture is the name asked of the picture source. The button is not
// owned here and is valid as long as the strip's widget.
struct Button {
    QToolButton* button;
    int code;
    const char* toolTip;
    const char* picture;
};

/// One strip as its host sees it: the buttons with what each should send, to whom and with what picture.
struct Strip {
    // Held on the heap, so the button pointers below stay right when a Strip is moved into a
    // vector.
    std::unique_ptr<ButtonStrip> widget;
    unsigned message;
    std::vector<Button> buttons;
    QSize buttonSize;
    QSize pictureSize;
};

// Builds the main strip with the expectations beside it. The order of the list matters: the
// dragging test names buttons by their index here, from Save at 0 to Edition toolbar at 10.
Strip mainStrip(EventLog* receiver, const ToolStripPictureSource& pictures = toolStripPicture)
{
    auto strip = std::make_unique<ToolBarSendaro>(nullptr, pictures);
    strip->Papa = receiver;
    // Refers to the strip itself and not to the pointer, which is moved away at the end.
    const ToolBarSendaro& s = *strip;
    std::vector<Button> buttons{
        {s.buttonSave, TOOLBAR_SAVE, "Save trails file", "buttonSave.Image"},
        {s.buttonImport, TOOLBAR_IMPORT, "Import", "buttonImport.Image"},
        {s.buttonExport, TOOLBAR_EXPORT, "Export", "buttonExport.Image"},
        {s.buttonChangeData, TOOLBAR_CHANGE_DATA, "Change data in the rows selected",
         "buttonChangeData.Image"},
        {s.buttonTrails, TOOLBAR_TRAILS, "Select all trails", "buttonTrails.Image"},
        {s.buttonTrackPoints, TOOLBAR_TRACKPOINTS, "Select all Track Points", "buttonTrackPoints.Image"},
        {s.buttonWayPoints, TOOLBAR_WAYPOINTS, "Select all Way Points", "buttonWayPoints.Image"},
        {s.buttonCapture, TOOLBAR_CAPTURE, "Capture map graphic", "buttonCapture.Image"},
        {s.buttonViewer, TOOLBAR_VIEWER, "Images viewer", "buttonViewer.Image"},
        {s.buttonProfile, TOOLBAR_PROFILE, "Longitudinal profile", "buttonProfile.Image"},
        {s.buttonMapEdition, TOOLBAR_MAP_EDITION, "Edition toolbar", "buttonMapEdition.Image"},
    };
    // Button size, then picture size: the pictures are larger than the buttons that show them.
    return {std::move(strip), WM_TOOLBARSENDARO, std::move(buttons), {59, 45}, {60, 60}};
}

// Works like mainStrip(), but this strip's host is set through Abuelo instead of Papa.
Strip editionStrip(EventLog* receiver, const ToolStripPictureSource& pictures = toolStripPicture)
{
    auto strip = std::make_unique<ToolBarEditTrails>(nullptr, pictures);
    strip->Abuelo = receiver;
    const ToolBarEditTrails& s = *strip;
    std::vector<Button> buttons{
        {s.buttonCreate, EDIT_CREATE, "Create Trail", "buttonCreate.Image"},
        {s.buttonSeleccionar, EDIT_SELECT, "Select Trail/WayPoint", "buttonSeleccionar.Image"},
        {s.buttonMoveVertex, EDIT_MOVE_VERTEX, "Activate move vertex", "buttonMoveVertex.Image"},
        {s.buttonWaypoint, EDIT_WAYPOINT, "New WayPoint", "buttonWaypoint.Image"},
        {s.buttonDeleteWayPoint, EDIT_DELETE_WAYPOINT, "Delete WayPoint", "buttonDeleteWayPoint.Image"},
        {s.buttonDelete, EDIT_DELETE, "Delete Trail/vertex", "buttonDelete.Image"},
        {s.buttonPrevious, EDIT_PREVIOUS, "Previous vertex", "buttonPrevious.Image"},
        {s.buttonNext, EDIT_NEXT, "Next vertex", "buttonNext.Image"},
        {s.buttonMove, EDIT_MOVE, "Move Trail/WayPoint selected", "buttonMove.Image"},
        {s.buttonInvert, EDIT_INVERT, "Invert Trail", "buttonInvert.Image"},
        {s.buttonBreak, EDIT_BREAK, "Break Trail", "buttonBreak.Image"},
        {s.buttonJoin, EDIT_JOIN, "Join with other trail", "buttonJoin.Image"},
        {s.buttonExit, EDIT_EXIT, "Exit/Save edition", "buttonExit.Image"},
    };
    return {std::move(strip), WM_TOOLBAREDITTRAILS, std::move(buttons), {35, 35}, {35, 35}};
}

/// Both strips, shown wide enough for one row.
std::vector<Strip> bothStrips(EventLog* receiver, const ToolStripPictureSource& pictures = toolStripPicture)
{
    // The main strip comes first, and tests that cast by index rely on it. The strips are pushed
    // one by one because a Strip can be moved but not copied.
    std::vector<Strip> strips;
    strips.push_back(mainStrip(receiver, pictures));
    strips.push_back(editionStrip(receiver, pictures));
    for (Strip& strip : strips) {
        // Ten buttons of 59 and one of 58 take 648 pixels, and thirteen of 35 take 455, so 700
        // holds either strip in one row.
        strip.widget->resize(700, 50);
        strip.widget->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(strip.widget.get()));
    }
    return strips;
}

// Geometry is relative to the strip, which is itself the window, so the point can be used for the
// window's mouse events as it is.
QPoint centreOf(const QToolButton* button)
{
    return button->geometry().center();
}

// Sends the click to the window and lets Qt find the button under it, as with a real mouse. The
// strip must have been shown, since there is no window handle before that.
void clickInStrip(const Strip& strip, const QToolButton* button)
{
    QTest::mouseClick(strip.widget->windowHandle(), Qt::LeftButton, {}, centreOf(button));
}

// Rendered from the widget and not copied from the screen, so other windows cannot get into the
// picture.
QImage pictureOf(QWidget* widget)
{
    return widget->grab().toImage();
}

TEST(ToolStrips, EveryButtonSendsItsCodeAndNoRecordToItsHost)
{
    EventLog log;
    for (const Strip& strip : bothStrips(&log)) {
        for (const Button& button : strip.buttons) {
            // Cleared before each click, so the comparison also catches a second event from the
            // same click.
            log.events.clear();
            clickInStrip(strip, button.button);
            EXPECT_EQ(log.events, std::vector<Event>({{strip.message, button.code, nullptr}}))
                << button.toolTip;
        }
    }

    // A strip whose host is not set yet sends nothing.
    for (const Strip& strip : bothStrips(nullptr)) {
        for (const Button& button : strip.buttons)
            clickInStrip(strip, button.button);
    }
    // The one event left is from the last click of the first loop; the strips without a host added
    // nothing.
    EXPECT_EQ(log.events.size(), 1u);
}

TEST(ToolStrips, ToolTipsAreTranslatedAndButtonsShowPicturesOnly)
{
    LoadedLanguage::Translations translations;
    {
        // This first pair of strips only supplies the tool tip texts and is gone before the
        // language is loaded. The strips that are checked are built afterwards.
        EventLog log;
        for (const Strip& strip : bothStrips(&log)) {
            // The added marks make a translation differ from the English text, so a tool tip that
            // was not looked up is noticed.
            for (const Button& button : strip.buttons)
                translations.emplace_back(button.toolTip, QString("«%1»").arg(button.toolTip));
        }
    }
    const LoadedLanguage language(translations);

    EventLog log;
    for (const Strip& strip : bothStrips(&log)) {
        for (const Button& button : strip.buttons) {
            EXPECT_EQ(button.button->toolTip(), QString("«%1»").arg(button.toolTip));
            EXPECT_EQ(button.button->text(), "");
            EXPECT_EQ(button.button->toolButtonStyle(), Qt::ToolButtonIconOnly);
        }
    }
}

TEST(ToolStrips, ButtonsHaveTheirSizesAndPictures)
{
    EventLog log;
    for (const Strip& strip : bothStrips(&log)) {
        for (const Button& button : strip.buttons) {
            // The capture button is one pixel narrower. The message is compared too, since a
            // button of the edition strip could have the same code.
            const QSize size = button.code == TOOLBAR_CAPTURE && strip.message == WM_TOOLBARSENDARO
                                   ? QSize(58, 45)
                                   : strip.buttonSize;
            EXPECT_EQ(button.button->size(), size) << button.toolTip;
            EXPECT_EQ(button.button->iconSize(), strip.pictureSize);
            // Taken from the source itself, so that the picture's full size is checked and not the
            // part the button shows.
            const QPixmap picture = toolStripPicture(button.picture);
            EXPECT_EQ(picture.size(), strip.pictureSize) << button.picture;
            EXPECT_FALSE(button.button->icon().isNull()) << button.picture;
        }
    }
}

// Compares three pairs of strips button by button: some pictures missing, none there, and all
// there. A button without its picture must look like the blank one, and a button with it like the
// whole one.
TEST(ToolStrips, AMissingPictureLeavesItsButtonBlankAndIsNoError)
{
    const ScriptedUiServices ui;
    // Must still be empty at the end, so a missing picture may not be reported there.
    const CapturedCommandLine commandLine;
    // One button from each strip.
    const QStringList missing{"buttonCapture.Image", "buttonExit.Image"};
    const auto someMissing = [&](const QString& name) {
        return missing.contains(name) ? QPixmap() : toolStripPicture(name);
    };
    const auto noneThere = [](const QString&) { return QPixmap(); };

    EventLog log;
    std::vector<Strip> strips = bothStrips(&log, someMissing);
    std::vector<Strip> blank = bothStrips(&log, noneThere);
    std::vector<Strip> whole = bothStrips(&log);
    for (std::size_t s = 0; s < strips.size(); ++s) {
        for (std::size_t b = 0; b < strips[s].buttons.size(); ++b) {
            const Button& button = strips[s].buttons[b];
            const bool isMissing = missing.contains(button.picture);
            EXPECT_EQ(button.button->icon().isNull(), isMissing) << button.picture;
            const QImage shown = pictureOf(button.button);
            // This and the next check work both ways: they also fail when a button that has its
            // picture looks blank.
            EXPECT_EQ(shown == pictureOf(blank[s].buttons[b].button), isMissing) << button.picture;
            EXPECT_EQ(shown == pictureOf(whole[s].buttons[b].button), !isMissing) << button.picture;
        }
    }
    // A blank button still works.
    clickInStrip(strips[0], static_cast<ToolBarSendaro&>(*strips[0].widget).buttonCapture);
    // All three pairs send to the same log, and the click above is the only one in this test.
    EXPECT_EQ(log.events, std::vector<Event>({{WM_TOOLBARSENDARO, TOOLBAR_CAPTURE, nullptr}}));
    EXPECT_EQ(commandLine.text, "");
}

// A checkable QToolButton normally toggles itself on a click. Here the check belongs to the host:
// a click just sends the code, and the check changes through setChecked().
TEST(ToolStrips, OnlyTheHostChecksItsButtons)
{
    EventLog log;
    std::vector<Strip> strips = bothStrips(&log);
    // The casts rely on the order in which bothStrips() returns the strips.
    auto& main = static_cast<ToolBarSendaro&>(*strips[0].widget);
    auto& edition = static_cast<ToolBarEditTrails&>(*strips[1].widget);
    const struct {
        const Strip& strip;
        QToolButton* button;
    } checkable[] = {{strips[0], main.buttonProfile},
                     {strips[0], main.buttonMapEdition},
                     {strips[1], edition.buttonMoveVertex}};
    // Pictures taken with the mouse on no button, which would light up under it.
    const auto pictureAway = [](const Strip& strip, QToolButton* button) {
        // With the buttons in one row of a strip 700 wide, the bottom right corner lies beyond the
        // last of them.
        QTest::mouseMove(strip.widget->windowHandle(), strip.widget->rect().bottomRight());
        return pictureOf(button);
    };
    for (const auto& [strip, button] : checkable) {
        ASSERT_TRUE(button->isCheckable());
        const QImage unchecked = pictureAway(strip, button);
        button->setChecked(true);
        EXPECT_NE(pictureAway(strip, button), unchecked) << qPrintable(button->toolTip());
        // A click tells the host, which has not changed the check.
        clickInStrip(strip, button);
        EXPECT_TRUE(button->isChecked());
        button->setChecked(false);
        clickInStrip(strip, button);
        EXPECT_FALSE(button->isChecked());
        EXPECT_EQ(pictureAway(strip, button), unchecked);
    }
    // Three buttons clicked twice each; setChecked() itself sends nothing.
    EXPECT_EQ(log.events.size(), 6u);
    for (const Strip& strip : strips) {
        for (const Button& button : strip.buttons) {
            const bool isCheckable = button.button == main.buttonProfile ||
                                     button.button == main.buttonMapEdition ||
                                     button.button == edition.buttonMoveVertex;
            EXPECT_EQ(button.button->isCheckable(), isCheckable) << button.toolTip;
        }
    }

    // The states set from here on, checked and disabled, are for the saved pictures, which are
    // meant to be looked at by eye.
    main.buttonProfile->setChecked(true);
    main.buttonMapEdition->setChecked(true);
    EXPECT_TRUE(main.grab().save(artefactPath("toolstrips/main-strip.png")));
    edition.buttonMoveVertex->setChecked(true);
    edition.buttonWaypoint->setEnabled(false);
    EXPECT_TRUE(edition.grab().save(artefactPath("toolstrips/edition-strip.png")));
}

TEST(ToolStrips, ButtonsFlowOntoNewRowsOnAWhiteBackground)
{
    EventLog log;
    for (const Strip& strip : bothStrips(&log)) {
        // Three to a row, the eleven buttons of the main strip need four rows and the thirteen of
        // the other need five. The main strip becomes 3 * 59 + 6 = 183 wide, too narrow for a
        // fourth button.
        const QSize button = strip.buttonSize;
        // Room for three buttons in a row.
        strip.widget->resize(3 * button.width() + 6, 5 * button.height() + 10);
        const QToolButton* previous = nullptr;
        for (std::size_t i = 0; i < strip.buttons.size(); ++i) {
            const QRect place = strip.buttons[i].button->geometry();
            EXPECT_TRUE(strip.widget->rect().contains(place)) << i;
            // Indexes 3, 6 and so on start a new row, below and to the left of the button before;
            // the others stand beside it.
            if (previous && i % 3 != 0) {
                EXPECT_EQ(place.y(), previous->geometry().y()) << i;
                EXPECT_GT(place.x(), previous->geometry().right()) << i;
            } else if (previous) {
                EXPECT_GT(place.y(), previous->geometry().bottom()) << i;
                EXPECT_LT(place.x(), previous->geometry().x()) << i;
            }
            previous = strip.buttons[i].button;
        }
        const QImage background = pictureOf(strip.widget.get());
        const QRect last = previous->geometry();
        // The last row is not full in either strip (11 buttons leave two in it, 13 leave one), so
        // there is background to the right of the last button.
        EXPECT_EQ(background.pixelColor(last.right() + 3, last.center().y()), QColor(Qt::white));
    }
}

// The drags build on one another: each starts from the order that the one before has left.
TEST(ToolStrips, DraggingAButtonOntoAnotherPutsItThereAndIsNoClick)
{
    EventLog log;
    std::vector<Strip> strips = bothStrips(&log);
    const Strip& strip = strips[0];
    auto& main = static_cast<ToolBarSendaro&>(*strip.widget);
    QWindow* window = strip.widget->windowHandle();
    // The halfway move gets the drag going and the second one brings the button to its target
    // before the release.
    const auto drag = [&](QToolButton* from, QPoint to) {
        const QPoint start = centreOf(from);
        QTest::mousePress(window, Qt::LeftButton, {}, start);
        QTest::mouseMove(window, (start + to) / 2);
        QTest::mouseMove(window, to);
        QTest::mouseRelease(window, Qt::LeftButton, {}, to);
    };
    // The order at the start, taken once; the indexes given to expectOrder() refer to it however
    // the buttons move later.
    const auto order = [&] {
        std::vector<QToolButton*> buttons;
        for (const Button& button : strip.buttons)
            buttons.push_back(button.button);
        return buttons;
    }();
    const auto expectOrder = [&](const std::vector<int>& indexes) {
        std::vector<QToolButton*> expected;
        for (const int i : indexes)
            expected.push_back(order[i]);
        EXPECT_EQ(main.buttonsInOrder(), expected);
        // They stand in that order, left to right.
        for (std::size_t i = 1; i < expected.size(); ++i)
            EXPECT_GT(expected[i]->x(), expected[i - 1]->x()) << i;
    };

    // Save onto Select all trails, then Edition toolbar onto Import, then Export past the last button.
    drag(main.buttonSave, centreOf(main.buttonTrails));
    // Dragged to the right, Save (0) takes the place of Select all trails (4), and the buttons
    // between close up to the left.
    expectOrder({1, 2, 3, 4, 0, 5, 6, 7, 8, 9, 10});
    drag(main.buttonMapEdition, centreOf(main.buttonImport));
    // Dragged to the left, Edition toolbar (10) takes Import's first place, and the others move
    // one to the right.
    expectOrder({10, 1, 2, 3, 4, 0, 5, 6, 7, 8, 9});
    // Read before the drag: the profile button is last by now, and a point one button's width to
    // the right of its centre lies past it.
    const QRect lastPlace = main.buttonProfile->geometry();
    drag(main.buttonExport, lastPlace.center() + QPoint(lastPlace.width(), 0));
    expectOrder({10, 1, 3, 4, 0, 5, 6, 7, 8, 9, 2});
    // Dropped outside the strip, a button stays where it was.
    drag(main.buttonViewer, QPoint(centreOf(main.buttonViewer).x(), strip.widget->height() + 20));
    expectOrder({10, 1, 3, 4, 0, 5, 6, 7, 8, 9, 2});
    EXPECT_TRUE(log.events.empty());

    // A shake shorter than a drag is still a click.
    const QPoint start = centreOf(main.buttonSave);
    QTest::mousePress(window, Qt::LeftButton, {}, start);
    QTest::mouseMove(window, start + QPoint(1, 1));
    QTest::mouseRelease(window, Qt::LeftButton, {}, start + QPoint(1, 1));
    // The log was still empty after the drags, so this click is the one event of the whole test.
    EXPECT_EQ(log.events, std::vector<Event>({{WM_TOOLBARSENDARO, TOOLBAR_SAVE, nullptr}}));
}

} // namespace
