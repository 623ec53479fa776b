#include "platform/win/ChildProcess.h"

#include <QCoreApplication>
#include <QProcess>

#include <memory>

namespace {

void prepare(QProcess& process, const QString& program, const QStringList& arguments)
{
    process.setProgram(program);
    process.setArguments(arguments);
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
}

/// Destroying a QProcess kills its program, so the application keeps it until the program has ended.
void leaveRunning(std::unique_ptr<QProcess> process)
{
    // Connected by name: that leaves none of our code behind, and the module may be unloaded by then.
    QObject::connect(process.get(), SIGNAL(finished(int)), process.get(), SLOT(deleteLater()));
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
                                                   qint64 maxBytes)
{
    QProcess process;
    prepare(process, program, arguments);
    process.setStandardOutputFile({});
    process.start();
    if (!process.waitForStarted(-1))
        return std::nullopt;
    while (process.waitForReadyRead(-1)) {
        if (process.bytesAvailable() > maxBytes) {
            process.kill();
            break;
        }
    }
    process.waitForFinished(-1);
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0 ||
        process.bytesAvailable() > maxBytes)
        return std::nullopt;
    return process.readAll();
}

bool ChildProcess::start(const QString& program, const QStringList& arguments)
{
    QProcess process;
    prepare(process, program, arguments);
    return process.startDetached();
}
