/*
 * Checks that the folder dialog passes the right title and current folder to the folder chooser,
 * and that a choice reaches the settings at once. The chooser is a mock, so each expectation has
 * to be set before the click that triggers it. Both tests compare the whole stored settings, which
 * shows a path written to the wrong field as well as one not written.
 */
#include "dialogs/CConfigProgramFoldersDlg.h"
#include "tests/core/language/LoadedLanguage.h"
#include "tests/dialogs/SettingsDialogFixture.h"

using testing::Return;

namespace {

using S = StoredSettings;

TEST(ProgramFolders, EachButtonBrowsesForItsOwnFolderWhichStaysAfterCancel)
{
    // Just two texts are translated. The other titles are expected in English, which covers the
    // fallback for a text the language lacks.
    const LoadedLanguage language{
        {"Folder without select...", "Carpeta sin seleccionar..."},
        {"Select the folder where export the trail files", "Carpeta de exportación"}};
    const struct {
        int button, shown;
        QString title;
        SettingText S::*setting;
    } cases[] = {
        {41150, 41307, "Select the folder where are the trail files to import", &S::dirImportar},
        {41151, 41310, "Carpeta de exportación", &S::dirExportar},
        {41152, 41312, "Select the folder where are the photos files", &S::dirFotos},
        {41153, 41314, "Select the folder where save the images files for the CAD", &S::dirImagenes},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        ScriptedUiServices ui;
        S settings, expected;
        // The photo folder is preset in every case, so its own case starts from a filled path and
        // the others from their defaults. In its own case the expected path is replaced again
        // below.
        settings.dirFotos = expected.dirFotos = u"/photos";
        const QString before = (settings.*c.setting).toQString();
        expected.*c.setting = u"/home/me/chosen";

        const int answer = runDialog(makeDialog<CConfigProgramFoldersDlg>, settings, ui, [&](Dialog& dialog) {
            EXPECT_EQ(dialog.GetDlgItemText(41312), "/photos");
            EXPECT_EQ(dialog.GetDlgItemText(c.shown),
                      before.isEmpty() ? "Carpeta sin seleccionar..." : before);
            EXPECT_CALL(ui, chooseFolder(c.title, before)).WillOnce(Return("/home/me/chosen"));
            click(dialog, c.button);
            EXPECT_EQ(dialog.GetDlgItemText(c.shown), "/home/me/chosen");
            // Compared before Cancel is clicked, to prove that the choice is stored by the button
            // and not on closing.
            EXPECT_TRUE(sameBytes(storedBytes(settings), storedBytes(expected)));
            click(dialog, IDCANCEL);
        });
        EXPECT_EQ(answer, IDCANCEL);
        EXPECT_TRUE(sameBytes(storedBytes(settings), storedBytes(expected)));
    }
}

TEST(ProgramFolders, AFolderThatDoesNotFitOrACancelledChoiceChangesNothing)
{
    ScriptedUiServices ui;
    S settings;
    // A preset path makes an unwanted clearing or a cut-off copy visible.
    settings.dirImagenes = u"/images";
    const QByteArray before = storedBytes(settings);

    const int answer = runDialog(makeDialog<CConfigProgramFoldersDlg>, settings, ui, [&](Dialog& dialog) {
        // The path has 300 characters, one slash and 299 letters. It must be refused as a whole,
        // not shortened.
        EXPECT_CALL(ui, chooseFolder).WillOnce(Return("/" + QString(299, 'f')));
        ui.expectError("The path of that folder is too long.");
        click(dialog, 41153);
        // An empty string stands for a chooser closed without a choice. It must not clear the
        // folder, and no error is announced for it.
        EXPECT_CALL(ui, chooseFolder).WillOnce(Return(QString()));
        click(dialog, 41153);
        EXPECT_EQ(dialog.GetDlgItemText(41314), "/images");
        click(dialog, IDOK);
    });
    EXPECT_EQ(answer, IDOK);
    EXPECT_TRUE(sameBytes(storedBytes(settings), before));
}

} // namespace
