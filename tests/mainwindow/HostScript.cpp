#include "tests/mainwindow/HostScript.h"

#include "tests/support/TestSupport.h"

#include <QDir>
#include <QProcess>

HostScriptRun runHostScript(const QString& folder, const QString& name, const QByteArray& script,
                            const QStringList& arguments, int timeoutMs)
{
    writeFile(QDir(folder).filePath(name), script);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(variable);
    QProcess host;
    host.setProcessEnvironment(environment);
    host.setWorkingDirectory(folder);
    host.start(CADHOST, QStringList{"--script", name, "--load", "caminova"} + arguments);
    HostScriptRun run;
    EXPECT_TRUE(host.waitForFinished(timeoutMs));
    run.output = host.readAllStandardOutput().toStdString();
    run.errors = host.readAllStandardError().toStdString();
    EXPECT_EQ(host.exitStatus(), QProcess::NormalExit) << run.output << run.errors;
    run.exitCode = host.exitCode();
    return run;
}
