/*
 * Lets the user set the folder of the spreadsheet program, by browsing to it or by stepping
 * through likely places. Both ways accept only a folder in which CDirIni finds the program, and
 * both end in store, which writes the setting and refreshes the text on show. An attempt that is
 * cancelled or refused leaves the setting as it was.
 */
#include "dialogs/CProgramaExcelDlg.h"

#include "core/settings/CDirIni.h"
#include "core/settings/StoredSettings.h"
#include "core/ui/DameDirectorio.h"
#include "core/ui/Messages.h"
#include "core/ui/ProgramIcon.h"
#include "platform/win/UiServices.h"

#include <utility>

namespace {

using enum ControlKind;

constexpr int kFolder = 41307;

DialogTemplate spreadsheetTemplate()
{
    return {18319,
            "Select the folder where is the Excel program",
            {260, 118},
            {{Static,
              41306,
              {7, 7, 246, 36},
              "The file \"EXCEL.EXE\" usually is in the \"C:\\Program files\\Microsoft Office\\OfficeXX\" "
              "folder, "
              "where \"XX\" is a number with the version of Office instaled in the computer.",
              ControlStyle::MultiLine},
             {Static, 41308, {7, 47, 246, 10}, "Folder with the \"EXCEL.EXE\" file"},
             {Static, kFolder, {7, 59, 246, 14}, {}, ControlStyle::Sunken},
             {Button, 41150, {7, 78, 96, 14}, "Browse folders..."},
             {Button, 41151, {108, 78, 104, 14}, "Search automatically..."},
             {Button, IDOK, {140, 99, 54, 14}, "OK"},
             {Button, IDCANCEL, {199, 99, 54, 14}, "Cancel"}},
            DialogFrame::Fixed,
            IDI_PROGRAM_ICON};
}

void showFolder(Dialog& dialog, const SettingText& folder)
{
    dialog.SetDlgItemText(kFolder,
                          folder.empty() ? LeeString("Folder without select...") : folder.toQString());
}

void store(Dialog& dialog, SettingText& setting, const QString& folder)
{
    setting = folder;
    // The field is filled from the setting and not from `folder`, so it shows what was really
    // kept.
    showFolder(dialog, setting);
}

void browse(Dialog& dialog, SettingText& setting)
{
    // The folder picker works on a copy, so the setting stays untouched until the checks below
    // have passed.
    SettingText chosen = setting;
    if (!SeleccionaDirectorio(chosen, LeeString("Select the folder where is the \"EXCEL.EXE\" file")))
        return;
    QString folder = chosen.toQString();
    // The stored folder ends in a separator: "/opt/office" becomes "/opt/office/", while "/" stays
    // as it is.
    if (!folder.endsWith('/'))
        folder += '/';
    // With its separator the path may no longer fit, and cut short it would name another folder.
    if (std::cmp_greater(folder.size(), SettingText::capacity)) {
        showError(LeeString("The path of that folder is too long."));
        return;
    }
    if (!CDirIni::holdsSpreadsheetProgram(folder)) {
        showError(LeeString(IDS_NO_EXCEL_IN_FOLDER));
        return;
    }
    store(dialog, setting, folder);
}

void search(Dialog& dialog, SettingText& setting)
{
    // The question is whether to go on searching, so No accepts the candidate on show, Yes moves
    // to the next one and Cancel stops without storing. When the candidates run out, the search
    // ends silently with the setting unchanged.
    for (const QString& candidate : CDirIni::spreadsheetFolderCandidates()) {
        if (!CDirIni::holdsSpreadsheetProgram(candidate))
            continue;
        const int answer = uiServices().messageBox(LeeString(IDS_KEEP_SEARCHING_EXCEL), candidate,
                                                   MB_YESNOCANCEL | MB_ICONQUESTION);
        if (answer == IDNO)
            store(dialog, setting, candidate);
        if (answer != IDYES)
            return;
    }
}

} // namespace

// The handlers keep the `dft` pointer and reach `dirExcel` through it at each use, so the settings
// must outlive the dialog.
CProgramaExcelDlg::CProgramaExcelDlg(StoredSettings* dft, QWidget* pParent)
    : OptionDialog(spreadsheetTemplate(),
                   {{.id = kFolder, .open = [dft](Dialog& dialog) { showFolder(dialog, dft->dirExcel); }},
                    Field::button(41150, [dft](Dialog& dialog) { browse(dialog, dft->dirExcel); }),
                    Field::button(41151, [dft](Dialog& dialog) { search(dialog, dft->dirExcel); })},
                   pParent)
{
}
