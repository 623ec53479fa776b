#pragma once

#include "platform/grid/GridRow.h"

/// What a table exporter is shown of a grid by GridView::WalkRows(), in the order the grid shows it: the root
/// rows as sorted and filtered, each followed by the rows of its child bands, open or not. Each collection
/// of rows is headed by its band's column headers where that band shows them.
class GridRowVisitor {
public:
    /// The column headers of the band of `rows`, before its first row; `depth` is the band's level.
    virtual void Header(GridRowCollection& rows, int depth) = 0;
    /// False leaves the row out, with everything under it.
    virtual bool Row(const GridRow& row, int depth) = 0;

protected:
    ~GridRowVisitor() = default;
};
