/*
 * Presents the tree of row collections to Qt as one item model and carries cell reads and edits
 * between views and data provider. An index holds its row's collection as internal pointer, while
 * its row number counts through all children of the parent row; offsetOf() converts between that
 * number and the position in the collection. Edits pass from setData() through the type conversion
 * to the provider. Changes of rows come in from the collections, and the Qt notice, the watchers,
 * the stored row data and the provider are served in that order.
 */
#include "platform/grid/GridModel.h"

#include "platform/grid/GridFormat.h"

#include <QImage>

#include <algorithm>

// The root collection keeps a reference to root_, so root_ is declared before rows_: it is built
// first and destroyed after it. The null parent marks the root.
GridModel::GridModel(const QString& rootBandKey, QObject* parent)
    : QAbstractItemModel(parent), root_(rootBandKey), rows_(new GridRowCollection(*this, root_, nullptr, -1))
{
}

GridModel::~GridModel() = default;

GridValueList& GridModel::AddValueList(const QString& key)
{
    // A list already under the key is destroyed here, and pointers to it taken earlier end with
    // it. Lists under other keys stay where they are, since the vector holds them by pointer.
    std::erase_if(valueLists_, [&](const auto& list) { return list->Key == key; });
    auto& list = valueLists_.emplace_back(std::make_unique<GridValueList>());
    list->Key = key;
    return *list;
}

const GridValueList* GridModel::FindValueList(const QString& key) const
{
    if (key.isEmpty())
        return nullptr;
    const auto found = std::ranges::find(valueLists_, key, [](const auto& list) { return list->Key; });
    return found == valueLists_.end() ? nullptr : found->get();
}

QVariant GridModel::CellValue(const GridRow& row, int column) const
{
    if (!provider_ || !row.IsValid() || column < 0 || column >= row.Band().ColumnCount())
        return {};
    return provider_->CellDataRequested(row, column);
}

QString GridModel::CellText(const GridRow& row, int column) const
{
    if (!row.IsValid() || column < 0 || column >= row.Band().ColumnCount())
        return {};
    const GridColumn& shown = row.Band().Column(column);
    return formatGridValue(CellValue(row, column), shown, FindValueList(shown.ValueList));
}

bool GridModel::IsCellEditable(const GridRow& row, int column) const
{
    if (!row.IsValid() || column < 0 || column >= row.Band().ColumnCount())
        return false;
    const GridColumn& cell = row.Band().Column(column);
    return !row.Band().ReadOnly && cell.AllowEdit && cell.DataType != GridValueType::Picture;
}

bool GridModel::SetCellValue(const GridRow& row, int column, const QVariant& value)
{
    if (!provider_ || !row.IsValid() || column < 0 || column >= row.Band().ColumnCount())
        return false;
    const GridColumn& cell = row.Band().Column(column);
    const auto typed = toGridValue(value, cell, FindValueList(cell.ValueList));
    const bool stored = typed && provider_->CellDataUpdated(row, column, *typed);
    // Runs after a refusal too, so that views read the provider's value again in place of what was
    // typed.
    RefreshCell(row, column);
    return stored;
}

void GridModel::RefreshCell(const GridRow& row, int column)
{
    if (!row.IsValid())
        return;
    // The provider hears of the refresh before the signal, because views may ask for the cell as
    // soon as dataChanged reaches them.
    if (provider_)
        provider_->RowRefreshed(row);
    const QModelIndex index = IndexOf(row, column);
    emit dataChanged(index, index);
}

void GridModel::RefreshRow(const GridRow& row)
{
    if (!row.IsValid())
        return;
    if (provider_)
        provider_->RowRefreshed(row);
    emit dataChanged(IndexOf(row, 0), IndexOf(row, std::max(row.Band().ColumnCount() - 1, 0)));
}

QModelIndex GridModel::IndexOf(const GridRow& row, int column) const
{
    if (!row.IsValid() || &row.Collection()->Model() != this || column < 0)
        return {};
    const GridRowCollection& rows = *row.Collection();
    // The bound is the column count Qt sees at this level, not that of the row's own band: beside
    // a band of 5 columns, a row of a 3-column band still has an index for column 4, which data()
    // leaves empty.
    const int columns = rows.IsRoot() ? root_.ColumnCount() : childColumnCount(*rows.Band().ParentBand());
    if (column >= columns)
        return {};
    return createIndex(offsetOf(rows) + row.Index(), column, &rows);
}

