// The module's life in the host, without loading the library: load, the command, close, unload.

#include "core/language/StringTable.h"
#include "core/settings/CDirIni.h"
#include "host/commands/DrawingCommands.h"
#include "mainwindow/CEditorReactor.h"
#include "mainwindow/CSendaroDlg.h"
#include "mainwindow/ModuleEntry.h"
#include "platform/arx/AcEdCommandStack.h"
#include "platform/arx/HostFrame.h"
#include "tests/mainwindow/SavedFiles.h"
#include "tests/support/HostTest.h"
#include "tests/support/ScriptedUiServices.h"

#include <QFile>
#include <QTest>

#include <optional>

using testing::Return;

namespace {

/// The host's window, which is the parent of the module's.
struct Frame : HostFrame {
    // The module's window becomes a child of this widget, and Qt deletes children with their
    // parent, so the frame has to outlive the window.
    QWidget widget;

    QWidget* frameWidget() override { return &widget; }
    void refreshDrawing() override {}
    void scheduleTypedText() override {}
};

/// Loaded at the start, unloaded at the end.
class Module : public HostTest {
protected:
    // Settings left by an earlier test are removed before the load, so each test starts with no
    // settings file and can tell when one is written.
    Module()
    {
        removeSettings();
        initApp();
    }

    // The body of a destructor runs before the members are destroyed, so the unload still finds
    // the scripted answers and, unless the test dropped it, the frame.
    ~Module() override { unloadApp(); }

    // Counts in all the text gathered so far, not just since the last command. A test that wants a
    // fresh count clears commandLine.text first.
    int printed(const QString& text) const { return static_cast<int>(commandLine.text.count(text)); }

    // Optional, so that a test can destroy the host's window while the module stays loaded.
    std::optional<Frame> frame{std::in_place};
    ScriptedUiServices ui;
};

const QString kHint = "\nTo execute the program write \"Caminova\" from the command line.\n";

TEST_F(Module, TheCommandInAnyCaseOpensOneWindowAndSaysSoWhenItIsOpen)
{
    // Loading alone prints the hint and creates no window; the dialog is first made by the
    // command.
    EXPECT_EQ(printed(kHint), 1);
    EXPECT_EQ(IniDlg, nullptr);

    enter("cAmInOvA");
    ASSERT_TRUE(IniDlg);
    EXPECT_TRUE(Iniciado);
    EXPECT_TRUE(IniDlg->isVisible());
    EXPECT_EQ(IniDlg->parentWidget(), &frame->widget);
    EXPECT_EQ(IniDlg->windowTitle(), "Caminova - [No Name]");
    ASSERT_TRUE(EditorReactor);

    // Kept to show that the second command leaves the same dialog in place instead of making
    // another.
    CSendaroDlg* const first = IniDlg;
    enter("CAMINOVA");
    EXPECT_EQ(printed("\nThe program is runing"), 1);
    EXPECT_EQ(IniDlg, first);
    EXPECT_EQ(printed(kHint), 1);
}

TEST_F(Module, WithoutTheHostsWindowNothingOpens)
{
    // The frame goes after the load, so the command has to look for it when it runs. With none
    // found, neither the dialog nor the reactor is made.
    frame.reset();
    ASSERT_EQ(HostFrame::current(), nullptr);
    enter("CAMINOVA");
    EXPECT_EQ(printed("\nImpossible locate the cad parent window."), 1);
    EXPECT_EQ(IniDlg, nullptr);
    EXPECT_EQ(EditorReactor, nullptr);
}

TEST_F(Module, AClosedWindowOpensAgainOnTheSameObjectsWithTheSettingsItClosedWith)
{
    enter("CAMINOVA");
    ASSERT_TRUE(IniDlg);
    CSendaroDlg* const dialog = IniDlg;
    const CLibreriaSendaro* const library = &IniDlg->lib;
    const CEditorReactor* const reactor = EditorReactor;
    // Changed in memory while the window is open; the value must still be 650 after the close and
    // the second start.
    IniDlg->dft.posicionDivision = 650;

    // Closing hides the dialog and clears Iniciado but does not delete it, so IniDlg can still be
    // used on the next lines. The cleared flag is what lets the command open the window again
    // instead of saying that it runs.
    IniDlg->close();
    EXPECT_FALSE(Iniciado);
    EXPECT_FALSE(IniDlg->isVisible());

    enter("CAMINOVA");
    EXPECT_TRUE(Iniciado);
    EXPECT_TRUE(IniDlg->isVisible());
    EXPECT_EQ(printed("\nThe program is runing"), 0);
    EXPECT_EQ(IniDlg, dialog);
    EXPECT_EQ(&IniDlg->lib, library);
    EXPECT_EQ(EditorReactor, reactor);
    EXPECT_EQ(IniDlg->dft.posicionDivision, 650);
}

TEST_F(Module, UnloadAsksAboutAModifiedListBeforeTheSettingsAreWritten)
{
    enter("CAMINOVA");
    ASSERT_TRUE(IniDlg);
    // The modified mark is what makes the unload ask, and the file name below is the title the
    // question must carry.
    IniDlg->modificado = true;
    IniDlg->dft.ficheroRutas = QString("/trails/mine.trl");
    IniDlg->dft.altoFilaWayPoint = 31;
    EXPECT_CALL(ui, messageBox(loadString(IDS_SAVE_BEFORE_EXIT), QString("/trails/mine.trl"),
                               MB_YESNO | MB_ICONQUESTION))
        .WillOnce([] {
            // The fixture removed the file, so its absence here proves that the question comes
            // before the write.
            EXPECT_FALSE(QFile::exists(CDirIni::settingsFile()));
            return IDNO;
        });

    // The fixture's destructor calls this a second time, so unloading must cope with a module that
    // is already gone.
    unloadApp();
    EXPECT_EQ(IniDlg, nullptr);
    EXPECT_EQ(EditorReactor, nullptr);
    EXPECT_FALSE(commandStack().find(u"CAMINOVA"));
    // The answer No concerns the trails only: the settings are written all the same, with the 31
    // set above.
    readSettings([](const CDefectoSendaro& settings) { EXPECT_EQ(settings.altoFilaWayPoint, 31); });

    // No reactor hears this one.
    commandLine.text.clear();
    enter("ZOOM E");
    EXPECT_EQ(printed("cuantos="), 0);
}

TEST_F(Module, UnloadBeforeTheCommandRanRemovesOnlyTheCommand)
{
    // No dialog was ever made, so there are no settings to write and no file may appear.
    unloadApp();
    EXPECT_FALSE(commandStack().find(u"CAMINOVA"));
    EXPECT_FALSE(QFile::exists(CDirIni::settingsFile()));
    EXPECT_EQ(IniDlg, nullptr);
    EXPECT_EQ(EditorReactor, nullptr);
}

/// Notes what the reactor says at each prompt, and answers it.
struct WatchingUser : InputSource {
    std::deque<QString> answers;
    std::vector<std::pair<int, bool>> seen;

