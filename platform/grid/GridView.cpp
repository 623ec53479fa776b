/*
 * Shows a tree of row collections by keeping its own flat list of lines instead of relying on Qt's
 * item layout. Sorting, filtering, opening and model changes mark caches dirty; ensureOrder()
 * rebuilds the root band's display order, then ensureLines() turns it and the open rows into runs
 * of equally high lines. Painting, hit testing and keyboard moves read those runs together with
 * column geometry cached per band. A mouse press may leave a Press that move and release events
 * finish. The selection lives in the view's own lists; Qt's selection model just carries the
 * current index.
 */
#include "platform/grid/GridView.h"

#include "platform/grid/GridCellEditors.h"
#include "platform/grid/GridFilterDialog.h"
#include "platform/grid/GridFormat.h"
#include "platform/grid/GridLayoutFile.h"
#include "platform/grid/GridTexts.h"

#include <QApplication>
#include <QDateTime>
#include <QHelpEvent>
#include <QImage>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QToolTip>

#include <algorithm>
#include <compare>
#include <map>

namespace {

constexpr int kIndicatorWidth = 16;
// Greatest distance in pixels from a column or row edge at which a press on a header or row
// selector takes hold of that edge.
constexpr int kEdgeGrip = 3;
constexpr int kFilterButtonWidth = 13;
// The width auto-fit reserves per column in a narrow viewport, and the floor for widths set by
// dragging. kLowestRow is the floor for row heights, which also keeps divisions by a row run's
// line height away from zero.
constexpr int kNarrowest = 8;
constexpr int kLowestRow = 8;
// The scan for the filter menu stops once this many distinct texts are collected, which bounds
// both the menu and the time spent looking for duplicates.
constexpr int kLargestFilterList = 1000;
const QColor kGridLine(208, 208, 208);

bool isNumeric(GridValueType type)
{
    return type == GridValueType::Decimal || type == GridValueType::Double || type == GridValueType::Int16;
}

/// The order of two cell values in a sort: empty cells first, then by number, moment or text.
std::weak_ordering compareValues(const QVariant& a, const QVariant& b)
{
    // With one side empty the two flags decide: false orders before true, so an empty cell comes
    // before a filled one, and two empty cells are equivalent. A descending sort turns this round
    // and puts the empty cells last.
    if (!a.isValid() || !b.isValid())
        return a.isValid() <=> b.isValid();
    // Both sides go through double, so 2 sorts below 10, whereas as texts "10" would come first.
    if (isGridNumber(a) && isGridNumber(b)) {
        const double x = a.toDouble();
        const double y = b.toDouble();
        return x < y   ? std::weak_ordering::less
               : y < x ? std::weak_ordering::greater
                       : std::weak_ordering::equivalent;
    }
    // Milliseconds since the epoch compare the moment itself, so two values in different time
    // zones that name the same instant are equivalent.
    if (a.typeId() == QMetaType::QDateTime && b.typeId() == QMetaType::QDateTime)
        return a.toDateTime().toMSecsSinceEpoch() <=> b.toDateTime().toMSecsSinceEpoch();
    if (a.typeId() == QMetaType::Bool && b.typeId() == QMetaType::Bool)
        return a.toBool() <=> b.toBool();
    return a.toString().compare(b.toString(), Qt::CaseInsensitive) <=> 0;
}

void drawTriangle(QPainter& painter, const QRect& box, bool down, const QColor& colour)
{
    // The triangle is built around the box's centre from a quarter of its shorter side: a box of
    // 13 by 20 gives r = 3.25 and a shape 6.5 wide. The painter's state is saved because
    // antialiasing and the missing pen would otherwise carry over into the header's lines and
    // texts.
    const QPointF c = QRectF(box).center();
    const double r = std::min(box.width(), box.height()) / 4.0;
    const QPolygonF shape =
        down ? QPolygonF({c + QPointF(-r, -r / 2), c + QPointF(r, -r / 2), c + QPointF(0, r)})
             : QPolygonF({c + QPointF(-r, r / 2), c + QPointF(r, r / 2), c + QPointF(0, -r)});
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawPolygon(shape);
    painter.restore();
}

} // namespace

// One mouse gesture from press to release. mousePressEvent() chooses the kind, mouseMoveEvent()
// may turn Header into MoveColumn, and mouseReleaseEvent() carries out what is left. While none
// exists, mouse moves merely choose the cursor shape.
struct GridView::Press {
    enum Kind { Select, Header, MoveColumn, ResizeColumn, ResizeRow, DragCells };
    Kind kind;
    QPoint at;
    Qt::MouseButton button;
    Qt::KeyboardModifiers modifiers;
    GridHit hit;
    // Viewport y of the line under the press, or of the root header's top when the press was above
    // the rows. Row resizing measures the row's bottom edge from it, and the drop marker is drawn
    // there.
    int lineTop = 0;
    // Column width or row height at the press. Moves add the whole distance from the press to it,
    // not step to step, so dragging past a limit and back ends at the size under the pointer.
    int startSize = 0;
    // Set once the pointer has gone the platform's drag distance and kept from then on, even if it
    // returns to where it started; this tells a drag from a click.
    bool moved = false;
    QPoint now{};
};

// Rows are keyed by collection and position, cells by column as well, so the keys go stale when
// rows are inserted or removed; selectionKeysDirty_ has them rebuilt.
std::size_t GridView::RowKeyHash::operator()(const std::pair<const void*, int>& key) const
{
    return std::hash<const void*>()(key.first) * 31 + std::hash<int>()(key.second);
}

std::size_t GridView::CellKeyHash::operator()(const std::tuple<const void*, int, int>& key) const
{
    return (std::hash<const void*>()(std::get<0>(key)) * 31 + std::hash<int>()(std::get<1>(key))) * 31 +
           std::hash<int>()(std::get<2>(key));
}

GridView::GridView(QWidget* parent) : QAbstractItemView(parent), editors_(new GridCellEditors(this))
{
    setItemDelegate(editors_);
    // Qt's own selection stays off; selectedRows_ and selectedCells_ hold what is selected, and
    // painting asks them through IsSelected().
    setSelectionMode(NoSelection);
    // Editing starts only where this class asks for it; typing forwards the key to the new editor.
    setEditTriggers(AnyKeyPressed);
    setHorizontalScrollMode(ScrollPerPixel);
    setVerticalScrollMode(ScrollPerPixel);
    setAutoScroll(false);
    // Without tracking, Qt reports moves only while a button is down, and the resize cursors over
    // column and row edges would not appear.
    setMouseTracking(true);
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    viewport()->setBackgroundRole(QPalette::Base);
    selectedRowLook_.BackColor = palette().color(QPalette::Highlight);
    selectedRowLook_.ForeColor = palette().color(QPalette::HighlightedText);
}

GridView::~GridView()
{
    // The model was given this view as a row watcher and would otherwise call back into a
    // destroyed object.
    if (watched_)
        watched_->RemoveRowWatcher(this);
}

void GridView::setModel(QAbstractItemModel* model)
{
    if (model_)
        disconnect(model_, nullptr, this, nullptr);
    if (watched_)
        watched_->RemoveRowWatcher(this);
    QAbstractItemView::setModel(model);
    // A model of another class leaves model_ null; paintEvent() then draws just the background.
    model_ = dynamic_cast<GridModel*>(model);
    watched_ = model_;
    if (model_) {
        model_->AddRowWatcher(this);
        connect(model_, &QAbstractItemModel::rowsRemoved, this, [this] { structureChanged(); });
        connect(model_, &QAbstractItemModel::modelReset, this, [this] { structureChanged(); });
        connect(model_, &QAbstractItemModel::layoutChanged, this, [this] { structureChanged(); });
    }
    // Open rows, selection, active row and anchor all refer to rows of the former model, the
    // selected rows through pointers to its collections, so nothing is carried over.
    expanded_.clear();
    selectedRows_.clear();
    selectedCells_.clear();
    activeRow_ = QPersistentModelIndex();
    anchor_ = QPersistentModelIndex();
    structureChanged();
}

// ---- Look

void GridView::SetAutoFitColumns(bool fit)
{
    autoFit_ = fit;
    // The cached column geometry is checked only against the viewport's width, which has not
    // changed here, so a change of mode has to empty the cache itself.
    geometries_.clear();
    relayout();
}

void GridView::SetShowGroupByBox(bool show)
{
    showGroupByBox_ = show;
    relayout();
}

void GridView::SetAllowRowFiltering(bool allow)
{
    allowFiltering_ = allow;
    viewport()->update();
}

void GridView::SetDefaultHeaderLook(const GridLook& look)
{
    defaultHeaderLook_ = look;
    relayout();
}

void GridView::SetSelectedRowLook(const GridLook& look)
{
    selectedRowLook_ = look;
    viewport()->update();
}

void GridView::SetDefaultRowHeight(GridBand& band, int height)
{
    // A drag that asks for 3 pixels gives 8. The height is copied into the runs of lines, so these
    // must be rebuilt and not just repainted.
    band.DefaultRowHeight = std::max(height, kLowestRow);
    linesDirty_ = true;
    relayout();
}

void GridView::BeginUpdate()
{
    // Calls nest. Painting stops at the outermost begin, and relayout() does nothing while the
    // count is above zero, so many changes cost one layout when the last EndUpdate() brings the
    // count back to zero.
    if (updateDepth_++ == 0)
        viewport()->setUpdatesEnabled(false);
}

void GridView::EndUpdate()
{
    // An EndUpdate() without a begin leaves the count at zero; a negative count would make the
    // next BeginUpdate() miss its test for zero.
    if (updateDepth_ > 0 && --updateDepth_ == 0) {
        viewport()->setUpdatesEnabled(true);
        relayout();
    }
}

// ---- Opening rows

bool GridView::IsExpanded(const GridRow& row) const
{
    if (!model_ || !row.IsValid())
        return false;
    const QModelIndex index = model_->IndexOf(row);
    // The search runs through all open rows, so its cost grows with their number. The indexes are
    // persistent and follow their rows when rows above them come or go.
    return std::ranges::any_of(expanded_, [&](const QPersistentModelIndex& open) { return open == index; });
}

void GridView::Expand(const GridRow& row)
{
    if (!model_ || !row.IsValid() || row.Band().ChildBandCount() == 0 || IsExpanded(row))
        return;
    // Entries whose rows have been removed have become invalid and are thrown out here, so the
    // list does not keep growing with rows that no longer exist.
    std::erase_if(expanded_, [](const QPersistentModelIndex& open) { return !open.isValid(); });
    expanded_.emplace_back(model_->IndexOf(row));
    linesDirty_ = true;
    relayout();
}