GridRow GridModel::RowOf(const QModelIndex& index) const
{
    if (!index.isValid() || index.model() != this)
        return {};
    GridRowCollection* rows = collectionOf(index);
    return GridRow(rows, index.row() - offsetOf(*rows));
}

QModelIndex GridModel::index(int row, int column, const QModelIndex& parent) const
{
    if (row < 0 || column < 0)
        return {};
    if (!parent.isValid()) {
        return row < rows_->Count() && column < root_.ColumnCount() ? createIndex(row, column, rows_.get())
                                                                    : QModelIndex();
    }
    if (parent.model() != this || parent.column() != 0)
        return {};
    const GridRow parentRow = RowOf(parent);
    if (column >= childColumnCount(parentRow.Band()))
        return {};
    // Walks the child bands to the collection that covers the row: with 4 and 3 rows, row 5 is
    // past the first (first becomes 4) and falls in the second, as 5 < 7. A collection not yet
    // created counts as empty, and FindChildRows() keeps the search from creating it.
    int first = 0;
    for (int band = 0; band < parentRow.Band().ChildBandCount(); ++band) {
        const GridRowCollection* children = parentRow.Collection()->FindChildRows(parentRow.Index(), band);
        const int count = children ? children->Count() : 0;
        if (row < first + count)
            return createIndex(row, column, children);
        first += count;
    }
    return {};
}

QModelIndex GridModel::parent(const QModelIndex& child) const
{
    if (!child.isValid())
        return {};
    const GridRowCollection* rows = collectionOf(child);
    if (rows->IsRoot())
        return {};
    const GridRowCollection* parentRows = rows->parent_;
    // The row number is counted among the parent's own siblings, as index() counts it. This needs
    // parentRow_ to be current, which renumberFrom() sees to after rows move.
    return createIndex(offsetOf(*parentRows) + rows->parentRow_, 0, parentRows);
}

int GridModel::rowCount(const QModelIndex& parent) const
{
    if (!parent.isValid())
        return rows_->Count();
    if (parent.column() != 0)
        return 0;
    const GridRow parentRow = RowOf(parent);
    int count = 0;
    for (int band = 0; band < parentRow.Band().ChildBandCount(); ++band) {
        if (const GridRowCollection* children =
                parentRow.Collection()->FindChildRows(parentRow.Index(), band))
            count += children->Count();
    }
    return count;
}

int GridModel::columnCount(const QModelIndex& parent) const
{
    if (!parent.isValid())
        return root_.ColumnCount();
    return parent.column() == 0 ? childColumnCount(RowOf(parent).Band()) : 0;
}

bool GridModel::hasChildren(const QModelIndex& parent) const
{
    return rowCount(parent) > 0 && columnCount(parent) > 0;
}

QVariant GridModel::data(const QModelIndex& index, int role) const
{
    const GridRow row = RowOf(index);
    if (!row.IsValid() || index.column() >= row.Band().ColumnCount())
        return {};
    const GridColumn& column = row.Band().Column(index.column());
    switch (role) {
    case Qt::DisplayRole:
        return CellText(row, index.column());
    case Qt::EditRole:
        return CellValue(row, index.column());
    case Qt::DecorationRole:
        if (column.DataType == GridValueType::Picture) {
            const QVariant picture = CellValue(row, index.column());
            if (picture.typeId() == QMetaType::QImage)
                return picture;
        }
        return {};
    case Qt::CheckStateRole:
        if (column.DataType == GridValueType::Boolean) {
            // Without a value there is no check box at all, so an absent answer differs from an
            // unticked one.
            const QVariant ticked = CellValue(row, index.column());
            if (ticked.isValid())
                return int(ticked.toBool() ? Qt::Checked : Qt::Unchecked);
        }
        return {};
    case Qt::ToolTipRole:
        return column.ToolTip.isEmpty() ? QVariant() : QVariant(column.ToolTip);
    default:
        return {};
    }
}

