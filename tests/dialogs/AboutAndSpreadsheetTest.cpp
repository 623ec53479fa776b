/*
 * Tests two dialogs that depend on files on disk, using a temporary folder and changed environment
 * variables in place of the real system folders. The about box takes its revision line from the
 * modification time of a stamp file. The spreadsheet dialog accepts a folder only if it holds an
 * executable program, either chosen by the user or found by a search that asks at each find. An
 * accepted folder is stored with a separator at its end.
 */
#include "dialogs/CAcercaDeDlg.h"
#include "dialogs/CProgramaExcelDlg.h"
#include "tests/core/settings/ScopedVariable.h"
#include "tests/dialogs/SettingsDialogFixture.h"

#include <QDateTime>
#include <QDir>
#include <QLabel>

using testing::Return;

namespace {

using S = StoredSettings;

TEST(AboutBox, TheRevisionLineGivesTheDayOfTheUpdateStampInUtc)
{
    const QTemporaryDir root;
    const ScopedVariable programFiles("ProgramFiles", root.path());
    // POSIX zone strings count westwards, so "EAST-5" is five hours ahead of UTC. The stamp of
    // 23:30 UTC is then 04:30 on 1 January 2012 in local time, and only a date worked out in UTC
    // still reads 31 December.
    const ScopedVariable zone("TZ", "EAST-5");
    // Builds the dialog anew on each call, so the second call sees the stamp file made after the
    // first.
    const auto revision = [] {
        ScriptedUiServices ui;
        CAcercaDeDlg about;
        QString line;
        ui.expectDialog(32744, [&](Dialog& dialog) {
            line = dialog.GetDlgItemText(32758);
            EXPECT_EQ(dialog.windowTitle(), "About of Caminova");
            EXPECT_EQ(dialog.GetDlgItemText(32757), "Caminova v1.0");
            EXPECT_FALSE(dialog.control<QLabel>(18329).pixmap().isNull());
            click(dialog, IDOK);
        });
        EXPECT_EQ(about.DoModal(), IDOK);
        return line;
    };
    // Without a stamp file the line falls back to a fixed date.
    EXPECT_EQ(revision(), "Rev: 2 Junio de 1964");

    QFile stamp(root.filePath("Talvo/Actualizacion.txt"));
    writeFile(stamp.fileName(), {});
    // QFile::setFileTime() works only on an open file. The file itself stays empty, as the date
    // comes from its modification time.
    ASSERT_TRUE(stamp.open(QIODevice::ReadWrite));
    stamp.setFileTime(QDateTime::fromString("2011-12-31T23:30:00Z", Qt::ISODate),
                      QFile::FileModificationTime);
    EXPECT_EQ(revision(), "Rev: 31 Diciembre de 2011");
}

class SpreadsheetFolder : public testing::Test {
protected:
    /// A stand-in for the spreadsheet program in a folder of the tree.
    void install(const QString& folder, QFile::Permissions permissions = QFile::ExeOwner)
    {
        const QString path = tree.filePath(folder + "/localc");
        writeFile(path, "#!/bin/sh\n");
        // With empty permissions the file exists but can't be executed, and the dialog must then
        // treat the folder as one without the program.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | permissions);
    }

    int run(const std::function<void(Dialog&)>& user)
    {
        return runDialog(makeDialog<CProgramaExcelDlg>, settings, ui, user);
    }

