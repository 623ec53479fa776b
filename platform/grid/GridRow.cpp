/*
 * Answers questions about a row by passing its position on to the collection that holds it.
 */
#include "platform/grid/GridRow.h"

#include "platform/grid/GridBand.h"
#include "platform/grid/GridRowCollection.h"

bool GridRow::IsValid() const
{
    return rows_ && index_ >= 0 && index_ < rows_->Count();
}

const GridBand& GridRow::Band() const
{
    return rows_->Band();
}

GridRow GridRow::ParentRow() const
{
    return rows_ ? rows_->ParentRow() : GridRow();
}

GridRow GridRow::RootRow() const
{
    GridRow row = *this;
    // Ends at the root band, where ParentRow() gives a row without a collection; a root row never
    // enters the loop.
    for (GridRow parent = ParentRow(); parent.rows_; parent = parent.ParentRow())
        row = parent;
    return row;
}

GridRowCollection& GridRow::ChildRows(int childBand) const
{
    return rows_->ChildRows(index_, childBand);
}

bool GridRow::HasChildRows() const
{
    for (int band = 0; band < Band().ChildBandCount(); ++band) {
        // FindChildRows() is used because ChildRows() would create the collections it is asked
        // for.
        if (const GridRowCollection* children = rows_->FindChildRows(index_, band);
            children && children->Count())
            return true;
    }
    return false;
}

GridRowTag* GridRow::Tag() const
{
    return rows_ ? rows_->Tag(index_) : nullptr;
}

void GridRow::SetTag(std::unique_ptr<GridRowTag> tag) const
{
    rows_->SetTag(index_, std::move(tag));
}
