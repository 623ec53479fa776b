// The module as the host loads it: scripts run by the host program, without a display.

#include "core/settings/CDefectoSendaro.h"
#include "core/settings/CDirIni.h"
#include "tests/mainwindow/ExpectedMenu.h"
#include "tests/mainwindow/HostScript.h"
#include "tests/mainwindow/SavedFiles.h"
#include "tests/support/TestSupport.h"

#include <QImage>

#include <map>

using testing::HasSubstr;
using testing::Not;

namespace {

const std::string kHint = "\nTo execute the program write \"Caminova\" from the command line.\n";

/// The host with the module loaded, on the settings of the test's home.
class ModuleScript : public testing::Test {
protected:
    ModuleScript() { removeSettings(); }

    int run(const QByteArray& script, const QStringList& arguments = {})
    {
        HostScriptRun run = runHostScript(folder.path(), "test.scr", script, arguments);
        output = std::move(run.output);
        errors = std::move(run.errors);
        return run.exitCode;
    }

    static std::size_t count(const std::string& text, const std::string& part)
    {
        std::size_t found = 0;
        for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
            ++found;
        return found;
    }

    /// Names a trail file that is cut short.
    void nameACutTrailFile()
    {
        const QByteArray whole = twoTrailFile();
        writeFile(folder.filePath("cut.trl"), whole.left(whole.size() - 10));
        changeSettings(
            [&](CDefectoSendaro& settings) { settings.ficheroRutas = folder.filePath("cut.trl"); });
    }

