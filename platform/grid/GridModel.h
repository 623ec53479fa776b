#pragma once

#include "platform/grid/GridBand.h"
#include "platform/grid/GridDataProvider.h"
#include "platform/grid/GridRowCollection.h"
#include "platform/grid/GridValueList.h"

#include <QAbstractItemModel>

#include <memory>
#include <vector>

/// The data source of a hierarchical grid in virtual mode: bands of columns, collections of rows whose sizes
/// the host sets, and a data provider that gives each cell when it is asked for and takes each edit.
///
/// As a Qt model, a row's children are the rows of its first child band followed by those of the next, and
/// a child has as many columns as the widest child band of its parent; cells beyond its own band's columns
/// are empty. Only column 0 has children.
class GridModel : public QAbstractItemModel {
public:
    explicit GridModel(const QString& rootBandKey, QObject* parent = nullptr);
    ~GridModel() override;

    GridBand& RootBand() { return root_; }
    const GridBand& RootBand() const { return root_; }
    /// Null for a key that no band has.
    GridBand* FindBand(const QString& key) { return root_.FindBand(key); }
    /// The rows of the root band.
    GridRowCollection& Rows() { return *rows_; }

    /// Not owned; null gives empty cells and refuses edits.
    void SetProvider(GridDataProvider* provider) { provider_ = provider; }
    GridDataProvider* Provider() const { return provider_; }

    /// An empty list under this key, replacing one that had it.
    GridValueList& AddValueList(const QString& key);
    const GridValueList* FindValueList(const QString& key) const;

    /// What the provider gives for a cell; nothing outside the row's columns.
    QVariant CellValue(const GridRow& row, int column) const;
    /// The cell as the grid shows it.
    QString CellText(const GridRow& row, int column) const;
    bool IsCellEditable(const GridRow& row, int column) const;
    /// Hands a value, turned into the column's type, to the provider, and shows the cell again. False when
    /// the value does not fit the column or the provider did not take it. Editability is not checked here.
    bool SetCellValue(const GridRow& row, int column, const QVariant& value);

    /// The cell, or the row, is shown again from what the provider now gives.
    void RefreshCell(const GridRow& row, int column);
    void RefreshRow(const GridRow& row);

    QModelIndex IndexOf(const GridRow& row, int column = 0) const;
    GridRow RowOf(const QModelIndex& index) const;

    /// Whoever keeps rows by position: told of rows added, and of rows about to go while they and
    /// everything under them are still there. Positions are ascending.
    class RowWatcher {
    public:
        virtual void RowsInserted(GridRowCollection& rows, int at, int count) = 0;
        virtual void RowsRemoving(GridRowCollection& rows, int at, int count) = 0;
        virtual void RowsRemoving(GridRowCollection& rows, const std::vector<int>& positions) = 0;

    protected:
        ~RowWatcher() = default;
    };
    /// Not owned; a watcher is removed before it goes.
    void AddRowWatcher(RowWatcher* watcher) { watchers_.push_back(watcher); }
    void RemoveRowWatcher(RowWatcher* watcher) { std::erase(watchers_, watcher); }

    // QAbstractItemModel
    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    bool hasChildren(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    friend class GridRowCollection;

    void insertRows(GridRowCollection& rows, int at, int count);
    void removeRows(GridRowCollection& rows, int at, int count);
    /// The removal without the provider's notice; false when nothing was removed.
    bool removeRange(GridRowCollection& rows, int at, int count);
    void removeRowSet(GridRowCollection& rows, std::vector<int> indexes);
    /// Where a collection's first row stands among its parent's children.
    static int offsetOf(const GridRowCollection& rows);
    QModelIndex parentIndexOf(const GridRowCollection& rows) const;
    static GridRowCollection* collectionOf(const QModelIndex& index);
    /// The column count of the rows under a row of this band.
    static int childColumnCount(const GridBand& band);

    GridBand root_;
    std::unique_ptr<GridRowCollection> rows_;
    GridDataProvider* provider_ = nullptr;
    std::vector<std::unique_ptr<GridValueList>> valueLists_;
    std::vector<RowWatcher*> watchers_;
};
