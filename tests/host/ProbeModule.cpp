// A module built like the real one, from our static libraries and Qt Widgets, that leaves in the host all a
// module can leave there. The variable PROBE_MODE makes it misbehave.

#include "core/ui/CLibMensajes.h"
#include "platform/arx/AcApDocManager.h"
#include "platform/arx/AcDbLine.h"
#include "platform/arx/AcEdCommandStack.h"
#include "platform/arx/AcEditor.h"
#include "platform/arx/AcRxDynamicLinker.h"
#include "platform/arx/CommandInterpreter.h"
#include "platform/arx/CommandLine.h"
#include "platform/arx/DrawingDatabase.h"
#include "platform/arx/HostFrame.h"
#include "platform/win/Dialog.h"
#include "platform/win/UiServices.h"

#include <QComboBox>
#include <QFileInfo>
#include <QMessageBox>

/// An inline variable: exported, it would keep the library in memory, and this count with it.
inline int loads = 0;

namespace {

// Keeps a balance of command starts against ends, printing it at each step. Cancelling counts as
// an end, so a watched command brings the balance back to where it was. A command already under
// way when the reactor is attached contributes only its end, which takes the balance to -1.
class CountingReactor : public AcEditorReactor {
public:
    void commandWillStart(const QString& name) override { count(name, +1); }
    void commandEnded(const QString& name) override { count(name, -1); }
    void commandCancelled(const QString& name) override { count(name, -1); }

private:
    void count(const QString& name, int step)
    {
        running_ += step;
        acutPrintf("\n[%s %+d: %d running]", qUtf8Printable(name), step, running_);
    }

    int running_ = 0;
};

constexpr int kOptionsDialog = 901;
constexpr int kName = 1001;
constexpr int kTick = 1002;
constexpr int kColours = 1003;
constexpr int kApply = 1004;

/// A modal dialog that insists on a name.
class ProbeOptions : public Dialog {
public:
    explicit ProbeOptions(QWidget* parent) : Dialog(dialogTemplate(), parent) {}

    QString values;

protected:
    void OnInitDialog() override
    {
        // Apply ends the dialog with its own id and does not pass through OnOK, so it accepts an
        // empty name.
        onClick(kApply, [this] {
            remember();
            EndDialog(kApply);
        });
    }

    // Returning without the base call keeps the dialog open after the complaint. The message box
    // must be answered first, so a scripted answer that empties the name needs one for the box as
    // well.
    void OnOK() override
    {
        if (GetDlgItemText(kName).isEmpty()) {
            uiServices().messageBox("A name is needed.", "Probe", MB_OK | MB_ICONERROR);
            return;
        }
        remember();
        Dialog::OnOK();
    }

private:
    static DialogTemplate dialogTemplate()
    {
        using enum ControlKind;
        return {kOptionsDialog,
                "Probe options",
                {156, 72},
                {{Edit, kName, {8, 8, 100, 12}, "name"},
                 {CheckBox, kTick, {8, 24, 100, 12}, "Tick"},
                 {DropDownList, kColours, {8, 40, 100, 40}, {}, 0, {"red", "green", "blue"}},
                 {Button, kApply, {8, 54, 40, 14}, "Apply"},
                 {Button, IDOK, {56, 54, 40, 14}, "OK"},
                 {Button, IDCANCEL, {104, 54, 40, 14}, "Cancel"}}};
    }

    // Reads the controls into one line, such as "two words, 1, blue". Only OK and Apply call it;
    // after Cancel, values is still empty.
    void remember()
    {
        values = QString("%1, %2, %3")
                     .arg(GetDlgItemText(kName))
                     .arg(IsDlgButtonChecked(kTick))
                     .arg(control<QComboBox>(kColours).currentText());
    }
};

// The values count up from 101, so kNever is 107, kDraw 108 and kBypass 109. Scripts choose menu
// commands by these numbers, so a new command in the middle would shift the ones after it.
enum ProbeCommand { kAsk = 101, kOpen, kSave, kFolder, kColour, kOptions, kNever, kDraw, kBypass };

/// A modeless window with a menu, whose commands ask the user in every way there is.
class ProbeWindow : public Dialog {
public:
    explicit ProbeWindow(QWidget* parent) : Dialog(windowTemplate(), parent) {}

protected:
    // Runs as a menu opens, so the command is greyed then and not in the template.
    void OnInitMenuPopup(Menu popup, int /*position*/) override { popup.EnableMenuItem(kNever, false); }