    QTemporaryDir folder;
    std::string output;
    std::string errors;
};

TEST_F(ModuleScript, TheHintShowsOnceAndTheCommandInAnyCaseOpensTheWindowOnce)
{
    ASSERT_EQ(run(R"(cAmInOvA
!expect cuantos= -1 ComandoActivo= false
CAMINOVA
!expect cuantos= 0 ComandoActivo= true
!expect The program is runing
)"),
              0)
        << errors;
    EXPECT_EQ(count(output, kHint), 1);
    EXPECT_EQ(count(output, "The program is runing"), 1);
    // At the end the host unloads the module, which writes the settings.
    EXPECT_TRUE(QFile::exists(CDirIni::settingsFile()));
}

TEST_F(ModuleScript, LoadedAgainAfterAnUnloadTheModuleStartsAfresh)
{
    ASSERT_EQ(run(R"(CAMINOVA
unload caminova
load caminova
caminova
)"),
              0)
        << errors;
    EXPECT_EQ(count(output, kHint), 2);
    EXPECT_THAT(output, Not(HasSubstr("runing")));
    // The reactor went with the module: nothing hears the end of UNLOAD or the whole of LOAD.
    EXPECT_THAT(output, HasSubstr("Module to unload: caminova\nCommand: load\nModule to load: caminova" +
                                  kHint + "\nCommand: caminova\ncuantos= -1 ComandoActivo= false"));
}

TEST_F(ModuleScript, AWindowOpenedAgainKeepsWhatChangedBeforeTheClose)
{
    nameACutTrailFile();
    ASSERT_EQ(run(R"(!answer box OK
CAMINOVA
!expect The format of the file read is not valid.
!caption 18282 Caminova - [No Name]
!close 18282
CAMINOVA
!caption 18282 Caminova - [No Name]
)"),
              0)
        << errors;
    // The path was forgotten at the first start, and the second start read it from the settings written at
    // the close: no second report.
    EXPECT_EQ(count(output, "The format of the file read is not valid."), 1);
}

TEST_F(ModuleScript, AReportNobodyAnswersFailsTheScriptAtItsLine)
{
    nameACutTrailFile();
    EXPECT_EQ(run("# The trail file is cut short.\nCAMINOVA\n"), 1);
    EXPECT_THAT(errors, HasSubstr("test.scr:2:"));
    EXPECT_THAT(errors, HasSubstr("The format of the file read is not valid."));
}

TEST_F(ModuleScript, TheShippedScriptOpensTheSampleTrailsInTheWindow)
{
    // As scripts/run.sh runs it: from a folder whose build/ holds the sample.
    const QString sample = folder.filePath("build/examples/sample-trails.trl");
    writeFile(sample, readFile(SAMPLE_TRAILS));
    ASSERT_EQ(run(readFile(sourcePath("examples/caminova.scr")), {"--save", "build/caminova-demo.dxf"}), 0)
        << errors;
    EXPECT_FALSE(QImage(folder.filePath("build/caminova-main.png")).isNull());
    const QByteArray drawing = runTool("/usr/bin/python3", {sourcePath("tests/support/read_dxf.py"),
                                                            folder.filePath("build/caminova-demo.dxf")});
    EXPECT_TRUE(drawing.startsWith("AC1015"));
    // The Cad menu drew the active trail and its way points.
    EXPECT_THAT(drawing.toStdString(), HasSubstr("LWPOLYLINE <TRAILS Z14>"));
    EXPECT_THAT(drawing.toStdString(), HasSubstr("HATCH <WAYPOINTS Z14>"));
    // The window had the sample open when it closed.
    readSettings([&](const CDefectoSendaro& settings) {
        EXPECT_EQ(settings.ficheroRutas.toQString(), sample);
        EXPECT_EQ(settings.dirDatos.toQString(), folder.filePath("build/examples"));
    });
}

TEST_F(ModuleScript, TheFileCommandsAskForWhatTheyNeedAndReportWhatFails)
{
    const QByteArray whole = twoTrailFile();
    writeFile(folder.filePath("cut.trl"), whole.left(whole.size() - 10));
    writeFile(folder.filePath("plain"), "not a folder");
    const QString saved = folder.filePath("saved.trl");
    const QByteArray script = QString(R"(CAMINOVA
!caption 18282 Caminova - [No Name]
# The first save asks for a name, the second does not.
!answer save saved.trl
!menu 32773
!caption 18282 Caminova - [%1]
!menu 32773
# Open, cancelled in its file dialog.
!answer cancel
!menu 32772
!caption 18282 Caminova - [%1]
# A file cut short is reported and its name forgotten.
!answer open cut.trl
!answer box OK
!menu 32772
!expect [Error!] The format of the file read is not valid. [OK]
!caption 18282 Caminova - [No Name]
# A save that cannot be written is reported, and the list keeps no name.
!answer save plain/new.trl
!answer box OK
!menu 32773
!expect [Error!] There have been a error trying read/write in a file [OK]
!caption 18282 Caminova - [No Name]
!answer open saved.trl
!menu 32772
!caption 18282 Caminova - [%1]
!menu 32771
!caption 18282 Caminova - [No Name]
)")
                                  .arg(saved)
                                  .toUtf8();
    ASSERT_EQ(run(script), 0) << errors;
    EXPECT_EQ(readFile(folder.filePath("cut.trl")), whole.left(whole.size() - 10));
    EXPECT_TRUE(QFile::exists(saved));
}

TEST_F(ModuleScript, EveryCommandOfTheMenuCanBeChosen)
{
    // The model's commands are grey without its data on the map.
    changeSettings([](CDefectoSendaro& settings) { settings.verDatosMDT = true; });
    QByteArray script = "CAMINOVA\n";
    // Menu command, dialog template.
    const std::map<int, int> settingsDialogs{{32820, 18319}, {32821, 22350}, {32823, 22351}, {32824, 18321},
                                             {32825, 18323}, {32826, 18324}, {32828, 22353}, {32829, 32744}};
    for (const ExpectedMenuEntry& entry : expectedMenu()) {
        if (!entry.id || entry.id == 32780)
            continue;
        // Open, Save, Save as and Import ask for a file.
        if ((entry.id >= 32772 && entry.id <= 32774) || entry.id == 32785)
            script += "!answer cancel\n";
        // A model build finds no tile here, or too many samples in the view: an error either way.
        if (entry.id == 32835)
            script += "!answer box OK\n";
        if (entry.id == 32837)
            script += "!dialog 22357 cancel\n";
        // Add row and Insert row have added two trails, the last one active and selected: deleting it asks
        // first, and leaves no active trail, so the batch change shows its error. Select all trails selects
        // the one left, and loading photos onto it asks too; the viewer needs a trail with photos.
        if (entry.id == 32783)
            script += "!answer box Yes\n";
        if (entry.id == 32786)
            script += "!answer box No\n";
        if (entry.id == 32787 || entry.id == 32792)
            script += "!answer box OK\n";
        if (entry.id == 32831)
            script += "!dialog 20315 cancel\n";
        // The capture asks for a file, the profile needs an active trail, and the settings and the about box
        // are dialogs of their own.
        if (entry.id == 32830)
            script += "!answer cancel\n";
        if (entry.id == 32819)
            script += "!answer box OK\n";
        if (const auto dialog = settingsDialogs.find(entry.id); dialog != settingsDialogs.end())
            script += "!dialog " + QByteArray::number(dialog->second) + " cancel\n";
        script += "!menu " + QByteArray::number(entry.id) + '\n';
        // Importing a trail and locating a point end at their first prompt. (Way points come only into an
        // active trail, and there is none.)
        if (entry.id == 32798 || entry.id == 32800 || entry.id == 32813 || entry.id == 32814)
            script += "!escape\n";
        // The view of the model goes off, and the model's commands grey with it, unless chosen again.
        if (entry.id == 32833)
            script += "!menu 32833\n";
    }
    // File > Exit closes the window, so that the command opens it again; the rows added are not saved.
    script += "!answer box No\n!menu 32780\nCAMINOVA\n!caption 18282 Caminova - [No Name]\n";
    ASSERT_EQ(run(script), 0) << errors;
    EXPECT_THAT(output, Not(HasSubstr("runing")));
}

} // namespace
