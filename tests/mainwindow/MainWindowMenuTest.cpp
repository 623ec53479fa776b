// The main window's menu: its entries, the handlers they run, their translation, and what a popup checks and
// greys as it opens.

#include "core/language/CFicheroIdioma.h"
#include "core/language/StringTable.h"
#include "core/settings/CDirIni.h"
#include "mainwindow/CSendaroDlg.h"
#include "mainwindow/ModuleEntry.h"
#include "tests/core/language/LoadedLanguage.h"
#include "tests/mainwindow/ExpectedMenu.h"
#include "tests/mainwindow/SavedFiles.h"
#include "tests/support/ScriptedUiServices.h"

#include <QMenu>
#include <QMenuBar>
#include <QTest>

using testing::_;
using testing::Return;

namespace {

/// Hears which command the menu gives, and runs none.
class MenuProbe : public CSendaroDlg {
public:
    MenuProbe() : CSendaroDlg(nullptr) {}
    std::vector<int> chosen;

protected:
    // Recording the id instead of passing it to the base class lets a test choose the whole menu
    // in a row, with no command changing the window between two choices.
    void OnCommand(int id) override { chosen.push_back(id); }
};

/// Every entry as "File/Save 32773", a separator as "File/-".
void listEntries(const Menu& menu, const QString& above, QStringList& lines)
{
    // Walks depth first, adding an entry's lines where it stands, so the list keeps the menu's own
    // order. A popup gets no line of its own: its text only becomes part of the path of what lies
    // inside, and an empty popup would leave no trace.
    for (int position = 0; position < menu.GetMenuItemCount(); ++position) {
        const int id = menu.GetMenuItemID(position);
        if (id == Menu::kSeparatorId)
            lines << above + '-';
        else if (id == Menu::kPopupId)
            listEntries(*menu.GetSubMenu(position), above + menu.GetMenuString(position) + '/', lines);
        else
            lines << QString("%1%2 %3").arg(above, menu.GetMenuString(position)).arg(id);
    }
}

/// The text of the entry reached by these positions, from the menu bar down.
QString textAt(Menu menu, std::initializer_list<int> positions)
{
    // The list must hold at least one position, since the last one is read without a check.
    const int last = *(positions.end() - 1);
    // All positions but the last lead into popups; the last only names an entry. For {3, 1, 2} the
    // loop enters popup 3 of the bar, then popup 1 inside it, and the text returned is that of
    // entry 2 there.
    for (auto position = positions.begin(); position + 1 != positions.end(); ++position) {
        std::optional<Menu> inner = menu.GetSubMenu(*position);
        if (!inner)
            return "(no popup)";
        menu = *inner;
    }
    return menu.GetMenuString(last);
}

// The window type is a parameter so that the same fixture serves the real command handling and the
// probe that only records.
template <class Window>
class MenuTest : public testing::Test {
protected:
    // The body runs after the members are built, so the settings are removed once the window
    // object exists but before open() calls Create().
    MenuTest() { removeSettings(); }
    ~MenuTest() override
    {
        // This body runs before the members are destroyed, so the window goes down with no unsaved
        // list and neither flag set, whatever a test left in them.
        window.modificado = false;
        window.perfilAbierto = window.edicionAbierta = false;
    }

    // A failed ASSERT returns only from this function, not from the test, so callers wrap it in
    // ASSERT_NO_FATAL_FAILURE to stop there as well.
    void open()
    {
        window.Create();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        ASSERT_TRUE(window.GetMenu());
    }

    // Dereferences without a check, so open() must have succeeded first.
    Menu menu() { return *window.GetMenu(); }

    /// Opens the popup at this place of the menu bar, as a user's click does, and closes it again.
    void openPopup(int position)
    {
        // The template keyword is required because the type of window depends on the fixture's
        // parameter. QMenu::popup() emits aboutToShow and returns without waiting for a choice, so
        // hide() can follow at once.
        QMenu* popup = window.template findChild<QMenuBar*>()->actions().at(position)->menu();
        popup->popup(QPoint(0, 0));
        popup->hide();
    }

