#include "tests/support/TestSupport.h"

#include <QProcess>

using testing::HasSubstr;

namespace {

/// Runs the host program itself, where there is no display.
class Script : public testing::Test {
protected:
    int run(const QByteArray& script, const QStringList& arguments = {}, const QString& probeMode = {})
    {
        writeFile(folder.filePath("test.scr"), script);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(name);
        environment.insert("PROBE_MODE", probeMode);

        QProcess host;
        host.setProcessEnvironment(environment);
        host.setWorkingDirectory(folder.path());
        host.start(CADHOST, QStringList{"--script", "test.scr"} + arguments);
        EXPECT_TRUE(host.waitForFinished(90'000));
        output = host.readAllStandardOutput().toStdString();
        errors = host.readAllStandardError().toStdString();
        EXPECT_EQ(host.exitStatus(), QProcess::NormalExit) << output << errors;
        return host.exitCode();
    }

    QTemporaryDir folder;
    std::string output;
    std::string errors;
};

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
    EXPECT_EQ(readFile(folder.filePath("drawing.dxf")).count("PROBE LAYER"), 3);
}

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
        EXPECT_EQ(run(script, arguments + QStringList{"--save", "out.dxf"}, "locked"), 1) << script;
        EXPECT_THAT(errors, HasSubstr(error));
        EXPECT_FALSE(QFile::exists(folder.filePath("out.dxf")));
    }
    EXPECT_EQ(run("", {"--save", "missing/out.dxf"}), 1);
    EXPECT_EQ(run("", {"--unknown"}), 2);
}

TEST_F(Script, TheShippedExampleDrawsASoundFile)
{
    ASSERT_EQ(run(readFile(sourcePath("examples/first-drawing.scr")), {"--save", "out.dxf"}), 0) << errors;
    EXPECT_TRUE(
        runTool("/usr/bin/python3", {sourcePath("tests/support/read_dxf.py"), folder.filePath("out.dxf")})
            .contains("LINE <0>"));
}

} // namespace
