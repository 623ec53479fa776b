/*
 * Stands in for the user in dialog tests: announced calls get their scripted answers, and other
 * calls fail the test. Dialogs are shown for real and worked inside the runModal() call, by mouse
 * clicks sent to their window and text put into their edit boxes. The baseline expectations must
 * be in place before a test adds its own, which is why both the constructor and the reset install
 * them.
 */
#include "tests/support/ScriptedUiServices.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLineEdit>
#include <QTest>

using testing::Property;
using testing::Return;

ScriptedUiServices::ScriptedUiServices()
{
    forbidUnannounced();
}

void ScriptedUiServices::verifyAndReset()
{
    testing::Mock::VerifyAndClearExpectations(this);
    forbidUnannounced();
}

void ScriptedUiServices::forbidUnannounced()
{
    // Later expectations take precedence, so these catch only what nobody announced.
    EXPECT_CALL(*this, messageBox).Times(0);
    EXPECT_CALL(*this, chooseFilesToOpen).Times(0);
    EXPECT_CALL(*this, chooseFileToSave).Times(0);
    EXPECT_CALL(*this, chooseFolder).Times(0);
    EXPECT_CALL(*this, chooseColor).Times(0);
    EXPECT_CALL(*this, runModal).Times(0);
    EXPECT_CALL(*this, runProcess).Times(0);
    EXPECT_CALL(*this, startProcess).Times(0);
    EXPECT_CALL(*this, openInBrowser).Times(0);
    // A forbidden call still has to return something. Methods without a default here return Google
    // Mock's own: an empty string or list, no colour, false.
    ON_CALL(*this, messageBox).WillByDefault(Return(IDCANCEL));
    ON_CALL(*this, runProcess).WillByDefault(Return(ProcessResult{ProcessResult::Status::NotStarted}));
}

ScriptedUiServices::~ScriptedUiServices() = default;

void ScriptedUiServices::expectDialog(int templateId, std::function<void(Dialog&)> user)
{
    // Outside an InSequence scope, two announcements of one template are used in reverse: the
    // later answers the first call and retires, which leaves the next call to the earlier one.
    EXPECT_CALL(*this, runModal(Property(&Dialog::templateId, templateId)))
        .WillOnce([user = std::move(user)](Dialog& dialog) {
            dialog.show();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
            user(dialog);
            EXPECT_FALSE(dialog.isVisible()) << "Dialog " << dialog.templateId() << " was left open";
        })
        .RetiresOnSaturation();
}

void ScriptedUiServices::expectError(const QString& text, const QString& caption)
{
    EXPECT_CALL(*this, messageBox(text, caption, MB_OK | MB_ICONERROR))
        .WillOnce(Return(IDOK))
        .RetiresOnSaturation();
}

void clickAt(Dialog& dialog, QPoint point)
{
    QTest::mouseClick(dialog.windowHandle(), Qt::LeftButton, {}, point);
}

void click(Dialog& dialog, int id)
{
    const QWidget& control = dialog.control(id);
    // In the coordinates of the control's parent, from which the point is mapped to the dialog
    // below.
    const QRect place = control.geometry();
    // A check box does not answer beyond the end of its text.
    const bool isCheckBox = qobject_cast<const QCheckBox*>(&control);
    const QPoint point = isCheckBox ? QPoint(place.left() + 5, place.center().y()) : place.center();
    // The controls stand in the client area, below the menu bar.
    clickAt(dialog, control.parentWidget()->mapTo(&dialog, point));
}

void typeInto(Dialog& dialog, int id, const QString& text)
{
    QLineEdit& edit = dialog.control<QLineEdit>(id);
    // Checked first because insert() would also change a hidden or disabled box.
    ASSERT_TRUE(edit.isVisible() && edit.isEnabled()) << "Edit box " << id << " is out of reach";
    click(dialog, id);
    edit.selectAll();
    // Replaces the selection and obeys the box's validator, which setText() would bypass.
    edit.insert(text);
}

void fillIn(Dialog& dialog, const std::map<int, QString>& values)
{
    // Goes by ascending id. An edit box that a click enables must therefore have a higher id than
    // the control clicked, or be filled by a second call.
    for (const auto& [id, value] : values) {
        if (auto* box = qobject_cast<QAbstractButton*>(&dialog.control(id))) {
            if (box->isChecked() != (value == "1"))
                click(dialog, id);
        } else {
            typeInto(dialog, id, value);
        }
    }
}

void PrintTo(const Dialog& dialog, std::ostream* out)
{
    *out << "dialog " << dialog.templateId();
}

void PrintTo(const QUrl& url, std::ostream* out)
{
    PrintTo(url.toString(), out);
}
