/*
 * Checks how the stored terrain model options appear when their dialog opens, once with the
 * default settings and once with every shown option changed. Each run is cancelled, so only the
 * way from the settings to the controls is covered.
 */
#include "dialogs/CConfigDTMDlg.h"

#include "core/ui/ProgramIcon.h"
#include "tests/dialogs/SettingsDialogFixture.h"

#include <QComboBox>

namespace {

TEST(DTMOptions, OpensOnTheSettingsWithTheirFormats)
{
    registerProgramIcon(true);
    // Lengths are shown with two decimals and rounded, so 12.3456 appears as "12.35" and 2.5 as
    // "2.50". Counts are shown in full without separators, up to the nine digits of 100000000.
    const struct {
        std::function<void(StoredSettings&)> change;
        int source;
        QString equidistance, director, overwidth, points;
        bool fixed;
    } cases[] = {
        {[](StoredSettings&) {}, 1, "20.00", "5", "1000.00", "1000000", false},
        {[](StoredSettings& s) {
             s.formatoMDT = 2;
             s.equidistancia = 2.5;
             s.cadaMaestra = 10;
             s.sobreanchoMDT = 12.3456;
             s.maximoPuntosMDT = 100000000;
             s.fijarMDT = true;
         },
         2, "2.50", "10", "12.35", "100000000", true},
    };
    for (const auto& c : cases) {
        // Services and settings are new for each case, so the second starts from the defaults as
        // well.
        ScriptedUiServices ui;
        StoredSettings settings;
        c.change(settings);
        runDialog(makeDialog<CConfigDTMDlg>, settings, ui, [&](Dialog& dialog) {
            EXPECT_EQ(dialog.windowTitle(), "Configure DTM options");
            EXPECT_FALSE(dialog.windowIcon().isNull());
            const auto& list = dialog.control<QComboBox>(41131);
            EXPECT_EQ(list.count(), 3);
            EXPECT_EQ(list.itemText(0), "Local format - User defined");
            EXPECT_EQ(list.currentIndex(), c.source);
            EXPECT_EQ(dialog.GetDlgItemText(41240), c.equidistance);
            EXPECT_EQ(dialog.GetDlgItemText(41241), c.director);
            EXPECT_EQ(dialog.GetDlgItemText(41242), c.overwidth);
            EXPECT_EQ(dialog.GetDlgItemText(41243), c.points);
            EXPECT_EQ(dialog.IsDlgButtonChecked(41201), c.fixed);
            // Only the default case has this unticked, so the picture is saved once and not
            // overwritten by the second case.
            if (!c.fixed) {
                EXPECT_TRUE(dialog.grab().save(artefactPath("dialogs/dtm-options.png")));
            }
            click(dialog, IDCANCEL);
        });
    }
    registerProgramIcon(false);
}

} // namespace