bool GridModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    const GridRow row = RowOf(index);
    if (role != Qt::EditRole || !IsCellEditable(row, index.column()))
        return false;
    return SetCellValue(row, index.column(), value);
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const
{
    const GridRow row = RowOf(index);
    if (!row.IsValid() || index.column() >= row.Band().ColumnCount())
        return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (IsCellEditable(row, index.column()))
        flags |= Qt::ItemIsEditable;
    if (row.Band().ChildBandCount() == 0)
        flags |= Qt::ItemNeverHasChildren;
    return flags;
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Qt has one horizontal header for the whole model, and it carries the root band's columns;
    // those of child bands are not reported here.
    if (orientation != Qt::Horizontal || section < 0 || section >= root_.ColumnCount())
        return {};
    const GridColumn& column = root_.Column(section);
    if (role == Qt::DisplayRole)
        return column.shownCaption();
    if (role == Qt::ToolTipRole && !column.ToolTip.isEmpty())
        return column.ToolTip;
    return {};
}

void GridModel::insertRows(GridRowCollection& rows, int at, int count)
{
    at = std::clamp(at, 0, rows.count_);
    if (count <= 0)
        return;
    const int first = offsetOf(rows) + at;
    beginInsertRows(parentIndexOf(rows), first, first + count - 1);
    rows.count_ += count;
    for (RowWatcher* watcher : watchers_)
        watcher->RowsInserted(rows, at, count);
    // rows_ may be shorter than count_, and new rows past its end need no entry. Before its end,
    // empty entries push the kept data along: with entries for rows 0 to 3, inserting 2 at 1 moves
    // entries 1 to 3 to places 3 to 5, and their children are renumbered from 3.
    if (at < int(rows.rows_.size())) {
        std::vector<std::unique_ptr<GridRowCollection::RowData>> added(count);
        rows.rows_.insert(rows.rows_.begin() + at, std::make_move_iterator(added.begin()),
                          std::make_move_iterator(added.end()));
        rows.renumberFrom(at + count);
    }
    endInsertRows();
    // Told after endInsertRows(), when Qt's notice is closed and the provider may start another
    // change of the model.
    if (provider_)
        provider_->RowCountChanged(rows);
}

void GridModel::removeRows(GridRowCollection& rows, int at, int count)
{
    if (removeRange(rows, at, count) && provider_)
        provider_->RowCountChanged(rows);
}

bool GridModel::removeRange(GridRowCollection& rows, int at, int count)
{
    at = std::max(at, 0);
    count = std::min(count, rows.count_ - at);
    if (count <= 0)
        return false;
    const int first = offsetOf(rows) + at;
    beginRemoveRows(parentIndexOf(rows), first, first + count - 1);
    for (RowWatcher* watcher : watchers_)
        watcher->RowsRemoving(rows, at, count);
    if (at < int(rows.rows_.size())) {
        // Erasing an entry destroys the row's tag and everything kept beneath it. The end is
        // capped because rows_ may stop short of the range. This comes before count_ falls, so
        // that rows_ is at no point longer than it.
        rows.rows_.erase(rows.rows_.begin() + at,
                         rows.rows_.begin() + std::min(at + count, int(rows.rows_.size())));
        rows.renumberFrom(at);
    }
    rows.count_ -= count;
    endRemoveRows();
    return true;
}

