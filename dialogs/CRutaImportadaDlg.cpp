/*
 * Offers one button per way of joining an imported trail and records the one pressed. Texts,
 * control ids and the `enabled` table all run in the order of ImportMode, so a new mode needs its
 * place in each.
 */
#include "dialogs/CRutaImportadaDlg.h"

#include "core/ui/ProgramIcon.h"
#include "core/ui/TraducirVentana.h"

#include <QPushButton>

namespace {

constexpr int kFirstModeButton = 41150;

const char* const kModeTexts[] = {
    "Create a new trail with the imported trackpoints",
    "Replace the trackpoints of the active trail by the imported trackpoints",
    "Insert the trackpoints imported to the begin of the active trail",
    "Insert the trackpoints imported in the active trackpoint",
    "Insert the trackpoints imported to the end of the active trail",
};

DialogTemplate importedTrailTemplate()
{
    std::vector<ControlTemplate> controls;
    int mode = 0;
    for (const char* text : kModeTexts) {
        // Rows are 19 units apart: the five buttons start at 8, 27, 46, 65 and 84, and the last
        // ends at 99, above Cancel at 106.
        controls.push_back({ControlKind::Button, kFirstModeButton + mode, {8, 8 + 19 * mode, 264, 15}, text});
        ++mode;
    }
    controls.push_back({ControlKind::Button, IDCANCEL, {115, 106, 50, 14}, "Cancel"});
    return {22349, "Imported trail", {280, 128}, std::move(controls), DialogFrame::Fixed, IDI_PROGRAM_ICON};
}

} // namespace

CRutaImportadaDlg::CRutaImportadaDlg(bool rutaActiva, bool tpActivo, QWidget* pParent)
    : Dialog(importedTrailTemplate(), pParent), hayTpActivo(tpActivo), hayRutaActiva(rutaActiva)
{
}

void CRutaImportadaDlg::OnInitDialog()
{
    TraducirVentana(*this);
    // Indexed by mode. Only a new trail needs nothing; inserting at the track point needs both an
    // active trail and an active point.
    const bool enabled[] = {true, hayRutaActiva, hayRutaActiva, hayRutaActiva && hayTpActivo, hayRutaActiva};
    for (std::int32_t mode = IMPORT_NEW_TRAIL; mode <= IMPORT_APPEND_TO_END; ++mode) {
        auto& button = control<QPushButton>(kFirstModeButton + mode);
        button.setEnabled(enabled[mode]);
        // `mode` is captured by value, since the loop goes on changing its own. `modo` is set
        // before the dialog ends, ready for the caller to read.
        onClick(kFirstModeButton + mode, [this, mode] {
            modo = mode;
            EndDialog(IDOK);
        });
    }
    // A focused button takes Enter for itself unless told not to; here Enter is to do nothing.
    for (QPushButton* button : findChildren<QPushButton*>())
        button->setAutoDefault(false);
}