    // Members are destroyed in reverse order, so the scripted services and the captured command
    // line outlive the window declared after them.
    ScriptedUiServices ui;
    CapturedCommandLine commandLine;
    Window window;
};

// The fixture builds its window without arguments, so this type supplies the null parent.
struct PlainWindow : CSendaroDlg {
    PlainWindow() : CSendaroDlg(nullptr) {}
};

using MainWindowMenu = MenuTest<PlainWindow>;
using MainWindowMenuProbe = MenuTest<MenuProbe>;

TEST_F(MainWindowMenuProbe, EveryCommandStandsInItsPlaceAndRunsItsHandler)
{
    ASSERT_NO_FATAL_FAILURE(open());
    QStringList expected;
    std::vector<int> ids;
    for (const ExpectedMenuEntry& entry : expectedMenu()) {
        // An entry with id 0 is expected as its bare path, which is the form listEntries gives a
        // separator, such as "File/-".
        expected << (entry.id ? QString("%1 %2").arg(entry.path).arg(entry.id) : QString(entry.path));
        if (entry.id)
            ids.push_back(entry.id);
    }
    QStringList shown;
    listEntries(menu(), {}, shown);
    EXPECT_EQ(shown, expected);

    // The model's commands are grey without its data on the map.
    window.dft.verDatosMDT = true;
    for (const int id : ids)
        EXPECT_EQ(window.chooseMenuItem(id), Dialog::MenuChoice::Chosen) << id;
    // Comparing whole vectors checks the order too, and that each choice reached OnCommand exactly
    // once.
    EXPECT_EQ(window.chosen, ids);

    // Equal sizes catch a handler left in the map for a command the menu lacks; the loop below
    // catches a command mapped twice or to another handler.
    const std::span<const CSendaroDlg::MenuCommand> map = CSendaroDlg::messageMap();
    EXPECT_EQ(map.size(), ids.size());
    for (const ExpectedMenuEntry& entry : expectedMenu()) {
        if (!entry.id)
            continue;
        const auto found =
            std::ranges::count_if(map, [&](const auto& command) { return command.id == entry.id; });
        const auto handled = std::ranges::find_if(map, [&](const auto& command) {
            return command.id == entry.id && command.handler == entry.handler;
        });
        EXPECT_EQ(found, 1) << entry.path;
        EXPECT_NE(handled, map.end()) << entry.path << " runs another handler";
    }
}

TEST_F(MainWindowMenu, CaptionsAreTranslatedDownToTheThirdLevelAndAMissingKeyKeepsEnglish)
{
    // Loaded before open() creates the window, and kept in scope until the test ends.
    const LoadedLanguage language({
        {"File", "Archivo"},
        {"New", "Nuevo"},
        {"DTM export to KMZ", "Exportar MDT a KMZ"},
        {"Export triangles", "Exportar triángulos"},
        {"XYZ UTM Coordinates", "Coordenadas UTM XYZ"},
        {"Draw DTM", "Dibujar MDT"},
        {"Triangles", "Triángulos"},
        // The whole text is the key, so a translation brings its own key hint.
        {"Add row¬<Ctrl><+>", "Añadir fila¬<Ctrl><+>"},
        {"Insert row", "Insertar fila"},
    });
    ASSERT_NO_FATAL_FAILURE(open());
    // The bar's "Edit" and the third-level "Contour lines" have no key above, so they stay
    // English. So does "Insert row": its key lacks the hint part, and the whole text has to match.
    // The ¬ in a text shows up as a tab in the menu.
    const struct {
        std::initializer_list<int> positions;
        const char* text;
    } cases[] = {
        {{0}, "Archivo"},
        {{0, 0}, "Nuevo"},
        {{0, 8}, "Exportar MDT a KMZ"},
        {{0, 8, 1}, "Exportar triángulos"},
        {{3, 1}, "Coordenadas UTM XYZ"},
        {{3, 1, 2}, "Dibujar MDT"},
        {{3, 1, 2, 1}, "Triángulos"},
        {{3, 1, 2, 0}, "Contour lines"},
        {{1}, "Edit"},
        {{1, 0}, "Añadir fila\t<Ctrl><+>"},
        {{1, 1}, "Insert row\t<Insert>"},
    };
    for (const auto& [positions, text] : cases)
        EXPECT_EQ(textAt(menu(), positions), QString(text)) << text;
    // Translated texts keep their commands: the export finds no model.
    EXPECT_EQ(window.chooseMenuItem(32843), Dialog::MenuChoice::Chosen);
    EXPECT_EQ(commandLine.text, QString("\nThere is not calculated triangulation in the file."));
}

TEST_F(MainWindowMenu, EveryTextOfTheMenuIsInTheLanguageFile)
{
    ASSERT_NO_FATAL_FAILURE(open());
    CFicheroIdioma spanish;
    ASSERT_EQ(spanish.LeerFicheroIdioma(CDirIni::languageFile(), 2), CFicheroIdioma::Loaded);
    // A lambda held in auto cannot call itself by name, hence std::function for the descent into
    // popups.
    std::function<void(const Menu&)> check = [&](const Menu& popup) {
        for (int position = 0; position < popup.GetMenuItemCount(); ++position) {
            const QString text = popup.GetMenuString(position);
            if (popup.GetMenuItemID(position) == Menu::kSeparatorId)
                continue;
            // Popup titles are looked up as well, since only separators are skipped. EXPECT rather
            // than ASSERT lets one run report every text that is absent.
            EXPECT_TRUE(spanish.DameTraduccion(toView(text)))
                << "resources/Caminova.lng.txt lacks " << text.toStdString();
            if (std::optional<Menu> inner = popup.GetSubMenu(position))
                check(*inner);
        }
    };
    check(menu());
}

TEST_F(MainWindowMenu, PopupsCheckAndGreyAsTheSettingsAndTheOpenWindowsAreWhenTheyOpen)
{
    ASSERT_NO_FATAL_FAILURE(open());
    const int modelCommands[] = {32834, 32836, 32835, 32838, 32839, 32840, 32856};
    // The first row ticks interpolated curves while the model is off, so 32834 must be ticked and
    // grey at once: the two states are independent.
    const struct {
        bool modelOnMap, interpolated, directors, zoomInCartesian, profileOpen, editionOpen;
    } cases[] = {
        {false, true, false, true, false, true},
        // Turning the model's data on enables its commands at the next opening.
        {true, false, true, false, true, false},
        {false, false, false, true, false, false},
    };
    for (const auto& c : cases) {
        window.dft.verDatosMDT = c.modelOnMap;
        window.dft.verCurvasInterpoladas = c.interpolated;
        window.dft.verCurvasDirectoras = c.directors;
        window.dft.zoomAutomaticoCartesianas = c.zoomInCartesian;
        window.perfilAbierto = c.profileOpen;
        window.edicionAbierta = c.editionOpen;
        // The popups are opened after the fields are set, because ticks and greying are brought up
        // to date as a popup opens.
        for (const int position : {3, 4, 5})
            openPopup(position);

        const Menu bar = menu();
        EXPECT_EQ(bar.IsMenuItemChecked(32833), c.modelOnMap);
        EXPECT_EQ(bar.IsMenuItemChecked(32834), c.interpolated);
        EXPECT_EQ(bar.IsMenuItemChecked(32836), c.directors);
        // The switch for the model's data stays enabled in every row, or it could not be turned
        // back on.
        EXPECT_TRUE(bar.IsMenuItemEnabled(32833));
        for (const int id : modelCommands)
            EXPECT_EQ(bar.IsMenuItemEnabled(id), c.modelOnMap) << id;
        // The build finds no tile, or too many samples in the view: an error either way.
        if (c.modelOnMap)
            EXPECT_CALL(ui, messageBox(_, QString("Error!"), MB_OK | MB_ICONERROR)).WillOnce(Return(IDOK));
        // A grey entry must not run its handler, so no message box is expected in that case.
        EXPECT_EQ(window.chooseMenuItem(32835),
                  c.modelOnMap ? Dialog::MenuChoice::Chosen : Dialog::MenuChoice::Grey);
        // Settles this row's expectation here, so that it cannot carry over into the next row.
        testing::Mock::VerifyAndClearExpectations(&ui);

        EXPECT_EQ(bar.IsMenuItemChecked(32811), c.zoomInCartesian);
        // The two zoom entries exclude each other: exactly one is ticked in each row.
        EXPECT_EQ(bar.IsMenuItemChecked(32812), !c.zoomInCartesian);
        EXPECT_EQ(bar.IsMenuItemChecked(32819), c.profileOpen);
        EXPECT_EQ(bar.IsMenuItemChecked(32827), c.editionOpen);
    }
    // Nothing else gets a tick.
    EXPECT_FALSE(menu().IsMenuItemChecked(32773));
    EXPECT_FALSE(menu().IsMenuItemChecked(32801));
}

TEST_F(MainWindowMenu, ExitAsksAboutAModifiedListAsTheCloseBoxDoes)
{
    ASSERT_NO_FATAL_FAILURE(open());
    Iniciado = true;
    window.modificado = true;
    // Cancel has to come first: it leaves the window open and the list modified, so the same entry
    // can be chosen again and must ask again. No then closes the window without saving.
    for (const int answer : {IDCANCEL, IDNO}) {
        EXPECT_CALL(ui,
                    messageBox(loadString(IDS_SAVE_BEFORE_EXIT), QString(), MB_YESNOCANCEL | MB_ICONQUESTION))
            .WillOnce(Return(answer));
        EXPECT_EQ(window.chooseMenuItem(32780), Dialog::MenuChoice::Chosen);
        testing::Mock::VerifyAndClearExpectations(&ui);
        EXPECT_EQ(window.isVisible(), answer == IDCANCEL);
    }
    // Both flags were set to true above, so these show that the exit after No cleared them.
    EXPECT_FALSE(Iniciado);
    EXPECT_FALSE(window.modificado);
}

} // namespace
