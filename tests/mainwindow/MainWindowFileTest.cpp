// The file commands of the main window, the refill of its trail grid and its status line, with the user
// played by ScriptedUiServices.

#include "controls/TableSendaro.h"
#include "core/language/StringTable.h"
#include "core/settings/CDirIni.h"
#include "core/ui/CColorStaticST.h"
#include "mainwindow/CSendaroDlg.h"
#include "tests/core/language/LoadedLanguage.h"
#include "tests/mainwindow/SavedFiles.h"
#include "tests/support/ScriptedUiServices.h"

#include <QDir>
#include <QRegularExpression>
#include <QTest>

using testing::_;
using testing::Return;
using namespace std::chrono;

namespace {

// Ids of the File menu commands. The tests hand them to choose(), so a command runs through the
// window's menu and not by a direct call of its handler.
constexpr int kNew = 32771;
constexpr int kOpen = 32772;
constexpr int kSave = 32773;
constexpr int kSaveAs = 32774;
// Pairs of a label and a pattern, parted by bars and closed by a double bar. The save and the open
// dialog are both compared with this exact string, spaces included.
const QString kTrailFilter = "Trails files (*.trl) | *.trl|All files (*.*) | *.*||";

/// A trail file of trails with these names, each with a track point and a way point, whose header names an
/// active trail and a map zoom (-1: no view stored).
void writeTrails(const QString& path, const QStringList& names, int activeTrail = 0, int zoom = -1)
{
    CLibreriaSendaro library;
    for (const QString& name : names) {
        _RUTA* ruta = library.IncluyeDato(library.rutas);
        ruta->nombre = name;
        // The points keep the values that IncluyeDato gives them. The tests built on these files
        // compare names, rows and bytes, so no coordinates are needed.
        CLibreriaSendaro::IncluyeDato(ruta->trackPoints);
        CLibreriaSendaro::IncluyeDato(ruta->wayPoints);
    }
    library.configuracion.indiceRutaActiva = activeTrail;
    // The zoom decides whether the active trail counts when the file is loaded. In the refill test
    // index 2 with zoom -1 activates row 0, while index 1 with zoom 12 activates row 1.
    library.configuracion.zoomMapa = zoom;
    // Names such as "other/b.trl" lie in a folder that a fresh temporary folder does not have yet.
    QDir().mkpath(QFileInfo(path).path());
    // A fatal assertion compiles only in a function that returns void, which is why the helpers
    // that return values use EXPECT instead.
    ASSERT_TRUE(library.EscribirFicheroRutas(path));
}

// Keeps the order of the list, so a comparison with the result checks the order of the trails as
// well as their names.
QStringList namesOf(const CLibreriaSendaro& library)
{
    QStringList names;
    for (const _RUTA& ruta : library.rutas)
        names << ruta.nombre.toQString();
    return names;
}

// Reads the file into a library of its own, so the answer comes from the disk and owes nothing to
// the list that the window holds.
QStringList namesInFile(const QString& path)
{
    CLibreriaSendaro library;
    EXPECT_TRUE(library.LeerFicheroRutas(path)) << path.toStdString();
    return namesOf(library);
}

// Fixture with a window that is built but not yet created. A test first writes its trail files,
// then calls open(), sets expectations on `ui` and runs commands with choose(). Tests that loop
// over cases call close() at the end of a pass, so that the next open() starts from freshly
// written settings.
class FileCommands : public testing::Test {
protected:
    FileCommands()
    {
        // Settings and grid layout live outside the temporary folder and would carry over from one
        // test to the next. They are removed here, before open() creates the window.
        removeSettings();
        QFile::remove(layoutFile());
    }
    // Runs while the members are still alive. After a test that closed its last window itself this
    // is a second call, so close() has to bear being called twice in a row.
    ~FileCommands() override { close(); }

    static QString layoutFile() { return QDir(CDirIni::userProgramFolder()).filePath("TablaRutas.lyt"); }
    // Expected paths are compared as strings with the settings and the window title, so they are
    // brought to one form, without doubled separators or dots.
    QString path(const QString& name) const { return QDir::cleanPath(folder.filePath(name)); }