void GridView::Collapse(const GridRow& row, bool descendantsToo)
{
    if (!model_ || !row.IsValid())
        return;
    const QModelIndex index = model_->IndexOf(row);
    std::erase_if(expanded_, [&](const QPersistentModelIndex& open) {
        // Besides the row itself, dead entries go. Without descendantsToo the open rows below it
        // keep their entries: they have no lines while the row is closed and show open again as
        // soon as it is expanded.
        if (!open.isValid() || open == index)
            return true;
        if (!descendantsToo)
            return false;
        for (QModelIndex above = open.parent(); above.isValid(); above = above.parent()) {
            if (above == index)
                return true;
        }
        return false;
    });
    linesDirty_ = true;
    relayout();
}

void GridView::toggle(const GridRow& row)
{
    if (IsExpanded(row))
        Collapse(row);
    else
        Expand(row);
}

void GridView::ExpandAncestors(const GridRow& row)
{
    // A row gets a line only when every row above it is open. Each ancestor is an entry of its own
    // in expanded_, so starting from the nearest works as well as starting from the root.
    for (GridRow above = row.ParentRow(); above.IsValid(); above = above.ParentRow())
        Expand(above);
}

// ---- Sorting and filtering of the root band

int GridView::RootRowCount() const
{
    return model_ ? displayCount(model_->Rows()) : 0;
}

GridRow GridView::RootRowAt(int position) const
{
    if (!model_ || position < 0 || position >= RootRowCount())
        return {};
    // The position counts in display order: with rows sorted so that row 2 comes first, position 0
    // returns row 2. RootRowCount() above has refreshed the order that rowIndexAt() reads.
    return model_->Rows().Row(rowIndexAt(model_->Rows(), position));
}

void GridView::SortBy(int column, bool descending, bool add)
{
    if (!model_ || column < 0 || column >= model_->RootBand().ColumnCount())
        return;
    auto& sorted = model_->RootBand().SortedColumns;
    if (!add)
        sorted.clear();
    // The column's earlier entry goes before the new one is appended, so a column is listed once.
    // Added again, it becomes the last and weakest key: sorted by A then B, adding A gives B then
    // A.
    std::erase_if(sorted, [&](const GridSortedColumn& s) { return s.Column == column; });
    sorted.push_back({column, descending});
    RefreshSortAndFilter();
}

void GridView::ClearSortedColumns()
{
    if (model_) {
        model_->RootBand().SortedColumns.clear();
        RefreshSortAndFilter();
    }
}

void GridView::SetColumnFilter(const GridColumnFilter& filter)
{
    if (!model_)
        return;
    auto& filters = model_->RootBand().ColumnFilters;
    // A column has at most one filter. The new one replaces the old, and one without conditions
    // just removes it, which is how the menu's "(All)" item works.
    std::erase_if(filters, [&](const GridColumnFilter& f) { return f.Column == filter.Column; });
    if (!filter.Conditions.empty())
        filters.push_back(filter);
    RefreshSortAndFilter();
}

void GridView::ClearColumnFilters()
{
    if (model_) {
        model_->RootBand().ColumnFilters.clear();
        RefreshSortAndFilter();
    }
}

void GridView::RefreshSortAndFilter()
{
    // Needed after SortedColumns or ColumnFilters are changed directly, since the order is cached.
    // An edited value is repainted by dataChanged() but not sorted anew; that waits for this call
    // or for a change of rows.
    orderDirty_ = true;
    relayout();
}

void GridView::ensureOrder() const
{
    if (!orderDirty_)
        return;
    orderDirty_ = false;
    // A new order means new lines. ensureLines() therefore calls this method before it tests
    // linesDirty_.
    linesDirty_ = true;
    rootOrder_.clear();
    rootPosition_.clear();
    const GridBand* band = model_ ? &model_->RootBand() : nullptr;
    // Without sort keys and filters no mapping is kept: ordered_ is false and positions equal row
    // indexes, which spares a pass over every row.
    ordered_ = band && (!band->SortedColumns.empty() || !band->ColumnFilters.empty());
    if (!ordered_)
        return;

    GridRowCollection& rows = model_->Rows();
    rootOrder_.reserve(rows.Count());
    for (int index = 0; index < rows.Count(); ++index) {
        const GridRow row = rows.Row(index);
        const bool passes = std::ranges::all_of(band->ColumnFilters, [&](const GridColumnFilter& filter) {
            return passesFilter(filter, model_->CellValue(row, filter.Column),
                                model_->CellText(row, filter.Column));
        });
        if (passes)
            rootOrder_.push_back(index);
    }
    if (!band->SortedColumns.empty()) {
        // The keys are asked for once each, not at every comparison.
        std::vector<std::vector<QVariant>> keys(band->SortedColumns.size(),
                                                std::vector<QVariant>(rows.Count()));
        // The keys are stored by row index and not by position in rootOrder_, because the sort
        // moves positions while the indexes it compares stay valid. Rows filtered out keep an
        // empty key that is not read.
        for (std::size_t k = 0; k < keys.size(); ++k) {
            for (const int index : rootOrder_)
                keys[k][index] = model_->CellValue(rows.Row(index), band->SortedColumns[k].Column);
        }
        // The keys decide in the order they were added, and the first that differs settles it.
        // Rows equal in all keys return false both ways, and the stable sort leaves them in model
        // order, also under a descending key.
        std::ranges::stable_sort(rootOrder_, [&](int a, int b) {
            for (std::size_t k = 0; k < keys.size(); ++k) {
                const auto order = compareValues(keys[k][a], keys[k][b]);
                if (order != 0)
                    return band->SortedColumns[k].Descending ? order > 0 : order < 0;
            }
            return false;
        });
    }
    // The inverse of rootOrder_, with -1 for rows the filters hide. For rows 0 to 3 and rootOrder_
    // = {3, 0, 2} it becomes {1, -1, 2, 0}.
    rootPosition_.assign(rows.Count(), -1);
    for (int position = 0; position < int(rootOrder_.size()); ++position)
        rootPosition_[rootOrder_[position]] = position;
}

int GridView::displayCount(const GridRowCollection& rows) const
{
    // Sorting and filtering apply to the root collection alone; child collections show in full and
    // in their own order.
    if (!rows.IsRoot())
        return rows.Count();
    ensureOrder();
    return ordered_ ? int(rootOrder_.size()) : rows.Count();
}

// Reads the cached order without refreshing it, so callers first go through displayCount(),
// displayPositionOf() or ensureLines(). A position beyond the filtered rows makes at() throw.
int GridView::rowIndexAt(const GridRowCollection& rows, int position) const
{
    return rows.IsRoot() && ordered_ ? rootOrder_.at(position) : position;
}

// Gives -1 for an invalid row and for a root row hidden by a filter; lineOf() and rowsBetween()
// take that as not shown.
int GridView::displayPositionOf(const GridRow& row) const
{
    if (!row.IsValid())
        return -1;
    if (!row.Collection()->IsRoot())
        return row.Index();
    ensureOrder();
    return ordered_ ? rootPosition_.at(row.Index()) : row.Index();
}

void GridView::WalkRows(GridRowVisitor& visitor) const
{
    if (model_)
        walk(model_->Rows(), 0, visitor);
}

// Goes depth first through the rows in display order, whether or not they are open on screen. An
// empty collection reports nothing, not even its header. When the visitor returns false for a row,
// the rows below it are skipped, but its siblings still follow.
void GridView::walk(GridRowCollection& rows, int depth, GridRowVisitor& visitor) const
{
    const int count = displayCount(rows);
    if (count == 0)
        return;
    if (rows.Band().ShowColumnHeaders)
        visitor.Header(rows, depth);
    for (int position = 0; position < count; ++position) {
        const GridRow row = rows.Row(rowIndexAt(rows, position));
        if (!visitor.Row(row, depth))
            continue;
        for (int child = 0; child < rows.Band().ChildBandCount(); ++child) {
            if (GridRowCollection* children = rows.FindChildRows(row.Index(), child))
                walk(*children, depth + 1, visitor);
        }
    }
}

// ---- Lines

void GridView::structureChanged()
{
    // All three caches depend on row positions. They are only marked here and the layout is left
    // to Qt's delayed pass, so a burst of inserted rows is laid out once. Inside BeginUpdate()
    // even that is left out, because the closing EndUpdate() lays out anyway.
    orderDirty_ = true;
    linesDirty_ = true;
    selectionKeysDirty_ = true;
    viewport()->update();
    if (!updateDepth_)
        scheduleDelayedItemsLayout();
}

// Rebuilds the runs, the total height and the line count from the order and the open rows. A run
// covers neighbouring lines of one collection with one height, so a root collection of 100,000
// closed rows is a single entry.
void GridView::ensureLines() const
{
    ensureOrder();
    if (!linesDirty_)
        return;
    linesDirty_ = false;
    runs_.clear();
    contentHeight_ = 0;
    lineCount_ = 0;
    if (!model_)
        return;
    std::unordered_map<const GridRowCollection*, std::vector<int>> expanded;
    for (const QPersistentModelIndex& open : expanded_) {
        const GridRow row = model_->RowOf(open);
        // Open rows are grouped by collection as display positions. One that a filter hides has
        // position -1 and drops out; one under a closed row is listed, but addCollection() does
        // not reach it.
        if (const int position = displayPositionOf(row); position >= 0)
            expanded[row.Collection()].push_back(position);
    }
    // addCollection() cuts a collection at these positions from top to bottom, so they must
    // ascend; expanded_ holds them in the order the rows were opened.
    for (auto& [rows, positions] : expanded)
        std::ranges::sort(positions);
    addCollection(model_->Rows(), expanded);
}

// Appends a collection's lines and, after each open row, those of its child collections by calling
// itself. Ten rows with positions 2 and 5 open give rows 0 to 2, the children of 2, rows 3 to 5,
// the children of 5, and rows 6 to 9.
void GridView::addCollection(
    GridRowCollection& rows,
    const std::unordered_map<const GridRowCollection*, std::vector<int>>& expanded) const
{
    const int count = displayCount(rows);
    if (count == 0)
        return;
    const GridBand& band = rows.Band();
    // Tops and first line numbers are running sums, so they ascend through runs_, as the binary
    // searches in lineAtContentY() and lineAt() need. The height is multiplied in 64 bits, since
    // many rows can exceed an int.
    const auto add = [&](bool header, int first, int lines, int height) {
        if (lines <= 0)
            return;
        runs_.push_back({header, &rows, first, lines, height, contentHeight_, lineCount_});
        contentHeight_ += qint64(lines) * height;
        lineCount_ += lines;
    };
    // The root band's header is not a line: it stays fixed above the scrolled rows, and
    // topAreaHeight() accounts for it. Child headers scroll with their rows.
    if (!rows.IsRoot() && band.ShowColumnHeaders)
        add(true, 0, 1, headerHeight(band));
    const int height = std::max(band.DefaultRowHeight, kLowestRow);
    int start = 0;
    if (const auto open = expanded.find(&rows); open != expanded.end()) {
        for (const int position : open->second) {
            add(false, start, position - start + 1, height);
            const int index = rowIndexAt(rows, position);
            for (int child = 0; child < band.ChildBandCount(); ++child) {
                if (GridRowCollection* children = rows.FindChildRows(index, child))
                    addCollection(*children, expanded);
            }
            start = position + 1;
        }
    }
    // The rest after the last open row. If that was the collection's last row, start equals count
    // and add() drops the empty run, so each run has at least one line.
    add(false, start, count - start, height);
}

