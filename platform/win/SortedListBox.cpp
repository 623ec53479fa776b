/*
 * Keeps a QListWidget in order by working out the row of each new text itself, with Qt's sorting
 * left off. The search relies on the rows being sorted already, so texts should enter only through
 * AddString(). A row number holds only until another text is inserted above it.
 */
#include "platform/win/SortedListBox.h"

namespace {

bool comesBefore(const QString& left, const QString& right)
{
    return QString::compare(left, right, Qt::CaseInsensitive) < 0;
}

} // namespace

SortedListBox::SortedListBox(QWidget* parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

int SortedListBox::AddString(const QString& text)
{
    // The rows are sorted, so the first one that goes after the text is found by halving.
    int low = 0;
    int high = count();
    // Rows before `low` do not go after the text; rows from `high` on do. Adding "b" to "A", "B",
    // "C" looks at row 1, equal, so `low` is 2, then at row 2, so `high` is 2, the new row.
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (comesBefore(text, item(middle)->text()))
            high = middle;
        else
            low = middle + 1;
    }
    insertItem(low, text);
    return low;
}

int SortedListBox::FindStringExact(const QString& text) const
{
    for (int row = 0; row < count(); ++row) {
        if (QString::compare(item(row)->text(), text, Qt::CaseInsensitive) == 0)
            return row;
    }
    return -1;
}

void SortedListBox::SetSel(int row, bool selected)
{
    // item() gives null for a row outside the list, which makes the call do nothing.
    if (QListWidgetItem* found = item(row))
        found->setSelected(selected);
}

std::vector<int> SortedListBox::GetSelItems() const
{
    std::vector<int> rows;
    for (int row = 0; row < count(); ++row) {
        if (item(row)->isSelected())
            rows.push_back(row);
    }
    return rows;
}

QString SortedListBox::GetText(int row) const
{
    const QListWidgetItem* found = item(row);
    return found ? found->text() : QString();
}
