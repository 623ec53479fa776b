#pragma once

#include "platform/grid/GridExportFilter.h"

#include <QString>

class GridView;

enum class GridDocumentFormat { Pdf, Xps };

/// Writes what a grid shows as a document of A4 pages, PDF or XPS, for reading and printing: each collection
/// of rows under its band's column headers, each level of bands further in, in the grid's colours and the
/// grid's texts, which stay texts in the file. Pages are laid out as GridDocumentLayout.h tells. Pictures are
/// left out.
class GridDocumentExporter {
public:
    GridExportFilter Filter;

    /// False when the file could not be written; a file that was at `path` is then left as it was.
    bool Export(const GridView& grid, const QString& path, GridDocumentFormat format);
};
