/*
 * Checks a list box that keeps its rows sorted without regard to case, finds whole texts and lets
 * the user select several rows. Row numbers are positions in sorted order, so adding a text can
 * shift those behind it.
 */
#include "platform/win/SortedListBox.h"

#include "tests/support/ScriptedUiServices.h"

#include <QTest>

namespace {

// Deliberately out of order, with "b" and "B" equal but for case and an accented letter.
const DialogTemplate kWithList{101,
                               "List",
                               {100, 100},
                               {{ControlKind::ListBox, 20, {4, 4, 92, 70}, {}, 0, {"b", "Cañada", "a", "B"}},
                                {ControlKind::Button, IDOK, {25, 80, 50, 14}, "OK"}}};

QStringList rows(const SortedListBox& list)
{
    QStringList texts;
    for (int row = 0; row < list.count(); ++row)
        texts << list.GetText(row);
    return texts;
}

// Item rectangles are relative to the viewport, so the click must go there and not to the list
// itself.
void clickRow(SortedListBox& list, int row, Qt::KeyboardModifiers modifiers = {})
{
    QTest::mouseClick(list.viewport(), Qt::LeftButton, modifiers,
                      list.visualItemRect(list.item(row)).center());
}

TEST(SortedListBox, KeepsItsItemsInOrderWithoutRegardToCase)
{
    Dialog dialog(kWithList);
    dialog.Create();
    SortedListBox& list = dialog.control<SortedListBox>(20);
    EXPECT_EQ(rows(list), QStringList({"a", "b", "B", "Cañada"}));

    // "A" equals "a" at 0 and goes behind it, to 1. That makes five rows, so "Z" is appended at 5.
    EXPECT_EQ(list.AddString("A"), 1) << "after the equal ones";
    EXPECT_EQ(list.AddString("Z"), 5);
    EXPECT_EQ(list.AddString(""), 0);
    EXPECT_EQ(rows(list), QStringList({"", "a", "A", "b", "B", "Cañada", "Z"}));
    // Seven rows end at 6; reading past them gives an empty text.
    EXPECT_EQ(list.GetText(7), "");
}

TEST(SortedListBox, FindsWholeItemsInAnyCase)
{
    Dialog dialog(kWithList);
    dialog.Create();
    const SortedListBox& list = dialog.control<SortedListBox>(20);

    // "B" gives 1, the row of "b": the first of two equal rows wins. A mere beginning or an extra
    // space does not match.
    const std::pair<QString, int> cases[] = {{"cAÑADA", 3}, {"B", 1}, {"Cañ", -1}, {"Cañada ", -1}, {"", -1}};
    for (const auto& [text, row] : cases)
        EXPECT_EQ(list.FindStringExact(text), row) << qPrintable(text);
}

TEST(SortedListBox, TheUserSelectsSeveralItemsWhichComeBackInListOrder)
{
    Dialog dialog(kWithList);
    dialog.Create();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    SortedListBox& list = dialog.control<SortedListBox>(20);

    clickRow(list, 3);
    clickRow(list, 0, Qt::ControlModifier);
    EXPECT_EQ(list.GetSelItems(), (std::vector<int>{0, 3}));

    // A plain click drops the earlier selection, and Shift then extends from it.
    clickRow(list, 1);
    clickRow(list, 2, Qt::ShiftModifier);
    EXPECT_EQ(list.GetSelItems(), (std::vector<int>{1, 2}));

    list.SetSel(1, false);
    list.SetSel(3);
    // There is no row 9, so this must change nothing.
    list.SetSel(9);
    EXPECT_EQ(list.GetSelItems(), (std::vector<int>{2, 3}));
}

} // namespace
