#include "core/ui/TraducirVentana.h"

#include "core/language/LeeString.h"
#include "platform/win/Dialog.h"

#include <QComboBox>

namespace {

struct IdRange {
    int first;
    int count;
};

void translateTexts(Dialog& dialog, IdRange ids)
{
    for (int id = ids.first; id < ids.first + ids.count; ++id) {
        if (dialog.GetDlgItem(id))
            dialog.SetDlgItemText(id, LeeString(dialog.GetDlgItemText(id)));
    }
}

/// In place: the index of an item is the value that the settings store.
void translateItems(QComboBox& list)
{
    for (int item = 0; item < list.count(); ++item)
        list.setItemText(item, LeeString(list.itemText(item)));
}

void translate(Dialog& dialog, std::initializer_list<IdRange> texts, IdRange lists)
{
    dialog.setWindowTitle(LeeString(dialog.windowTitle()));
    for (const IdRange ids : texts)
        translateTexts(dialog, ids);
    for (int id = lists.first; id < lists.first + lists.count; ++id) {
        if (auto* list = qobject_cast<QComboBox*>(dialog.GetDlgItem(id)))
            translateItems(*list);
    }
    translateTexts(dialog, {IDOK, 1});
    translateTexts(dialog, {IDCANCEL, 1});
}

} // namespace

void TraducirVentana(Dialog& dialogo)
{
    translate(dialogo, {{41306, 30}, {41201, 15}, {41180, 5}, {41150, 10}}, {41131, 11});
}

void LibTraducirVentana(Dialog& dialogo)
{
    translate(dialogo, {{51160, 30}, {51200, 10}, {51140, 10}, {51100, 10}}, {51220, 10});
}
