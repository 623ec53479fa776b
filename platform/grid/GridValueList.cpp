/*
 * Looks choices up by value or by text with a scan in list order, so the first match wins.
 */
#include "platform/grid/GridValueList.h"

#include "platform/grid/GridFormat.h"

const GridValueListItem* GridValueList::find(const QVariant& value) const
{
    for (const GridValueListItem& item : Items) {
        // When only one side is a number, QVariant's own equality decides.
        if (isGridNumber(value) && isGridNumber(item.Value) ? value.toDouble() == item.Value.toDouble()
                                                            : value == item.Value)
            return &item;
    }
    return nullptr;
}

const GridValueListItem* GridValueList::findText(const QString& text) const
{
    for (const GridValueListItem& item : Items) {
        if (item.Text == text)
            return &item;
    }
    return nullptr;
}
