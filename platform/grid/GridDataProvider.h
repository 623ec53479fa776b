#pragma once

#include "platform/grid/GridRow.h"

#include <QVariant>

#include <vector>

class GridRowCollection;

/// Where a grid's cells come from. The model keeps no cell: it asks each time it needs one.
class GridDataProvider {
public:
    /// The value of a cell, of the type its column holds; an invalid QVariant for an empty cell.
    virtual QVariant CellDataRequested(const GridRow& row, int column) = 0;

    /// An edit of a cell, already in the column's type (a text cut to its maximum length). True when the
    /// value was stored.
    virtual bool CellDataUpdated(const GridRow& row, int column, const QVariant& value) = 0;

    /// Rows were added to or removed from a collection.
    virtual void RowCountChanged(GridRowCollection& /*rows*/) {}

    /// The rows that stood at these positions, ascending, were removed from a collection in one change: a
    /// provider that keeps something by position may drop just those entries. Otherwise a change of count.
    virtual void RowsRemoved(GridRowCollection& rows, const std::vector<int>& /*positions*/)
    {
        RowCountChanged(rows);
    }

    /// Cells of the row are about to be asked for again: what the provider keeps of it may be stale.
    virtual void RowRefreshed(const GridRow& /*row*/) {}

protected:
    ~GridDataProvider() = default;
};
