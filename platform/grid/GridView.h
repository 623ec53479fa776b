#pragma once

#include "platform/grid/GridModel.h"
#include "platform/grid/GridRowVisitor.h"

#include <QAbstractItemView>
#include <QPersistentModelIndex>
#include <QPointer>

#include <functional>
#include <optional>
#include <unordered_set>

class GridCellEditors;
class QDrag;
class QMenu;

/// What lies under a point of the grid.
struct GridHit {
    enum Area {
        Nothing,
        GroupByBox,
        Header,             ///< a column header: `band`, `column`
        HeaderCorner,       ///< above the row selectors: the field chooser
        FilterButton,       ///< the filter drop-down of a root column header
        ExpansionIndicator, ///< the box that opens and closes `cell.Row`
        RowSelector,        ///< `cell.Row`
        Cell,               ///< `cell`
    };
    Area area = Nothing;
    const GridBand* band = nullptr;
    int column = -1;
    GridCell cell;
};

/// A hierarchical grid over a GridModel: each band has its own columns and headers, rows open into the rows
/// of their child bands, and the root band can be sorted and filtered. Only what is on the screen is laid
/// out: a block of rows costs the same whatever its length, and nothing is done for the rows of a band until
/// their parent row is opened.
///
/// Rows and cells are selected several at a time and kept in the order they were selected. The active row
/// is the one the user or the host last moved to; its active cell, when it has one, is where editing
/// happens. Events are called at once, on the user-interface thread, and may change the grid.
class GridView : public QAbstractItemView, private GridModel::RowWatcher {
public:
    explicit GridView(QWidget* parent = nullptr);
    ~GridView() override;

    /// Only a GridModel can be shown.
    void setModel(QAbstractItemModel* model) override;
    GridModel* Model() const { return model_; }

    // ---- Look.
    bool AutoFitColumns() const { return autoFit_; }
    /// Shares the width among the visible columns of each band, in proportion to their widths.
    void SetAutoFitColumns(bool fit);
    bool ShowGroupByBox() const { return showGroupByBox_; }
    void SetShowGroupByBox(bool show);
    /// Root column headers offer a filter drop-down.
    bool AllowRowFiltering() const { return allowFiltering_; }
    void SetAllowRowFiltering(bool allow);
    /// Under every band's HeaderLook.
    void SetDefaultHeaderLook(const GridLook& look);
    void SetSelectedRowLook(const GridLook& look);
    const GridLook& SelectedRowLook() const { return selectedRowLook_; }
    /// The look of a band's column headers: the default one with the band's own over it.
    GridLook HeaderLookOf(const GridBand& band) const { return headerLook(band); }
    void SetDefaultRowHeight(GridBand& band, int height);
    /// A double click on an editable cell edits it.
    bool EditOnDoubleClick = true;
    /// Pixels by which each level of bands stands in from the one above it.
    static constexpr int Indent = 18;

    /// Nothing is drawn or laid out until the last EndUpdate(); calls nest.
    void BeginUpdate();
    void EndUpdate();

    // ---- Opening rows.
    bool IsExpanded(const GridRow& row) const;
    /// Opens a row; its ancestors stay as they are.
    void Expand(const GridRow& row);
    /// Closes a row, and with `descendantsToo` every row under it.
    void Collapse(const GridRow& row, bool descendantsToo = false);
    /// Opens every ancestor of a row, so that it is shown.
    void ExpandAncestors(const GridRow& row);

    // ---- The root band in display order: sorted, and without the rows that its filters leave out.
    int RootRowCount() const;
    GridRow RootRowAt(int position) const;
    /// By the root band's SortedColumns: with `add` after the columns already sorted, else alone.
    void SortBy(int column, bool descending, bool add = false);
    void ClearSortedColumns();
    /// Replaces the filter of the filter's column; a filter without conditions removes it.
    void SetColumnFilter(const GridColumnFilter& filter);
    void ClearColumnFilters();
    /// Sorts and filters again, after the cells they look at have changed.
    void RefreshSortAndFilter();

    // ---- The active row and cell. Activating a row opens its ancestors and brings it into view.
    GridRow ActiveRow() const;
    /// The active cell; Column is -1 when the row was activated as a whole.
    GridCell ActiveCell() const;
    void SetActiveRow(const GridRow& row);
    void SetActiveCell(const GridCell& cell);
    void ScrollRowIntoView(const GridRow& row);
    /// Moves the view by whole lines, down for positive counts.
    void ScrollLines(int lines);

    // ---- Selection, in the order things were selected. Each change calls OnAfterSelectChange once.
    std::vector<GridRow> SelectedRows() const;
    std::vector<GridCell> SelectedCells() const;
    bool IsSelected(const GridRow& row) const;
    bool IsSelected(const GridCell& cell) const;
    /// Adds a row at the end of the selection, or, without `keepOthers`, makes it the whole selection.
    void SelectRow(const GridRow& row, bool keepOthers = true);
    void SelectRows(const std::vector<GridRow>& rows, bool keepOthers = true);
    void DeselectRow(const GridRow& row);
    void SelectCell(const GridCell& cell, bool keepOthers = true);
    void ClearSelectedRows();
    void ClearSelectedCells();
    void ClearSelection();
    /// Removes the selected rows from their collections, with everything under them.
    void DeleteSelectedRows();

