/*
 * Turns the grid's walk over its rows into header and row writes of a derived exporter. Header()
 * only notes the collection, and Row() asks the filter before anything is written. The grid and
 * the filter are held by reference and must outlive the walker.
 */
#include "platform/grid/GridExportWalker.h"

#include "platform/grid/GridView.h"

GridExportWalker::GridExportWalker(const GridView& grid, const GridExportFilter& filter)
    : grid_(grid), model_(*grid.Model()), filter_(filter)
{
}

void GridExportWalker::Walk()
{
    // Only the waiting header is reset: after stop(), a further walk writes nothing.
    pendingHeader_ = nullptr;
    grid_.WalkRows(*this);
}

const std::vector<int>& GridExportWalker::columnsOf(const GridBand& band)
{
    // References into an unordered_map survive later insertions, so Row() can hold one list while
    // writeHeader() asks for another band's.
    const auto [found, added] = columns_.try_emplace(&band);
    if (added)
        found->second = grid_.DisplayColumns(band);
    return found->second;
}

void GridExportWalker::Header(GridRowCollection& rows, int /*depth*/)
{
    pendingHeader_ = &rows;
}

bool GridExportWalker::Row(const GridRow& row, int depth)
{
    if (stopped_)
        return false;
    // Headers wait for a kept row of their own collection; once another collection's row comes, the rows
    // of theirs have all been seen.
    const bool headed = pendingHeader_ == row.Collection();
    if (!headed)
        pendingHeader_ = nullptr;
    if (filter_.InitializeRow && filter_.InitializeRow(row))
        return false;
    if (filter_.RowExporting && filter_.RowExporting(row))
        return false;
    if (headed) {
        pendingHeader_ = nullptr;
        const std::vector<int>& columns = columnsOf(row.Band());
        kept_.assign(columns.size(), true);
        if (filter_.HeaderCellExporting) {
            for (std::size_t at = 0; at < columns.size(); ++at)
                kept_[at] = !filter_.HeaderCellExporting(row, columns[at]);
        }
        writeHeader(row, depth, kept_);
    }
    writeRow(row, depth);
    return !stopped_;
}