std::optional<GridView::Line> GridView::lineAtContentY(qint64 y) const
{
    ensureLines();
    if (y < 0 || y >= contentHeight_)
        return std::nullopt;
    const auto after = std::ranges::upper_bound(runs_, y, {}, &Run::top);
    const Run& run = *(after - 1);
    const int offset = int((y - run.top) / run.lineHeight);
    return Line{&run, run.header ? -1 : run.first + offset, run.top + qint64(offset) * run.lineHeight};
}

// The same search by line number. The caller must have called ensureLines() and checked the range;
// with no runs there is no element before `after`.
GridView::Line GridView::lineAt(qsizetype line) const
{
    const auto after = std::ranges::upper_bound(runs_, line, {}, &Run::firstLine);
    const Run& run = *(after - 1);
    const int offset = int(line - run.firstLine);
    return Line{&run, run.header ? -1 : run.first + offset, run.top + qint64(offset) * run.lineHeight};
}

// Searches run by run, since an open row splits its collection into several. There is no line for
// a row that is filtered out or has a closed row above it.
std::optional<GridView::Line> GridView::lineOf(const GridRow& row) const
{
    ensureLines();
    const int position = displayPositionOf(row);
    if (position < 0)
        return std::nullopt;
    for (const Run& run : runs_) {
        if (!run.header && run.rows == row.Collection() && position >= run.first &&
            position < run.first + run.count)
            return Line{&run, position, run.top + qint64(position - run.first) * run.lineHeight};
    }
    return std::nullopt;
}

qsizetype GridView::LineCount() const
{
    ensureLines();
    return lineCount_;
}

GridRow GridView::LineRow(qsizetype line) const
{
    ensureLines();
    if (line < 0 || line >= lineCount_)
        return {};
    const Line found = lineAt(line);
    // A child band's header counts as a line but carries no row, so callers that look for rows
    // must test the result with IsValid().
    return found.run->header ? GridRow()
                             : GridRow(found.run->rows, rowIndexAt(*found.run->rows, found.position));
}

std::vector<int> GridView::DisplayColumns(const GridBand& band) const
{
    std::vector<int> columns;
    for (const int column : band.ColumnOrder()) {
        if (!band.Column(column).Hidden)
            columns.push_back(column);
    }
    return columns;
}

// Column positions of a band in content pixels, before horizontal scrolling. The cache is dropped
// when the viewport's width differs from the one it was made for; whoever changes column widths,
// order or visibility has to clear geometries_ as well.
const GridView::BandGeometry& GridView::geometry(const GridBand& band) const
{
    const int width = viewport()->width();
    if (geometryWidth_ != width) {
        geometries_.clear();
        geometryWidth_ = width;
    }
    const auto [found, added] = geometries_.try_emplace(&band);
    BandGeometry& shape = found->second;
    if (!added)
        return shape;
    // From left to right come the band's indent, the open/close box if the band has child bands,
    // the row selector if shown, then the cells. An absent part leaves its x untouched, and
    // painting and hit testing take a value below 0 as absent.
    int x = band.Depth() * Indent;
    if (band.ChildBandCount()) {
        shape.indicatorX = x;
        x += kIndicatorWidth;
    }
    if (band.ShowRowSelectors) {
        shape.selectorX = x;
        shape.selectorWidth = band.RowSelectorWidth;
        x += band.RowSelectorWidth;
    }
    shape.cellsX = x;
    const std::vector<int> columns = DisplayColumns(band);
    qint64 total = 0;
    for (const int column : columns)
        total += std::max(band.Column(column).Width, 1);
    // A viewport too narrow for the columns is treated as if it offered kNarrowest for each, so
    // the cells run past the right border instead of getting no width or a negative one.
    const int room = std::max(width - x, kNarrowest * int(columns.size()));
    qint64 sum = 0;
    for (const int column : columns) {
        const int preferred = std::max(band.Column(column).Width, 1);
        int left = x;
        if (autoFit_) {
            // Edges come from running sums and not from widths rounded one by one, so the last
            // column ends exactly at the border. Widths 100, 200 and 300 in a room of 400 give
            // edges at 66, 200 and 400, that is columns of 66, 134 and 200.
            left = shape.cellsX + int(sum * room / std::max<qint64>(total, 1));
            sum += preferred;
            x = shape.cellsX + int(sum * room / std::max<qint64>(total, 1));
        } else {
            x += preferred;
        }
        shape.columns.push_back({column, left, x - left});
    }
    shape.right = x;
    return shape;
}

int GridView::ShownColumnWidth(const GridBand& band, int column) const
{
    for (const ColumnSpan& span : geometry(band).columns) {
        if (span.column == column)
            return span.width;
    }
    return 0;
}

int GridView::headerHeight(const GridBand& band) const
{
    return QFontMetrics(headerLook(band).Font.value_or(font())).height() + 8;
}

int GridView::groupByBoxHeight() const
{
    return showGroupByBox_ ? fontMetrics().height() + 22 : 0;
}

int GridView::topAreaHeight() const
{
    const bool rootHeaders = model_ && model_->RootBand().ShowColumnHeaders;
    return groupByBoxHeight() + (rootHeaders ? headerHeight(model_->RootBand()) : 0);
}

int GridView::rowsAreaHeight() const
{
    return std::max(viewport()->height() - topAreaHeight(), 0);
}

// Translates a viewport position, where the fixed top area takes the first pixels, into the
// scrolled content. With a top area of 60 and a scroll value of 100, viewport y 75 is content y
// 115, and viewportYOf(115) gives 75 again.
qint64 GridView::contentYAt(int viewportY) const
{
    return qint64(viewportY) - topAreaHeight() + verticalScrollBar()->value();
}

int GridView::viewportYOf(qint64 contentY) const
{
    return int(contentY - verticalScrollBar()->value() + topAreaHeight());
}

void GridView::relayout()
{
    if (updateDepth_)
        return;
    updateGeometries();
    viewport()->update();
}

void GridView::updateGeometries()
{
    ensureLines();
    const int area = rowsAreaHeight();
    // The range ends where the last line touches the bottom and is 0 when everything fits. Scroll
    // bars count in int, hence the upper bound.
    verticalScrollBar()->setRange(0, int(std::clamp<qint64>(contentHeight_ - area, 0, INT_MAX)));
    verticalScrollBar()->setPageStep(std::max(area, 1));
    verticalScrollBar()->setSingleStep(20);
    int right = 0;
    // Auto-fit leaves the range at 0. Otherwise the widest band decides, and the whole tree of
    // bands is walked, whether or not a band has rows on screen.
    if (model_ && !autoFit_) {
        std::vector<const GridBand*> bands{&model_->RootBand()};
        while (!bands.empty()) {
            const GridBand* band = bands.back();
            bands.pop_back();
            right = std::max(right, geometry(*band).right);
            for (int child = 0; child < band->ChildBandCount(); ++child)
                bands.push_back(&band->ChildBand(child));
        }
    }
    horizontalScrollBar()->setRange(0, std::max(right - viewport()->width(), 0));
    horizontalScrollBar()->setPageStep(std::max(viewport()->width(), 1));
    horizontalScrollBar()->setSingleStep(20);
    QAbstractItemView::updateGeometries();
}

void GridView::scrollContentsBy(int, int)
{
    // The viewport is repainted whole instead of being shifted, because the group-by box and the
    // root header keep their height on screen while the rows move. An open editor is a widget of
    // its own and has to be moved along.
    viewport()->update();
    updateEditorGeometries();
}

void GridView::resizeEvent(QResizeEvent* event)
{
    QAbstractItemView::resizeEvent(event);
    geometries_.clear();
    updateGeometries();
    updateEditorGeometries();
}

// ---- Model changes

void GridView::rowsInserted(const QModelIndex& parent, int start, int end)
{
    QAbstractItemView::rowsInserted(parent, start, end);
    structureChanged();
}

void GridView::rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end)
{
    // The base class drops the editor of a removed cell without closing it.
    for (QModelIndex above = editing_; above.isValid(); above = above.parent()) {
        // The walk goes from the edited cell up through its parents, so removing a row also
        // catches an edit in a row nested below it. Both fields are forgotten; otherwise
        // IsEditing() would stay true and edit() would refuse from then on.
        if (above.parent() == parent && above.row() >= start && above.row() <= end) {
            editor_ = nullptr;
            editing_ = QPersistentModelIndex();
            break;
        }
    }
    QAbstractItemView::rowsAboutToBeRemoved(parent, start, end);
}

void GridView::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                           const QList<int>& roles)
{
    QAbstractItemView::dataChanged(topLeft, bottomRight, roles);
    viewport()->update();
}

void GridView::reset()
{
    QAbstractItemView::reset();
    structureChanged();
}

// ---- Active row and cell

GridRow GridView::ActiveRow() const
{
    return model_ ? model_->RowOf(activeRow_) : GridRow();
}

GridCell GridView::ActiveCell() const
{
    const GridRow row = ActiveRow();
    // Column is -1 when a row is active as a whole, and also when the stored column does not exist
    // in the row's band.
    return {row, row.IsValid() && activeColumn_ < row.Band().ColumnCount() ? activeColumn_ : -1};
}

void GridView::SetActiveRow(const GridRow& row)
{
    activate(row, -1, true);
}

void GridView::SetActiveCell(const GridCell& cell)
{
    activate(cell.Row, cell.Column, true);
}

// Code, mouse and keys change the active row and cell through here; column -1 makes the row active
// as a whole. An edit elsewhere is committed first, while the active cell is still the edited one.
// OnAfterRowActivate runs last, when everything is in place, and only if the row itself changed.
void GridView::activate(const GridRow& row, int column, bool scroll)
{
    if (!model_)
        return;
    const GridCell before = ActiveCell();
    if (IsEditing() && (before.Row != row || before.Column != column))
        ExitEditMode(true);
    const bool rowChanged = before.Row != row;
    activeRow_ = model_->IndexOf(row);
    activeColumn_ = row.IsValid() && column >= 0 && column < row.Band().ColumnCount() ? column : -1;
    if (row.IsValid()) {
        // Qt's current index follows with NoUpdate, so its selection stays empty. A row active as
        // a whole is represented by column 0.
        selectionModel()->setCurrentIndex(model_->IndexOf(row, std::max(activeColumn_, 0)),
                                          QItemSelectionModel::NoUpdate);
        if (scroll) {
            // A row must have a line before it can be scrolled to, so the rows above it are opened
            // first.
            ExpandAncestors(row);
            ScrollRowIntoView(row);
        }
    }
    viewport()->update();
    if (rowChanged && OnAfterRowActivate)
        OnAfterRowActivate();
}

