#include "mainwindow/ModuleEntry.h"

#include "core/language/CFicheroIdioma.h"
#include "core/language/ProgramTexts.h"
#include "core/settings/CDefectoMenu.h"
#include "core/settings/CDirIni.h"
#include "core/ui/ProgramIcon.h"
#include "mainwindow/CEditorReactor.h"
#include "mainwindow/CSendaroDlg.h"
#include "platform/arx/AcApDocManager.h"
#include "platform/arx/AcEdCommandStack.h"
#include "platform/arx/CommandLine.h"
#include "platform/arx/HostFrame.h"

#include <new>

CSendaroDlg* IniDlg = nullptr;
bool Iniciado = false;
CEditorReactor* EditorReactor = nullptr;
bool ConservarFocus = true;
std::int32_t queIdioma = 1;
std::int32_t quePrograma = 0;

namespace {

constexpr char kGroup[] = "CAMINOVA";
constexpr char kCommand[] = "CAMINOVA";
constexpr int kCommandFlags = ACRX_CMD_TRANSPARENT | ACRX_CMD_USEPICKSET | ACRX_CMD_REDRAW;

AcEdCommandStack& commands()
{
    return *acrxSysRegistry().at<AcEdCommandStack>("ACAD_REGISTERED_COMMANDS");
}

/// Null when there is no memory for it.
CSendaroDlg* newMainWindow(QWidget* parent)
{
    try {
        return new CSendaroDlg(parent);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

} // namespace

void initApp()
{
    registerProgramIcon(true);

    // A missing or unreadable install defaults file leaves its defaults, and no language file leaves every
    // text in English: neither stops the module.
    CDefectoMenu install;
    install.LeerFicheroDefecto();
    quePrograma = install.quePrograma;
    queIdioma = install.queIdioma;
    FicheroIdioma.LeerFicheroIdioma(CDirIni::languageFile(), queIdioma);
    TraducirTextosPrograma();

    IniDlg = nullptr;
    Iniciado = false;
    commands().addCommand(kGroup, kCommand, kCommand, kCommandFlags, MyArxCmd);
    acutPrintf("\nTo execute the program write \"Caminova\" from the command line.\n");
}

void unloadApp()
{
    if (IniDlg) {
        // The question whether to save the trails comes before the settings are written by the deletion.
        IniDlg->DestroyWindow();
        delete IniDlg;
        IniDlg = nullptr;
    }
    Iniciado = false;
    commands().removeGroup(kGroup);
    if (EditorReactor) {
        acrxSysRegistry().at<AcEditor>("AcEditor")->removeReactor(EditorReactor);
        delete EditorReactor;
        EditorReactor = nullptr;
    }
    registerProgramIcon(false);
}

void MyArxCmd()
{
    const ResourceScope resources;
    QWidget* frame = acedGetAcadFrame();
    if (!frame) {
        acutPrintf("\nImpossible locate the cad parent window.");
        return;
    }

    if (!IniDlg) {
        IniDlg = newMainWindow(frame);
        if (!IniDlg) {
            acutPrintf("\nImpossible allocate the Sendaro dialog box.");
            return;
        }
        const DocumentLock lock;
        EditorReactor = new CEditorReactor;
    } else if (Iniciado) {
        acutPrintf("\nThe program is runing");
        return;
    } else {
        // The window closed by the user is only hidden; the new one reads the settings and trails again.
        IniDlg->DestroyWindow();
    }

    IniDlg->Create();
    if (!IniDlg->hasWindow()) {
        acutPrintf("\nImpossible allocate the Sendaro dialog box.");
        return;
    }
    Iniciado = true;
}
