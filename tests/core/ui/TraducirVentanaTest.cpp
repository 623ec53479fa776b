/*
 * Checks the translation of a dialog that has already been created: its title, its labels and
 * buttons, and the items of its lists are looked up in the loaded language, while the text of an
 * edit box is left alone. The second test pins down which control ids each of the two functions
 * covers.
 */
#include "core/ui/TraducirVentana.h"

#include "platform/win/Dialog.h"
#include "tests/core/language/LoadedLanguage.h"

#include <QComboBox>

using enum ControlKind;

namespace {

// Copies the item texts in list order, so that one comparison covers the count, the order and the
// wording.
QStringList itemsOf(const QComboBox& list)
{
    QStringList items;
    for (int i = 0; i < list.count(); ++i)
        items << list.itemText(i);
    return items;
}

TEST(TraducirVentana, TranslatesTheTextsButNotTheValues)
{
    const LoadedLanguage language{{"Options", "Opciones"}, {"Name", "Título"}, {"Easy", "Sencillo"},
                                  {"Hard", "Difícil"},     {"OK", "Aceptar"},  {"Cancel", "Cancelar"}};
    // The middle item has no translation and must come through as it is. "name" among the labels
    // stays too, because the lookup is case-sensitive and only "Name" is loaded.
    const QStringList levels{"Easy", "Unknown; odd", "Hard"};
    Dialog dialog({1,
                   "Options",
                   {100, 100},
                   {{Static, 41306, {}, "Name"},
                    {GroupBox, 41307, {}, "Name"},
                    {Static, 41308, {}, "name"},
                    {CheckBox, 41201, {}, "Name"},
                    {Button, 41150, {}, "Name"},
                    {Edit, 41240, {}, "Name"},
                    {DropDownList, 41131, {}, {}, 0, levels},
                    {Button, IDOK, {}, "OK"},
                    {Button, IDCANCEL, {}, "Cancel"}}});
    dialog.Create();
    QComboBox& list = dialog.control<QComboBox>(41131);
    // The last item is selected before translating, since replacing the items could lose the
    // selection.
    list.setCurrentIndex(2);

    TraducirVentana(dialog);

    EXPECT_EQ(dialog.windowTitle(), "Opciones");
    const std::pair<int, QString> texts[] = {{41306, "Título"}, {41307, "Título"},     {41308, "name"},
                                             {41201, "Título"}, {41150, "Título"},     {41240, "Name"},
                                             {IDOK, "Aceptar"}, {IDCANCEL, "Cancelar"}};
    for (const auto& [id, text] : texts)
        EXPECT_EQ(dialog.GetDlgItemText(id), text) << id;
    EXPECT_EQ(itemsOf(list), QStringList({"Sencillo", "Unknown; odd", "Difícil"}));
    EXPECT_EQ(list.currentIndex(), 2);
}

// Tries both ends of each range and the ids just outside: for 41306 to 41335, the ids 41305 and
// 41336 must still read "Key". A range widened by one, or joined to its neighbour, fails here.
TEST(TraducirVentana, KeepsToItsIdRanges)
{
    const LoadedLanguage language{{"Key", "Clave"}};
    const struct {
        void (*translate)(Dialog&);
        ControlKind kind;
        int first;
        int last;
    } ranges[] = {
        {TraducirVentana, Static, 41306, 41335},       {TraducirVentana, Static, 41201, 41215},
        {TraducirVentana, Static, 41180, 41184},       {TraducirVentana, Static, 41150, 41159},
        {TraducirVentana, DropDownList, 41131, 41141}, {LibTraducirVentana, Static, 51160, 51189},
        {LibTraducirVentana, Static, 51200, 51209},    {LibTraducirVentana, Static, 51140, 51149},
        {LibTraducirVentana, Static, 51100, 51109},    {LibTraducirVentana, DropDownList, 51220, 51229},
    };
    for (const auto& [translate, kind, first, last] : ranges) {
        for (const int id : {first - 1, first, last, last + 1}) {
            // One template serves both kinds of control, with "Key" as its text and as its single
            // item; a list is judged by that item, the rest by their text.
            Dialog dialog({1, {}, {10, 10}, {{kind, id, {}, "Key", 0, {"Key"}}}});
            dialog.Create();
            translate(dialog);
            const QString shown =
                kind == Static ? dialog.GetDlgItemText(id) : dialog.control<QComboBox>(id).itemText(0);
            EXPECT_EQ(shown, id >= first && id <= last ? "Clave" : "Key") << id;
        }
    }
}

} // namespace