void GridView::ScrollRowIntoView(const GridRow& row)
{
    // The scroll range must cover rows just opened or added, or setValue() would stop at the old
    // maximum. After that the view moves as little as it can: a row above is aligned to the top,
    // one below to the bottom, and one in full view moves nothing.
    relayout();
    const auto line = lineOf(row);
    if (!line)
        return;
    const qint64 top = line->top;
    const qint64 bottom = top + line->run->lineHeight;
    const qint64 shown = verticalScrollBar()->value();
    if (top < shown)
        verticalScrollBar()->setValue(int(top));
    else if (bottom > shown + rowsAreaHeight())
        verticalScrollBar()->setValue(int(std::max<qint64>(bottom - rowsAreaHeight(), 0)));
}

void GridView::ScrollLines(int lines)
{
    verticalScrollBar()->setValue(verticalScrollBar()->value() + lines * verticalScrollBar()->singleStep());
}

void GridView::moveActive(int lines)
{
    ensureLines();
    if (lineCount_ == 0 || lines == 0)
        return;
    const GridCell active = ActiveCell();
    GridRow row;
    // Rows are counted, not lines: headers of child bands are passed without using up a step. With
    // fewer rows left than asked for, the last one reached is taken, so a page down near the end
    // lands on the last row. From the last row nothing is found and nothing changes.
    if (const auto found = lineOf(active.Row)) {
        const int step = lines < 0 ? -1 : 1;
        int remaining = std::abs(lines);
        for (qsizetype next = found->run->firstLine + (found->position - found->run->first) + step;
             next >= 0 && next < lineCount_ && remaining > 0; next += step) {
            if (const GridRow candidate = LineRow(next); candidate.IsValid()) {
                row = candidate;
                --remaining;
            }
        }
    } else {
        // The active row is unset, filtered away or under a closed row, so the move starts at the
        // first row shown.
        for (qsizetype next = 0; next < lineCount_ && !row.IsValid(); ++next)
            row = LineRow(next);
    }
    if (!row.IsValid())
        return;
    // A column number means something only within its band, so crossing into another band selects
    // the row as a whole instead of a cell.
    const int column = active.Row.IsValid() && &row.Band() == &active.Row.Band() ? active.Column : -1;
    selectedRows_.clear();
    selectedCells_.clear();
    if (column >= 0)
        selectedCells_.emplace_back(model_->IndexOf(row, column));
    else
        selectedRows_.push_back(row);
    anchor_ = model_->IndexOf(row);
    activate(row, column, true);
    selectionChanged_();
}

// ---- Selection

QModelIndex GridView::modelIndex(const GridCell& cell) const
{
    return model_ ? model_->IndexOf(cell.Row, cell.Column) : QModelIndex();
}

std::vector<GridRow> GridView::SelectedRows() const
{
    std::vector<GridRow> rows;
    rows.reserve(selectedRows_.size());
    for (const GridRow& row : selectedRows_) {
        if (row.IsValid())
            rows.push_back(row);
    }
    return rows;
}

std::vector<GridCell> GridView::SelectedCells() const
{
    std::vector<GridCell> cells;
    for (const QPersistentModelIndex& selected : selectedCells_) {
        if (selected.isValid())
            cells.push_back({model_->RowOf(selected), selected.column()});
    }
    return cells;
}

// Fills the hash sets behind IsSelected(), which painting asks for its rows and cells. Whoever
// changes the selection or the row positions raises selectionKeysDirty_, and the next question
// rebuilds the sets.
void GridView::rebuildSelectionKeys() const
{
    if (!selectionKeysDirty_)
        return;
    selectionKeysDirty_ = false;
    selectedRowKeys_.clear();
    selectedCellKeys_.clear();
    for (const GridRow& row : SelectedRows())
        selectedRowKeys_.emplace(row.Collection(), row.Index());
    for (const GridCell& cell : SelectedCells())
        selectedCellKeys_.emplace(cell.Row.Collection(), cell.Row.Index(), cell.Column);
}

void GridView::RowsInserted(GridRowCollection& rows, int at, int count)
{
    // Selected rows are plain handles of collection and index and have to be moved here, whereas
    // selected cells are persistent indexes. Two rows inserted at 3 turn index 5 into 7 and leave
    // 2 alone.
    for (GridRow& row : selectedRows_) {
        if (row.Collection() == &rows && row.Index() >= at)
            row = GridRow(&rows, row.Index() + count);
    }
    selectionKeysDirty_ = true;
}

void GridView::RowsRemoving(GridRowCollection& rows, int at, int count)
{
    // With rows 3 and 4 going, index 6 lies past the block and moves up by 2 to 4, while index 2
    // stays.
    dropSelectedRows(
        rows, [&](int index) { return index >= at && index < at + count; },
        [&](int index) { return index >= at + count ? count : 0; });
}

void GridView::RowsRemoving(GridRowCollection& rows, const std::vector<int>& positions)
{
    // `positions` must ascend, since both lambdas use a binary search. For {1, 4, 7} and index 5,
    // lower_bound stops at the third entry: two rows above are going, so the row moves to 3.
    dropSelectedRows(
        rows, [&](int index) { return std::ranges::binary_search(positions, index); },
        [&](int index) { return int(std::ranges::lower_bound(positions, index) - positions.begin()); });
}

/// Rows of `rows` for which `removed` holds go from the selection with every row under them; the others of
/// `rows` move up by the count `above` gives for them.
template <class Removed, class Above>
void GridView::dropSelectedRows(const GridRowCollection& rows, Removed removed, Above above)
{
    if (selectedRows_.empty())
        return;
    // Survivors are written back to the front of the same vector; kept cannot overtake the element
    // being read, so no second vector is needed.
    std::size_t kept = 0;
    for (const GridRow& row : selectedRows_) {
        // The position in `rows` of the row itself or of the row that holds it; none when outside.
        const GridRowCollection* level = row.Collection();
        int index = row.Index();
        // Climbs from the selected row towards the root until it stands in `rows`. A row nested
        // below a removed one thus goes with it, and one in an unrelated collection runs out of
        // parents and is kept.
        while (level && level != &rows) {
            const GridRow parent = level->ParentRow();
            level = parent.Collection();
            index = parent.Index();
        }
        if (!level)
            selectedRows_[kept++] = row;
        else if (!removed(index))
            selectedRows_[kept++] =
                row.Collection() == &rows ? GridRow(row.Collection(), index - above(index)) : row;
    }
    selectedRows_.resize(kept);
    selectionKeysDirty_ = true;
}

bool GridView::IsSelected(const GridRow& row) const
{
    rebuildSelectionKeys();
    return row.IsValid() && selectedRowKeys_.contains({row.Collection(), row.Index()});
}

bool GridView::IsSelected(const GridCell& cell) const
{
    rebuildSelectionKeys();
    return cell.Row.IsValid() &&
           selectedCellKeys_.contains({cell.Row.Collection(), cell.Row.Index(), cell.Column});
}

void GridView::selectionChanged_()
{
    selectionKeysDirty_ = true;
    viewport()->update();
    if (OnAfterSelectChange)
        OnAfterSelectChange();
}

void GridView::SelectRow(const GridRow& row, bool keepOthers)
{
    SelectRows({row}, keepOthers);
}

void GridView::SelectRows(const std::vector<GridRow>& rows, bool keepOthers)
{
    if (!model_)
        return;
    if (!keepOthers) {
        selectedRows_.clear();
        selectedCells_.clear();
    }
    selectionKeysDirty_ = true;
    for (const GridRow& row : rows) {
        // The key enters the set at once, so a row listed twice in `rows` is added once, without a
        // rebuild for each row. The first IsSelected() does the single rebuild that the flag above
        // asks for.
        if (row.IsValid() && !IsSelected(row)) {
            selectedRows_.push_back(row);
            selectedRowKeys_.emplace(row.Collection(), row.Index());
        }
    }
    selectionChanged_();
}

void GridView::DeselectRow(const GridRow& row)
{
    if (!model_ || !IsSelected(row))
        return;
    std::erase(selectedRows_, row);
    selectionChanged_();
}

void GridView::SelectCell(const GridCell& cell, bool keepOthers)
{
    if (!model_ || !cell.Row.IsValid() || cell.Column < 0 || cell.Column >= cell.Row.Band().ColumnCount())
        return;
    if (!keepOthers) {
        selectedRows_.clear();
        selectedCells_.clear();
        selectionKeysDirty_ = true;
    }
    if (!IsSelected(cell))
        selectedCells_.emplace_back(modelIndex(cell));
    selectionChanged_();
}

void GridView::ClearSelectedRows()
{
    if (!selectedRows_.empty()) {
        selectedRows_.clear();
        selectionChanged_();
    }
}

void GridView::ClearSelectedCells()
{
    if (!selectedCells_.empty()) {
        selectedCells_.clear();
        selectionChanged_();
    }
}

void GridView::ClearSelection()
{
    if (!selectedRows_.empty() || !selectedCells_.empty()) {
        selectedRows_.clear();
        selectedCells_.clear();
        selectionChanged_();
    }
}

void GridView::DeleteSelectedRows()
{
    if (!model_)
        return;
    // Deepest collections first, so that removing a parent never leaves a handle to its children; each
    // collection's rows in one change, however scattered.
    std::map<GridRowCollection*, std::vector<int>> doomed;
    for (const GridRow& row : SelectedRows())
        doomed[row.Collection()].push_back(row.Index());
    // Emptied before the removal, so a RowsRemoving() call during it finds nothing to adjust; the
    // positions to remove are already in `doomed`.
    selectedRows_.clear();
    std::vector<std::pair<GridRowCollection*, std::vector<int>>> order(doomed.begin(), doomed.end());
    std::ranges::stable_sort(order, std::greater{},
                             [](const auto& entry) { return entry.first->Band().Depth(); });
    for (auto& [rows, indexes] : order)
        rows->RemoveAt(std::move(indexes));
    selectionChanged_();
}

std::vector<GridRow> GridView::rowsBetween(const GridRow& from, const GridRow& to) const
{
    const int a = displayPositionOf(from);
    const int b = displayPositionOf(to);
    // A range exists only within one collection and between rows that are shown; otherwise the
    // clicked row alone is the result.
    if (a < 0 || b < 0 || from.Collection() != to.Collection())
        return {to};
    std::vector<GridRow> rows;
    const int step = a <= b ? 1 : -1;
    // Runs in either direction and includes both ends: from position 7 to 4 it yields 7, 6, 5, 4.
    // These are display positions, so in a sorted grid the range is what lies between the two rows
    // on screen.
    for (int position = a;; position += step) {
        rows.push_back(GridRow(from.Collection(), rowIndexAt(*from.Collection(), position)));
        if (position == b)
            break;
    }
    return rows;
}

