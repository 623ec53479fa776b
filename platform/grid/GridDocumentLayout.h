#pragma once

#include "platform/grid/GridDocumentPage.h"

#include <QRawFont>

#include <vector>

class GridBand;
class GridRowCollection;
class GridView;

// The pages of a grid's document export: A4, the text as text, every band's columns as wide as their
// texts need, a band too wide for the page wrapped onto more lines, a cell's long text onto more lines of
// its own, and a band's column headers again at the top of a page that goes on with its rows.

inline constexpr double kGridDocumentPageWidth = 595;  ///< points
inline constexpr double kGridDocumentPageHeight = 842; ///< points
inline constexpr double kGridDocumentTextSize = 7;     ///< points

/// The regular and the bold font of a document export, at its text size.
struct GridDocumentFonts {
    QRawFont regular;
    QRawFont bold;
};

/// What a document shows of one row, or of the column headers of one collection of rows: a text for each
/// of gridDocumentColumns() of the band.
struct GridDocumentEntry {
    const GridBand* band;
    const GridRowCollection* rows;
    int depth;
    bool header;
    std::vector<QString> texts;
};

/// The columns of a band that a document shows: those the grid shows, in its order, but pictures.
std::vector<int> gridDocumentColumns(const GridView& grid, const GridBand& band);

/// The entries, in order, on as many pages as they need; one empty page for none.
std::vector<GridDocumentPage> layOutGridDocument(const GridView& grid, const GridDocumentFonts& fonts,
                                                 const std::vector<GridDocumentEntry>& entries);
