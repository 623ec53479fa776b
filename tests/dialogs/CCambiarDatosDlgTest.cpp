/*
 * Tests the dialog that sets which fields to change in the selected rows, and to what value. The
 * settings hold a tick and a text for each item, and the two follow different rules: a tick is
 * stored as soon as it is clicked and enables the control of its value, while the values are
 * stored only by "Change". Many tests compare the bytes of the whole record, so a write to the
 * wrong item shows up too.
 */
#include "dialogs/CCambiarDatosDlg.h"

#include "core/language/ProgramTexts.h"
#include "core/ui/ProgramIcon.h"
#include "tests/dialogs/SettingsDialogFixture.h"

#include <QComboBox>
#include <QLineEdit>

namespace {

using S = StoredSettings;

// The check box of item i is 41201 + i and the box of its value 41240 + i, so the trail name, item
// 2, has 41203 and 41242. The three lists have value ids outside that row, and the loop has no
// value control.
enum Id {
    kTrailNumber = 41201,
    kTrailName = 41203,
    kLoop = 41209,
    kElevation = 41215,
    kTrailNumberEdit = 41240,
    kTrailNameEdit = 41242,
    kDifficultyList = 41135,
    kActivityList = 41136,
    kPictographList = 41141,
    kElevationEdit = 41254,
};

/// Item by item: its check box and the control of its value, 0 for the hidden "Loop", which has none.
constexpr std::pair<int, int> kControls[BatchItem::Count] = {
    {41201, 41240}, {41202, 41241}, {41203, 41242}, {41204, 41243}, {41205, 41135},
    {41206, 41136}, {41207, 41246}, {41208, 41247}, {41209, 0},     {41210, 41249},
    {41211, 41141}, {41212, 41251}, {41213, 41252}, {41214, 41253}, {41215, 41254},
};

class BatchChangeDialog : public testing::Test {
protected:
    // gtest builds a new fixture for each test, so the program's texts are prepared before any
    // dialog opens and before a test reads the name tables.
    BatchChangeDialog() { TraducirTextosPrograma(); }

    int run(const std::function<void(Dialog&)>& user)
    {
        return runDialog(makeDialog<CCambiarDatosDlg>, dft, ui, user);
    }