    // The state is noted before the answer is given, so each entry shows the reactor while the
    // prompt waits. EditorReactor must exist by then, so CAMINOVA has to run before a watcher is
    // used. When the answers run out, Escape cancels a command that still asks.
    UserAction waitForAction(const Prompt&) override
    {
        seen.emplace_back(EditorReactor->cuantos, EditorReactor->ComandoActivo);
        if (answers.empty())
            return Escape{};
        QString answer = answers.front();
        answers.pop_front();
        return answer;
    }
};

TEST_F(Module, TheReactorTellsWhileACommandRunsAndCountsOneInsideAnother)
{
    const DrawingCommands drawing;
    enter("CAMINOVA");
    ASSERT_TRUE(EditorReactor);
    // It was made inside CAMINOVA, and heard only its end.
    EXPECT_EQ(std::pair(EditorReactor->cuantos, EditorReactor->ComandoActivo), std::pair(-1, false));

    WatchingUser watcher;
    // The apostrophe runs CAMINOVA inside LINE, the point then answers LINE itself, and the empty
    // text ends it.
    watcher.answers = {"'CAMINOVA", "10,10", ""};
    enter("LINE 0,0");
    using Seen = std::vector<std::pair<int, bool>>;
    // LINE raises the count from -1 to 0. The inner CAMINOVA takes it to 1 and back to 0 between
    // the first and second prompts, without a prompt of its own, so 1 shows only in the printed
    // reports below.
    EXPECT_EQ(watcher.seen, (Seen{{0, true}, {0, true}, {0, true}}));
    EXPECT_EQ(std::pair(EditorReactor->cuantos, EditorReactor->ComandoActivo), std::pair(-1, false));

    // Keeps what follows the first "Command: LINE", so that reports printed for the first CAMINOVA
    // cannot match.
    const QString lines = commandLine.text.section("Command: LINE", 1);
    const QStringList reports = {"cuantos= 0 ComandoActivo= true", "cuantos= 1 ComandoActivo= true",
                                 "\nThe program is runing", "cuantos= 0 ComandoActivo= true",
                                 "cuantos= -1 ComandoActivo= false"};
    // Each search starts just past the previous find, which checks the order too: the report with
    // 0 is listed twice and must be found at two places.
    qsizetype from = 0;
    for (const QString& report : reports) {
        const qsizetype found = lines.indexOf(report, from);
        EXPECT_GE(found, 0) << qPrintable(report) << " after " << from << " in " << qPrintable(lines);
        from = found + 1;
    }
}

} // namespace