    // ---- Editing.
    bool IsEditing() const;
    /// The editor of the cell being edited, or null.
    QWidget* ActiveEditor() const;
    /// Edits the active cell; false when there is none or it is not editable.
    bool EnterEditMode();
    /// Ends an edit, storing the edited value with `commit`.
    void ExitEditMode(bool commit);
    /// Makes the cell of the same column in the next row of the same collection active; false at the end.
    bool ActivateCellBelow();

    // ---- Layout file: each band's column order, widths, hidden columns and sorted columns.
    /// False when the file could not be written; a file that was there is then left as it was.
    bool SaveLayout(const QString& path) const;
    /// False, with the layout unchanged, for a file that cannot be read or is not a layout of ours.
    bool LoadLayout(const QString& path);

    // ---- Where things are (viewport coordinates).
    GridHit HitTest(QPoint point) const;
    /// Empty for a row or cell that is not laid out (under a closed row, or filtered out).
    QRect RowRect(const GridRow& row) const;
    QRect CellRect(const GridCell& cell) const;
    /// The visible columns of a band in display order.
    std::vector<int> DisplayColumns(const GridBand& band) const;
    /// The width of a column as shown, or as it would be shown for a band not laid out now.
    int ShownColumnWidth(const GridBand& band, int column) const;
    /// Every row for an exporter; see GridRowVisitor.
    void WalkRows(GridRowVisitor& visitor) const;
    /// The lines laid out now: column headers of child bands and rows (the root headers stay at the top).
    qsizetype LineCount() const;
    /// The row of a line; invalid for a header line.
    GridRow LineRow(qsizetype line) const;

    // ---- Events.
    std::function<void(QMouseEvent&)> OnMouseDown;
    /// Before the grid handles a key, also while a cell is being edited; true when the key was handled. A key
    /// that ends the edit in its handler reaches neither the editor nor the grid afterwards.
    std::function<bool(QKeyEvent&)> OnKeyDown;
    /// The release of any button on the cell it was pressed on.
    std::function<void(const GridCell&, Qt::MouseButton)> OnClickCell;
    std::function<void(const GridCell&)> OnDoubleClickCell;
    /// A double click on a row selector.
    std::function<void(const GridRow&)> OnDoubleClickRow;
    std::function<void()> OnAfterRowActivate;
    std::function<void()> OnAfterSelectChange;
    /// The user changed the height of the rows of a band by dragging this row's edge.
    std::function<void(const GridRow&)> OnAfterRowResize;
    /// The mouse moved with a button down from a selected cell; true when a drag was started.
    std::function<bool()> OnSelectionDrag;
    /// Something is dragged over the grid (also when it enters): accept or ignore the event.
    std::function<void(QDragMoveEvent&, const GridHit&)> OnDragOver;
    std::function<void(QDropEvent&, const GridHit&)> OnDragDrop;