// Shift selects from the anchor to the row and leaves the anchor, so a second Shift click spans
// from the same start. Ctrl toggles the row and a plain click selects it alone; both move the
// anchor here.
void GridView::clickRowSelector(const GridRow& row, Qt::KeyboardModifiers modifiers)
{
    selectedCells_.clear();
    const GridRow anchor = model_->RowOf(anchor_);
    if (modifiers & Qt::ShiftModifier && anchor.IsValid()) {
        selectedRows_.clear();
        selectedRows_ = rowsBetween(anchor, row);
    } else if (modifiers & Qt::ControlModifier) {
        if (IsSelected(row))
            std::erase(selectedRows_, row);
        else
            selectedRows_.push_back(row);
        anchor_ = model_->IndexOf(row);
    } else {
        selectedRows_.clear();
        selectedRows_.push_back(row);
        anchor_ = model_->IndexOf(row);
    }
    // Raised before activate(), because an OnAfterRowActivate handler may ask IsSelected() before
    // selectionChanged_() has run.
    selectionKeysDirty_ = true;
    activate(row, -1, false);
    selectionChanged_();
}

void GridView::clickCell(const GridCell& cell, Qt::KeyboardModifiers modifiers)
{
    selectedRows_.clear();
    const GridRow anchor = model_->RowOf(anchor_);
    if (modifiers & Qt::ShiftModifier && anchor.IsValid()) {
        selectedCells_.clear();
        // A range of cells lies in the clicked column, even if the anchor was set by a click in
        // another one; the anchor stands for its row alone.
        for (const GridRow& between : rowsBetween(anchor, cell.Row))
            selectedCells_.emplace_back(model_->IndexOf(between, cell.Column));
    } else if (modifiers & Qt::ControlModifier) {
        const QModelIndex index = modelIndex(cell);
        if (IsSelected(cell))
            std::erase_if(selectedCells_,
                          [&](const QPersistentModelIndex& selected) { return selected == index; });
        else
            selectedCells_.emplace_back(index);
        anchor_ = model_->IndexOf(cell.Row);
    } else {
        selectedCells_.clear();
        selectedCells_.emplace_back(modelIndex(cell));
        anchor_ = model_->IndexOf(cell.Row);
    }
    selectionKeysDirty_ = true;
    activate(cell.Row, cell.Column, false);
    selectionChanged_();
}

// ---- Editing

bool GridView::IsEditing() const
{
    return editor_ != nullptr;
}

QWidget* GridView::ActiveEditor() const
{
    return editor_;
}

bool GridView::EnterEditMode()
{
    const GridCell cell = ActiveCell();
    if (cell.Column < 0 || IsEditing())
        return false;
    // AllEditTriggers gets past the trigger set in the constructor; a cell that is not editable is
    // still refused by the base class.
    return edit(modelIndex(cell), AllEditTriggers, nullptr);
}

void GridView::ExitEditMode(bool commit)
{
    // Kept in a local variable, since committing can run model and handler code that clears
    // editor_.
    QWidget* editor = editor_;
    if (!editor)
        return;
    if (commit)
        commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
}

// Moves to the next row of the same collection in display order, without entering child rows, and
// keeps the column. The selection stays as it is.
bool GridView::ActivateCellBelow()
{
    const GridCell cell = ActiveCell();
    const int position = displayPositionOf(cell.Row);
    if (position < 0 || position + 1 >= displayCount(*cell.Row.Collection()))
        return false;
    activate(GridRow(cell.Row.Collection(), rowIndexAt(*cell.Row.Collection(), position + 1)), cell.Column,
             true);
    return true;
}

bool GridView::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    // A second edit is refused until closeEditor() has run. LastEditor() can be asked only after
    // the base class has had its chance to create the editor; the event filter set on it lets
    // OnKeyDown see the keys typed there.
    if (IsEditing() || !QAbstractItemView::edit(index, trigger, event))
        return false;
    editor_ = editors_->LastEditor();
    editing_ = index;
    if (editor_)
        editor_->installEventFilter(this);
    return true;
}

void GridView::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    // Cleared before the base class runs: a hint to edit the next or previous item makes it call
    // edit() again, which would refuse while IsEditing() still holds. Closing some other editor
    // leaves both fields alone.
    if (editor == editor_) {
        editor_ = nullptr;
        editing_ = QPersistentModelIndex();
    }
    QAbstractItemView::closeEditor(editor, hint);
    viewport()->update();
}

bool GridView::eventFilter(QObject* object, QEvent* event)
{
    if (object == editor_ && event->type() == QEvent::KeyPress && OnKeyDown) {
        if (OnKeyDown(*static_cast<QKeyEvent*>(event)))
            return true;
        // The handler ended the edit: the closed editor takes the key no more, nor does the grid, which
        // would otherwise hear it again as a key of its own when the editor passes it on.
        if (editor_ != object)
            return true;
    }
    return QAbstractItemView::eventFilter(object, event);
}

// ---- Layout file

bool GridView::SaveLayout(const QString& path) const
{
    return model_ && GridLayoutFile::Save(model_->RootBand(), path);
}

bool GridView::LoadLayout(const QString& path)
{
    if (!model_ || !GridLayoutFile::Load(model_->RootBand(), path))
        return false;
    geometries_.clear();
    RefreshSortAndFilter();
    return true;
}

// ---- Hit testing

GridHit GridView::hitHeader(const GridBand& band, int contentX) const
{
    const BandGeometry& shape = geometry(band);
    GridHit hit;
    hit.band = &band;
    if (shape.selectorX >= 0 && contentX >= shape.selectorX &&
        contentX < shape.selectorX + shape.selectorWidth) {
        hit.area = GridHit::HeaderCorner;
        return hit;
    }
    for (const ColumnSpan& span : shape.columns) {
        if (contentX >= span.x && contentX < span.x + span.width) {
            hit.column = span.column;
            // The filter button is the right end of a root header cell: for a column at 100 with a
            // width of 80, positions 167 to 179. Child bands have none, as filters apply to root
            // rows.
            const bool filterButton = allowFiltering_ && band.ParentBand() == nullptr &&
                                      contentX >= span.x + span.width - kFilterButtonWidth;
            hit.area = filterButton ? GridHit::FilterButton : GridHit::Header;
            return hit;
        }
    }
    return hit;
}

GridHit GridView::hitAtLine(const Line& line, int contentX, int, int) const
{
    if (line.run->header)
        return hitHeader(line.run->rows->Band(), contentX);
    const GridRow row(line.run->rows, rowIndexAt(*line.run->rows, line.position));
    const BandGeometry& shape = geometry(row.Band());
    GridHit hit;
    hit.band = &row.Band();
    hit.cell.Row = row;
    // The parts are tested from left to right as geometry() laid them out. An x in the indent or
    // beyond the last column leaves the area at its default, yet band and row are filled in, so a
    // drop handler still learns the row.
    if (shape.indicatorX >= 0 && contentX >= shape.indicatorX &&
        contentX < shape.indicatorX + kIndicatorWidth) {
        hit.area = GridHit::ExpansionIndicator;
    } else if (shape.selectorX >= 0 && contentX >= shape.selectorX &&
               contentX < shape.selectorX + shape.selectorWidth) {
        hit.area = GridHit::RowSelector;
    } else {
        for (const ColumnSpan& span : shape.columns) {
            if (contentX >= span.x && contentX < span.x + span.width) {
                hit.area = GridHit::Cell;
                hit.column = hit.cell.Column = span.column;
            }
        }
    }
    return hit;
}

GridHit GridView::HitTest(QPoint point) const
{
    if (!model_)
        return {};
    ensureLines();
    // The tests follow the picture from top to bottom: group-by box, root header, then the lines.
    // Only the lines need y translated into the content, because the top area does not scroll
    // vertically.
    const int contentX = point.x() + horizontalScrollBar()->value();
    if (point.y() < groupByBoxHeight()) {
        GridHit hit;
        hit.area = GridHit::GroupByBox;
        return hit;
    }
    if (point.y() < topAreaHeight())
        return hitHeader(model_->RootBand(), contentX);
    const auto line = lineAtContentY(contentYAt(point.y()));
    return line ? hitAtLine(*line, contentX, point.y(), viewportYOf(line->top)) : GridHit();
}

QRect GridView::RowRect(const GridRow& row) const
{
    const auto line = lineOf(row);
    if (!line)
        return {};
    const BandGeometry& shape = geometry(row.Band());
    const int left = row.Band().Depth() * Indent;
    return QRect(left - horizontalScrollBar()->value(), viewportYOf(line->top), shape.right - left,
                 line->run->lineHeight);
}

QRect GridView::CellRect(const GridCell& cell) const
{
    const auto line = lineOf(cell.Row);
    if (!line)
        return {};
    for (const ColumnSpan& span : geometry(cell.Row.Band()).columns) {
        if (span.column == cell.Column)
            return QRect(span.x - horizontalScrollBar()->value(), viewportYOf(line->top), span.width,
                         line->run->lineHeight);
    }
    // A hidden column has no span, so its cell has no rectangle even when the row is on screen.
    return {};
}

QRect GridView::visualRect(const QModelIndex& index) const
{
    return model_ ? CellRect({model_->RowOf(index), index.column()}) : QRect();
}

void GridView::scrollTo(const QModelIndex& index, ScrollHint)
{
    if (!model_)
        return;
    ScrollRowIntoView(model_->RowOf(index));
    const QRect cell = visualRect(index);
    // Moves by just the part that sticks out: a left edge at -30 with a scroll value of 100
    // scrolls to 70. With auto-fit the horizontal range is 0 and there is nothing to move.
    if (cell.isValid() && !autoFit_) {
        if (cell.left() < 0)
            horizontalScrollBar()->setValue(horizontalScrollBar()->value() + cell.left());
        else if (cell.right() > viewport()->width())
            horizontalScrollBar()->setValue(horizontalScrollBar()->value() + cell.right() -
                                            viewport()->width());
    }
}

QModelIndex GridView::indexAt(const QPoint& point) const
{
    const GridHit hit = HitTest(point);
    if (hit.area == GridHit::Cell)
        return modelIndex(hit.cell);
    if (hit.area == GridHit::RowSelector)
        return model_->IndexOf(hit.cell.Row);
    return {};
}

