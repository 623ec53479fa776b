#include "dialogs/CConfigProgramFoldersDlg.h"

#include "core/settings/StoredSettings.h"
#include "core/ui/ProgramIcon.h"

namespace {

using enum ControlKind;

struct FolderRow {
    int label, folder, browse;
    const char* text;
};

constexpr FolderRow kRows[] = {
    {41308, 41307, 41150, "Folder where are the trail files to import in the program"},
    {41309, 41310, 41151, "Folder where are the trail files to export"},
    {41311, 41312, 41152, "Folder where are the photos files to import in the program"},
    {41313, 41314, 41153, "Folder where save the images files created in the CAD"},
};

DialogTemplate foldersTemplate()
{
    std::vector<ControlTemplate> controls;
    int top = 7;
    for (const FolderRow& row : kRows) {
        controls.push_back({Static, row.label, {7, top, 282, 10}, row.text});
        controls.push_back({Static, row.folder, {7, top + 12, 200, 14}, {}, ControlStyle::Sunken});
        controls.push_back({Button, row.browse, {211, top + 12, 78, 14}, "Browse folders..."});
        top += 38;
    }
    controls.push_back({Button, IDOK, {176, 164, 54, 14}, "OK"});
    controls.push_back({Button, IDCANCEL, {235, 164, 54, 14}, "Cancel"});
    return {22350, "Program folders", {296, 185}, std::move(controls), DialogFrame::Fixed, IDI_PROGRAM_ICON};
}

} // namespace

CConfigProgramFoldersDlg::CConfigProgramFoldersDlg(StoredSettings* dft, QWidget* pParent)
    : OptionDialog(
          foldersTemplate(),
          {Field::folder(41307, 41150, dft->dirImportar,
                         "Select the folder where are the trail files to import"),
           Field::folder(41310, 41151, dft->dirExportar, "Select the folder where export the trail files"),
           Field::folder(41312, 41152, dft->dirFotos, "Select the folder where are the photos files"),
           Field::folder(41314, 41153, dft->dirImagenes,
                         "Select the folder where save the images files for the CAD")},
          pParent)
{
}
