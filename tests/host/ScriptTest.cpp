/*
 * Runs the host as a separate process in a temporary folder and judges it by its exit code, its
 * printed text and the files it leaves. Most tests write a script file and run it without a
 * display; one starts the window on Qt's offscreen platform. The probe module supplies commands,
 * windows and misbehaviour, chosen through PROBE_MODE. Each run replaces the captured output and
 * errors, so a test must check them before it runs the host again.
 */
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QImage>
#include <QProcess>

using testing::HasSubstr;

namespace {

/// Runs the host program itself, where there is no display.
class Script : public testing::Test {
protected:
    // Returns the exit code. The script is always written as test.scr, the name that error
    // messages give before the line number.
    int run(const QByteArray& script, const QStringList& arguments = {}, const QString& probeMode = {})
    {
        writeFile(folder.filePath("test.scr"), script);
        return start(QStringList{"--script", "test.scr"} + arguments, probeMode);
    }

    /// With the window, on a display of its own.
    int runWindow(const QStringList& arguments) { return start(arguments, {}, "offscreen"); }

    QTemporaryDir folder;
    std::string output;
    std::string errors;

private:
    int start(const QStringList& arguments, const QString& probeMode, const QString& display = {})
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Variables inherited from the developer's session could give the host a real display, and
        // the result would depend on the machine.
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(name);
        if (!display.isEmpty())
            environment.insert("QT_QPA_PLATFORM", display);
        // Always set, even when empty, so a value in the caller's environment cannot reach the
        // probe.
        environment.insert("PROBE_MODE", probeMode);

        QProcess host;
        host.setProcessEnvironment(environment);
        host.setWorkingDirectory(folder.path());
        // The program is given as a path with separate arguments, so no shell splits or expands
        // them.
        host.start(CADHOST, arguments);
        EXPECT_TRUE(host.waitForFinished(90'000));
        output = host.readAllStandardOutput().toStdString();
        errors = host.readAllStandardError().toStdString();
        // A crash has no meaningful exit code, so it is reported here together with all that the
        // host printed.
        EXPECT_EQ(host.exitStatus(), QProcess::NormalExit) << output << errors;
        return host.exitCode();
    }
};

// PROBE runs once on its own and once inside LINE, where the apostrophe calls it transparently.
// Its two lines and the one from (0, 0) to (10, 0) make three entities. UNLOAD shows a start but
// no end, since the reactor goes with the module. The second load prints 1 again, so the library
// really left memory, and the last "Probe unloads." comes from the host's own exit.
TEST_F(Script, AModuleIsLoadedUsedAndReallyUnloaded)
{
    EXPECT_EQ(run(R"(load probe
pRoBe
LINE 0,0
'_Probe
10,0
!escape
!entities 3
unload probe
# What the module made must be usable without its code.
save drawing.dxf
load probe
)"),
              0)
        << errors;
    // The reactor starts inside PROBE, so its count rests at -1.
    EXPECT_EQ(output, R"(
Command: load
Module to load: probe
Probe load 1.
Command: pRoBe
Probe has drawn under "CAD host".
[PROBE -1: -1 running]
Command: _zoom
[ZOOM +1: 0 running]
Zoom to [Extents/Window]: _e
[ZOOM -1: -1 running]
Command: LINE
[LINE +1: 0 running]
First point: 0,0
Next point: '_Probe
[PROBE +1: 1 running]
Probe has drawn under "CAD host".
[PROBE -1: 0 running]
Next point: 10,0
Next point: *Cancel*
[LINE -1: -1 running]
Command: _zoom
[ZOOM +1: 0 running]
Zoom to [Extents/Window]: _e
[ZOOM -1: -1 running]
Command: unload
[UNLOAD +1: 0 running]
Module to unload: probe
Probe unloads.
Command: save
Save as DXF file: drawing.dxf
Saved drawing.dxf.
Command: load
Module to load: probe
Probe load 1.
Probe unloads.
)");
    // One for the layer itself and one for each of the probe's two lines. The layer was added
    // twice under one name but is saved once.
    EXPECT_EQ(readFile(folder.filePath("drawing.dxf")).count("PROBE LAYER"), 3);
}

// The module is loaded before the script starts, and the drawing is saved after it ends. The first
// script has CRLF line ends. The second opens the saved file, finds the probe's line, and leaves
// at quit, before a last line that is no command.
TEST_F(Script, OptionsOpenLoadAndSaveAroundIt)
{
    ASSERT_EQ(run("probe\r\n!expect has drawn\r\n", {"--load", "probe", "--save", "first.dxf"}), 0) << errors;
    EXPECT_EQ(run("!entities 1\nquit\nnever reached", {"first.dxf"}), 0) << errors;
}

TEST_F(Script, TheFirstErrorEndsItWithItsLineAndNothingIsSaved)
{
    const struct {
        const char* script;
        const char* error;
        QStringList arguments = {};
    } cases[] = {
        {"# comment\ncircle\nquit", "test.scr:2: Unknown command \"circle\"."},
        {"line\n0,0\n1;1\n2,2\n\n", "test.scr:3: Expected a point."},
        {"line 0,0\n", "test.scr:1: The script ends at the prompt \"Next point:\""},
        {"zoom e\n!expect Zoom to\n!expect Zoom to\n", "test.scr:3: Expected \"Zoom to\""},
        {"line 0,0 1,1\n\n!entities 2\n", "test.scr:3: Expected 2 entities, but the drawing has 1."},
        {"!expct a\n", "test.scr:1: Cannot understand"},
        {"load probe\nunload probe\n", "test.scr:2: The module probe is locked"},
        {"", "cadhost: Cannot open missing.dxf", {"missing.dxf"}},
    };
    for (const auto& [script, error, arguments] : cases) {
        // The "locked" mode matters only to the case that unloads the probe. The others do not
        // load it.
        EXPECT_EQ(run(script, arguments + QStringList{"--save", "out.dxf"}, "locked"), 1) << script;
        EXPECT_THAT(errors, HasSubstr(error));
        // Every case asks for out.dxf to be saved, so its absence shows that an error also stops
        // the saving.
        EXPECT_FALSE(QFile::exists(folder.filePath("out.dxf")));
    }
    // Exit code 1 stands for work that failed, 2 for a command line that was not accepted.
    EXPECT_EQ(run("", {"--save", "missing/out.dxf"}), 1);
    EXPECT_EQ(run("", {"--unknown"}), 2);
}

TEST_F(Script, TheShippedExampleDrawsASoundFile)
{
    ASSERT_EQ(run(readFile(sourcePath("examples/first-drawing.scr")), {"--save", "out.dxf"}), 0) << errors;
    // Reads the file back with a separate Python script, so an error shared by the host's own
    // writer and reader would not go unnoticed.
    EXPECT_TRUE(
        runTool("/usr/bin/python3", {sourcePath("tests/support/read_dxf.py"), folder.filePath("out.dxf")})
            .contains("LINE <0>"));
}

// An answer is given before the !menu command that opens the dialog, because that command does not
// return until the dialog is closed. Each answer serves one dialog. In !dialog, id=value fills a
// control, and the last word, ok, cancel or a button's id, closes the dialog.
TEST_F(Script, WorksTheWindowsOfAModuleAndAnswersInTheUsersPlace)
{
    writeFile(folder.filePath("a.txt"), "a");
    writeFile(folder.filePath("b c.txt"), "b");
    const QString picture = artefactPath("host/probe-window.png");
    // A picture from an earlier run would satisfy the check at the end.
    QFile::remove(picture);
    const QByteArray script = R"(probewindow
!caption 900 Probe window
!answer box No
!menu 101
!answer open a.txt "b c.txt"
!menu 102
!answer cancel
!menu 102
!answer save out/x.dxf
!menu 103
!answer folder .
!menu 104
!answer colour 255,128,0
!menu 105
!dialog 901 1001="two words" 1002=1 1003=blue ok
!menu 106
!dialog 901 1004
!menu 106
!dialog 901 1001=again cancel
!menu 106
!menu 108
!expect Probe draws a line.
!expect Command: _zoom
!grab 900 )" + picture.toUtf8() +
                              R"(
!close 900
!expect The probe window closes.
)";
    ASSERT_EQ(run(script, {"--load", "probe"}), 0) << errors;

