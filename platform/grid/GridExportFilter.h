#pragma once

#include "platform/grid/GridRow.h"

#include <functional>

/// What the owner of a grid says about each part of it that a table exporter is about to write. A hook left
/// empty keeps everything.
///
/// For each row, in the order the grid shows the rows: InitializeRow, then, for a row it did not hide,
/// RowExporting. A row hidden or cancelled is left out with every row under it. The column headers of a
/// collection of rows are written just before the first of its rows that is kept, and not at all when none
/// is; HeaderCellExporting is asked about each of their cells then.
struct GridExportFilter {
    /// A row is first met: true hides it.
    std::function<bool(const GridRow& row)> InitializeRow;
    /// A row that is not hidden is about to be written: true cancels it.
    std::function<bool(const GridRow& row)> RowExporting;
    /// The header cell of `column` (an index among the columns of the row's band) is about to be written
    /// above `row`, the first row kept under that header: true leaves the cell empty.
    std::function<bool(const GridRow& row, int column)> HeaderCellExporting;
};
