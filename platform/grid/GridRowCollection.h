#pragma once

#include "platform/grid/GridRow.h"

#include <memory>
#include <vector>

class GridModel;

/// The rows of one band under one parent row, or the root rows. The host sets how many there are; a row is
/// nothing but its position until something is kept with it (child rows or a tag), so a collection of ten
/// thousand rows costs a few bytes.
class GridRowCollection {
public:
    ~GridRowCollection();
    GridRowCollection(const GridRowCollection&) = delete;
    GridRowCollection& operator=(const GridRowCollection&) = delete;

    GridModel& Model() const { return model_; }
    const GridBand& Band() const { return band_; }
    bool IsRoot() const { return !parent_; }
    /// Invalid for the root rows.
    GridRow ParentRow() const { return parent_ ? GridRow(parent_, parentRow_) : GridRow(); }

    int Count() const { return count_; }
    /// A handle even for a position outside the collection; check IsValid().
    GridRow Row(int index) { return GridRow(this, index); }

    /// Adds or removes rows at the end.
    void SetCount(int count);
    /// Adds rows before position `at` (at most Count()).
    void Insert(int at, int count = 1);
    /// Removes rows from position `at` on, with everything under them.
    void Remove(int at, int count = 1);
    /// Removes the rows at these positions, with everything under them, in one change of the model however
    /// scattered they are. Positions may come in any order; repeated ones and those outside are ignored.
    void RemoveAt(std::vector<int> indexes);

    /// The rows of child band `childBand` under row `row`, created empty on the first call.
    GridRowCollection& ChildRows(int row, int childBand);
    /// The same, or null when they were never created.
    GridRowCollection* FindChildRows(int row, int childBand) const;

    GridRowTag* Tag(int row) const;
    void SetTag(int row, std::unique_ptr<GridRowTag> tag);

private:
    friend class GridModel;

    struct RowData {
        std::vector<std::unique_ptr<GridRowCollection>> children; ///< by child band; null until asked for
        std::unique_ptr<GridRowTag> tag;
    };

    GridRowCollection(GridModel& model, const GridBand& band, GridRowCollection* parent, int parentRow);

    RowData* data(int row) const;
    RowData& ensureData(int row);
    /// Tells the child collections of the rows from `from` on where their parent row now stands.
    void renumberFrom(int from);

    GridModel& model_;
    const GridBand& band_;
    GridRowCollection* parent_;
    int parentRow_;
    int count_ = 0;
    std::vector<std::unique_ptr<RowData>> rows_; ///< never longer than count_; grows when needed
};
