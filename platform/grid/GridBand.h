#pragma once

#include "platform/grid/GridColumn.h"
#include "platform/grid/GridFilter.h"

#include <QtGlobal>

#include <memory>
#include <vector>

struct GridSortedColumn {
    int Column;
    bool Descending = false;
};

/// A level of a hierarchical grid: its columns, the bands whose rows open under each of its rows, and how its
/// rows and headers look. Build the bands before the model has rows.
class GridBand {
public:
    explicit GridBand(QString key, GridBand* parent = nullptr);
    Q_DISABLE_COPY_MOVE(GridBand)

    const QString& Key() const { return key_; }
    GridBand* ParentBand() const { return parent_; }
    /// 0 for the root band.
    int Depth() const;
    /// The position among the parent's child bands; 0 for the root band.
    int IndexInParent() const { return indexInParent_; }

    GridColumn& AddColumn(const QString& key, GridValueType type = GridValueType::Text);
    int ColumnCount() const { return int(columns_.size()); }
    GridColumn& Column(int index) { return columns_.at(index); }
    const GridColumn& Column(int index) const { return columns_.at(index); }
    /// -1 for a key that the band does not have.
    int ColumnIndex(const QString& key) const;

    /// Every column's index, in the order the columns are shown.
    const std::vector<int>& ColumnOrder() const { return order_; }
    /// Shows column `column` at display position `position`, moving those in between.
    void MoveColumn(int column, int position);
    /// A permutation of every column index; false, with nothing changed, for anything else.
    bool SetColumnOrder(const std::vector<int>& order);

    GridBand& AddChildBand(const QString& key);
    int ChildBandCount() const { return int(children_.size()); }
    GridBand& ChildBand(int index) const { return *children_.at(index); }
    /// The band with this key here or below; null when there is none.
    GridBand* FindBand(const QString& key);
    const GridBand* FindBand(const QString& key) const;

    /// No cell of the band can be edited.
    bool ReadOnly = false;
    int DefaultRowHeight = 20;
    bool ShowColumnHeaders = true;
    bool ShowRowSelectors = true;
    int RowSelectorWidth = 16;
    GridLook HeaderLook;
    GridLook RowSelectorLook;
    GridLook RowLook;
    /// The line that shows where a dragged column header will go.
    QColor DragIndicatorColor = Qt::blue;

    // Sorting and filtering, which the grid applies to the root band only.
    std::vector<GridSortedColumn> SortedColumns;
    std::vector<GridColumnFilter> ColumnFilters;

private:
    QString key_;
    GridBand* parent_;
    int indexInParent_ = 0;
    std::vector<GridColumn> columns_;
    std::vector<int> order_;
    std::vector<std::unique_ptr<GridBand>> children_;
};
