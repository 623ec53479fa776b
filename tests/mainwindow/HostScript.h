#pragma once

// The host program run by a script with the module loaded, as a user's session without a display.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <string>

/// What the host printed, and how it ended.
struct HostScriptRun {
    int exitCode = -1;
    std::string output;
    std::string errors;
};

/// Writes `script` into `folder` as `name` and runs it there, the module loaded, with `arguments` after
/// them. Fails the test when the host does not end by itself within `timeoutMs`.
HostScriptRun runHostScript(const QString& folder, const QString& name, const QByteArray& script,
                            const QStringList& arguments = {}, int timeoutMs = 90'000);