    // QAbstractItemView
    QRect visualRect(const QModelIndex& index) const override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    QModelIndex indexAt(const QPoint& point) const override;

protected:
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    int horizontalOffset() const override;
    int verticalOffset() const override;
    bool isIndexHidden(const QModelIndex& index) const override;
    void setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) override;
    QRegion visualRegionForSelection(const QItemSelection& selection) const override;
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    void updateGeometries() override;
    void scrollContentsBy(int dx, int dy) override;
    void rowsInserted(const QModelIndex& parent, int start, int end) override;
    void rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end) override;
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                     const QList<int>& roles = {}) override;
    void reset() override;

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    bool eventFilter(QObject* object, QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    /// Lines of one kind in one collection, all of one height.
    struct Run {
        bool header;
        GridRowCollection* rows;
        int first; ///< the display position of the first row
        int count; ///< lines
        int lineHeight;
        qint64 top; ///< in the laid-out content, from the first line below the root headers
        qsizetype firstLine;
    };
    struct Line {
        const Run* run = nullptr;
        int position = -1; ///< display position of the row in its collection; -1 for a header
        qint64 top = 0;
    };
    struct ColumnSpan {
        int column;
        int x;
        int width;
    };
    /// Where the parts of a band's lines stand, in content coordinates.
    struct BandGeometry {
        int indicatorX = -1; ///< -1 when the band has no child bands
        int selectorX = -1;  ///< -1 without row selectors
        int selectorWidth = 0;
        int cellsX = 0;
        int right = 0;
        std::vector<ColumnSpan> columns;
    };
    struct Press;
    struct RowKeyHash {
        std::size_t operator()(const std::pair<const void*, int>& key) const;
    };
    struct CellKeyHash {
        std::size_t operator()(const std::tuple<const void*, int, int>& key) const;
    };

    // layout
    void structureChanged();
    void ensureOrder() const;
    void ensureLines() const;
    void addCollection(GridRowCollection& rows,
                       const std::unordered_map<const GridRowCollection*, std::vector<int>>& expanded) const;
    void walk(GridRowCollection& rows, int depth, GridRowVisitor& visitor) const;
    int displayCount(const GridRowCollection& rows) const;
    int rowIndexAt(const GridRowCollection& rows, int position) const;
    /// -1 for a row that is filtered out.
    int displayPositionOf(const GridRow& row) const;
    std::optional<Line> lineAtContentY(qint64 y) const;
    std::optional<Line> lineOf(const GridRow& row) const;
    Line lineAt(qsizetype line) const;
    const BandGeometry& geometry(const GridBand& band) const;
    int headerHeight(const GridBand& band) const;
    int topAreaHeight() const;
    int groupByBoxHeight() const;
    qint64 contentYAt(int viewportY) const;
    int viewportYOf(qint64 contentY) const;
    int rowsAreaHeight() const;
    void relayout();

    // looks
    GridLook headerLook(const GridBand& band) const;
    GridLook rowLook(const GridBand& band) const;
    QFont gridFont() const { return font(); }

    // painting
    void paintGroupByBox(QPainter& painter) const;
    void paintHeader(QPainter& painter, const GridBand& band, int y, bool root) const;
    void paintRow(QPainter& painter, const GridRow& row, int y, int height) const;
    void paintCell(QPainter& painter, const GridCell& cell, const QRect& rect, bool selected) const;
    static void fill(QPainter& painter, const QRect& rect, const GridLook& look, const QColor& fallback);

    // interaction
    GridHit hitAtLine(const Line& line, int contentX, int viewportY, int lineTop) const;
    GridHit hitHeader(const GridBand& band, int contentX) const;
    void toggle(const GridRow& row);
    void clickRowSelector(const GridRow& row, Qt::KeyboardModifiers modifiers);
    void clickCell(const GridCell& cell, Qt::KeyboardModifiers modifiers);
    std::vector<GridRow> rowsBetween(const GridRow& from, const GridRow& to) const;
    void activate(const GridRow& row, int column, bool scroll);
    void moveActive(int lines);
    void headerClicked(const GridBand& band, int column, Qt::KeyboardModifiers modifiers);
    void showFilterMenu(int column, QPoint at);
    void showFieldChooser(const GridBand& band, QPoint at);
    void openCustomFilter(int column);
    static GridBand& layoutOf(const GridBand& band);
    void resizeColumnTo(const GridBand& band, int column, int width);
    int columnEdgeAt(const GridBand& band, int contentX) const;
    int dropPositionAt(const GridBand& band, int contentX) const;
    void selectionChanged_();
    void rebuildSelectionKeys() const;
    // GridModel::RowWatcher: the selected rows follow the rows added and removed above them.
    void RowsInserted(GridRowCollection& rows, int at, int count) override;
    void RowsRemoving(GridRowCollection& rows, int at, int count) override;
    void RowsRemoving(GridRowCollection& rows, const std::vector<int>& positions) override;
    template <class Removed, class Above>
    void dropSelectedRows(const GridRowCollection& rows, Removed removed, Above above);
    static QPersistentModelIndex keyIndex(const QModelIndex& index) { return QPersistentModelIndex(index); }
    QModelIndex modelIndex(const GridCell& cell) const;

    GridModel* model_ = nullptr;
    GridCellEditors* editors_;
    int updateDepth_ = 0;
    bool autoFit_ = false;
    bool showGroupByBox_ = false;
    bool allowFiltering_ = false;
    GridLook defaultHeaderLook_;
    GridLook selectedRowLook_;

    std::vector<QPersistentModelIndex> expanded_;

    mutable bool orderDirty_ = true;
    mutable bool ordered_ = false;          ///< the root rows are not in list order
    mutable std::vector<int> rootOrder_;    ///< row index at each display position
    mutable std::vector<int> rootPosition_; ///< display position of each row index, -1 when filtered out
    mutable bool linesDirty_ = true;
    mutable std::vector<Run> runs_;
    mutable qint64 contentHeight_ = 0;
    mutable qsizetype lineCount_ = 0;
    mutable int geometryWidth_ = -1;
    mutable std::unordered_map<const GridBand*, BandGeometry> geometries_;

    QPersistentModelIndex activeRow_;
    int activeColumn_ = -1;
    /// Where a range selected with Shift starts; it follows its row, and goes with it.
    QPersistentModelIndex anchor_;

    /// By position, kept up to date as rows come and go: a persistent index each would cost the model a
    /// look-up in its table of them for every row selected and released.
    std::vector<GridRow> selectedRows_;
    QPointer<GridModel> watched_;
    std::vector<QPersistentModelIndex> selectedCells_;
    mutable bool selectionKeysDirty_ = true;
    mutable std::unordered_set<std::pair<const void*, int>, RowKeyHash> selectedRowKeys_;
    mutable std::unordered_set<std::tuple<const void*, int, int>, CellKeyHash> selectedCellKeys_;

    std::unique_ptr<Press> press_;
    QPersistentModelIndex editing_;
    QPointer<QWidget> editor_;
    QMenu* menu_ = nullptr;
};