void GridModel::removeRowSet(GridRowCollection& rows, std::vector<int> indexes)
{
    // The list becomes ascending, unique and in range, which the run test and the binary searches
    // rely on: {4, 1, 4, 99} of 10 rows becomes {1, 4}.
    std::erase_if(indexes, [&](int index) { return index < 0 || index >= rows.count_; });
    std::ranges::sort(indexes);
    indexes.erase(std::ranges::unique(indexes).begin(), indexes.end());
    if (indexes.empty())
        return;
    const int removed = int(indexes.size());
    // Without repeats, last minus first plus one equals the size only for an unbroken run: {3, 4,
    // 5} gives 3 and takes the plain removal, {1, 4} gives 4 against a size of 2. removeRange()
    // does not tell the provider, so it hears once, through RowsRemoved().
    if (indexes.back() - indexes.front() + 1 == removed) {
        removeRange(rows, indexes.front(), removed);
        if (provider_)
            provider_->RowsRemoved(rows, indexes);
        return;
    }

    // Each removal of a run would make Qt walk every persistent index once, a quadratic cost for rows spread
    // over a long collection. One change of the layout walks them once: those under a removed row lose their
    // place, those of the collection after a removed row move up, and the others keep their index.
    const QModelIndex parentIndex = parentIndexOf(rows);
    QList<QPersistentModelIndex> parents;
    if (parentIndex.isValid())
        parents.append(QPersistentModelIndex(parentIndex));
    emit layoutAboutToBeChanged(parents);
    for (RowWatcher* watcher : watchers_)
        watcher->RowsRemoving(rows, indexes);
    const auto isRemoved = [&](int index) { return std::ranges::binary_search(indexes, index); };
    const int offset = offsetOf(rows);
    QModelIndexList from;
    QModelIndexList to;
    for (const QModelIndex& index : persistentIndexList()) {
        const GridRowCollection* own = collectionOf(index);
        const GridRowCollection* level = own;
        int row = index.row() - offsetOf(*own);
        // Climbs from the index's collection towards the root until it meets the changed
        // collection. row is then the position there of the index itself or of its ancestor; level
        // ends null when the changed collection is not on the way up.
        while (level && level != &rows) {
            row = level->parentRow_;
            level = level->parent_;
        }
        if (!level)
            continue;
        if (isRemoved(row)) {
            from.append(index);
            to.append(QModelIndex());
        } else if (own == &rows) {
            // An index moves up by the number of removed rows before it: with {1, 4} removed,
            // position 5 has 2 above it and lands on 3, position 3 has 1 and lands on 2.
            const int above = int(std::ranges::lower_bound(indexes, row) - indexes.begin());
            if (above > 0) {
                from.append(index);
                to.append(createIndex(offset + row - above, index.column(), &rows));
            }
        }
    }
    changePersistentIndexList(from, to);

    std::vector<std::unique_ptr<GridRowCollection::RowData>> kept;
    kept.reserve(rows.rows_.size());
    for (int row = 0; row < int(rows.rows_.size()); ++row) {
        if (!isRemoved(row))
            kept.push_back(std::move(rows.rows_[row]));
    }
    while (!kept.empty() && !kept.back())
        kept.pop_back();
    // What lay under the removed rows goes only now, when no index names it any more.
    std::swap(rows.rows_, kept);
    kept.clear();
    rows.renumberFrom(indexes.front());
    rows.count_ -= removed;
    emit layoutChanged(parents);
    if (provider_)
        provider_->RowsRemoved(rows, indexes);
}

int GridModel::offsetOf(const GridRowCollection& rows)
{
    if (rows.IsRoot())
        return 0;
    // Exists for each child collection, since rows itself is held in it. The offset is added up
    // anew on each call from the bands before this one, so no stored value has to follow their
    // counts.
    const GridRowCollection::RowData* siblings = rows.parent_->data(rows.parentRow_);
    int offset = 0;
    for (int band = 0; band < rows.band_.IndexInParent(); ++band) {
        if (const auto& before = siblings->children[band])
            offset += before->count_;
    }
    return offset;
}

QModelIndex GridModel::parentIndexOf(const GridRowCollection& rows) const
{
    if (rows.IsRoot())
        return {};
    return createIndex(offsetOf(*rows.parent_) + rows.parentRow_, 0, rows.parent_);
}

GridRowCollection* GridModel::collectionOf(const QModelIndex& index)
{
    // Holds only for indexes this model made, and only while their collection lives: the pointer
    // is not checked, so an index must not outlast the rows above it.
    return static_cast<GridRowCollection*>(index.internalPointer());
}

int GridModel::childColumnCount(const GridBand& band)
{
    int columns = 0;
    for (int child = 0; child < band.ChildBandCount(); ++child)
        columns = std::max(columns, band.ChildBand(child).ColumnCount());
    return columns;
}