QModelIndex GridView::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers)
{
    const GridCell cell = ActiveCell();
    if (!cell.Row.IsValid())
        return {};
    const std::vector<int> columns = DisplayColumns(cell.Row.Band());
    // Steps go through the columns as displayed, so hidden ones are passed over. When a whole row
    // is active, Column is -1, find() gives end() and sideways moves return no index.
    const auto at = std::ranges::find(columns, cell.Column);
    switch (cursorAction) {
    case MoveNext:
    case MoveRight:
        return at != columns.end() && at + 1 != columns.end() ? modelIndex({cell.Row, *(at + 1)})
                                                              : QModelIndex();
    case MovePrevious:
    case MoveLeft:
        return at != columns.end() && at != columns.begin() ? modelIndex({cell.Row, *(at - 1)})
                                                            : QModelIndex();
    case MoveDown:
    case MoveUp: {
        // Up and down stay within the collection here, whereas moveActive(), which the arrow keys
        // use, also walks through open child rows.
        const int position = displayPositionOf(cell.Row) + (cursorAction == MoveDown ? 1 : -1);
        if (position < 0 || position >= displayCount(*cell.Row.Collection()))
            return {};
        return modelIndex({GridRow(cell.Row.Collection(), rowIndexAt(*cell.Row.Collection(), position)),
                           std::max(cell.Column, 0)});
    }
    default:
        return {};
    }
}

int GridView::horizontalOffset() const
{
    return horizontalScrollBar()->value();
}

int GridView::verticalOffset() const
{
    return verticalScrollBar()->value();
}

bool GridView::isIndexHidden(const QModelIndex& index) const
{
    const GridRow row = model_ ? model_->RowOf(index) : GridRow();
    // The column is checked against the band's count before Column() is asked, since bands can
    // differ in their number of columns.
    return !row.IsValid() || index.column() >= row.Band().ColumnCount() ||
           row.Band().Column(index.column()).Hidden;
}

// The base class calls this to select index ranges; the click methods keep the selection here, so
// there is nothing to do.
void GridView::setSelection(const QRect&, QItemSelectionModel::SelectionFlags) {}

QRegion GridView::visualRegionForSelection(const QItemSelection&) const
{
    return {};
}

// ---- Painting

GridLook GridView::headerLook(const GridBand& band) const
{
    return defaultHeaderLook_.over(band.HeaderLook);
}

GridLook GridView::rowLook(const GridBand& band) const
{
    return band.RowLook;
}

void GridView::fill(QPainter& painter, const QRect& rect, const GridLook& look, const QColor& fallback)
{
    // Two colours make a gradient from top to bottom, one a plain fill. BackColor2 without
    // BackColor counts as no colour, and an invalid fallback then leaves what is already painted.
    if (look.BackColor && look.BackColor2) {
        QLinearGradient gradient(rect.topLeft(), rect.bottomLeft());
        gradient.setColorAt(0, *look.BackColor);
        gradient.setColorAt(1, *look.BackColor2);
        painter.fillRect(rect, gradient);
    } else if (look.BackColor) {
        painter.fillRect(rect, *look.BackColor);
    } else if (fallback.isValid()) {
        painter.fillRect(rect, fallback);
    }
}

void GridView::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), palette().color(QPalette::Base));
    if (!model_)
        return;
    ensureLines();
    const int top = topAreaHeight();
    const int shiftX = horizontalScrollBar()->value();

    painter.save();
    // A line partly scrolled out at the top reaches into the fixed area, and the clip keeps it off
    // the group-by box and the root header. After the translation x is in content pixels, while y
    // is already a viewport position.
    painter.setClipRect(QRect(0, top, viewport()->width(), rowsAreaHeight()));
    painter.translate(-shiftX, 0);
    const qint64 first = contentYAt(top);
    const qint64 last = contentYAt(viewport()->height());
    if (const auto start = lineAtContentY(std::max<qint64>(first, 0))) {
        for (auto run = runs_.begin() + (start->run - runs_.data()); run != runs_.end() && run->top < last;
             ++run) {
            const int from = run == runs_.begin() + (start->run - runs_.data())
                                 ? int((start->top - run->top) / run->lineHeight)
                                 : 0;
            for (int i = from; i < run->count; ++i) {
                const qint64 lineTop = run->top + qint64(i) * run->lineHeight;
                if (lineTop >= last)
                    break;
                const int y = viewportYOf(lineTop);
                if (run->header)
                    paintHeader(painter, run->rows->Band(), y, false);
                else
                    paintRow(painter, GridRow(run->rows, rowIndexAt(*run->rows, run->first + i)), y,
                             run->lineHeight);
            }
        }
    }
    painter.restore();

    // Painted once clip and shift are undone, as the box does not scroll at all. The root header
    // after it takes the horizontal shift but not the vertical one.
    paintGroupByBox(painter);
    if (model_->RootBand().ShowColumnHeaders) {
        painter.save();
        painter.translate(-shiftX, 0);
        paintHeader(painter, model_->RootBand(), groupByBoxHeight(), true);
        painter.restore();
    }
    // Marks where a dragged column would land. dropPositionAt() counts in ColumnOrder(), hidden
    // columns included, so the marker stands before the first shown column at or after that
    // position, or behind the last one if there is none.
    if (press_ && press_->kind == Press::MoveColumn && press_->hit.band) {
        const int x = press_->now.x() + shiftX;
        const int position = dropPositionAt(*press_->hit.band, x);
        const auto& spans = geometry(*press_->hit.band).columns;
        int lineX = spans.empty() ? 0 : spans.back().x + spans.back().width;
        for (const ColumnSpan& span : spans) {
            const auto& order = press_->hit.band->ColumnOrder();
            if (std::ranges::find(order, span.column) - order.begin() >= position) {
                lineX = span.x;
                break;
            }
        }
        painter.fillRect(QRect(lineX - shiftX - 1, press_->lineTop, 3, headerHeight(*press_->hit.band)),
                         press_->hit.band->DragIndicatorColor);
    }
}

void GridView::paintGroupByBox(QPainter& painter) const
{
    const int height = groupByBoxHeight();
    if (!height)
        return;
    const QRect area(0, 0, viewport()->width(), height);
    painter.fillRect(area, palette().color(QPalette::Window).darker(105));
    const QString prompt =
        GridTexts::text("GroupByBoxDefaultPrompt", "Drag a column header here to group by that column.");
    const int width = fontMetrics().horizontalAdvance(prompt) + 16;
    const QRect box(6, 5, std::min(width, area.width() - 12), height - 10);
    painter.fillRect(box, palette().color(QPalette::Window));
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(box.adjusted(0, 0, -1, -1));
    painter.setPen(palette().color(QPalette::WindowText));
    painter.setFont(font());
    painter.drawText(box, Qt::AlignCenter, fontMetrics().elidedText(prompt, Qt::ElideRight, box.width() - 8));
}

void GridView::paintHeader(QPainter& painter, const GridBand& band, int y, bool root) const
{
    const BandGeometry& shape = geometry(band);
    const int height = headerHeight(band);
    const GridLook look = headerLook(band);
    const QColor button = palette().color(QPalette::Button);
    const QColor text = look.ForeColor.value_or(palette().color(QPalette::ButtonText));
    const QFont font = look.Font.value_or(this->font());
    painter.setFont(font);
    const QFontMetrics metrics(font);
    if (shape.selectorX >= 0) {
        const QRect corner(shape.selectorX, y, shape.selectorWidth, height);
        fill(painter, corner, look, button);
        // The field chooser's button: a small list.
        painter.setPen(text);
        const QPoint c = corner.center();
        for (int i = -1; i <= 1; ++i)
            painter.drawLine(c.x() - 3, c.y() + 3 * i, c.x() + 3, c.y() + 3 * i);
    }
    for (const ColumnSpan& span : shape.columns) {
        const QRect cell(span.x, y, span.width, height);
        fill(painter, cell, look, button);
        painter.setPen(QColor(0, 0, 0, 60));
        painter.drawLine(cell.topRight(), cell.bottomRight());
        painter.drawLine(cell.bottomLeft(), cell.bottomRight());
        QRect label = cell.adjusted(3, 0, -3, 0);
        if (root) {
            const auto& filters = band.ColumnFilters;
            const bool filtered =
                std::ranges::any_of(filters, [&](const auto& f) { return f.Column == span.column; });
            // Filter button and sort mark are cut off the label from the right in this order, so
            // the caption is shortened to what is left instead of being drawn beneath them.
            if (allowFiltering_) {
                const QRect arrow(cell.right() - kFilterButtonWidth + 1, cell.top(), kFilterButtonWidth,
                                  height);
                drawTriangle(painter, arrow, true, filtered ? QColor(255, 220, 0) : text);
                label.setRight(arrow.left() - 1);
            }
            const auto sorted = std::ranges::find(band.SortedColumns, span.column, &GridSortedColumn::Column);
            if (sorted != band.SortedColumns.end()) {
                const QRect mark(label.right() - 9, cell.top(), 10, height);
                drawTriangle(painter, mark, sorted->Descending, text);
                label.setRight(mark.left() - 1);
            }
        }
        painter.setPen(text);
        const QString caption = band.Column(span.column).shownCaption();
        painter.drawText(label, int(look.TextAlign.value_or(Qt::AlignCenter) | Qt::AlignVCenter),
                         metrics.elidedText(caption, Qt::ElideRight, label.width()));
    }
}

void GridView::paintRow(QPainter& painter, const GridRow& row, int y, int height) const
{
    const GridBand& band = row.Band();
    const BandGeometry& shape = geometry(band);
    const bool rowSelected = IsSelected(row);
    const GridCell active = ActiveCell();
    const bool isActive = active.Row == row;

    // The box appears for rows that have children, while its room is reserved in all rows of a
    // band with child bands, so the cells stay aligned. The horizontal stroke is common to both
    // states; the vertical one turns the minus into a plus for a closed row.
    if (shape.indicatorX >= 0 && row.HasChildRows()) {
        const QRect box(shape.indicatorX + (kIndicatorWidth - 9) / 2, y + (height - 9) / 2, 9, 9);
        painter.setPen(palette().color(QPalette::Dark));
        painter.setBrush(palette().color(QPalette::Base));
        painter.drawRect(box.adjusted(0, 0, -1, -1));
        painter.drawLine(box.left() + 2, box.center().y(), box.right() - 2, box.center().y());
        if (!IsExpanded(row))
            painter.drawLine(box.center().x(), box.top() + 2, box.center().x(), box.bottom() - 2);
        painter.setBrush(Qt::NoBrush);
    }
    if (shape.selectorX >= 0) {
        const QRect selector(shape.selectorX, y, shape.selectorWidth, height);
        const GridLook look =
            rowSelected ? band.RowSelectorLook.over(selectedRowLook_) : band.RowSelectorLook;
        fill(painter, selector, look, palette().color(QPalette::Button));
        painter.setPen(QColor(0, 0, 0, 60));
        painter.drawLine(selector.bottomLeft(), selector.bottomRight());
        painter.drawLine(selector.topRight(), selector.bottomRight());
        if (isActive) {
            const QRect mark(selector.left(), selector.top(), std::min(selector.width(), 16),
                             selector.height());
            const QPointF c = QRectF(mark).center();
            painter.save();
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(Qt::NoPen);
            painter.setBrush(look.ForeColor.value_or(Qt::black));
            painter.drawPolygon(QPolygonF({c + QPointF(-2, -4), c + QPointF(2, 0), c + QPointF(-2, 4)}));
            painter.restore();
        }
    }
    for (const ColumnSpan& span : shape.columns) {
        const GridCell cell{row, span.column};
        const QRect rect(span.x, y, span.width, height);
        paintCell(painter, cell, rect, rowSelected || IsSelected(cell));
        // The dotted frame tells the active cell from other selected ones, and is left out while
        // that cell is being edited.
        if (isActive && active.Column == span.column && !(IsEditing() && editing_ == modelIndex(cell))) {
            painter.setPen(QPen(palette().color(QPalette::Text), 1, Qt::DotLine));
            painter.drawRect(rect.adjusted(1, 1, -2, -2));
        }
    }
}

