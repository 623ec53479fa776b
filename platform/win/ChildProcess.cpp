/*
 * Runs other programs in three ways: run() waits for the exit code, readOutput() collects the
 * standard output, and start() detaches the program at once. All three go through prepare(), which
 * connects the standard channels to the null device. When the time runs out, run() leaves the
 * program running, while readOutput() kills it.
 */
#include "platform/win/ChildProcess.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>

#include <memory>

namespace {

void prepare(QProcess& process, const QString& program, const QStringList& arguments)
{
    process.setProgram(program);
    process.setArguments(arguments);
    // A program that reads its input meets the end of file at once, and one that writes a lot
    // cannot block on a full pipe.
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
}

/// Destroying a QProcess kills its program, so the application keeps it until the program has ended.
void leaveRunning(std::unique_ptr<QProcess> process)
{
    // Connected by name: that leaves none of our code behind, and the module may be unloaded by then.
    QObject::connect(process.get(), SIGNAL(finished(int)), process.get(), SLOT(deleteLater()));
    // The application object now owns the process, and deletes it at the latest when it is
    // destroyed itself.
    process.release()->setParent(QCoreApplication::instance());
}

} // namespace

ProcessResult ChildProcess::run(const QString& program, const QStringList& arguments, WaitLimit limit)
{
    using enum ProcessResult::Status;

    auto process = std::make_unique<QProcess>();
    prepare(*process, program, arguments);
    process->start();
    if (!process->waitForStarted(-1))
        return {NotStarted};
    if (!process->waitForFinished(limit ? static_cast<int>(limit->count()) : -1)) {
        leaveRunning(std::move(process));
        return {StillRunning};
    }
    if (process->exitStatus() == QProcess::CrashExit)
        return {Crashed};
    return {Exited, process->exitCode()};
}

std::optional<QByteArray> ChildProcess::readOutput(const QString& program, const QStringList& arguments,
                                                   qint64 maxBytes, WaitLimit limit)
{
    const QDeadlineTimer deadline =
        limit ? QDeadlineTimer(*limit, Qt::PreciseTimer) : QDeadlineTimer(QDeadlineTimer::Forever);
    // All waits share one deadline. Without a limit remainingTime() is -1, which QProcess takes as
    // waiting forever.
    const auto left = [&] { return static_cast<int>(deadline.remainingTime()); };

    QProcess process;
    prepare(process, program, arguments);
    // Undoes the redirection of prepare() for this channel, so the output can be read here.
    process.setStandardOutputFile({});
    process.start();
    if (!process.waitForStarted(-1))
        return std::nullopt;
    const auto fits = [&] { return process.bytesAvailable() <= maxBytes; };
    while (fits() && process.waitForReadyRead(left())) {
    }
    // The state is tested first, because waitForFinished() returns false for a program that has
    // already ended.
    const bool ended = fits() && (process.state() == QProcess::NotRunning || process.waitForFinished(left()));
    // The size is tested again, because more output can arrive while waiting for the end.
    if (!ended || !fits()) {
        process.kill();
        process.waitForFinished(-1);
        return std::nullopt;
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return std::nullopt;
    return process.readAll();
}

bool ChildProcess::start(const QString& program, const QStringList& arguments)
{
    QProcess process;
    prepare(process, program, arguments);
    return process.startDetached();
}