    void OnCancel() override
    {
        acutPrintf("\nThe probe window closes.");
        Dialog::OnCancel();
    }

    // Each case that knows its command returns after its report. kNever and any id outside the
    // list reach the last line instead.
    void OnCommand(int id) override
    {
        switch (ProbeCommand(id)) {
        case kAsk:
            return report("heard", answerName(uiServices().messageBox("Keep the probe's work?", "Probe",
                                                                      MB_YESNOCANCEL | MB_ICONQUESTION)));
        case kOpen: {
            FileDialogRequest request{"Text (*.txt)|*.txt||"};
            request.multiple = true;
            QStringList names;
            // Keeps only the file names, so the printed line does not depend on the folder. No
            // choice leaves the list empty, which report() prints as "nothing".
            for (const QString& path : uiServices().chooseFilesToOpen(request))
                names << QFileInfo(path).fileName();
            return report("opens", names.join(", "));
        }
        case kSave:
            return report("saves", uiServices().chooseFileToSave({}));
        case kFolder:
            return report("goes to", uiServices().chooseFolder("Probe folder", {}));
        case kColour: {
            const std::optional<COLORREF> colour = uiServices().chooseColor(RGB(1, 2, 3));
            // The fallback 0 only gives the conversion something to work on. Whether a colour was
            // chosen is decided below by the optional itself, so black is not mistaken for a
            // cancelled dialog.
            const QColor rgb = toQColor(colour.value_or(0));
            return report("paints", colour
                                        ? QString("%1,%2,%3").arg(rgb.red()).arg(rgb.green()).arg(rgb.blue())
                                        : QString());
        }
        case kOptions: {
            // The dialog object outlives DoModal, so its values can still be read here. OK gives
            // "1: two words, 1, blue", Apply gives "1004: name, 0, red" and Cancel gives "2: "
            // with nothing after it.
            ProbeOptions options(this);
            const int answer = options.DoModal();
            return report("options", QString("%1: %2").arg(answer).arg(options.values));
        }
        case kDraw: {
            const DocumentLock lock;
            workingDatabase().openModelSpaceForWrite()->append(
                std::make_unique<AcDbLine>(CadPoint{0, 0, 0}, CadPoint{1, 1, 0}));
            // The trailing space enters the option. The typed text runs after this handler has
            // reported, so "Probe draws a line." is printed before "Command: _zoom".
            typeCommand("_zoom _e ");
            return report("draws", "a line");
        }
        case kBypass: {
            // What a window must never do: wait for a user whom nobody can stand in for.
            QMessageBox box(QMessageBox::Information, "Bypass", "Nobody answers this.", QMessageBox::Ok,
                            this);
            // Opens the box directly instead of through uiServices(), so no prepared answer
            // applies. The report below is printed only once something has closed the box.
            box.exec();
            return report("bypassed", "the services");
        }
        case kNever:
            break;
        }
        report("cannot", "do that");
    }

private:
    static DialogTemplate windowTemplate()
    {
        DialogTemplate window{900,
                              "Probe window",
                              {200, 60},
                              {{ControlKind::Static, 950, {8, 8, 184, 12}, "The probe's own window"}},
                              DialogFrame::Resizable};
        // The ids here are what OnCommand receives. Draw sits one level deeper than the others,
        // under More, so finding it takes a search through submenus.
        window.menu = {{"File",
                        {{"Ask", kAsk},
                         {"Open", kOpen},
                         {"Save as", kSave},
                         {"Folder", kFolder},
                         {"Colour", kColour},
                         {},
                         {"Options\tnone", kOptions},
                         {"Never", kNever}}},
                       {"Tools", {{"More", {{"Draw", kDraw}}}, {"Bypass", kBypass}}}};
        return window;
    }

