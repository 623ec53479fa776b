#pragma once

#include "platform/grid/GridExportFilter.h"

#include <QString>

class GridView;

/// Writes what a grid shows as a workbook of one sheet (Office Open XML, ".xlsx"): each collection of rows
/// under its band's column headers, each level of bands one column further to the right, in the grid's
/// colours. Cells keep their kind (number, date, yes or no, text) and their column's format; a text is
/// always a text, never a formula. Pictures are left out.
class GridSpreadsheetExporter {
public:
    GridExportFilter Filter;

    /// False when the file could not be written; a file that was at `path` is then left as it was.
    bool Export(const GridView& grid, const QString& path);
};
