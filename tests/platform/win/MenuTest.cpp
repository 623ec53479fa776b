/*
 * Checks a dialog's menu from three sides: the room its bar takes in the window, the Menu handle
 * that reads and changes items by position or by command, and the choosing of items by id or with
 * the mouse. The sample menu nests popups inside popups so that searches and notifications have
 * several levels to cross. Choosing a command first opens the popups on the way to it, which lets
 * the owner grey or check items, and only then may the command run. The owner logs both steps, so
 * their order and number can be compared.
 */
#include "platform/win/Dialog.h"

#include "tests/support/ScriptedUiServices.h"

#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

using enum ControlKind;

namespace {

constexpr int kNew = 201;
constexpr int kOpen = 202;
constexpr int kPoints = 211;
constexpr int kDeepest = 221;
constexpr int kExit = 209;
constexpr int kAddRow = 231;
constexpr int kShowGrid = 232;
constexpr int kAbout = 241;

// Without the menu the dialog is otherwise identical, which lets a test measure what the bar alone
// adds. An empty entry is a separator and takes a position of its own: in File, Open is 1, Export
// is 3 and Exit is 5.
DialogTemplate withMenu(bool hasMenu = true)
{
    DialogTemplate sample{300,
                          "Menu sample",
                          {160, 80},
                          {{Edit, 10, {0, 0, 60, 12}, "text"}, {Button, IDOK, {20, 60, 50, 14}, "OK"}},
                          DialogFrame::Resizable};
    if (!hasMenu)
        return sample;
    sample.menu = {
        {"File",
         {{"New", kNew},
          {"Open", kOpen},
          {},
          {"Export", {{"Export points", kPoints}, {"Deeper", {{"Deepest", kDeepest}}}}},
          {},
          {"Exit", kExit}}},
        {"Edit", {{"Add row\t<Ctrl><+>", kAddRow}, {"Show grid", kShowGrid}}},
        {"Help", {{"About", kAbout}}},
    };
    return sample;
}

/// Greys and checks by its own state, as a program's main window does when a popup opens.
struct Owner : Dialog {
    Owner() : Dialog(withMenu()) {}

    void OnCommand(int id) override { commands << id; }
    // The position counts within the parent popup, so it does not identify a popup by itself: Edit
    // is 1 in the bar, and Deeper is also 1 in Export. Looking at the first item's text avoids
    // that ambiguity for File.
    void OnInitMenuPopup(Menu popup, int position) override
    {
        opened << position;
        if (popup.GetMenuString(0) == "New")
            popup.EnableMenuItem(kOpen, mayOpen);
        // Deeper arrives here too, but has no such command, so the call finds nothing to change
        // there.
        if (position == 1)
            popup.CheckMenuItem(kShowGrid, showsGrid);
    }

    QList<int> commands;
    QList<int> opened;
    bool mayOpen = true;
    bool showsGrid = true;
};

// A control's own position is relative to its parent, which leaves out the bar; mapping it to the
// window brings the bar's height back in.
QRect placeInWindow(const QWidget& control, const QWidget& window)
{
    return {control.parentWidget()->mapTo(&window, control.pos()), control.size()};
}

TEST(Menu, StandsAboveTheClientAreaAndLeavesTheControlsWhereTheyAre)
{
    Dialog plain(withMenu(false));
    plain.Create();
    Owner owner;
    owner.Create();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));

    const QMenuBar& bar = *owner.findChild<QMenuBar*>();
    EXPECT_GT(bar.height(), 10);
    // bottom() is the last row inside the bar, so the edit, at 0 in the client area, starts one
    // pixel further down.
    EXPECT_EQ(bar.geometry().bottom() + 1, placeInWindow(owner.control(10), owner).top());
    EXPECT_EQ(owner.GetClientRect(), plain.GetClientRect());
    // The window grows by the height of the bar instead of taking that height from the client
    // area.
    EXPECT_EQ(owner.height(), plain.height() + bar.height());
    EXPECT_EQ(owner.control(10).geometry(), plain.control(10).geometry());
    EXPECT_EQ(plain.GetClientRect(), plain.rect());
    EXPECT_FALSE(plain.GetMenu());

    // A click at the control's place in the client area reaches it.
    click(owner, 10);
    EXPECT_TRUE(owner.control(10).hasFocus());
    EXPECT_TRUE(owner.grab().save(artefactPath("platform/win/menu-bar.png")));
}