void GridView::paintCell(QPainter& painter, const GridCell& cell, const QRect& rect, bool selected) const
{
    const GridColumn& column = cell.Row.Band().Column(cell.Column);
    GridLook look = rowLook(cell.Row.Band()).over(column.CellLook);
    if (selected)
        look = look.over(selectedRowLook_);
    fill(painter, rect, look, palette().color(QPalette::Base));
    painter.setPen(kGridLine);
    painter.drawLine(rect.topRight(), rect.bottomRight());
    painter.drawLine(rect.bottomLeft(), rect.bottomRight());

    const QVariant value = model_->CellValue(cell.Row, cell.Column);
    // An empty cell ends here with its background and grid lines drawn, so the kinds below can
    // count on a value.
    if (!value.isValid())
        return;
    const QRect inside = rect.adjusted(1, 1, -1, -1);
    switch (column.DataType) {
    case GridValueType::Picture: {
        if (value.typeId() != QMetaType::QImage)
            return;
        QImage picture = value.value<QImage>();
        // Pictures are shrunk to fit with their proportions kept, but not enlarged: 100 by 50 in a
        // room of 40 by 40 becomes 40 by 20.
        if (picture.width() > inside.width() || picture.height() > inside.height())
            picture = picture.scaled(inside.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
        const QRect place(QPoint(0, 0), picture.size());
        painter.drawImage(place.translated(inside.center() - place.center()), picture);
        return;
    }
    case GridValueType::Boolean: {
        QStyleOptionButton box;
        const int side = std::min({13, inside.width(), inside.height()});
        box.rect = QRect(0, 0, side, side);
        box.rect.moveCenter(inside.center());
        box.state = QStyle::State_Enabled | (value.toBool() ? QStyle::State_On : QStyle::State_Off);
        box.palette = palette();
        style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, &painter, this);
        return;
    }
    default:
        break;
    }
    const QString text = formatGridValue(value, column, model_->FindValueList(column.ValueList));
    // Without an alignment in the look, numbers go to the right. A numeric column with a value
    // list counts as text and goes to the left.
    const Qt::Alignment align = look.TextAlign.value_or(
        isNumeric(column.DataType) && column.ValueList.isEmpty() ? Qt::AlignRight : Qt::AlignLeft);
    const QFont font = look.Font.value_or(this->font());
    painter.setFont(font);
    painter.setPen(look.ForeColor.value_or(palette().color(QPalette::Text)));
    const QRect label = rect.adjusted(3, 0, -3, 0);
    painter.drawText(label, int(align | Qt::AlignVCenter),
                     QFontMetrics(font).elidedText(text, Qt::ElideRight, label.width()));
}

// ---- Mouse

int GridView::columnEdgeAt(const GridBand& band, int contentX) const
{
    // The first edge in reach wins. Up to 3 pixels into the next column's header the edge still
    // belongs to the column on its left, which is why mousePressEvent() replaces the hit's column
    // by this one.
    for (const ColumnSpan& span : geometry(band).columns) {
        if (std::abs(span.x + span.width - contentX) <= kEdgeGrip)
            return span.column;
    }
    return -1;
}

int GridView::dropPositionAt(const GridBand& band, int contentX) const
{
    const auto& order = band.ColumnOrder();
    for (const ColumnSpan& span : geometry(band).columns) {
        // The left half of a column means before it, the right half before the next shown one; a
        // column at 100 with a width of 60 switches at 130. Past the middle of the last column the
        // result is the size of the order, behind all columns.
        if (contentX < span.x + span.width / 2)
            return int(std::ranges::find(order, span.column) - order.begin());
    }
    return int(order.size());
}

GridBand& GridView::layoutOf(const GridBand& band)
{
    // Rows and hits hand the bands out as const; their layout is the view's to change.
    return const_cast<GridBand&>(band);
}

void GridView::resizeColumnTo(const GridBand& shown, int column, int width)
{
    GridBand& band = layoutOf(shown);
    width = std::max(width, kNarrowest);
    if (autoFit_) {
        // The shown widths become the shares, and the next column gives or takes what this one takes or
        // gives, so the others stay where they are.
        const std::vector<ColumnSpan> spans = geometry(band).columns;
        const auto at = std::ranges::find(spans, column, &ColumnSpan::column);
        if (at == spans.end())
            return;
        for (const ColumnSpan& span : spans)
            band.Column(span.column).Width = span.width;
        // The last column has no right neighbour and trades with its left one. A single column has
        // neither, and auto-fit gives it the whole room anyway.
        const auto next = at + 1 != spans.end() ? at + 1 : (at != spans.begin() ? at - 1 : spans.end());
        if (next == spans.end())
            return;
        // The neighbour keeps at least kNarrowest. With widths 120 and 50, a request for 170 gives
        // a change of min(50, 42) = 42 and widths 162 and 8; a request for 20 gives -100 and
        // widths 20 and 150. The sum stays 170, so the other columns keep their places.
        const int change = std::min(width - at->width, next->width - kNarrowest);
        band.Column(at->column).Width = at->width + change;
        band.Column(next->column).Width = next->width - change;
    } else {
        band.Column(column).Width = width;
    }
    geometries_.clear();
    relayout();
}

// Decides what the press will become; OnMouseDown hears of it first, even without a model. Areas
// that act at once return without storing a Press, so the release has nothing to finish. For the
// others press_ is set at the end, after the callbacks of activation and selection have run.
void GridView::mousePressEvent(QMouseEvent* event)
{
    if (OnMouseDown)
        OnMouseDown(*event);
    if (!model_)
        return;
    setFocus(Qt::MouseFocusReason);
    const QPoint at = event->position().toPoint();
    const GridHit hit = HitTest(at);
    auto press = std::make_unique<Press>(Press{Press::Select, at, event->button(), event->modifiers(), hit});
    press->now = at;
    const int contentX = at.x() + horizontalScrollBar()->value();
    const auto line = at.y() >= topAreaHeight() ? lineAtContentY(contentYAt(at.y())) : std::nullopt;
    press->lineTop = line ? viewportYOf(line->top) : groupByBoxHeight();

    switch (hit.area) {
    case GridHit::FilterButton:
        if (event->button() == Qt::LeftButton)
            showFilterMenu(hit.column, at);
        return;
    case GridHit::HeaderCorner:
        if (event->button() == Qt::LeftButton)
            showFieldChooser(*hit.band, at);
        return;
    case GridHit::Header:
        if (event->button() != Qt::LeftButton)
            return;
        if (const int edge = columnEdgeAt(*hit.band, contentX); edge >= 0) {
            press->kind = Press::ResizeColumn;
            press->hit.column = edge;
            press->startSize = ShownColumnWidth(*hit.band, edge);
        } else {
            press->kind = Press::Header;
        }
        break;
    case GridHit::ExpansionIndicator:
        toggle(hit.cell.Row);
        return;
    case GridHit::RowSelector:
        if (line && event->button() == Qt::LeftButton &&
            std::abs(press->lineTop + line->run->lineHeight - at.y()) <= kEdgeGrip) {
            press->kind = Press::ResizeRow;
            press->startSize = line->run->lineHeight;
        } else if (event->button() == Qt::LeftButton || !IsSelected(hit.cell.Row)) {
            // Another button gets here only when the row is not selected yet, so a right click
            // inside a selection keeps all of it.
            clickRowSelector(hit.cell.Row, event->modifiers());
        }
        break;
    case GridHit::Cell:
        // A plain press on a selected cell may begin a drag of the whole selection, so the
        // selection is not reduced yet. If the button comes up without a drag, mouseReleaseEvent()
        // does the click then.
        if (event->button() == Qt::LeftButton && IsSelected(hit.cell) && !event->modifiers() &&
            OnSelectionDrag) {
            press->kind = Press::DragCells;
            activate(hit.cell.Row, hit.cell.Column, false);
        } else if (event->button() == Qt::LeftButton || !IsSelected(hit.cell)) {
            // Modifiers count for the left button alone: Ctrl with a right click selects the cell
            // instead of toggling it.
            clickCell(hit.cell, event->button() == Qt::LeftButton ? event->modifiers() : Qt::NoModifier);
        } else {
            activate(hit.cell.Row, hit.cell.Column, false);
        }
        break;
    default:
        return;
    }
    press_ = std::move(press);
}

void GridView::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    if (!press_) {
        const GridHit hit = HitTest(at);
        const int contentX = at.x() + horizontalScrollBar()->value();
        Qt::CursorShape shape = Qt::ArrowCursor;
        if (hit.area == GridHit::Header && columnEdgeAt(*hit.band, contentX) >= 0) {
            shape = Qt::SplitHCursor;
        } else if (hit.area == GridHit::RowSelector) {
            const auto line = lineAtContentY(contentYAt(at.y()));
            if (line && std::abs(viewportYOf(line->top) + line->run->lineHeight - at.y()) <= kEdgeGrip)
                shape = Qt::SplitVCursor;
        }
        viewport()->setCursor(shape);
        return;
    }
    Press& press = *press_;
    press.now = at;
    press.moved = press.moved || (at - press.at).manhattanLength() >= QApplication::startDragDistance();
    switch (press.kind) {
    case Press::ResizeColumn:
        resizeColumnTo(*press.hit.band, press.hit.column, press.startSize + at.x() - press.at.x());
        break;
    case Press::ResizeRow:
        // The height belongs to the band, so dragging one row's edge resizes all rows of that
        // band.
        SetDefaultRowHeight(layoutOf(press.hit.cell.Row.Band()), press.startSize + at.y() - press.at.y());
        break;
    case Press::Header:
        if (press.moved)
            press.kind = Press::MoveColumn;
        viewport()->update();
        break;
    case Press::MoveColumn:
        viewport()->update();
        break;
    case Press::DragCells:
        if (press.moved) {
            // The gesture ends before the callback, which may run a drag with an event loop of its
            // own. `press` refers to a freed object from here on.
            press_.reset();
            OnSelectionDrag();
        }
        break;
    case Press::Select:
        break;
    }
}

