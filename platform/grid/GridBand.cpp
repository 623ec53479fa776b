/*
 * Builds the tree of bands and keeps the display order of each band's columns apart from their
 * storage. A column's index never changes; moving columns only rearranges order_, which stays a
 * permutation of all indices. Bands own their children and point back to their parent.
 */
#include "platform/grid/GridBand.h"

#include <algorithm>

GridBand::GridBand(QString key, GridBand* parent) : key_(std::move(key)), parent_(parent) {}

int GridBand::Depth() const
{
    return parent_ ? parent_->Depth() + 1 : 0;
}

GridColumn& GridBand::AddColumn(const QString& key, GridValueType type)
{
    // Taken before the column is added, so the count is the new column's index.
    order_.push_back(ColumnCount());
    GridColumn& column = columns_.emplace_back();
    column.Key = key;
    column.DataType = type;
    // The reference holds only until the next AddColumn, which may reallocate the vector.
    return column;
}

int GridBand::ColumnIndex(const QString& key) const
{
    const auto found = std::ranges::find(columns_, key, &GridColumn::Key);
    return found == columns_.end() ? -1 : int(found - columns_.begin());
}

void GridBand::MoveColumn(int column, int position)
{
    const auto from = std::ranges::find(order_, column);
    if (from == order_.end())
        return;
    // A column was found, so the clamp's range is not empty. Moving column 0 to position 2 turns 0
    // 1 2 3 into 1 2 0 3.
    const auto to = order_.begin() + std::clamp(position, 0, ColumnCount() - 1);
    if (from < to)
        std::rotate(from, from + 1, to + 1);
    else
        std::rotate(to, from, from + 1);
}

bool GridBand::SetColumnOrder(const std::vector<int>& order)
{
    std::vector<int> sorted = order;
    std::ranges::sort(sorted);
    for (int i = 0; i < int(sorted.size()); ++i) {
        if (sorted[i] != i)
            return false;
    }
    // The loop alone accepts 0 1 for a band of three columns.
    if (int(sorted.size()) != ColumnCount())
        return false;
    order_ = order;
    return true;
}

GridBand& GridBand::AddChildBand(const QString& key)
{
    auto& band = children_.emplace_back(std::make_unique<GridBand>(key, this));
    band->indexInParent_ = ChildBandCount() - 1;
    return *band;
}

GridBand* GridBand::FindBand(const QString& key)
{
    return const_cast<GridBand*>(std::as_const(*this).FindBand(key));
}

const GridBand* GridBand::FindBand(const QString& key) const
{
    if (key_ == key)
        return this;
    for (const auto& child : children_) {
        if (const GridBand* found = child->FindBand(key))
            return found;
    }
    return nullptr;
}