    static QString answerName(int answer)
    {
        // Any answer other than Yes, No or OK counts as Cancel.
        return answer == IDYES ? "Yes" : answer == IDNO ? "No" : answer == IDOK ? "OK" : "Cancel";
    }

    static void report(const char* what, const QString& text)
    {
        acutPrintf("\nProbe %s %s.", what, text.isEmpty() ? "nothing" : qUtf8Printable(text));
    }
};

// What the module leaves in the host: made by the first command that needs it, and released in
// acrxEntryPoint before the library goes.
std::unique_ptr<CountingReactor> reactor;
CLibMensajes* window = nullptr;
std::unique_ptr<ProbeWindow> probeWindow;

// The window object is made once and kept. Later runs call Create on the same object.
void probeWindowCommand()
{
    if (!probeWindow)
        probeWindow = std::make_unique<ProbeWindow>(acedGetAcadFrame());
    probeWindow->Create();
}

// The first run attaches the reactor while PROBE itself is running, so the reactor misses that
// start but sees the end. Each run draws one line on the probe's layer; a second run adds the
// layer under the same name again.
void probeCommand()
{
    if (!reactor) {
        reactor = std::make_unique<CountingReactor>();
        acrxSysRegistry().at<AcEditor>("AcEditor")->addReactor(reactor.get());
        window = new CLibMensajes(acedGetAcadFrame());
        window->Create();
    }
    const DocumentLock lock;
    workingDatabase().addLayer(std::make_unique<AcDbLayerTableRecord>(QStringLiteral("PROBE LAYER")));
    auto line = std::make_unique<AcDbLine>(CadPoint{0, 0, 0}, CadPoint{30, 40, 0});
    // The layer must be set before the line is moved into the drawing, since the pointer is empty
    // afterwards.
    line->setLayer(QStringLiteral("PROBE LAYER"));
    workingDatabase().openModelSpaceForWrite()->append(std::move(line));
    typeCommand(QStringLiteral("_zoom _e "));
    acutPrintf("\nProbe has drawn under \"%s\".", qUtf8Printable(acedGetAcadFrame()->windowTitle()));
}

} // namespace

// Sets the module up on kInitAppMsg and takes it down on any other message. PROBE_MODE changes one
// step at a time: "locked" skips the unlocking, "refuses" makes loading fail, and "untidy" leaves
// the commands registered at unloading.
AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode message, void* application)
{
    const QByteArray mode = qgetenv("PROBE_MODE");
    auto* commands = acrxSysRegistry().at<AcEdCommandStack>("ACAD_REGISTERED_COMMANDS");
    if (message == AcRx::kInitAppMsg) {
        if (mode != "locked")
            acrxSysRegistry().at<AcRxDynamicLinker>("DynamicLinker")->unlockApplication(application);
        commands->addCommand("PROBES", "PROBE", "PROBE", ACRX_CMD_TRANSPARENT, probeCommand);
        commands->addCommand("PROBES", "PROBEWINDOW", "PROBEWINDOW", 0, probeWindowCommand);
        // Prints 1 after each fresh load of the library. A 2 would mean that it had stayed in
        // memory since the last one.
        acutPrintf("\nProbe load %d.", ++loads);
        // In "refuses" mode the MDI registration is not even tried, but the commands above have
        // already been added when the error is returned.
        return mode != "refuses" && acrxRegisterAppMDIAware(application) ? AcRx::kRetOK : AcRx::kRetError;
    }
    // Only queues the deletion; Qt carries it out later, when it handles deferred deletes. The
    // code of the window's destructor must still be loaded by then.
    if (window)
        window->deleteLater();
    probeWindow.reset();
    reactor.reset();
    // A command left behind would still point at probeCommand, whose code goes with the library.
    if (mode != "untidy")
        commands->removeGroup("PROBES");
    acutPrintf("\nProbe unloads.");
    return AcRx::kRetOK;
}