    ScriptedUiServices ui;
    // Outlives the single runs, so a second run() in the same test opens on what the first one
    // left behind.
    StoredSettings dft;
};

TEST_F(BatchChangeDialog, AFreshRecordOpensWithNothingTickedAndTheListsOnTheirFirstName)
{
    // Has to come before the dialog opens, as the window icon is checked inside it. The call with
    // false at the end is its counterpart.
    registerProgramIcon(true);
    const QByteArray before = storedBytes(dft);
    const int answer = run([](Dialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Change the data in the rows selected");
        EXPECT_EQ(dialog.GetDlgItemText(IDOK), "Change");
        EXPECT_FALSE(dialog.windowIcon().isNull());
        for (const auto& [check, value] : kControls) {
            EXPECT_FALSE(dialog.IsDlgButtonChecked(check)) << check;
            // The loop has 0 here, which is no control id, so there is nothing to look up.
            if (value) {
                EXPECT_FALSE(dialog.control(value).isEnabled()) << value;
            }
        }
        EXPECT_FALSE(dialog.control(kLoop).isVisible());
        const struct {
            int id;
            std::size_t count;
            QString first;
        } lists[] = {{kDifficultyList, rutaLevel.size(), "Easy"},
                     {kActivityList, activity.size(), "Mountain biking"},
                     {kPictographList, tipoWaypoints.size(), "Fountain"}};
        for (const auto& list : lists) {
            const auto& box = dialog.control<QComboBox>(list.id);
            EXPECT_EQ(box.count(), static_cast<int>(list.count)) << list.id;
            EXPECT_EQ(box.currentIndex(), 0) << list.id;
            EXPECT_EQ(box.currentText(), list.first) << list.id;
        }
        EXPECT_EQ(dialog.GetDlgItemText(kTrailNameEdit), "");
        click(dialog, IDOK);
    });
    EXPECT_EQ(answer, IDOK);
    // "Change" writes the selected index of a list even if the item is not ticked, so the bytes
    // match only if index 0 leaves a fresh record as it was.
    EXPECT_TRUE(sameBytes(storedBytes(dft), before));
    registerProgramIcon(false);
}

TEST_F(BatchChangeDialog, ATickIsKeptAfterCancelButTheTextTypedIsNot)
{
    dft.valorCampo[BatchItem::Name] = u"Old name";
    // Differs from the starting record by the tick alone; "Sierra de Gredos" must not appear in
    // it, as Cancel drops the typed text.
    StoredSettings expected;
    expected.valorCampo[BatchItem::Name] = u"Old name";
    expected.cambiarCampo[BatchItem::Name] = true;

    EXPECT_EQ(run([](Dialog& dialog) {
                  click(dialog, kTrailName);
                  typeInto(dialog, kTrailNameEdit, "Sierra de Gredos");
                  click(dialog, IDCANCEL);
              }),
              IDCANCEL);
    EXPECT_TRUE(sameBytes(storedBytes(dft), storedBytes(expected)));

    run([](Dialog& dialog) {
        EXPECT_TRUE(dialog.IsDlgButtonChecked(kTrailName));
        EXPECT_TRUE(dialog.control(kTrailNameEdit).isEnabled());
        EXPECT_EQ(dialog.GetDlgItemText(kTrailNameEdit), "Old name");
        click(dialog, IDCANCEL);
    });
}

TEST_F(BatchChangeDialog, EachTickIsStoredAsItIsClickedAndEnablesItsValue)
{
    // One item starts ticked, so the loop below covers both directions: its click unticks and
    // disables, while the others tick and enable.
    dft.cambiarCampo[BatchItem::Difficulty] = true;
    run([this](Dialog& dialog) {
        // Opening stores nothing and enables what is ticked.
        EXPECT_TRUE(dialog.control(kDifficultyList).isEnabled());
        EXPECT_FALSE(dialog.control(kActivityList).isEnabled());

        for (int item = 0; item < BatchItem::Count; ++item) {
            const auto [check, value] = kControls[item];
            if (!value)
                continue;
            // Read before the click, because the click itself changes the stored tick while the
            // dialog is still open.
            const bool before = dft.cambiarCampo[item];
            click(dialog, check);
            EXPECT_EQ(dft.cambiarCampo[item], !before) << check;
            EXPECT_EQ(dialog.control(value).isEnabled(), !before) << value;
        }
        click(dialog, IDCANCEL);
    });
    for (int item = 0; item < BatchItem::Count; ++item) {
        // Difficulty went from ticked to unticked, and the loop was skipped for want of a value
        // control; each of the others was clicked once and ends ticked.
        EXPECT_EQ(dft.cambiarCampo[item], item != BatchItem::Difficulty && item != BatchItem::Loop) << item;
    }
}

TEST_F(BatchChangeDialog, ChangeStoresEachValueInItsOwnItem)
{
    // The ticks go in first and the values after them, because a value control is disabled until
    // its item is ticked.
    std::vector<Input> everything;
    for (const auto& [check, value] : kControls) {
        if (value)
            everything.push_back({check});
    }
    // For the lists the text is an index, not a name. 4, 72 and 33 are high ones: difficulty 5 and
    // pictograph 34 are already outside their tables.
    const std::pair<int, QString> values[] = {
        {41240, "10"}, {41241, "walker"}, {41242, "Name"},   {41243, "Along the river"},
        {41135, "4"},  {41136, "72"},     {41246, "Madrid"}, {41247, "http://127.0.0.1/t"},
        {41249, "3"},  {41141, "33"},     {41251, "Spring"}, {41252, "Cold water"},
        {41253, "u"},  {41254, "+5"},
    };
    for (const auto& [id, text] : values)
        everything.push_back({id, text});

    const RangeCase cases[] = {
        {everything, 0,
         [](S& s) {
             for (int item = 0; item < BatchItem::Count; ++item)
                 s.cambiarCampo[item] = item != BatchItem::Loop;
             // In item order, with the loop's "0" in ninth place, for which nothing was entered.
             // Each text differs from its neighbours, so a value stored one item off would be
             // noticed.
             const QString texts[BatchItem::Count] = {
                 "10", "walker", "Name",   "Along the river", "4", "72", "Madrid", "http://127.0.0.1/t", "0",
                 "3",  "33",     "Spring", "Cold water",      "u", "+5"};
             for (int item = 0; item < BatchItem::Count; ++item)
                 s.valorCampo[item] = texts[item];
         }},
        // Texts are cut to what the settings hold.
        {{{kElevation}, {kElevationEdit, QString(300, '9')}},
         0,
         [](S& s) {
             s.cambiarCampo[BatchItem::TrackPointElevation] = true;
             s.valorCampo[BatchItem::TrackPointElevation] = QString(255, '9');
         }},
        // A list is stored by "Change" also while it is not ticked.
        {{{kPictographList, "5"}}, 0, [](S& s) { s.valorCampo[BatchItem::Pictograph] = u"5"; }},
    };
    checkRanges(makeDialog<CCambiarDatosDlg>, cases);
}

// An index outside the table leaves the list without a selection, and "Change" then replaces the
// stored text with "-1": 99 is not kept. Text that is not a number reads as 0, so "abc" selects
// the first name and is stored as "0".
TEST_F(BatchChangeDialog, AListOnAnIndexItsTableLacksShowsNoNameAndStoresMinusOne)
{
    const struct {
        int item, list;
        const char16_t* stored;
        int shown;
        const char16_t* afterChange;
    } cases[] = {
        {BatchItem::Difficulty, kDifficultyList, u"-1", -1, u"-1"},
        {BatchItem::Difficulty, kDifficultyList, u"5", -1, u"-1"},
        {BatchItem::Activity, kActivityList, u"99", -1, u"-1"},
        {BatchItem::Activity, kActivityList, u"72", 72, u"72"},
        {BatchItem::Pictograph, kPictographList, u"34", -1, u"-1"},
        {BatchItem::Pictograph, kPictographList, u"abc", 0, u"0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.stored).toStdString());
        // A new record for each case, so that the item changed by the one before does not carry
        // over.
        dft = StoredSettings();
        dft.cambiarCampo[c.item] = true;
        dft.valorCampo[c.item] = c.stored;
        run([&](Dialog& dialog) {
            EXPECT_EQ(dialog.control<QComboBox>(c.list).currentIndex(), c.shown);
            click(dialog, IDOK);
        });
        EXPECT_EQ(dft.valorCampo[c.item], c.afterChange);
    }
}

// The loop can't be clicked by the user, but its tick and value must survive both ways of closing.
// Clicking the trail number twice makes the dialog write ticks and ends where it began, so the
// bytes must be the same as before.
TEST_F(BatchChangeDialog, TheHiddenLoopKeepsItsTick)
{
    dft.cambiarCampo[BatchItem::Loop] = true;
    dft.valorCampo[BatchItem::Loop] = u"1";
    const QByteArray before = storedBytes(dft);
    for (const int button : {IDOK, IDCANCEL}) {
        run([button](Dialog& dialog) {
            EXPECT_TRUE(dialog.IsDlgButtonChecked(kLoop));
            click(dialog, kTrailNumber);
            click(dialog, kTrailNumber);
            click(dialog, button);
        });
        EXPECT_TRUE(sameBytes(storedBytes(dft), before)) << button;
    }
}

TEST_F(BatchChangeDialog, OpensOnTheStoredTicksAndValues)
{
    registerProgramIcon(true);
    dft.cambiarCampo[BatchItem::Name] = dft.cambiarCampo[BatchItem::Activity] = true;
    dft.cambiarCampo[BatchItem::TrackPointElevation] = true;
    dft.valorCampo[BatchItem::Name] = u"Sierra de Gredos";
    dft.valorCampo[BatchItem::Activity] = u"1";
    dft.valorCampo[BatchItem::TrackPointElevation] = u"+5";
    // This item has a value but no tick: its box must show "Spring" and yet be disabled.
    dft.valorCampo[BatchItem::WayPointName] = u"Spring";
    run([](Dialog& dialog) {
        for (const int id : {kTrailNameEdit, kActivityList, kElevationEdit})
            EXPECT_TRUE(dialog.control(id).isEnabled()) << id;
        EXPECT_FALSE(dialog.control(41251).isEnabled());
        EXPECT_EQ(dialog.GetDlgItemText(kTrailNameEdit), "Sierra de Gredos");
        // The stored "1" is an index counted from 0, so it selects the second name.
        EXPECT_EQ(dialog.control<QComboBox>(kActivityList).currentText(), "Hiking");
        EXPECT_EQ(dialog.GetDlgItemText(kElevationEdit), "+5");
        EXPECT_EQ(dialog.GetDlgItemText(41251), "Spring");
        EXPECT_TRUE(dialog.grab().save(artefactPath("dialogs/batch-change.png")));
        click(dialog, IDCANCEL);
    });
    registerProgramIcon(false);
}

} // namespace
