#pragma once

#include <memory>

class GridBand;
class GridRowCollection;

/// What a data provider keeps with one row; the model drops it with the row.
class GridRowTag {
public:
    virtual ~GridRowTag() = default;
};

/// One row: a position in a collection of rows. Like a QModelIndex it stays good only until rows are
/// added or removed above it; GridModel::IndexOf() gives a persistent reference.
class GridRow {
public:
    GridRow() = default;
    GridRow(GridRowCollection* rows, int index) : rows_(rows), index_(index) {}

    /// Whether the position is inside its collection.
    bool IsValid() const;
    explicit operator bool() const { return IsValid(); }

    GridRowCollection* Collection() const { return rows_; }
    /// The position in the collection: the index the data provider knows the row by.
    int Index() const { return index_; }
    const GridBand& Band() const;
    /// Invalid for a row of the root band.
    GridRow ParentRow() const;
    /// The row of the root band that holds this one; itself for a root row.
    GridRow RootRow() const;
    /// The rows of one child band under this row; created, empty, when they are first asked for.
    GridRowCollection& ChildRows(int childBand) const;
    /// Whether any child collection of the row holds rows.
    bool HasChildRows() const;

    GridRowTag* Tag() const;
    void SetTag(std::unique_ptr<GridRowTag> tag) const;

    bool operator==(const GridRow&) const = default;

private:
    GridRowCollection* rows_ = nullptr;
    int index_ = -1;
};

/// A row and one of its band's columns.
struct GridCell {
    GridRow Row;
    int Column = -1;

    bool operator==(const GridCell&) const = default;
};
