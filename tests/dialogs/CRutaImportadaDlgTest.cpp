/*
 * Runs the imported trail dialog modally with scripted users and checks which mode buttons are
 * enabled and which answer and mode come back. Each test goes through run(), which registers the
 * user's actions, lets DoModal() carry them out and then reads the chosen mode from the closed
 * dialog. The answer has to be judged together with the mode, because a cancelled dialog reports
 * the same mode as the new trail button.
 */
#include "dialogs/CRutaImportadaDlg.h"

#include "core/ui/ProgramIcon.h"
#include "tests/support/ScriptedUiServices.h"

#include <QTest>

namespace {

// Ordered by mode value: the tests use a mode constant directly as an index here, so a change in
// the order of either breaks the pairing.
constexpr int kModeButtons[] = {41150, 41151, 41152, 41153, 41154};

class ImportedTrailDialogTest : public testing::Test {
protected:
    /// The dialog's answer and mode after `user` worked it.
    std::pair<int, std::int32_t> run(bool rutaActiva, bool tpActivo, const std::function<void(Dialog&)>& user)
    {
        CRutaImportadaDlg dialog(rutaActiva, tpActivo);
        // Registered before DoModal(), which does not return until the dialog has ended, so `user`
        // has to end it by some action.
        ui.expectDialog(22349, user);
        const int answer = dialog.DoModal();
        return {answer, dialog.modo};
    }

    ScriptedUiServices ui;
};

TEST_F(ImportedTrailDialogTest, OffersTheModesThatTheActiveTrailAndTrackPointAllow)
{
    registerProgramIcon(true);
    // Without an active trail an active track point makes no difference, so the second row equals
    // the first and overwrites its picture. With a trail but no track point, just index 3 is grey,
    // the insertion at the track point.
    const struct {
        const char* picture;
        bool rutaActiva, tpActivo;
        std::array<bool, 5> enabled;
    } cases[] = {
        {"no-active-trail", false, false, {true, false, false, false, false}},
        {"no-active-trail", false, true, {true, false, false, false, false}},
        {"no-active-trackpoint", true, false, {true, true, true, false, true}},
        {"all-modes", true, true, {true, true, true, true, true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picture);
        const auto [answer, mode] = run(c.rutaActiva, c.tpActivo, [&](Dialog& dialog) {
            EXPECT_EQ(dialog.windowTitle(), "Imported trail");
            EXPECT_FALSE(dialog.windowIcon().isNull());
            for (int i = 0; i < 5; ++i)
                EXPECT_EQ(dialog.control(kModeButtons[i]).isEnabled(), c.enabled[i]) << kModeButtons[i];
            EXPECT_EQ(dialog.GetDlgItemText(41153),
                      "Insert the trackpoints imported in the active trackpoint");
            EXPECT_TRUE(
                dialog.grab().save(artefactPath(QString("exports/imported-trail-%1.png").arg(c.picture))));
            // A grey button takes no click.
            for (int i = 0; i < 5; ++i) {
                if (!c.enabled[i])
                    click(dialog, kModeButtons[i]);
            }
            // Any mode button that took the click would have ended the dialog with IDOK.
            EXPECT_TRUE(dialog.isVisible());
            click(dialog, IDCANCEL);
        });
        EXPECT_EQ(answer, IDCANCEL);
        EXPECT_EQ(mode, IMPORT_NEW_TRAIL);
    }
    // Undoes the registration above so that later tests start without the icon. The checks before
    // it are EXPECTs, which do not leave the test early.
    registerProgramIcon(false);
}

TEST_F(ImportedTrailDialogTest, AModeButtonChoosesItsModeAndEndsWithOk)
{
    const std::int32_t modes[] = {IMPORT_NEW_TRAIL, IMPORT_REPLACE_TRACKPOINTS, IMPORT_INSERT_AT_BEGIN,
                                  IMPORT_INSERT_AT_TRACKPOINT, IMPORT_APPEND_TO_END};
    for (const std::int32_t expected : modes) {
        const auto [answer, mode] =
            run(true, true, [&](Dialog& dialog) { click(dialog, kModeButtons[expected]); });
        EXPECT_EQ(answer, IDOK) << expected;
        EXPECT_EQ(mode, expected);
    }
    // The keyboard presses the focused button with the space bar.
    const auto [answer, mode] = run(true, true, [](Dialog& dialog) {
        dialog.control(41154).setFocus();
        // The key goes to whichever widget really has the focus, so a failed setFocus() would show
        // up as a wrong result.
        QTest::keyClick(dialog.focusWidget(), Qt::Key_Space);
    });
    EXPECT_EQ(answer, IDOK);
    EXPECT_EQ(mode, IMPORT_APPEND_TO_END);
}

TEST_F(ImportedTrailDialogTest, EnterDoesNothingAndCancelOrTheCloseBoxChooseNoMode)
{
    const std::pair<const char*, std::function<void(Dialog&)>> endings[] = {
        {"Cancel", [](Dialog& dialog) { click(dialog, IDCANCEL); }},
        {"Escape", [](Dialog& dialog) { QTest::keyClick(dialog.focusWidget(), Qt::Key_Escape); }},
        {"the close box", [](Dialog& dialog) { dialog.close(); }},
    };
    for (const auto& [how, end] : endings) {
        SCOPED_TRACE(how);
        const auto [answer, mode] = run(true, true, [&](Dialog& dialog) {
            // Enter on whichever button has the focus, the mode buttons and Cancel alike.
            for (const int id : {41150, 41153, IDCANCEL}) {
                dialog.control(id).setFocus();
                ASSERT_EQ(dialog.focusWidget(), &dialog.control(id));
                // Return is the main key and Enter the one on the keypad; Qt reports them as
                // different keys, so both are tried.
                QTest::keyClick(dialog.focusWidget(), Qt::Key_Return);
                QTest::keyClick(dialog.focusWidget(), Qt::Key_Enter);
                EXPECT_TRUE(dialog.isVisible()) << id;
            }
            end(dialog);
        });
        EXPECT_EQ(answer, IDCANCEL);
        EXPECT_EQ(mode, IMPORT_NEW_TRAIL);
    }
}

} // namespace
