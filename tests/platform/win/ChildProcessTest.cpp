/*
 * Starts real programs and checks the ways of running them: waiting for the end, collecting the
 * output, or not waiting at all. Small shell commands play the programs, and files in a temporary
 * folder show what they did. Where a program goes on after the call has returned, eventually()
 * keeps the event loop turning until its effect is seen.
 */
#include "platform/win/ChildProcess.h"

#include "tests/support/TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <qtestsupport_core.h>

#include <functional>

#include <signal.h>

using namespace std::chrono_literals;
using enum ProcessResult::Status;

namespace {

// Handles events while it waits, which a QProcess needs in order to notice that its program has
// ended. The 30 seconds are an upper bound; it returns as soon as the condition holds.
bool eventually(const std::function<bool()>& condition)
{
    return QTest::qWaitFor(condition, 30'000);
}

TEST(ChildProcess, PassesArgumentsAsTheyStand)
{
    const QTemporaryDir folder;
    // A shell would expand or split this name. The single file that appears under exactly this
    // name shows that no shell came between.
    const QString name = "a \"b\"; $(touch c) `d` * ñ";

    EXPECT_TRUE(ChildProcess::run("touch", {folder.filePath(name)}).succeeded());

    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{name});
}

// An exit code other than zero is still a normal end, unlike death by a signal, which counts as a
// crash.
TEST(ChildProcess, TellsHowTheProgramEnded)
{
    const struct {
        QString program;
        QStringList arguments;
        ProcessResult expected;
    } cases[] = {
        {"sh", {"-c", "exit 3"}, {Exited, 3}},
        {"sh", {"-c", "kill -KILL $$"}, {Crashed}},
        {"/no/such/program", {}, {NotStarted}},
        {"cat", {}, {Exited, 0}}, // A program that asks a question must not wait for the answer.
    };
    for (const auto& [program, arguments, expected] : cases) {
        SCOPED_TRACE(qPrintable(program + ' ' + arguments.join(' ')));
        const ProcessResult result = ChildProcess::run(program, arguments);
        EXPECT_EQ(result.status, expected.status);
        EXPECT_EQ(result.exitCode, expected.exitCode);
    }
}

TEST(ChildProcess, LeavesAProgramThatOutlastsTheLimitToFinish)
{
    const QTemporaryDir folder;
    // With `sh -c`, the first argument after the script is $0, here the folder. The program waits
    // for the file "go", so it surely outlasts the limit of 20 ms.
    const QString script = R"(until [ -e "$0/go" ]; do sleep 0.01; done; touch "$0/done")";

    EXPECT_EQ(ChildProcess::run("sh", {"-c", script, folder.path()}, 20ms).status, StillRunning);

    writeFile(folder.filePath("go"), {});
    // The process object hangs on the application and goes away when the program ends. Waiting for
    // that also keeps the folder from being removed while the script still uses it.
    EXPECT_TRUE(eventually([] { return !qApp->findChild<QProcess*>(); }));
    EXPECT_TRUE(QFile::exists(folder.filePath("done")));
}

// Three bytes just fit into a limit of three; with two there is no output at all, not a shortened
// one. `yes` writes without end, so the reading must stop at the limit instead of waiting for the
// program to finish.
TEST(ChildProcess, GivesOnlyTheOutputOfASuccessWithinTheLimit)
{
    EXPECT_EQ(ChildProcess::readOutput("printf", {"abc"}, 3), "abc");
    EXPECT_FALSE(ChildProcess::readOutput("printf", {"abc"}, 2));
    EXPECT_FALSE(ChildProcess::readOutput("yes", {}, 100'000));
    EXPECT_FALSE(ChildProcess::readOutput("sh", {"-c", "printf abc; exit 2"}, 3));
    EXPECT_FALSE(ChildProcess::readOutput("/no/such/program", {}, 3));
}

TEST(ChildProcess, StopsAReadingThatOutlastsTheLimit)
{
    const QTemporaryDir folder;
    const struct {
        const char* what;
        QString script;
        std::optional<QByteArray> output;
    } cases[] = {
        {"ends in time", "printf abc", "abc"},
        {"writes a little, then hangs", "printf abc; exec sleep 60", std::nullopt},
        {"hangs silent", "exec sleep 60", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString pidFile = folder.filePath("pid");
        // Otherwise a number from the previous case could be taken for this one's.
        QFile::remove(pidFile);
        QElapsedTimer clock;
        clock.start();
        EXPECT_EQ(ChildProcess::readOutput("sh", {"-c", "echo $$ >\"$0\"; " + c.script, pidFile}, 3, 200ms),
                  c.output);
        // Leaves a second for a slow machine beyond the 200 ms limit, yet is far below the 60
        // seconds of the sleep.
        EXPECT_LT(clock.elapsed(), 1200);
        // The program is gone, not left behind. On a busy machine it may be stopped before it wrote its
        // number (kill(0, ...) would ask about our own process group).
        const int pid = readFile(pidFile).trimmed().toInt();
        if (pid > 0) {
            // Signal 0 sends nothing and just asks whether the process exists. One that has ended
            // but was not waited for still does, so it must have been collected too.
            EXPECT_NE(::kill(pid, 0), 0);
        }
    }
}

TEST(ChildProcess, StartsAProgramWithoutWaiting)
{
    const QTemporaryDir folder;

    // The return value tells whether the program could be started, not how it ended.
    EXPECT_FALSE(ChildProcess::start("/no/such/program", {}));
    EXPECT_TRUE(ChildProcess::start("touch", {folder.filePath("started")}));
    // The folder is deleted at the end of the test, so the file has to be awaited before.
    EXPECT_TRUE(eventually([&] { return QFile::exists(folder.filePath("started")); }));
}

} // namespace