    /// Opens the window on this trail file, none when empty.
    void open(const QString& trailFile = {})
    {
        // The settings have to be written before Create(), because the window takes its first
        // trail file from them: after open(path("a.trl")) the trails of that file are already in
        // the list.
        changeSettings([&](CDefectoSendaro& settings) {
            settings.ficheroRutas = trailFile;
            settings.dirDatos = folder.path();
        });
        window.Create();
        // Fatal when the window does not show up in time. Callers wrap open() in
        // ASSERT_NO_FATAL_FAILURE, since a fatal failure leaves just this function.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    void close()
    {
        // Tests may end with unsaved trails. The flag is cleared first, so that the window goes
        // away with a list that counts as unmodified.
        window.modificado = false;
        window.DestroyWindow();
    }

    void choose(int id) { ASSERT_EQ(window.chooseMenuItem(id), Dialog::MenuChoice::Chosen) << id; }

    /// A trail that only the list in memory has.
    void addTrail(const QString& name)
    {
        window.lib.IncluyeDato(window.lib.rutas)->nombre = name;
        // The library knows nothing of the window's flag, so a change made behind the window's
        // back has to set it by hand.
        window.modificado = true;
    }

    void expectSaveFirst(int answer)
    {
        // WillOnce makes the question due exactly once: a command that does not ask fails the
        // test, and so does one that asks twice.
        EXPECT_CALL(ui, messageBox(loadString(IDS_SAVE_BEFORE_LOAD), QString("Question"),
                                   MB_YESNOCANCEL | MB_ICONQUESTION))
            .WillOnce(Return(answer));
    }

    /// The dialog offers trail files in the trail folder, and gives `chosen` (empty: Cancel).
    void expectSaveDialog(const QString& chosen, const QString& offered = {})
    {
        // The lambda runs later, when the command opens its dialog. `chosen` and `offered` are
        // therefore copied, while the folder is read from the window at that moment, before the
        // command can move it to the chosen file's folder.
        EXPECT_CALL(ui, chooseFileToSave(_)).WillOnce([=, this](const FileDialogRequest& request) {
            EXPECT_EQ(request.filter, kTrailFilter);
            EXPECT_EQ(request.defaultExtension, "trl");
            EXPECT_EQ(request.startFolder, window.dft.dirDatos.toQString());
            EXPECT_EQ(request.fileName, offered);
            EXPECT_TRUE(request.confirmOverwrite);
            return chosen;
        });
    }

    void expectOpenDialog(const QString& chosen)
    {
        EXPECT_CALL(ui, chooseFilesToOpen(_)).WillOnce([=, this](const FileDialogRequest& request) {
            EXPECT_EQ(request.filter, kTrailFilter);
            EXPECT_EQ(request.defaultExtension, "trl");
            EXPECT_EQ(request.startFolder, window.dft.dirDatos.toQString());
            // Unlike the save dialog, which is told what name to expect, the open dialog has to
            // offer the current file of the list, or an empty name when there is none.
            EXPECT_EQ(request.fileName, window.dft.ficheroRutas.toQString());
            EXPECT_TRUE(request.mustExist);
            EXPECT_FALSE(request.multiple);
            // Cancel is an empty list, not a list that holds an empty string.
            return chosen.isEmpty() ? QStringList() : QStringList{chosen};
        });
    }

    QString caption(const QString& file) const
    {
        return "Caminova - [" + (file.isEmpty() ? QString("No Name") : file) + ']';
    }

    TableSendaro& table() { return *window.tablaRutas; }
    // Counts the top level of the grid's data, where a row is a trail. Track points and way points
    // lie below and do not add to it.
    int rootRows() { return table().ultraDataSource1.Rows().Count(); }

    // Members are destroyed in reverse order, so the window goes first, while the scripted
    // services and the temporary folder still exist. Keep `window` last.
    ScriptedUiServices ui;
    CapturedCommandLine commandLine;
    QTemporaryDir folder;
    CSendaroDlg window{nullptr};
};

// The first save of a list without a file has to ask for a name and then take over that name, its
// folder, the title and the unmodified state. The second save relies on the stored name.
TEST_F(FileCommands, SaveAsksForANameOnlyTheFirstTime)
{
    ASSERT_NO_FATAL_FAILURE(open());
    EXPECT_EQ(window.windowTitle(), caption({}));
    addTrail("Ridge");
    QDir().mkpath(path("trails"));
    expectSaveDialog(path("trails/ridge.trl"));
    const QDateTime before = QDateTime::currentDateTimeUtc();
    ASSERT_NO_FATAL_FAILURE(choose(kSave));
    // Settles the expectation of the first dialog here. The second save below sets none, so it has
    // to write to the stored name without asking.
    testing::Mock::VerifyAndClearExpectations(&ui);

    EXPECT_EQ(namesInFile(path("trails/ridge.trl")), QStringList{"Ridge"});
    EXPECT_EQ(window.dft.ficheroRutas.toQString(), path("trails/ridge.trl"));
    EXPECT_EQ(window.dft.dirDatos.toQString(), path("trails"));
    EXPECT_EQ(window.windowTitle(), caption(path("trails/ridge.trl")));
    EXPECT_FALSE(window.modificado);
    const QRegularExpressionMatch said = QRegularExpression("^File saved at (\\d\\d:\\d\\d:\\d\\d)\\.\\.\\.$")
                                             .match(window.textoEstado->text());
    ASSERT_TRUE(said.hasMatch()) << window.textoEstado->text().toStdString();
    // The status line gives the time in UTC, so it is compared with the UTC time taken before the
    // command, with five seconds of room for a slow save.
    const QTime at = QTime::fromString(said.captured(1), "HH:mm:ss");
    EXPECT_LE(std::abs(at.secsTo(before.time())), 5);

    // The second save writes at once.
    addTrail("Valley");
    ASSERT_NO_FATAL_FAILURE(choose(kSave));
    EXPECT_EQ(namesInFile(path("trails/ridge.trl")), (QStringList{"Ridge", "Valley"}));
    EXPECT_FALSE(window.modificado);
}

TEST_F(FileCommands, TheTimeOfASaveHasTwoDigitsInEachPlace)
{
    const struct {
        seconds moment;
        const char* text;
    } cases[] = {
        {9h + 5min + 7s, "File saved at 09:05:07..."},
        {0s, "File saved at 00:00:00..."},
        {23h + 59min + 59s, "File saved at 23:59:59..."},
    };
    // The moment is added to midnight UTC of a fixed day, so the result does not depend on the
    // clock. 9h + 5min + 7s is 32707 seconds after midnight and has to come out as 09:05:07, with
    // its zeros.
    for (const auto& [moment, text] : cases)
        EXPECT_EQ(CSendaroDlg::fileSavedText(sys_days(2011y / 5 / 3) + moment), QString(text));
}

TEST_F(FileCommands, SaveAsTakesTheNewNameAndCancelChangesNothing)
{
    writeTrails(path("a.trl"), {"First"});
    ASSERT_NO_FATAL_FAILURE(open(path("a.trl")));
    addTrail("Second");

    // The empty answer cancels the dialog, which still has to offer the current name. The list
    // then stays modified under its old file.
    expectSaveDialog({}, path("a.trl"));
    ASSERT_NO_FATAL_FAILURE(choose(kSaveAs));
    testing::Mock::VerifyAndClearExpectations(&ui);
    EXPECT_TRUE(window.modificado);
    EXPECT_EQ(window.windowTitle(), caption(path("a.trl")));

    QDir().mkpath(path("copies"));
    expectSaveDialog(path("copies/b.trl"), path("a.trl"));
    ASSERT_NO_FATAL_FAILURE(choose(kSaveAs));
    testing::Mock::VerifyAndClearExpectations(&ui);
    EXPECT_EQ(namesInFile(path("copies/b.trl")), (QStringList{"First", "Second"}));
    // Save as writes the new file alone: the old one keeps the single trail it had, although the
    // list in memory has two by now.
    EXPECT_EQ(namesInFile(path("a.trl")), QStringList{"First"});
    EXPECT_EQ(window.dft.ficheroRutas.toQString(), path("copies/b.trl"));
    EXPECT_EQ(window.dft.dirDatos.toQString(), path("copies"));
    EXPECT_EQ(window.windowTitle(), caption(path("copies/b.trl")));
    EXPECT_FALSE(window.modificado);
}

TEST_F(FileCommands, NewAndOpenAskFirstAboutAModifiedList)
{
    // Hides the window class of the same name inside this test. choose() belongs to the fixture
    // and still sees the class.
    enum Dialog { NoDialog, CancelDialog, ChooseB };
    // The answer and the dialog together decide the outcome. With Yes and then a cancelled file
    // dialog, the save has already happened: both trails stay in memory, "a.trl" holds both, and
    // the list counts as unmodified although no other file was opened.
    const struct {
        int command;
        int answer;
        Dialog dialog;
        QStringList trails; ///< in memory afterwards
        bool modified;
        const char* file; ///< "a.trl", "other/b.trl" or none
        QStringList inA;  ///< on disk afterwards
    } cases[] = {
        {kNew, IDCANCEL, NoDialog, {"First", "Added"}, true, "a.trl", {"First"}},
        {kNew, IDNO, NoDialog, {}, false, "", {"First"}},
        {kNew, IDYES, NoDialog, {}, false, "", {"First", "Added"}},
        {kOpen, IDCANCEL, NoDialog, {"First", "Added"}, true, "a.trl", {"First"}},
        // Cancelling the file dialog loses nothing: the list is still unsaved.
        {kOpen, IDNO, CancelDialog, {"First", "Added"}, true, "a.trl", {"First"}},
        {kOpen, IDNO, ChooseB, {"B1", "B2"}, false, "other/b.trl", {"First"}},
        {kOpen, IDYES, ChooseB, {"B1", "B2"}, false, "other/b.trl", {"First", "Added"}},
        {kOpen, IDYES, CancelDialog, {"First", "Added"}, false, "a.trl", {"First", "Added"}},
    };
    for (const auto& c : cases) {
        const std::string name = (c.command == kNew ? "New " : "Open ") + std::to_string(c.answer) + " " +
                                 std::to_string(c.dialog);
        // Both files are written anew in each pass, because the Yes cases save the added trail
        // into "a.trl".
        writeTrails(path("a.trl"), {"First"});
        writeTrails(path("other/b.trl"), {"B1", "B2"});
        ASSERT_NO_FATAL_FAILURE(open(path("a.trl")));
        addTrail("Added");
        expectSaveFirst(c.answer);
        // The file dialog is expected just where the command gets that far. New has none, and Open
        // does not reach it after Cancel.
        if (c.dialog != NoDialog)
            expectOpenDialog(c.dialog == ChooseB ? path("other/b.trl") : QString());
        ASSERT_NO_FATAL_FAILURE(choose(c.command));
        testing::Mock::VerifyAndClearExpectations(&ui);

        EXPECT_EQ(namesOf(window.lib), c.trails) << name;
        // The trail added in memory has no row: only a refill gives it one.
        const bool refilled = c.dialog == ChooseB || (c.command == kNew && c.answer != IDCANCEL);
        EXPECT_EQ(rootRows(), refilled ? c.trails.size() : 1) << name;
        EXPECT_EQ(window.modificado, c.modified) << name;
        const QString file = *c.file ? path(c.file) : QString();
        EXPECT_EQ(window.dft.ficheroRutas.toQString(), file) << name;
        EXPECT_EQ(window.windowTitle(), caption(file)) << name;
        // New keeps the folder of the file dialogs.
        EXPECT_EQ(window.dft.dirDatos.toQString(), c.dialog == ChooseB ? path("other") : folder.path())
            << name;
        EXPECT_EQ(namesInFile(path("a.trl")), c.inA) << name;
        close();
    }
}

TEST_F(FileCommands, TheRefillActivatesTheRowThatTheFileOrTheCallerNames)
{
    const QStringList three{"One", "Two", "Three"};
    // With a stored view the index counts if it names a trail. Of three trails, 7 and -3 name
    // none, and both lead to the last row, 2.
    const struct {
        int zoom;
        int activeTrail;
        int row;
    } files[] = {
        // Written by a program that stores no view: the first trail.
        {-1, 2, 0},
        {12, 1, 1},
        {12, 7, 2},
        {12, -3, 2},
    };
    for (const auto& [zoom, activeTrail, row] : files) {
        writeTrails(path("three.trl"), three, activeTrail, zoom);
        // At the start of the window, and by File > Open.
        ASSERT_NO_FATAL_FAILURE(open(path("three.trl")));
        // The first pass checks the row after the start of the window, then opens the same file by
        // the menu. The second pass checks the row after that.
        for (int pass = 0; pass < 2; ++pass) {
            EXPECT_EQ(table().ultraGrid1.ActiveRow(), table().TrailRow(row)) << zoom << ' ' << activeTrail;
            EXPECT_EQ(table().ultraGrid1.SelectedRows(), std::vector{table().TrailRow(row)});
            if (pass == 0) {
                expectOpenDialog(path("three.trl"));
                ASSERT_NO_FATAL_FAILURE(choose(kOpen));
                testing::Mock::VerifyAndClearExpectations(&ui);
            }
        }
        close();
    }

    ASSERT_NO_FATAL_FAILURE(open(path("three.trl")));
    _RUTA outside;
    // A trail of the list wins over the row number: row 0 with the third trail gives row 2. A
    // trail that is not in the list leaves the decision to the number, and a number outside 0 to 2
    // gives the last row.
    const struct {
        int currentRow;
        _RUTA* trail;
        int row;
    } calls[] = {
        {0, window.lib.rutas.at(2), 2},
        {1, &outside, 1},
        {-1, nullptr, 2},
        {3, nullptr, 2},
    };
    for (const auto& [currentRow, trail, row] : calls) {
        // Takes the rows away first, so that the row found active afterwards comes from this
        // refill and not from the one before.
        table().ultraDataSource1.Rows().SetCount(0);
        window.RellenarTabla(currentRow, trail);
        EXPECT_EQ(table().ultraGrid1.ActiveRow(), table().TrailRow(row)) << currentRow;
        EXPECT_EQ(table().ultraGrid1.SelectedRows(), std::vector{table().TrailRow(row)});
    }
}

TEST_F(FileCommands, AFileThatFailsToOpenIsReportedAndNeverSavedOver)
{
    writeTrails(path("whole.trl"), {"First", "Second"});
    const QByteArray whole = readFile(path("whole.trl"));
    // The file cut by ten bytes keeps the two trails that were read before the failure. The one
    // with its first four bytes replaced yields none, and neither does a folder in the place of a
    // file.
    const struct {
        const char* name;
        QByteArray content; ///< a folder when empty
        StringId message;
        int trailsKept;
    } cases[] = {
        {"cut.trl", whole.left(whole.size() - 10), IDS_INVALID_FILE_FORMAT, 2},
        {"old.trl", QByteArray("\xfe\xff\xff\xff", 4) + whole.mid(4), IDS_INVALID_FILE_FORMAT, 0},
        {"folder.trl", {}, IDS_FILE_ERROR, 0},
    };
    for (const auto& [name, content, message, trailsKept] : cases) {
        const QString bad = path(name);
        if (content.isEmpty())
            QDir().mkpath(bad);
        else
            writeFile(bad, content);
        // Starts from a good file, so the checks below show that a failed open also gives up the
        // former name: the title goes back to that of a list without a file.
        ASSERT_NO_FATAL_FAILURE(open(path("whole.trl")));
        expectOpenDialog(bad);
        ui.expectError(loadString(message));
        ASSERT_NO_FATAL_FAILURE(choose(kOpen));
        testing::Mock::VerifyAndClearExpectations(&ui);
        EXPECT_EQ(window.lib.rutas.size(), trailsKept) << name;
        EXPECT_EQ(rootRows(), trailsKept) << name;
        EXPECT_EQ(window.dft.ficheroRutas.toQString(), QString()) << name;
        EXPECT_EQ(window.windowTitle(), caption({})) << name;
        EXPECT_FALSE(window.modificado);

        // A save asks for a name instead of writing the part that was read over the file.
        expectSaveDialog({});
        ASSERT_NO_FATAL_FAILURE(choose(kSave));
        testing::Mock::VerifyAndClearExpectations(&ui);
        if (!content.isEmpty()) {
            EXPECT_EQ(readFile(bad), content) << name;
        }
        close();
    }
}

TEST_F(FileCommands, AFailedSaveIsReportedAndTheListStaysModifiedUnderItsName)
{
    writeTrails(path("a.trl"), {"First"});
    const QByteArray before = readFile(path("a.trl"));
    // A plain file where the save needs a folder: no "plain/new.trl" can be made below it.
    writeFile(path("plain"), "not a folder");
    const struct {
        const char* what;
        const char* file; ///< the list's file before the save; none when empty
        const char* chosen;
        std::uint64_t sizeLimit; ///< 0: none
    } cases[] = {
        {"into a folder that cannot be made", "", "plain/new.trl", 0},
        {"on a full disk", "a.trl", "", 64},
        {"by Save as on a full disk", "a.trl", "b.trl", 64},
    };
    for (const auto& [what, file, chosen, sizeLimit] : cases) {
        const QString named = *file ? path(file) : QString();
        ASSERT_NO_FATAL_FAILURE(open(named));
        addTrail("Added");
        window.stringEstado = "Before";
        window.EscribirBarraEstado(false);
        // The two names select the command. A chosen name without a current file is a first Save
        // that asks, a current file alone is a Save without a dialog, and both together are Save
        // as.
        const bool saveAs = *file && *chosen;
        if (*chosen)
            expectSaveDialog(path(chosen), saveAs ? named : QString());
        ui.expectError(loadString(IDS_FILE_ERROR));
        {
            // The limit holds for the command alone and is lifted at the end of this block, before
            // the checks and the files of the next pass.
            std::optional<FileSizeLimit> full;
            if (sizeLimit)
                full.emplace(sizeLimit);
            ASSERT_NO_FATAL_FAILURE(choose(saveAs ? kSaveAs : kSave));
        }
        testing::Mock::VerifyAndClearExpectations(&ui);
        EXPECT_TRUE(window.modificado) << what;
        EXPECT_EQ(window.textoEstado->text(), "Before") << what;
        EXPECT_EQ(window.dft.ficheroRutas.toQString(), named) << what;
        EXPECT_EQ(window.dft.dirDatos.toQString(), folder.path()) << what;
        EXPECT_EQ(window.windowTitle(), caption(named)) << what;
        // The old file has to survive byte for byte even when the failed save was meant for that
        // very name, so a save may not spoil it before the new content is complete.
        EXPECT_EQ(readFile(path("a.trl")), before) << what;
        EXPECT_FALSE(QFile::exists(path("b.trl"))) << what;
        close();
    }
}

TEST_F(FileCommands, APathTooLongForTheSettingsIsRefused)
{
    ASSERT_NO_FATAL_FAILURE(open());
    addTrail("Ridge");
    // The name alone has 304 characters, whatever the length of the folder before it. The refused
    // path must not reach the settings, not even cut short.
    const QString tooLong = path(QString(300, u'x') + ".trl");
    expectSaveDialog(tooLong);
    ui.expectError("The path of that file is too long.");
    ASSERT_NO_FATAL_FAILURE(choose(kSave));
    EXPECT_TRUE(window.modificado);
    EXPECT_EQ(window.dft.ficheroRutas.toQString(), QString());
}

TEST_F(FileCommands, TheGridLayoutIsSavedWithTrailsAndLoadedAtEveryRefill)
{
    writeTrails(path("a.trl"), {"First", "Second"});
    ASSERT_NO_FATAL_FAILURE(open(path("a.trl")));
    // The reference is used again after a refill, so it relies on the refill keeping the column
    // objects and replacing just the rows.
    GridColumn& user = table().ultraDataSource1.RootBand().Column(1);
    ASSERT_EQ(user.Key, "User");
    user.Hidden = true;
    window.EscribirLayout();
    ASSERT_TRUE(QFile::exists(layoutFile()));

    // The column is shown again in memory, so when it is hidden after the refill, that can only
    // come from the layout file.
    user.Hidden = false;
    table().ultraDataSource1.Rows().SetCount(0);
    window.RellenarTabla(1, nullptr);
    EXPECT_TRUE(user.Hidden);
    EXPECT_EQ(table().ultraGrid1.ActiveRow(), table().TrailRow(1));

    // An empty list writes none, so the file keeps the layout of the last list with trails.
    ASSERT_NO_FATAL_FAILURE(choose(kNew));
    EXPECT_EQ(rootRows(), 0);
    // The list is empty by now. With the file deleted, its absence at the end shows that neither
    // another New nor EscribirLayout wrote a layout.
    QFile::remove(layoutFile());
    ASSERT_NO_FATAL_FAILURE(choose(kNew));
    window.EscribirLayout();
    EXPECT_FALSE(QFile::exists(layoutFile()));
}

TEST_F(FileCommands, TheStatusLineShowsTheTranslationOfTheWholeText)
{
    const LoadedLanguage language({{"Trail \"Ridge\" inverted...", "Ruta \"Ridge\" invertida..."}});
    ASSERT_NO_FATAL_FAILURE(open());
    // The cases build on each other. "Trail" has no translation of its own and is shown as it
    // stands, though a translated text contains it. The last case clears stringEstado and leaves
    // that "Trail" in the line.
    const struct {
        QString text;
        bool borrar;
        QString kept;  ///< in stringEstado afterwards
        QString shown; ///< in the status line afterwards
    } cases[] = {
        {"Trail \"Ridge\" inverted...", false, "Ruta \"Ridge\" invertida...", "Ruta \"Ridge\" invertida..."},
        {"Trail", false, "Trail", "Trail"},
        {"Something", true, "", "Trail"},
    };
    for (const auto& [text, borrar, kept, shown] : cases) {
        window.stringEstado = text;
        window.EscribirBarraEstado(borrar);
        EXPECT_EQ(window.stringEstado, kept) << text.toStdString();
        EXPECT_EQ(window.textoEstado->text(), shown) << text.toStdString();
    }
}

} // namespace