void GridView::mouseReleaseEvent(QMouseEvent* event)
{
    if (!press_)
        return;
    // Copied and cleared first, so the callbacks below find no gesture under way.
    const Press press = *press_;
    press_.reset();
    const QPoint at = event->position().toPoint();
    switch (press.kind) {
    case Press::ResizeRow:
        if (press.moved && OnAfterRowResize && press.hit.cell.Row.IsValid())
            OnAfterRowResize(press.hit.cell.Row);
        break;
    case Press::Header:
        headerClicked(*press.hit.band, press.hit.column, press.modifiers);
        break;
    case Press::MoveColumn: {
        GridBand& band = layoutOf(*press.hit.band);
        const auto& order = band.ColumnOrder();
        const int from = int(std::ranges::find(order, press.hit.column) - order.begin());
        int to = dropPositionAt(band, at.x() + horizontalScrollBar()->value());
        // `to` was counted with the column still in its old place; taking it out moves everything
        // behind it one place forward. In A B C D, dropping B before D gives from 1 and to 3,
        // hence 2 and the order A C B D.
        if (to > from)
            --to;
        band.MoveColumn(press.hit.column, to);
        geometries_.clear();
        relayout();
        break;
    }
    case Press::DragCells:
        clickCell(press.hit.cell, Qt::NoModifier);
        break;
    default:
        break;
    }
    viewport()->update();
    // A click is reported when the button comes up over the cell it went down on. A press that
    // became a drag of cells does not get here, as its Press is gone.
    if (press.hit.area == GridHit::Cell && OnClickCell) {
        const GridHit now = HitTest(at);
        if (now.area == GridHit::Cell && now.cell == press.hit.cell)
            OnClickCell(press.hit.cell, event->button());
    }
}

// Qt sends this in place of the second press, so OnMouseDown is called here too and the open/close
// box toggles again; otherwise every other one of several quick clicks on the box would be lost.
void GridView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (OnMouseDown)
        OnMouseDown(*event);
    if (!model_)
        return;
    const GridHit hit = HitTest(event->position().toPoint());
    switch (hit.area) {
    case GridHit::Cell:
        if (OnDoubleClickCell)
            OnDoubleClickCell(hit.cell);
        // Tested after OnDoubleClickCell, whose handler may already have begun an edit.
        if (EditOnDoubleClick && event->button() == Qt::LeftButton && !IsEditing() &&
            model_->IsCellEditable(hit.cell.Row, hit.cell.Column)) {
            activate(hit.cell.Row, hit.cell.Column, false);
            EnterEditMode();
        }
        break;
    case GridHit::RowSelector:
        if (OnDoubleClickRow)
            OnDoubleClickRow(hit.cell.Row);
        break;
    case GridHit::ExpansionIndicator:
        toggle(hit.cell.Row);
        break;
    default:
        break;
    }
}

void GridView::headerClicked(const GridBand& band, int column, Qt::KeyboardModifiers modifiers)
{
    if (band.ParentBand() || column < 0)
        return;
    const auto sorted = std::ranges::find(band.SortedColumns, column, &GridSortedColumn::Column);
    // An unsorted column starts ascending, and each further click reverses it. With Shift it goes
    // behind the keys already there; without Shift it becomes the only key.
    const bool descending = sorted != band.SortedColumns.end() && !sorted->Descending;
    SortBy(column, descending, modifiers & Qt::ShiftModifier);
}

void GridView::showFilterMenu(int column, QPoint at)
{
    delete menu_;
    menu_ = new QMenu(this);
    const QString caption = model_->RootBand().Column(column).shownCaption();
    // Replaces the column's filter by a single condition. The actions capture this lambda by
    // value, because popup() returns at once and the local is gone when an item is chosen.
    const auto only = [this, column](GridFilterOperator op, const QString& operand = {}) {
        SetColumnFilter({column, true, {{op, operand}}});
    };
    menu_->addAction(GridTexts::text("RowFilterDropDownAllItem", "(All)"), [this, column] {
        SetColumnFilter({column, true, {}});
    });
    menu_->addAction(GridTexts::text("RowFilterDropDownCustomItem", "Custom"),
                     [this, column] { openCustomFilter(column); });
    menu_->addAction(filterOperatorText(GridFilterOperator::Blanks),
                     [only] { only(GridFilterOperator::Blanks); });
    menu_->addAction(filterOperatorText(GridFilterOperator::NonBlanks),
                     [only] { only(GridFilterOperator::NonBlanks); });
    menu_->addSeparator();
    QStringList texts;
    // The choices come from all root rows, those hidden by a filter included, so one value can be
    // exchanged for another without clearing the filter first. Blank texts are left to the two
    // items above.
    for (int index = 0; index < model_->Rows().Count() && texts.size() < kLargestFilterList; ++index) {
        const QString text = model_->CellText(model_->Rows().Row(index), column);
        if (!text.trimmed().isEmpty() && !texts.contains(text))
            texts << text;
    }
    texts.sort(Qt::CaseInsensitive);
    for (const QString& text : texts)
        menu_->addAction(text, [only, text] { only(GridFilterOperator::Equals, text); });
    menu_->setToolTip(
        GridTexts::text("FilterClearButtonToolTip_FilterCell", "Click here to clear filter criteria for {0}.")
            .replace("{0}", caption));
    menu_->popup(viewport()->mapToGlobal(at));
}

void GridView::openCustomFilter(int column)
{
    // The dialog starts from the column's present filter or an empty one. open() returns at once,
    // so the result arrives through the accepted signal, and the dialog is deleted when it closes.
    const auto& filters = model_->RootBand().ColumnFilters;
    const auto found = std::ranges::find(filters, column, &GridColumnFilter::Column);
    auto* dialog =
        new GridFilterDialog(model_->RootBand().Column(column).shownCaption(),
                             found != filters.end() ? *found : GridColumnFilter{column, true, {}}, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::accepted, this, [this, dialog] { SetColumnFilter(dialog->Filter()); });
    dialog->open();
}

void GridView::showFieldChooser(const GridBand& shown, QPoint at)
{
    GridBand& band = layoutOf(shown);
    delete menu_;
    menu_ = new QMenu(this);
    menu_->setTitle(GridTexts::text("ColumnChooserDialogCaption", "Field Chooser"));
    menu_->addSection(menu_->title());
    for (const int column : band.ColumnOrder()) {
        QAction* action = menu_->addAction(band.Column(column).shownCaption());
        action->setCheckable(true);
        action->setChecked(!band.Column(column).Hidden);
        // A request to hide the only column still shown is ignored, so this menu leaves a band at
        // least one. Otherwise geometries_ must be cleared, since the viewport's width, the only
        // thing geometry() checks, has not changed.
        connect(action, &QAction::toggled, this, [this, &band, column](bool visible) {
            if (!visible && DisplayColumns(band).size() <= 1)
                return;
            band.Column(column).Hidden = !visible;
            geometries_.clear();
            relayout();
        });
    }
    menu_->popup(viewport()->mapToGlobal(at));
}

// ---- Keys

void GridView::keyPressEvent(QKeyEvent* event)
{
    if (IsEditing()) {
        // A key the editor did not take; OnKeyDown has seen it already.
        event->ignore();
        return;
    }
    if (OnKeyDown && OnKeyDown(*event)) {
        event->accept();
        return;
    }
    const GridCell active = ActiveCell();
    switch (event->key()) {
    case Qt::Key_Up:
        moveActive(-1);
        return;
    case Qt::Key_Down:
        moveActive(1);
        return;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: {
        // A page is reckoned at 20 pixels a row and is at least one row: an area 400 high moves by
        // 20 rows.
        const int lines = std::max(rowsAreaHeight() / 20, 1);
        moveActive(event->key() == Qt::Key_PageUp ? -lines : lines);
        return;
    }
    case Qt::Key_Left:
    case Qt::Key_Right:
        // With a cell active, Left and Right move between shown columns and stop at the ends; with
        // a whole row active they close and open it.
        if (active.Column >= 0) {
            const QModelIndex next = moveCursor(event->key() == Qt::Key_Left ? MoveLeft : MoveRight, {});
            if (next.isValid()) {
                selectedRows_.clear();
                selectedCells_.clear();
                selectedCells_.emplace_back(next);
                activate(active.Row, next.column(), true);
                selectionChanged_();
            }
        } else if (active.Row.IsValid()) {
            if (event->key() == Qt::Key_Right)
                Expand(active.Row);
            else
                Collapse(active.Row);
        }
        return;
    case Qt::Key_F2:
        EnterEditMode();
        return;
    default:
        break;
    }
    // Typing starts an edit if the first character is printable and comes without Ctrl or Alt; the
    // event is passed on to edit() so that the character is not lost. An active column of 0 or
    // more implies a model, since ActiveRow() is invalid without one.
    if (active.Column >= 0 && !event->text().isEmpty() && event->text().at(0).isPrint() &&
        !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) &&
        model_->IsCellEditable(active.Row, active.Column)) {
        edit(modelIndex(active), AnyKeyPressed, event);
        return;
    }
    event->ignore();
}

bool GridView::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::ToolTip && model_) {
        const auto* help = static_cast<QHelpEvent*>(event);
        const GridHit hit = HitTest(help->pos());
        QString tip;
        if (hit.area == GridHit::Header || hit.area == GridHit::FilterButton)
            tip = hit.band->Column(hit.column).ToolTip;
        else if (hit.area == GridHit::HeaderCorner)
            tip = GridTexts::text("ColumnChooserButtonToolTip", "Click here to show Field Chooser.");
        else if (hit.area == GridHit::ExpansionIndicator && hit.cell.Row.HasChildRows())
            tip = IsExpanded(hit.cell.Row) ? GridTexts::text("CollapseButtonToolTip", "Collapse")
                                           : GridTexts::text("ExpandButtonToolTip", "Expand");
        // An empty tip hides the one on screen, which could otherwise linger while the pointer is
        // already over a part without a tip.
        if (tip.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), tip, viewport());
        return true;
    }
    return QAbstractItemView::viewportEvent(event);
}

// ---- Dragging onto the grid

void GridView::dragEnterEvent(QDragEnterEvent* event)
{
    dragMoveEvent(event);
}

void GridView::dragMoveEvent(QDragMoveEvent* event)
{
    // Whether a drag is accepted is up to the handler, which gets the hit under the pointer;
    // without a handler the drag is refused. dragEnterEvent() comes through here as well, so
    // entering and moving are judged alike.
    if (OnDragOver)
        OnDragOver(*event, HitTest(event->position().toPoint()));
    else
        event->ignore();
}

void GridView::dropEvent(QDropEvent* event)
{
    if (OnDragDrop)
        OnDragDrop(*event, HitTest(event->position().toPoint()));
    else
        event->ignore();
}