TEST(Menu, TheClientAreaHasItsSizeBeforeTheWindowShows)
{
    struct Measures : Dialog {
        Measures() : Dialog(withMenu()) {}
        void OnInitDialog() override
        {
            atStart = GetClientRect();
            // Runs before the window is shown. The client area must follow at once and by the same
            // 40 by 30 pixels, since the height of the bar does not change.
            resize(size() + QSize(40, 30));
            resized = GetClientRect();
        }
        QRect atStart;
        QRect resized;
    } window;
    window.Create();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    EXPECT_EQ(window.atStart.size(), dialogUnitsToPixels({0, 0, 160, 80}, window.font()).size());
    EXPECT_EQ(window.resized.size(), window.atStart.size() + QSize(40, 30));
    EXPECT_EQ(window.GetClientRect(), window.resized);
    // The edit's parent is the widget that serves as client area, so the rectangle reported must
    // be that widget's own.
    EXPECT_EQ(window.GetClientRect(), window.findChild<QLineEdit*>()->parentWidget()->rect());
}

TEST(Menu, IsReadAndRewrittenByPositionDownToTheThirdLevel)
{
    Owner owner;
    owner.Create();
    Menu bar = *owner.GetMenu();
    ASSERT_EQ(bar.GetMenuItemCount(), 3);
    // A popup has no command, so its id reads as a fixed marker; separators have another one.
    EXPECT_EQ(bar.GetMenuItemID(0), Menu::kPopupId);
    // Three entries occupy positions 0 to 2. Position 3 is the first one outside, and reading or
    // writing there fails quietly instead of crashing.
    EXPECT_FALSE(bar.GetSubMenu(3));
    EXPECT_EQ(bar.GetMenuString(3), "");
    EXPECT_FALSE(bar.SetMenuString(3, "None"));

    Menu file = *bar.GetSubMenu(0);
    const QList<int> ids = {kNew, kOpen, Menu::kSeparatorId, Menu::kPopupId, Menu::kSeparatorId, kExit};
    QList<int> read;
    for (int position = 0; position < file.GetMenuItemCount(); ++position)
        read << file.GetMenuItemID(position);
    EXPECT_EQ(read, ids);
    EXPECT_EQ(bar.GetSubMenu(1)->GetMenuString(0), "Add row\t<Ctrl><+>");

    // The route is File, then Export at 3, then Deeper at 1. These handles are taken before the
    // renaming and read the new texts afterwards, so a Menu refers to the live menu and is no
    // snapshot.
    Menu deeper = *file.GetSubMenu(3)->GetSubMenu(1);
    EXPECT_TRUE(bar.SetMenuString(0, "Archivo"));
    EXPECT_TRUE(file.SetMenuString(1, "Abrir"));
    EXPECT_TRUE(file.GetSubMenu(3)->SetMenuString(1, "Más"));
    EXPECT_TRUE(deeper.SetMenuString(0, "Lo más hondo"));
    owner.DrawMenuBar();

    EXPECT_EQ(bar.GetMenuString(0), "Archivo");
    // Changing the text leaves the command id alone, so a translated menu still runs the same
    // commands.
    EXPECT_EQ(file.GetMenuItemID(1), kOpen);
    EXPECT_EQ(file.GetSubMenu(3)->GetMenuString(1), "Más");
    EXPECT_EQ(deeper.GetMenuString(0), "Lo más hondo");
    EXPECT_EQ(deeper.GetMenuItemID(0), kDeepest);
    // Looks at Qt's own bar, to be sure that the new text reaches the widget the user sees and not
    // just the handle.
    EXPECT_EQ(owner.findChild<QMenuBar*>()->actions()[0]->menu<QMenu*>()->title(), "Archivo");

    // The next window starts from the template again.
    owner.Create();
    EXPECT_EQ(owner.GetMenu()->GetMenuString(0), "File");
    owner.DestroyWindow();
    EXPECT_FALSE(owner.GetMenu());
}

TEST(Menu, GreysAndChecksByCommandAnywhereBelowAndByPosition)
{
    Owner owner;
    owner.Create();
    Menu bar = *owner.GetMenu();

    // The search starts at the bar and goes down through File, Export and Deeper, so a caller
    // needs no handle to the inner popup.
    EXPECT_TRUE(bar.EnableMenuItem(kDeepest, false));
    EXPECT_TRUE(bar.CheckMenuItem(kAddRow, true));
    // Popups have no command to search for, so they are greyed by position: 2 is Help.
    EXPECT_TRUE(bar.EnableMenuItemAt(2, false));
    EXPECT_FALSE(bar.EnableMenuItem(999, false));
    // Separators share one id that names no command, so it must not match the first of them.
    EXPECT_FALSE(bar.CheckMenuItem(Menu::kSeparatorId, true));

    EXPECT_FALSE(bar.IsMenuItemEnabled(kDeepest));
    // Greying one command leaves alone the others below the same popup.
    EXPECT_TRUE(bar.GetSubMenu(0)->IsMenuItemEnabled(kPoints));
    EXPECT_TRUE(bar.IsMenuItemChecked(kAddRow));
    EXPECT_FALSE(bar.IsMenuItemChecked(kShowGrid));
    EXPECT_FALSE(bar.IsMenuItemEnabledAt(2));
    EXPECT_TRUE(bar.IsMenuItemEnabled(kAbout)) << "the command itself stays enabled";

    EXPECT_TRUE(bar.CheckMenuItem(kAddRow, false));
    EXPECT_FALSE(bar.IsMenuItemChecked(kAddRow));
}