    // The host prints the resolved path, which differs from folder.path() where the temporary
    // directory is reached through a symbolic link.
    const QString folderPath = QDir(folder.path()).canonicalPath();
    // Menu 102 runs twice, with files and then with cancel, hence "opens nothing". The folder
    // "out" is not created, as the probe only prints the path. Menu 106 ends through OK (1), Apply
    // (1004) and Cancel (2). Apply shows the untouched defaults, and Cancel drops the typed
    // "again".
    EXPECT_THAT(output, HasSubstr(R"(
Command: probewindow
[Probe] Keep the probe's work? [No]
Probe heard No.
Probe opens a.txt, b c.txt.
Probe opens nothing.
Probe saves )" + folderPath.toStdString() +
                                  R"(/out/x.dxf.
Probe goes to )" + folderPath.toStdString() +
                                  R"(.
Probe paints 255,128,0.
Probe options 1: two words, 1, blue.
Probe options 1004: name, 0, red.
Probe options 2: .
Probe draws a line.
Command: _zoom)"));
    EXPECT_FALSE(QImage(picture).isNull());
}

TEST_F(Script, AWindowWithoutItsAnswerFailsAtItsLineAndGetsCancel)
{
    // A dialog without a fitting answer is closed as if cancelled, so the module's code carries on
    // and prints its result while the script fails. Emptying control 1001 shows this in two
    // stages: the probe's complaint is answered by OK, its dialog stays open, and it is then
    // cancelled with no values. The error names the line that opened the dialog and, where there
    // is one, the line whose answer did not fit.
    const struct {
        const char* script;
        const char* error;
        const char* printed = "";
    } cases[] = {
        {"probewindow\n!menu 101\n!expect never",
         "test.scr:2: The message box \"Keep the probe's work?\" has no answer.", "Probe heard Cancel."},
        {"probewindow\n!answer save x.dxf\n!menu 101", "test.scr:3: The message box \"Keep the probe's "
                                                       "work?\" has no answer: line 2 answers something else "
                                                       "(save x.dxf)."},
        {"probewindow\n!answer box OK\n!menu 101",
         "test.scr:3: The message box \"Keep the probe's work?\" has no button OK."},
        {"probewindow\n!answer box Yes\n!menu 102",
         "test.scr:3: The dialog to open files has no answer: line 2 answers something else (box Yes)."},
        {"probewindow\n!answer open missing.txt\n!menu 102", "finds no file"},
        {"probewindow\n!answer folder missing\n!menu 104",
         "test.scr:3: The folder dialog \"Probe folder\" finds no folder"},
        {"probewindow\n!answer cancel\n!menu 101", "line 2 answers something else (cancel)"},
        {"probewindow\n!menu 106", "test.scr:2: Dialog 901 \"Probe options\" has no answer.",
         "Probe options 2: ."},
        {"probewindow\n!dialog 902 ok\n!menu 106",
         "Dialog 901 \"Probe options\" has no answer: line 2 answers"},
        {"probewindow\n!dialog 901 1001= ok\n!answer box OK\n!menu 106",
         "test.scr:4: Dialog 901 \"Probe options\" stays open after the answer of line 2.",
         "[Probe] A name is needed. [OK]\nProbe options 2: ."},
        {"probewindow\n!dialog 901 1009=x ok\n!menu 106",
         "Dialog 901 \"Probe options\" has no control 1009."},
        {"probewindow\n!dialog 901 1002=yes ok\n!menu 106", "which takes 0 or 1."},
        {"probewindow\n!dialog 901 1003=purple ok\n!menu 106", "has no item \"purple\" in its list 1003."},
        {"probewindow\n!dialog 901 1004=x ok\n!menu 106", "has a control 1004 that takes nothing."},
        {"probewindow\n!dialog 901 1005 \n!menu 106", "has no button 1005."},
        // Its own modal window, which nobody can answer, waits for the guard.
        {"probewindow\n!menu 109", "test.scr:2: Nothing answers the window \"Bypass\".", "Probe bypassed"},
        {"probewindow\n!menu 107", "test.scr:2: The command 107 of the menu of \"Probe window\" is grey."},
        {"probewindow\n!menu 999", "test.scr:2: The menu of \"Probe window\" has no command 999."},
        {"!menu 101", "test.scr:1: No module window with a menu is shown."},
        {"probewindow\n!close 900\n!menu 101", "test.scr:3: No module window with a menu is shown."},
        {"probewindow\n!close 901", "test.scr:2: No window of template 901 is shown."},
        {"probewindow\n!caption 900 Other",
         "The window 900 has the caption \"Probe window\", not \"Other\"."},
        {"probewindow\n!grab 900 missing/x.png", "Cannot save a picture of the window 900 as missing/x.png."},
        {"probewindow\n!answer box Yes\n!answer cancel\n# nothing asks",
         "test.scr:2: Nothing asked for the answer \"box Yes\"."},
    };
    for (const auto& [script, error, printed] : cases) {
        EXPECT_EQ(run(script, {"--load", "probe", "--save", "out.dxf"}), 1) << script;
        EXPECT_THAT(errors, HasSubstr(error)) << script;
        EXPECT_THAT(output, HasSubstr(printed)) << script;
        EXPECT_FALSE(QFile::exists(folder.filePath("out.dxf")));
    }
}

