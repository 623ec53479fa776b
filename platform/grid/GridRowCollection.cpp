/*
 * Keeps a collection's row count and, sparsely, what belongs to single rows. Changes of the count
 * go through the model, which has to announce them to Qt, while child rows and tags are written
 * through ensureData() and read through data().
 */
#include "platform/grid/GridRowCollection.h"

#include "platform/grid/GridBand.h"
#include "platform/grid/GridModel.h"

#include <stdexcept>

GridRowCollection::GridRowCollection(GridModel& model, const GridBand& band, GridRowCollection* parent,
                                     int parentRow)
    : model_(model), band_(band), parent_(parent), parentRow_(parentRow)
{
}

GridRowCollection::~GridRowCollection() = default;

void GridRowCollection::SetCount(int count)
{
    count = std::max(count, 0);
    if (count > count_)
        model_.insertRows(*this, count_, count - count_);
    else if (count < count_)
        model_.removeRows(*this, count, count_ - count);
}

void GridRowCollection::Insert(int at, int count)
{
    model_.insertRows(*this, at, count);
}

void GridRowCollection::Remove(int at, int count)
{
    model_.removeRows(*this, at, count);
}

void GridRowCollection::RemoveAt(std::vector<int> indexes)
{
    model_.removeRowSet(*this, std::move(indexes));
}

GridRowCollection& GridRowCollection::ChildRows(int row, int childBand)
{
    auto& child = ensureData(row).children.at(childBand);
    // make_unique could not reach the private constructor, hence new. The child keeps this
    // collection and row as its place in the tree; renumberFrom() corrects the row when rows
    // shift.
    if (!child)
        child.reset(new GridRowCollection(model_, band_.ChildBand(childBand), this, row));
    return *child;
}

GridRowCollection* GridRowCollection::FindChildRows(int row, int childBand) const
{
    const RowData* kept = data(row);
    return kept && childBand >= 0 && childBand < int(kept->children.size()) ? kept->children[childBand].get()
                                                                            : nullptr;
}

GridRowTag* GridRowCollection::Tag(int row) const
{
    const RowData* kept = data(row);
    return kept ? kept->tag.get() : nullptr;
}

void GridRowCollection::SetTag(int row, std::unique_ptr<GridRowTag> tag)
{
    if (row >= 0 && row < count_)
        ensureData(row).tag = std::move(tag);
}

GridRowCollection::RowData* GridRowCollection::data(int row) const
{
    return row >= 0 && row < int(rows_.size()) ? rows_[row].get() : nullptr;
}

GridRowCollection::RowData& GridRowCollection::ensureData(int row)
{
    if (row < 0 || row >= count_)
        throw std::out_of_range("no such grid row");
    if (row >= int(rows_.size()))
        rows_.resize(row + 1);
    // Made only for rows that keep something. The child list is sized here once, so the child
    // bands have to be in place before; at() in ChildRows() throws for a band beyond it.
    if (!rows_[row]) {
        rows_[row] = std::make_unique<RowData>();
        rows_[row]->children.resize(band_.ChildBandCount());
    }
    return *rows_[row];
}

void GridRowCollection::renumberFrom(int from)
{
    for (int row = std::max(from, 0); row < int(rows_.size()); ++row) {
        if (rows_[row]) {
            // Only direct children need this: deeper collections hold their position relative to
            // their own parent.
            for (const auto& child : rows_[row]->children) {
                if (child)
                    child->parentRow_ = row;
            }
        }
    }
}
