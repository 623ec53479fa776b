/*
 * Provides the commands that open and save drawings, load and unload modules, and quit. The
 * commands ask through withAnswer and pass the text to a method that returns whether it worked.
 * `savedRevision_` ties them together: opening and saving set it to the database's revision, and a
 * later difference means unsaved changes, which OPEN and QUIT ask about first.
 */
#include "host/commands/SessionCommands.h"

#include "host/commands/DrawingCommands.h"
#include "host/dxf/DxfReader.h"
#include "host/dxf/DxfWriter.h"
#include "platform/arx/AcEdCommandStack.h"
#include "platform/arx/AcRxDynamicLinker.h"
#include "platform/arx/CommandInterpreter.h"
#include "platform/arx/CommandLine.h"
#include "platform/arx/DrawingDatabase.h"
#include "platform/arx/UserInput.h"

#include <QCoreApplication>
#include <QDir>

namespace {

constexpr char kGroup[] = "HOST_SESSION";

/// Asks for the rest of the line and acts on it, unless there is none.
void withAnswer(const QString& prompt, const std::function<bool(const QString&)>& act)
{
    // A cancelled or blank answer does nothing and is no failure. Only when `act` returns false is
    // the running command marked as failed.
    QString answer;
    if (acedGetString(true, prompt, answer) == RTNORM && !answer.trimmed().isEmpty() &&
        !act(answer.trimmed()))
        commandInterpreter().failCommand();
}

void printSkipped(const SkippedEntities& skipped)
{
    // Two skipped HATCH entities and one MTEXT read "2 HATCH, 1 MTEXT".
    QStringList counts;
    for (const auto& [type, count] : skipped.asKeyValueRange())
        counts.append(QString::number(count) + u' ' + type);
    if (!counts.isEmpty())
        acutPrintf("\nLeft out, and lost if you save over that file: %s.", qUtf8Printable(counts.join(", ")));
}

} // namespace

SessionCommands::SessionCommands(std::function<void()> quit) : savedRevision_(workingDatabase().revision())
{
    const auto add = [](const char* name, std::function<void()> function) {
        commandStack().addCommand(kGroup, name, name, 0, std::move(function));
    };
    add("OPEN", [this] {
        // Declining to drop the drawing counts as success, so the command ends without being
        // marked as failed.
        withAnswer("\nDXF file to open:",
                   [this](const QString& path) { return !mayDropDrawing() || open(path); });
    });
    add("SAVE",
        [this] { withAnswer("\nSave as DXF file:", [this](const QString& path) { return save(path); }); });
    add("LOAD", [] { withAnswer("\nModule to load:", load); });
    add("UNLOAD", [] {
        withAnswer("\nModule to unload:",
                   [](const QString& name) { return dynamicLinker().unloadModule(name); });
    });
    // The handlers hold `this`, which is why the destructor removes the whole group.
    add("QUIT", [this, quit = std::move(quit)] {
        if (mayDropDrawing())
            quit();
    });
}

SessionCommands::~SessionCommands()
{
    commandStack().removeGroup(kGroup);
}

bool SessionCommands::open(const QString& path)
{
    try {
        printSkipped(openDxf(path));
    } catch (const DxfError& error) {
        reportError(QString("Cannot open %1: %2.").arg(path, QString::fromUtf8(error.what())));
        return false;
    }
    // Taken after reading, so that changes made by the reading itself do not count as unsaved. A
    // failed opening returns earlier and leaves the old mark.
    savedRevision_ = workingDatabase().revision();
    zoomExtents();
    acutPrintf("\nOpened %s.", qUtf8Printable(path));
    return true;
}

bool SessionCommands::save(const QString& path)
{
    if (!saveDxf(path)) {
        reportError(QString("Cannot write %1.").arg(path));
        return false;
    }
    // Reached only after a successful write, so after a failed one the user is still asked before
    // the changes are dropped.
    savedRevision_ = workingDatabase().revision();
    acutPrintf("\nSaved %s.", qUtf8Printable(path));
    return true;
}

bool SessionCommands::load(const QString& module)
{
    // A text with a slash or a dot is used as a path unchanged. A plain name such as "trail" with
    // the program in /opt/app/bin becomes /opt/app/lib/libtrail.so.
    const bool isName = !module.contains(u'/') && !module.contains(u'.');
    const QString shipped = QCoreApplication::applicationDirPath() + "/../lib/lib" + module + ".so";
    return dynamicLinker().loadModule(isName ? QDir::cleanPath(shipped) : module);
}

bool SessionCommands::mayDropDrawing() const
{
    QString answer;
    // An unchanged revision answers at once without a question. Otherwise only an explicit Yes
    // allows the drawing to be dropped; a cancel counts as No.
    return workingDatabase().revision() == savedRevision_ ||
           (askKeyword("\nDiscard the unsaved changes to the drawing? [Yes/No] <No>:", {"Yes", "No"},
                       answer) == RTNORM &&
            answer == u"Yes");
}
