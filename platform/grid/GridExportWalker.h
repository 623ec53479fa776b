#pragma once

#include "platform/grid/GridExportFilter.h"
#include "platform/grid/GridRowVisitor.h"

#include <unordered_map>
#include <vector>

class GridBand;
class GridModel;
class GridView;

/// Walks a grid for a table exporter: every row that the filter keeps, in the order the grid shows them, each
/// collection's column headers just before the first of its rows that is kept.
class GridExportWalker : private GridRowVisitor {
public:
    GridExportWalker(const GridView& grid, const GridExportFilter& filter);

    /// Calls writeHeader() and writeRow() for the whole grid, until stop().
    void Walk();
    /// Whether the export failed.
    bool stopped() const { return stopped_; }

protected:
    ~GridExportWalker() = default;

    const GridView& grid() const { return grid_; }
    GridModel& model() const { return model_; }

    /// The columns of a band that an export shows: the grid's visible columns, in its order.
    const std::vector<int>& columnsOf(const GridBand& band);

    /// The headers of the columns of `row`'s band, above `row`. `kept` tells, for each of columnsOf(),
    /// whether its cell is to be written.
    virtual void writeHeader(const GridRow& row, int depth, const std::vector<bool>& kept) = 0;
    virtual void writeRow(const GridRow& row, int depth) = 0;

    /// Nothing more is written: the export has failed.
    void stop() { stopped_ = true; }

private:
    void Header(GridRowCollection& rows, int depth) override;
    bool Row(const GridRow& row, int depth) override;

    const GridView& grid_;
    GridModel& model_;
    const GridExportFilter& filter_;
    std::unordered_map<const GridBand*, std::vector<int>> columns_;
    /// The collection whose headers are waiting for its first kept row.
    const GridRowCollection* pendingHeader_ = nullptr;
    std::vector<bool> kept_;
    bool stopped_ = false;
};