    // The order of these members matters: the tree and the variable are both initialised from the
    // path of root.
    QTemporaryDir root;
    QDir tree{root.path()};
    ScopedVariable drive{"SystemDrive", root.path()};
    ScriptedUiServices ui;
    S settings;
};

TEST_F(SpreadsheetFolder, BrowseStoresOnlyAFolderThatHoldsTheProgramWithItsSeparator)
{
    install("suite");
    install("notes", {});
    settings.dirExcel = u"/old/";
    const QString title = "Select the folder where is the \"EXCEL.EXE\" file";

    const int answer = run([&](Dialog& dialog) {
        EXPECT_EQ(dialog.GetDlgItemText(41307), "/old/");
        // "notes" holds a file that is not executable and "empty" was not created at all; both get
        // the same error, and the chooser starts from the old folder each time.
        for (const QString& folder : {tree.filePath("notes"), tree.filePath("empty")}) {
            EXPECT_CALL(ui, chooseFolder(title, QString("/old/"))).WillOnce(Return(folder));
            ui.expectError("Doesn't exist the \"EXCEL.EXE\" file in that folder.");
            click(dialog, 41150);
        }
        // With the separator it would no longer fit.
        const QString longest = tree.filePath(QString(254 - tree.path().size(), 'x'));
        // The path, one separator and 254 minus the path's length in x's make 255 characters. The
        // program is installed there, so length is the only ground for refusal.
        ASSERT_EQ(longest.size(), 255);
        install(QFileInfo(longest).fileName());
        EXPECT_CALL(ui, chooseFolder).WillOnce(Return(longest));
        ui.expectError("The path of that folder is too long.");
        click(dialog, 41150);
        // An empty answer means that the chooser was dismissed, which changes nothing and reports
        // no error.
        EXPECT_CALL(ui, chooseFolder).WillOnce(Return(QString()));
        click(dialog, 41150);
        EXPECT_EQ(settings.dirExcel, u"/old/");
        EXPECT_EQ(dialog.GetDlgItemText(41307), "/old/");

        EXPECT_CALL(ui, chooseFolder).WillOnce(Return(tree.filePath("suite")));
        click(dialog, 41150);
        EXPECT_EQ(dialog.GetDlgItemText(41307), tree.filePath("suite/"));
        EXPECT_EQ(settings.dirExcel.toQString(), tree.filePath("suite/"));
        click(dialog, IDCANCEL);
    });
    EXPECT_EQ(answer, IDCANCEL);
    EXPECT_EQ(settings.dirExcel.toQString(), tree.filePath("suite/"));
}

TEST_F(SpreadsheetFolder, SearchAsksAtEachFolderThatHoldsTheProgram)
{
    // This copy is not executable, so the search passes it by without a question.
    install("usr/bin", {});
    install("usr/local/bin");
    install("opt/libreoffice7.6/program");
    const QString first = tree.filePath("usr/local/bin/"),
                  second = tree.filePath("opt/libreoffice7.6/program/");

    // Yes goes on searching, No takes the folder in question and Cancel gives up. With Yes then No
    // the second folder is stored; with two times Yes the search runs out of folders and nothing
    // is stored.
    const struct {
        std::vector<int> answers;
        QString stored;
    } cases[] = {
        {{IDYES, IDNO}, second}, {{IDNO}, first},      {{IDCANCEL}, {}},
        {{IDYES, IDCANCEL}, {}}, {{IDYES, IDYES}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << testing::PrintToString(c.answers));
        settings.dirExcel = {};
        const int answer = run([&](Dialog& dialog) {
            EXPECT_EQ(dialog.GetDlgItemText(41307), "Folder without select...");
            // The questions have to come in this order, usr/local/bin before opt; without the
            // sequence either order would pass.
            const testing::InSequence inOrder;
            for (int question = 0; const int reply : c.answers) {
                EXPECT_CALL(ui, messageBox(LeeString(IDS_KEEP_SEARCHING_EXCEL), question++ ? second : first,
                                           MB_YESNOCANCEL | MB_ICONQUESTION))
                    .WillOnce(Return(reply));
            }
            click(dialog, 41151);
            EXPECT_EQ(dialog.GetDlgItemText(41307),
                      c.stored.isEmpty() ? "Folder without select..." : c.stored);
            click(dialog, IDOK);
        });
        EXPECT_EQ(answer, IDOK);
        EXPECT_EQ(settings.dirExcel.toQString(), c.stored);
    }
}

} // namespace
