#include "host/commands/DrawingCommands.h"
#include "host/commands/SessionCommands.h"
#include "host/script/ScriptRunner.h"
#include "host/window/FrameWindow.h"
#include "platform/arx/AcRxDynamicLinker.h"
#include "platform/arx/CommandInterpreter.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFile>
#include <QTextStream>
#include <QTimer>

#include <cstdio>
#include <span>

namespace {

enum ExitCode { kSuccess = 0, kFailure = 1, kBadUsage = 2 };

constexpr char kUsage[] = R"(Usage: cadhost [--load MODULE]... [--run TEXT] [DRAWING.dxf]
       cadhost --script FILE [--load MODULE]... [--save OUTPUT.dxf] [DRAWING.dxf]

  --load MODULE   Loads a module, by its path or by its name in the program's lib folder.
  --run TEXT      Enters TEXT on the command line once the window shows, as if it had been typed.
  --script FILE   Runs without a display, entering each line of FILE on the command line.
                  Exits with 1 at the first error or failed check.
  --save OUTPUT   Saves the drawing when the script has succeeded.

Commands: LINE, ERASE, IMAGE, ZOOM, OPEN, SAVE, LOAD, UNLOAD, QUIT. A blank works like Enter.

In a script an empty line is a bare Enter, and these lines are not entered:
  # text          a comment
  !escape         presses Escape
  !expect TEXT    checks that TEXT was printed, after the text the previous !expect found
  !entities N     checks that the drawing holds N entities

These work the shown windows of modules:
  !menu ID          chooses the command ID in the menu of the front window; it must be there and enabled
  !close ID         presses the close box of the window of template ID
  !caption ID TEXT  checks that the caption of the window of template ID is TEXT
  !grab ID FILE     saves a picture of the window of template ID (FILE.png for PNG)

Message boxes and pickers never show, and modal windows do not wait. The script answers each before it
comes, and the next one takes the first answer:
  !answer box Yes|No|Cancel|OK   a message box; "[CAPTION] TEXT [ANSWER]" is printed, for !expect
  !answer open PATH...           a dialog to open files, several for a multiple choice
  !answer save PATH              a dialog to save a file
  !answer folder PATH            a folder dialog
  !answer colour R,G,B           a colour dialog, with numbers from 0 to 255
  !answer cancel                 any of the four pickers
  !dialog ID CTRL=TEXT... ok|cancel|BUTTON
                  the modal window ID: TEXT goes into the control CTRL (0 or 1 for a check box or
                  radio button, an item's text for a list), then OK, Cancel or that button is pressed
Words of !answer open and !dialog are separated by blanks; write one that holds blanks in double quotes.
One that comes without its answer fails the script at that line and gets Cancel; so does a modal window
that waits for nobody for 3 seconds. An answer that nothing asked for fails the script at its end.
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
    if (arguments.isSet("run")) {
        QTimer::singleShot(0, &frame,
                           [text = arguments.value("run")] { commandInterpreter().runLine(text); });
    }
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
    arguments.addOptions(
        {{"script", {}, "file"}, {"load", {}, "module"}, {"save", {}, "file"}, {"run", {}, "text"}});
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
    if (scripted && arguments.isSet("run"))
        return fail(kBadUsage, "--run needs the window: a script enters its own lines.");
    if (scripted)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    else if (!hasDisplay())
        return fail(kFailure, "There is no display for the window. Only --script runs without one.");

    const QApplication application(argc, argv);
    const DrawingCommands drawingCommands;
    return scripted ? runScript(arguments) : runWindow(arguments);
}
