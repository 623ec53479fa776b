/*
 * Exercises the message boxes and the file, folder and colour choosers, mostly as real Qt windows.
 * Each of these calls blocks until its window closes, so a test first queues what the user will do
 * and then makes the call; the queued action runs inside the window's event loop. Web addresses
 * are checked against a scripted service instead, which stands in for the one uiServices() returns
 * as long as it lives. The last tests make sure that a window nobody expected fails a test instead
 * of blocking it.
 */
#include "platform/win/UiServices.h"

#include "platform/win/FileFilter.h"
#include "tests/support/ScriptedUiServices.h"

#include <QAbstractButton>
#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <gtest/gtest-spi.h>

using testing::Return;

namespace {

// Pairs of description and pattern divided by bars, with a double bar at the end. The blanks
// around the bars must not end up in the patterns.
const QString kExportFilter =
    "GPS Exchange format (*.gpx) | *.gpx|Google Maps file (*.kml) | *.kml|All files (*.*) | *.*||";

/// Works the next real modal window as soon as it waits for the user.
template <class Window>
void whenOpen(std::function<void(Window&)> user)
{
    // Queue this before the call that opens the window. An active modal window of another class
    // gives null in the cast, and the assertion reports it.
    QTimer::singleShot(0, qApp, [user] {
        auto* window = qobject_cast<Window*>(QApplication::activeModalWidget());
        ASSERT_TRUE(window);
        user(*window);
    });
}

// Must come before the step that brings up the box, because that step does not return until the
// box is answered.
void answerNextMessage(QMessageBox::StandardButton button)
{
    whenOpen<QMessageBox>([button](QMessageBox& box) { box.button(button)->click(); });
}

QLineEdit& nameBox(QFileDialog& dialog)
{
    return *dialog.findChild<QLineEdit*>("fileNameEdit");
}

void enterName(QFileDialog& dialog, const QString& name)
{
    nameBox(dialog).setText(name);
    // QFileDialog declares accept() protected while QDialog has it public. The cast makes the call
    // possible, and as the method is virtual, QFileDialog's own checks still run.
    static_cast<QDialog&>(dialog).accept();
}

TEST(FileFilter, BecomesQtNameFilters)
{
    // In Qt "*.*" would demand a dot in the name, so it becomes "*". A description that already
    // ends in its pattern does not get it twice, whereas "(camera)" is no pattern and stays. A
    // last description without a pattern is dropped.
    const std::pair<QString, QStringList> cases[] = {
        {kExportFilter, {"GPS Exchange format (*.gpx)", "Google Maps file (*.kml)", "All files (*)"}},
        {"Photos (camera)|*.jpg; *.jpeg||", {"Photos (camera) (*.jpg *.jpeg)"}},
        {"Text|*.txt|A translation that lost its pattern", {"Text (*.txt)"}},
        {"", {}},
    };
    for (const auto& [filter, expected] : cases) {
        QStringList converted;
        for (const FileFilter& type : parseFileFilters(filter))
            converted << type.toNameFilter();
        EXPECT_EQ(converted, expected);
    }
}

TEST(UiServices, OpensOnlyWebAddresses)
{
    ScriptedUiServices ui;
    const std::pair<const char*, const char*> opened[] = {
        {"http://example.org/a?b=1", "http://example.org/a?b=1"},
        {" HTTPS://example.org/a b ", "https://example.org/a%20b"},
        {"www.example.org", "http://www.example.org"},
    };
    for (const auto& [address, url] : opened) {
        EXPECT_CALL(ui, openInBrowser(QUrl(url))).WillOnce(Return(true));
        EXPECT_TRUE(uiServices().openUrl(address)) << address;
    }
    for (const char* address :
         {"", "file:///bin/sh", "/bin/sh", "javascript:alert(1)", "smb://host/x", "http:/bin/sh", "--help"})
        EXPECT_FALSE(uiServices().openUrl(address)) << address;
}

TEST(QtUiServices, MessageBoxGivesTheAnswer)
{
    // Marks the rows that are answered with the Escape key instead of a button.
    constexpr auto kEscape = QMessageBox::NoButton;
    const struct {
        unsigned style;
        QMessageBox::Icon icon;
        QMessageBox::StandardButton pressed;
        int answer;
    } cases[] = {
        {MB_OK | MB_ICONERROR, QMessageBox::Critical, kEscape, IDOK},
        {MB_OKCANCEL | MB_ICONWARNING, QMessageBox::Warning, QMessageBox::Cancel, IDCANCEL},
        {MB_YESNO, QMessageBox::NoIcon, QMessageBox::No, IDNO},
        {MB_YESNOCANCEL | MB_ICONINFORMATION, QMessageBox::Information, QMessageBox::Yes, IDYES},
        {MB_YESNOCANCEL | MB_ICONQUESTION, QMessageBox::Question, kEscape, IDCANCEL},
    };
    for (const auto& test : cases) {
        whenOpen<QMessageBox>([&](QMessageBox& box) {
            EXPECT_EQ(box.icon(), test.icon);
            EXPECT_EQ(box.textFormat(), Qt::PlainText);
            if (test.pressed == kEscape)
                QTest::keyClick(&box, Qt::Key_Escape);
            else
                box.button(test.pressed)->click();
        });
        EXPECT_EQ(uiServices().messageBox("Text", "Caption", test.style), test.answer) << test.style;
    }
}

TEST(QtUiServices, AYesNoQuestionCannotBeDismissed)
{
    whenOpen<QMessageBox>([](QMessageBox& box) {
        QTest::keyClick(&box, Qt::Key_Escape);
        box.close();
        ASSERT_TRUE(box.isVisible());
        // Yes and No offer no neutral answer, so Escape and closing leave the box open. Enter then
        // presses the default button, Yes, which also ends the blocking call.
        QTest::keyClick(&box, Qt::Key_Return);
    });

    EXPECT_EQ(uiServices().messageBox("Save?", "Question", MB_YESNO), IDYES);
}

TEST(QtUiServices, ASavedFileGetsTheExtensionOfItsType)
{
    const QTemporaryDir folder;
    const struct {
        int type;
        const char* typed;
        const char* saved;
    } cases[] = {
        {0, "walk", "walk.gpx"},     {1, "walk", "walk.kml"}, {2, "walk", "walk.gpx"},
        {0, "walk.kml", "walk.kml"}, {2, "a.txt", "a.txt"},   {1, "Mt. Blanc", "Mt. Blanc.kml"},
    };
    for (const auto& test : cases) {
        whenOpen<QFileDialog>([&](QFileDialog& dialog) {
            // The slashes of the suggested "../up/down" become underscores, so a suggestion cannot
            // lead out of the folder.
            EXPECT_EQ(nameBox(dialog).text(), ".._up_down");
            for (int i = 0; i < test.type; ++i)
                QTest::keyClick(dialog.findChild<QComboBox*>("fileTypeCombo"), Qt::Key_Down);
            enterName(dialog, test.typed);
        });
        EXPECT_EQ(uiServices().chooseFileToSave({kExportFilter, "gpx", folder.path(), "../up/down"}),
                  folder.filePath(test.saved));
    }
}

TEST(QtUiServices, AsksBeforeOverwritingEvenWhenItCompletedTheName)
{
    const QTemporaryDir folder;
    writeFile(folder.filePath("Mt. Blanc.gpx"), "old");
    whenOpen<QFileDialog>([](QFileDialog& dialog) {
        enterName(dialog, "Mt. Blanc");
        // The completed name exists, so the chooser opens again with the full name in its box.
        // This action is queued for that second window.
        whenOpen<QFileDialog>([](QFileDialog& again) {
            EXPECT_EQ(nameBox(again).text(), "Mt. Blanc.gpx");
            answerNextMessage(QMessageBox::No);
            enterName(again, "Mt. Blanc.gpx");
            // Answering No returns the user to the chooser. Rejecting that in turn gives an empty
            // path.
            EXPECT_TRUE(again.isVisible());
            again.reject();
        });
    });

    EXPECT_EQ(uiServices().chooseFileToSave({kExportFilter, "gpx", folder.path()}), "");
}

TEST(QtUiServices, OpensOnlyFilesThatExist)
{
    const QTemporaryDir folder;
    const QStringList paths{folder.filePath("a.gpx"), folder.filePath("b.gpx")};
    for (const QString& path : paths)
        writeFile(path, {});
    FileDialogRequest request{kExportFilter, "gpx", folder.path()};

    whenOpen<QFileDialog>([](QFileDialog& dialog) {
        // The missing file brings up a message and the chooser stays open, so a second name can
        // follow; "a" is completed to "a.gpx".
        answerNextMessage(QMessageBox::Ok);
        enterName(dialog, "missing.gpx");
        enterName(dialog, "a");
    });
    EXPECT_EQ(uiServices().chooseFilesToOpen(request), paths.first(1));

    request.multiple = true;
    whenOpen<QFileDialog>([](QFileDialog& dialog) { enterName(dialog, R"("a.gpx" "b.gpx")"); });
    EXPECT_EQ(uiServices().chooseFilesToOpen(request), paths);
}

TEST(QtUiServices, PicksAFolderAndAColour)
{
    const QTemporaryDir folder;
    whenOpen<QDialog>([](QDialog& dialog) { dialog.accept(); });
    EXPECT_EQ(uiServices().chooseFolder("Photos", folder.path()), folder.path());

    whenOpen<QColorDialog>([](QColorDialog& dialog) {
        // The number holds red in its lowest byte: 0x302010 is red 0x10, green 0x20 and blue 0x30.
        // Pure blue therefore comes back as 0xFF0000.
        EXPECT_EQ(dialog.currentColor(), QColor(0x10, 0x20, 0x30));
        dialog.setCurrentColor(Qt::blue);
        dialog.accept();
    });
    EXPECT_EQ(uiServices().chooseColor(0x302010), 0xFF0000u);

    whenOpen<QDialog>([](QDialog& dialog) { dialog.reject(); });
    // Cancelling gives no value at all, which keeps it apart from 0, the number for black.
    EXPECT_EQ(uiServices().chooseColor(0), std::nullopt);
}

TEST(UnexpectedWindows, FailTheTestAtOnceUnderScriptedServices)
{
    const auto ask = [] {
        const ScriptedUiServices ui;
        return uiServices().messageBox("Really?", "Question", MB_YESNO);
    };
    // The outer macro wants exactly one failure, the one that carries the question. The inner
    // comparison must therefore hold, so the unexpected box still returns IDCANCEL.
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(ask(), IDCANCEL), "Really?");
}

TEST(UnexpectedWindows, FailTheTestWithinSecondsWithoutThem)
{
    EXPECT_NONFATAL_FAILURE(uiServices().messageBox("Really?", "Unanswered", MB_YESNO), "Unanswered");
}

} // namespace