TEST_F(Script, AnswersAndWindowChecksMustBeWrittenWhole)
{
    for (const char* directive :
         {"!answer box Maybe", "!answer colour 1,2", "!answer colour 256,0,0", "!answer open", "!answer save",
          "!answer cancel now", "!answer", "!dialog 901 1001=x", "!dialog x ok", "!dialog 901",
          "!dialog 901 x ok", "!menu x", "!menu", "!menu 1 2", "!close", "!caption 900", "!grab 900"}) {
        EXPECT_EQ(run(QByteArray("# first\n") + directive), 1) << directive;
        EXPECT_THAT(errors, HasSubstr("test.scr:2: Cannot understand")) << directive;
    }
}

TEST_F(Script, TheWindowTypesTheTextOfRunOnceItShows)
{
    // Spaces act as Enter. Of the two after "10,0", the first enters the point and the second
    // gives an empty answer, which ends LINE so that save is read as a command.
    EXPECT_EQ(runWindow({"--run", "line 0,0 10,0  save drawn.dxf\nquit"}), 0) << errors;
    EXPECT_EQ(readFile(folder.filePath("drawn.dxf")).count("\nLINE\n"), 1);
    // Together with --script, --run is refused as a wrong command line.
    EXPECT_EQ(run("", {"--run", "quit"}), 2);
}

} // namespace