TEST(Menu, ChoosingOpensEachPopupOnTheWayAndRunsOnlyAnEnabledCommand)
{
    // Each row gives the positions of the popups opened, from the outside in. For the deepest
    // command they are File at 0, Export at 3 and Deeper at 1. A grey popup ends the walk: with
    // Export greyed, only File's 0 is logged. An id that is not found opens nothing.
    const struct {
        int id;
        std::function<void(Owner&)> prepare;
        Dialog::MenuChoice choice;
        QList<int> opened;
        QList<int> commands;
    } cases[] = {
        {kNew, {}, Dialog::MenuChoice::Chosen, {0}, {kNew}},
        {kDeepest, {}, Dialog::MenuChoice::Chosen, {0, 3, 1}, {kDeepest}},
        {kShowGrid, {}, Dialog::MenuChoice::Chosen, {1}, {kShowGrid}},
        // The owner greys it as its popup opens.
        {kOpen, [](Owner& o) { o.mayOpen = false; }, Dialog::MenuChoice::Grey, {0}, {}},
        // A grey popup does not even open.
        {kAbout, [](Owner& o) { o.GetMenu()->EnableMenuItemAt(2, false); }, Dialog::MenuChoice::Grey, {}, {}},
        {kPoints,
         [](Owner& o) { o.GetMenu()->GetSubMenu(0)->EnableMenuItemAt(3, false); },
         Dialog::MenuChoice::Grey,
         {0},
         {}},
        {999, {}, Dialog::MenuChoice::NoSuchItem, {}, {}},
        {Menu::kSeparatorId, {}, Dialog::MenuChoice::NoSuchItem, {}, {}},
    };
    for (const auto& c : cases) {
        // A fresh owner for each row, because the logs grow and the preparation changes the menu.
        Owner owner;
        owner.Create();
        // Rows without preparation hold an empty function, and calling one would throw.
        if (c.prepare)
            c.prepare(owner);
        EXPECT_EQ(owner.chooseMenuItem(c.id), c.choice) << c.id;
        EXPECT_EQ(owner.opened, c.opened) << c.id;
        EXPECT_EQ(owner.commands, c.commands) << c.id;
    }

    // A checked command stays as the owner left it.
    Owner owner;
    owner.Create();
    owner.chooseMenuItem(kShowGrid);
    // The check was set as the popup opened. If choosing the item toggled it as well, it would be
    // off by now.
    EXPECT_TRUE(owner.GetMenu()->IsMenuItemChecked(kShowGrid));
    Dialog withoutMenu(withMenu(false));
    withoutMenu.Create();
    EXPECT_EQ(withoutMenu.chooseMenuItem(kNew), Dialog::MenuChoice::NoSuchItem);
}

TEST(Menu, AUserOpensPopupsWithTheMouseAndChoosesCommands)
{
    Owner owner;
    owner.mayOpen = false;
    owner.Create();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&owner));
    QMenuBar& bar = *owner.findChild<QMenuBar*>();
    // Clicks the title in the bar and waits until the popup is really on screen, since a click
    // sent earlier could miss it. It also saves a picture of the popup.
    const auto open = [&](int position, const QString& picture) -> QMenu& {
        QAction* entry = bar.actions()[position];
        QTest::mouseClick(&bar, Qt::LeftButton, {}, bar.actionGeometry(entry).center());
        QMenu& popup = *entry->menu<QMenu*>();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&popup));
        EXPECT_TRUE(popup.grab().save(artefactPath("platform/win/" + picture)));
        return popup;
    };
    // The position counts separators too, as it does in Menu.
    const auto choose = [](QMenu& popup, int position) {
        QTest::mouseClick(&popup, Qt::LeftButton, {},
                          popup.actionGeometry(popup.actions()[position]).center());
    };

    QMenu& file = open(0, "menu-popup-file.png");
    choose(file, 1);
    EXPECT_TRUE(file.isVisible()) << "a grey command does nothing";
    choose(file, 0);
    EXPECT_FALSE(file.isVisible());

    QMenu& edit = open(1, "menu-popup-edit.png");
    choose(edit, 1);
    // One entry per popup: the click on the grey Open neither closed File nor opened it a second
    // time.
    EXPECT_EQ(owner.opened, QList<int>({0, 1}));
    EXPECT_EQ(owner.commands, QList<int>({kNew, kShowGrid}));
    EXPECT_TRUE(owner.GetMenu()->IsMenuItemChecked(kShowGrid)) << "clicking leaves the check to the owner";
}

} // namespace
