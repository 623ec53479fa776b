#include "host/commands/DrawingCommands.h"
#include "host/commands/SessionCommands.h"
#include "host/script/ScriptRunner.h"
#include "host/window/FrameWindow.h"
#include "platform/arx/AcRxDynamicLinker.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFile>
#include <QTextStream>

#include <cstdio>
#include <span>

namespace {

enum ExitCode { kSuccess = 0, kFailure = 1, kBadUsage = 2 };

constexpr char kUsage[] = R"(Usage: cadhost [--load MODULE]... [DRAWING.dxf]
       cadhost --script FILE [--load MODULE]... [--save OUTPUT.dxf] [DRAWING.dxf]

  --load MODULE   Loads a module, by its path or by its name in the program's lib folder.
  --script FILE   Runs without a display, entering each line of FILE on the command line.
                  Exits with 1 at the first error or failed check.
  --save OUTPUT   Saves the drawing when the script has succeeded.

Commands: LINE, ERASE, IMAGE, ZOOM, OPEN, SAVE, LOAD, UNLOAD, QUIT. A blank works like Enter.

In a script an empty line is a bare Enter, and these lines are not entered:
  # text          a comment
  !escape         presses Escape
  !expect TEXT    checks that TEXT was printed, after the text the previous !expect found
  !entities N     checks that the drawing holds N entities
)";

int fail(ExitCode code, const QString& text)
{
    std::fprintf(stderr, "cadhost: %s\n", qUtf8Printable(text));
    return code;
}

void printTranscript(const QString& text)
{
    std::fputs(qUtf8Printable(text), stdout);
    std::fflush(stdout);
}

/// Opens the drawing and loads the modules that the arguments name.
bool prepareSession(const QCommandLineParser& arguments, SessionCommands& session)
{
    bool prepared =
        arguments.positionalArguments().isEmpty() || session.open(arguments.positionalArguments()[0]);
    for (const QString& module : arguments.values("load"))
        prepared = SessionCommands::load(module) && prepared;
    return prepared;
}

int runScript(const QCommandLineParser& arguments)
{
    QFile file(arguments.value("script"));
    if (!file.open(QIODevice::ReadOnly))
        return fail(kFailure, QString("Cannot read %1: %2.").arg(file.fileName(), file.errorString()));

    // Never shown, but modules need a parent for their windows.
    FrameWindow frame;
    ScriptRunner script(QTextStream(&file).readAll(), printTranscript);
    SessionCommands session([&] { script.stop(); });
    if (prepareSession(arguments, session))
        script.run();
    if (script.error().isEmpty() && arguments.isSet("save"))
        session.save(arguments.value("save"));
    dynamicLinker().shutDownModules();
    printTranscript("\n");

    if (script.error().isEmpty())
        return kSuccess;
    const QString place = QString("%1:%2: ").arg(file.fileName(), QString::number(script.errorLine()));
    return fail(kFailure, (script.errorLine() > 0 ? place : QString()) + script.error());
}

int runWindow(const QCommandLineParser& arguments)
{
    FrameWindow frame;
    SessionCommands session([] { QApplication::exit(kSuccess); });
    frame.show();
    acutPrintf("Commands: LINE, ERASE, IMAGE, ZOOM, OPEN, SAVE, LOAD, UNLOAD, QUIT.");
    prepareSession(arguments, session);
    const int code = QApplication::exec();
    dynamicLinker().shutDownModules();
    return code;
}

bool hasDisplay()
{
    return !(qgetenv("DISPLAY") + qgetenv("WAYLAND_DISPLAY") + qgetenv("QT_QPA_PLATFORM")).isEmpty();
}

} // namespace

int main(int argc, char** argv)
{
    QStringList words;
    for (const char* word : std::span(argv, argc))
        words.append(QFile::decodeName(word));
    QCommandLineParser arguments;
    arguments.addOptions({{"script", {}, "file"}, {"load", {}, "module"}, {"save", {}, "file"}});
    arguments.addOption(QCommandLineOption(QStringList{"h", "help"}));
    if (!arguments.parse(words))
        return fail(kBadUsage, arguments.errorText() + " See cadhost --help.");
    if (arguments.isSet("help")) {
        std::fputs(kUsage, stdout);
        return kSuccess;
    }

    const bool scripted = arguments.isSet("script");
    if (arguments.positionalArguments().size() > 1)
        return fail(kBadUsage, "Only one drawing can be open.");
    if (!scripted && arguments.isSet("save"))
        return fail(kBadUsage, "--save needs --script.");
    if (scripted)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    else if (!hasDisplay())
        return fail(kFailure, "There is no display for the window. Only --script runs without one.");

    const QApplication application(argc, argv);
    const DrawingCommands drawingCommands;
    return scripted ? runScript(arguments) : runWindow(arguments);
}
