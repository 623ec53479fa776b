/*
 * Drives a grid view through its public calls and through mouse, key and drop events made by hand,
 * then checks lines, order, selection, the active cell and the values stored in the provider.
 * Small helpers turn a row or cell into a point of the viewport, and others send presses, moves
 * and releases there. Those points hold only for the current layout, so tests ask for them again
 * after rows have moved. Two handlers note activations and selection changes in one list, which
 * shows how often the view reports them.
 */
#include "platform/grid/GridFilterDialog.h"
#include "tests/platform/grid/GridFixture.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTest>
#include <QToolTip>

using testing::ElementsAre;

namespace {

/// Drag and drop events come from the window system, which a test cannot play; they are handed over here.
struct OpenView : GridView {
    using GridView::dragMoveEvent;
    using GridView::dropEvent;
};

// The fixture's fill(roots, leaves, others) gives each root row one Head row with that many Leaf
// and Other rows below it. A cell's key is its band, the path of row indexes and the column, as in
// Leaf:0/0/1:1.
struct GridViewTest : GridFixture {
    // The view gets its model before a test fills in rows, so it has to learn of them from the
    // model's own changes.
    GridViewTest()
    {
        view.setModel(&model);
        view.resize(700, 400);
        view.show();
        // Column 0 only completes the key, so activating the third root row notes "activated
        // Root:2:0".
        view.OnAfterRowActivate = [this] {
            events << "activated " + FakeProvider::where(view.ActiveRow(), 0);
        };
        view.OnAfterSelectChange = [this] { events << "selection"; };
    }

    GridRow rootRow(int index) { return model.Rows().Row(index); }

    // Lists the model index of the row at each displayed position, so the result shows sorting and
    // filtering at once: {4, 2, 0} means row 4 comes first and rows 1 and 3 are hidden.
    std::vector<int> rootOrder() const
    {
        std::vector<int> order;
        for (int position = 0; position < view.RootRowCount(); ++position)
            order.push_back(view.RootRowAt(position).Index());
        return order;
    }

    /// The middle of a row's selector, of its expansion indicator, or of its cell.
    QPoint selectorOf(const GridRow& row) const
    {
        const QRect shown = view.RowRect(row);
        // Only bands with child bands have the 16 pixels of the expansion indicator before their
        // selector; a Leaf row's selector starts at its left edge.
        const int indicator = row.Band().ChildBandCount() ? 16 : 0;
        return {shown.left() + indicator + row.Band().RowSelectorWidth / 2, shown.center().y()};
    }
    QPoint indicatorOf(const GridRow& row) const
    {
        // Half of the indicator's 16 pixels.
        return {view.RowRect(row).left() + 8, view.RowRect(row).center().y()};
    }
    QPoint cellOf(const GridRow& row, int column) const { return view.CellRect({row, column}).center(); }

    // Delivers the event at once: when this returns, the view's handlers have run, and
    // expectations can follow without waiting.
    void send(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held,
              Qt::KeyboardModifiers modifiers = {})
    {
        QMouseEvent event(type, at, view.viewport()->mapToGlobal(at), button, held, modifiers);
        QApplication::sendEvent(view.viewport(), &event);
    }
    void click(QPoint at, Qt::KeyboardModifiers modifiers = {}, Qt::MouseButton button = Qt::LeftButton)
    {
        // A press counts its own button among those held, a release no longer does; Qt reports
        // real clicks the same way.
        send(QEvent::MouseButtonPress, at, button, button, modifiers);
        send(QEvent::MouseButtonRelease, at, button, {}, modifiers);
    }
    void drag(QPoint from, QPoint to)
    {
        send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        // A stop halfway gives the view a move before the pointer reaches its goal. Moves name no
        // button of their own, only the one held.
        send(QEvent::MouseMove, (from + to) / 2, Qt::NoButton, Qt::LeftButton);
        send(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, to, Qt::LeftButton, {});
    }

    // Declared here and not in the base, the view is destroyed before the model it shows.
    OpenView view;
    // Filled by the two handlers in the order of the calls; a test clears it to count from a given
    // point on.
    QStringList events;
};

// Lines count rows and column headers alike. The Head band adds no header line, while Leaf and
// Other add one each for an open parent.
TEST_F(GridViewTest, OnlyOpenRowsLayOutTheirChildren)
{
    fill(1000, 10'000, 3);
    EXPECT_EQ(view.LineCount(), 1000);
    view.Expand(rootRow(5));
    EXPECT_EQ(view.LineCount(), 1000 + 1 + 1 + 3) << "the head row, the header of Other and its rows";
    view.Expand(head(5));
    ASSERT_EQ(view.LineCount(), 1005 + 1 + 10'000);
    EXPECT_EQ(view.LineRow(5), rootRow(5));
    EXPECT_EQ(view.LineRow(6), head(5));
    EXPECT_FALSE(view.LineRow(7).IsValid()) << "the column headers of Leaf";
    EXPECT_EQ(view.LineRow(8), leaf(5, 0));
    EXPECT_EQ(view.LineRow(8 + 9999), leaf(5, 9999));
    EXPECT_FALSE(view.LineRow(8 + 10'000).IsValid()) << "the column headers of Other";
    EXPECT_EQ(view.LineRow(8 + 10'001), other(5, 0));
    EXPECT_EQ(view.LineRow(8 + 10'004), rootRow(6));

    view.Collapse(rootRow(5));
    EXPECT_EQ(view.LineCount(), 1000);
    EXPECT_TRUE(view.IsExpanded(head(5))) << "a closed row's children keep their state";
    // Opening only the root row brings back all 11,006 lines, since the head below it was never
    // closed.
    view.Expand(rootRow(5));
    EXPECT_EQ(view.LineCount(), 11'006);
    // The second argument closes the rows below as well, so a later opening would start from a
    // closed head.
    view.Collapse(rootRow(5), true);
    EXPECT_FALSE(view.IsExpanded(head(5)));
}

// Sorting and filtering only change the order and the choice of the displayed rows; rootRow(index)
// still means the row's place in the model.
TEST_F(GridViewTest, TheRootBandIsSortedAndFilteredOnItsCells)
{
    fill(5, 2, 0);
    const int sizes[] = {3, 1, 4, 1, 5};
    for (int index = 0; index < 5; ++index)
        provider.stored[FakeProvider::where(rootRow(index), 1)] = qint64(sizes[index]);
    view.Expand(rootRow(0));

    view.SortBy(1, false);
    EXPECT_EQ(rootOrder(), (std::vector<int>{1, 3, 0, 2, 4})) << "equal sizes keep their order";
    view.SortBy(1, true);
    // Descending is not the ascending order reversed: rows 1 and 3, both of size 1, stay in model
    // order here too.
    EXPECT_EQ(rootOrder(), (std::vector<int>{4, 2, 0, 1, 3}));
    EXPECT_EQ(view.LineRow(2), rootRow(0));
    EXPECT_EQ(view.LineRow(3), head(0)) << "children follow their row wherever it goes";

    // The filter works together with the sort: sizes 5, 4 and 3 remain, still descending. Clearing
    // the sort then leaves the same three rows in model order.
    view.SetColumnFilter({1, true, {{GridFilterOperator::GreaterThan, "2"}}});
    EXPECT_EQ(rootOrder(), (std::vector<int>{4, 2, 0}));
    view.ClearSortedColumns();
    EXPECT_EQ(rootOrder(), (std::vector<int>{0, 2, 4}));
    EXPECT_TRUE(view.RowRect(rootRow(2)).isValid());
    EXPECT_FALSE(view.RowRect(rootRow(1)).isValid()) << "filtered out";
    view.ClearColumnFilters();
    EXPECT_EQ(view.RootRowCount(), 5);
}

// Rows and cells are held in two separate lists, each in order of selection. Both can be filled at
// the same time, and each of the five calls reports one change.
TEST_F(GridViewTest, RowsAndCellsAreKeptInTheOrderTheyWereSelected)
{
    fill(5, 10, 0);
    view.SelectRow(rootRow(3));
    view.SelectRow(rootRow(1));
    view.SelectRow(leaf(2, 4));
    view.SelectCell({rootRow(4), 2});
    view.SelectCell({rootRow(0), 2});
    EXPECT_THAT(view.SelectedRows(), ElementsAre(rootRow(3), rootRow(1), leaf(2, 4)));
    EXPECT_THAT(view.SelectedCells(), ElementsAre(GridCell{rootRow(4), 2}, GridCell{rootRow(0), 2}));
    EXPECT_EQ(events.count("selection"), 5);

    // A new first row raises the root indexes by one: 3 becomes 4, 1 becomes 2, and the leaf under
    // 2 is now under 3.
    model.Rows().Insert(0);
    EXPECT_THAT(view.SelectedRows(), ElementsAre(rootRow(4), rootRow(2), leaf(3, 4)))
        << "they follow their rows";
    EXPECT_TRUE(view.IsSelected(leaf(3, 4)));
    EXPECT_FALSE(view.IsSelected(leaf(2, 4)));

    view.DeselectRow(rootRow(2));
    view.SelectRow(leaf(3, 5));
    view.SelectRow(leaf(3, 6));
    view.SelectRow(leaf(3, 8));
    // Rows of different bands go in one call: root row 4 and four leaves under root row 3. That
    // leaves 5 of 6 root rows and 6 of 10 leaves.
    view.DeleteSelectedRows();
    EXPECT_EQ(model.Rows().Count(), 5);
    EXPECT_EQ(leaf(3, 0).Collection()->Count(), 6) << "leaves 4, 5, 6 and 8 of the root row now at 3";
    EXPECT_TRUE(view.SelectedRows().empty());

    events.clear();
    // The two selected cells outlived the deletion of the rows, so the first call still has
    // something to clear and report.
    view.ClearSelection();
    view.ClearSelection();
    EXPECT_EQ(events, QStringList{"selection"}) << "the second one changed nothing";
    // False replaces the selection instead of adding to it.
    view.SelectRow(rootRow(1), false);
    EXPECT_THAT(view.SelectedRows(), ElementsAre(rootRow(1)));
    EXPECT_TRUE(view.SelectedCells().empty());
}

// A removal has to renumber selected rows at two levels: by the rows gone above them in their own
// collection, and by the root rows gone above their ancestors.
TEST_F(GridViewTest, SelectedRowsFollowTheRowsRemovedAboveThemAndGoWithTheirOwn)
{
    fill(8, 10, 0);
    view.SelectRows({rootRow(6), leaf(5, 7), leaf(2, 3), rootRow(3), leaf(5, 2)});

    // Scattered leaves of one root row: those below move up by as many as went above them.
    leaf(5, 0).Collection()->RemoveAt({4, 0, 1});
    // The indexes were given unsorted. Leaf 7 had three removed rows above it and becomes 4; leaf
    // 2 had two and becomes 0. The leaf under root row 2 is in another collection and stays.
    EXPECT_THAT(view.SelectedRows(), ElementsAre(rootRow(6), leaf(5, 4), leaf(2, 3), rootRow(3), leaf(5, 0)));
    // A run of root rows: a selected leaf goes with its root row; rows under the others stay theirs.
    model.Rows().Remove(1, 2);
    // Root rows 1 and 2 went: 6 becomes 4, 3 becomes 1, the leaves under 5 are now under 3, and
    // the leaf under 2 is gone.
    EXPECT_THAT(view.SelectedRows(), ElementsAre(rootRow(4), leaf(3, 4), rootRow(1), leaf(3, 0)));
    // Scattered root rows, one of them selected and one over selected leaves.
    model.Rows().RemoveAt({3, 1});
    // Only the former root row 4 is left, moved up by two to index 2.
    EXPECT_THAT(view.SelectedRows(), ElementsAre(rootRow(2)));
    EXPECT_TRUE(view.IsSelected(rootRow(2)));
    EXPECT_FALSE(view.IsSelected(rootRow(4)));
    EXPECT_FALSE(view.IsSelected(leaf(3, 0)));
}

// The anchor is the row where a range begins. It has to be kept as a row and not as a number, or
// the inserted row would make the range start one row too early.
TEST_F(GridViewTest, TheAnchorOfAShiftClickFollowsItsRowAndGoesWithIt)
{
    fill(5, 3, 0);
    click(selectorOf(rootRow(1)));
    model.Rows().Insert(0);
    click(selectorOf(rootRow(4)), Qt::ShiftModifier);
    EXPECT_THAT(view.SelectedRows(), ElementsAre(rootRow(2), rootRow(3), rootRow(4)));

    view.Expand(rootRow(2));
    view.Expand(head(2));
    // The anchor is now a leaf under root row 2, and it goes when that root row is deleted.
    click(selectorOf(leaf(2, 1)));
    view.SelectRow(rootRow(2), false);
    view.DeleteSelectedRows();
    click(selectorOf(rootRow(3)), Qt::ShiftModifier);
    EXPECT_THAT(view.SelectedRows(), ElementsAre(rootRow(3))) << "no range from a row that is gone";
}

TEST_F(GridViewTest, ActivatingARowOpensItsAncestorsAndShowsIt)
{
    fill(60, 200, 0);
    view.SetActiveRow(leaf(50, 150));
    EXPECT_EQ(view.ActiveRow(), leaf(50, 150));
    EXPECT_TRUE(view.IsExpanded(rootRow(50)));
    EXPECT_TRUE(view.IsExpanded(head(50)));
    const QRect shown = view.RowRect(leaf(50, 150));
    // Top and bottom must both lie in the viewport; being scrolled near the row is not enough.
    EXPECT_GE(shown.top(), 0);
    EXPECT_LE(shown.bottom(), view.viewport()->height());

    // Activating the active row again, and then a cell within it, must not be reported. That is
    // why the list below has two entries for four calls.
    view.SetActiveRow(leaf(50, 150));
    view.SetActiveCell({leaf(50, 150), 1});
    EXPECT_EQ(view.ActiveCell(), (GridCell{leaf(50, 150), 1}));
    view.SetActiveCell({rootRow(2), 0});
    EXPECT_EQ(events, QStringList({"activated Leaf:50/0/150:0", "activated Root:2:0"})) << "only row changes";

    model.Rows().Remove(2);
    EXPECT_FALSE(view.ActiveRow().IsValid()) << "removed";
}

// The steps build on each other: the anchor, the selection and the open row left by one click are
// the start of the next.
TEST_F(GridViewTest, TheMouseSelectsActivatesOpensAndSorts)
{
    fill(6, 3, 0);
    QStringList pressed;
    view.OnMouseDown = [&](QMouseEvent& event) { pressed << QString::number(event.button()); };
    std::vector<GridCell> clicked;
    // Left clicks on cells would be reported as well, so only right ones are kept.
    view.OnClickCell = [&](const GridCell& cell, Qt::MouseButton button) {
        if (button == Qt::RightButton)
            clicked.push_back(cell);
    };
    GridRow doubleClicked;
    view.OnDoubleClickRow = [&](const GridRow& row) { doubleClicked = row; };

    click(selectorOf(rootRow(1)));
    click(selectorOf(rootRow(4)), Qt::ControlModifier);
    EXPECT_THAT(view.SelectedRows(), ElementsAre(rootRow(1), rootRow(4)));
    // The click with Control moved the anchor to row 4, so the range runs upwards from there and
    // drops row 1, which was selected on its own.
    click(selectorOf(rootRow(2)), Qt::ShiftModifier);
    EXPECT_THAT(view.SelectedRows(), ElementsAre(rootRow(4), rootRow(3), rootRow(2))) << "from the anchor";
    EXPECT_EQ(view.ActiveRow(), rootRow(2));
    // Column -1 means that the row is active as a whole, which is what a click on its selector
    // does.
    EXPECT_EQ(view.ActiveCell().Column, -1);

    // The right button activates and selects like the left one, and selecting a cell this way
    // clears the selected rows.
    click(cellOf(rootRow(3), 2), {}, Qt::RightButton);
    EXPECT_EQ(view.ActiveCell(), (GridCell{rootRow(3), 2}));
    EXPECT_THAT(clicked, ElementsAre(GridCell{rootRow(3), 2}));
    EXPECT_THAT(view.SelectedCells(), ElementsAre(GridCell{rootRow(3), 2}));
    EXPECT_TRUE(view.SelectedRows().empty());

    click(indicatorOf(rootRow(3)));
    EXPECT_TRUE(view.IsExpanded(rootRow(3)));
    send(QEvent::MouseButtonDblClick, selectorOf(head(3)).isNull() ? QPoint() : selectorOf(rootRow(5)),
         Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(doubleClicked, rootRow(5));
    // One entry for each press in order, 1 for left and 2 for right. The double click is the last
    // one, so it reaches this handler too.
    EXPECT_EQ(pressed, QStringList({"1", "1", "1", "2", "1", "1"}));

    // The header line is directly above the first root row, so five pixels above that row is
    // inside it.
    const int headerY = view.RowRect(rootRow(0)).top() - 5;
    const QPoint sizeHeader(view.CellRect({rootRow(0), 1}).center().x(), headerY);
    click(sizeHeader);
    ASSERT_EQ(root.SortedColumns.size(), 1u);
    EXPECT_FALSE(root.SortedColumns[0].Descending);
    click(sizeHeader);
    EXPECT_TRUE(root.SortedColumns[0].Descending);
    // Sizes grow with the row index unless a test stores others, so descending puts the last row
    // first.
    EXPECT_EQ(view.RootRowAt(0), rootRow(5));
}

TEST_F(GridViewTest, HeadersAreDraggedToResizeAndMoveColumns)
{
    fill(3, 0, 0);
    const int headerY = view.RowRect(rootRow(0)).top() - 5;
    const QRect name = view.CellRect({rootRow(0), 0});
    const int width = view.ShownColumnWidth(root, 0);
    // The drag starts just past the column's right edge and covers 40 pixels, which must all go
    // into the width.
    drag({name.right() + 1, headerY}, {name.right() + 41, headerY});
    EXPECT_EQ(view.ShownColumnWidth(root, 0), width + 40);

    const QRect kind = view.CellRect({rootRow(0), 3});
    // Size is dropped near the right edge of Kind and so lands behind it: 0, 2, 3, 1.
    drag({view.CellRect({rootRow(0), 1}).center().x(), headerY}, {kind.right() - 5, headerY});
    EXPECT_EQ(root.ColumnOrder(), (std::vector<int>{0, 2, 3, 1, 4, 5}));
    EXPECT_TRUE(root.SortedColumns.empty()) << "a drag is no click";

    view.SetAutoFitColumns(true);
    int total = 0;
    for (const int column : view.DisplayColumns(root))
        total += view.ShownColumnWidth(root, column);
    // The root band's indicator and selector take 16 pixels each. The sum has to match exactly, so
    // no pixel may be lost when the rest is shared out.
    EXPECT_EQ(total, view.viewport()->width() - 32) << "fitted to the width, after indicator and selector";
}

TEST_F(GridViewTest, RootHeadersOfferFiltersAndEveryBandItsFieldChooser)
{
    fill(4, 0, 0);
    // A blank and a repeated name, so that the list of values, the blank filters and rows with
    // equal values can be told apart.
    provider.stored["Root:1:0"] = "";
    provider.stored["Root:3:0"] = "Root:0:0";
    view.SetAllowRowFiltering(true);
    const int headerY = view.RowRect(rootRow(0)).top() - 5;
    const QRect name = view.CellRect({rootRow(0), 0});
    // Takes the first menu found below the view. A menu left over from an earlier click could be
    // found instead of the new one, so the view must not keep old ones.
    const auto menuAction = [this](const QString& text) -> QAction* {
        auto* menu = view.findChild<QMenu*>();
        if (!menu)
            return nullptr;
        for (QAction* action : menu->actions()) {
            if (action->text() == text)
                return action;
        }
        return nullptr;
    };

    // Four pixels inside the right edge is the filter button. The menu has to open without waiting
    // for a choice, or this click would not return.
    click({name.right() - 4, headerY});
    QAction* equal = menuAction("Root:0:0");
    ASSERT_TRUE(equal) << "each value once";
    EXPECT_TRUE(menuAction("Root:2:0"));
    equal->trigger();
    EXPECT_EQ(rootOrder(), (std::vector<int>{0, 3}));
    EXPECT_TRUE(root.SortedColumns.empty()) << "the filter button does not sort";

    click({name.right() - 4, headerY});
    // A new choice replaces the old filter: row 2 is back, although the filter before this one had
    // hidden it.
    menuAction("(NonBlanks)")->trigger();
    EXPECT_EQ(rootOrder(), (std::vector<int>{0, 2, 3}));
    click({name.right() - 4, headerY});
    menuAction("Custom")->trigger();
    auto* custom = view.findChild<GridFilterDialog*>();
    ASSERT_TRUE(custom);
    EXPECT_TRUE(custom->isVisible());
    // The dialog's own condition is deleted first, so that the result rests on the two added
    // below.
    custom->DeleteCondition();
    custom->AddCondition({GridFilterOperator::EndsWith, "2:0"});
    custom->AddCondition({GridFilterOperator::Blanks, ""});
    // With both conditions required no row would be left, since a blank cell cannot end in 2:0.
    custom->findChild<QComboBox*>()->setCurrentIndex(1); // "Any"
    custom->accept();
    EXPECT_EQ(rootOrder(), (std::vector<int>{1, 2})) << "blank, or ending in 2:0";

    click({name.right() - 4, headerY});
    menuAction("(All)")->trigger();
    EXPECT_EQ(view.RootRowCount(), 4);

    root.Column(0).ToolTip = "The name";
    // The event is sent directly, as there is no resting pointer to make Qt ask for the tool tip.
    QHelpEvent help(QEvent::ToolTip, {name.center().x(), headerY},
                    view.viewport()->mapToGlobal(QPoint(name.center().x(), headerY)));
    QApplication::sendEvent(view.viewport(), &help);
    EXPECT_EQ(QToolTip::text(), "The name");

    // The middle of the selector's part of the header: past the 16 pixels of the indicator, then
    // half of the selector.
    click({16 + 8, headerY});
    QAction* size = menuAction("Size");
    ASSERT_TRUE(size) << "the field chooser";
    EXPECT_TRUE(size->isChecked());
    // Triggering a checked entry unchecks it, which hides the column. The column keeps its index,
    // so the others are still 2 to 5.
    size->trigger();
    EXPECT_TRUE(root.Column(1).Hidden);
    EXPECT_EQ(view.DisplayColumns(root), (std::vector<int>{0, 2, 3, 4, 5}));
}

TEST_F(GridViewTest, RowEdgesAreDraggedToSetTheBandsRowHeight)
{
    fill(3, 2, 0);
    GridRow resized;
    view.OnAfterRowResize = [&](const GridRow& row) { resized = row; };
    const QRect second = view.RowRect(rootRow(1));
    // Starts on the row's lower edge, at the selector, and goes 20 pixels down, which turns a
    // height of 20 into 40.
    drag({selectorOf(rootRow(1)).x(), second.bottom() - 1},
         {selectorOf(rootRow(1)).x(), second.bottom() + 19});
    EXPECT_EQ(root.DefaultRowHeight, 40);
    EXPECT_EQ(resized, rootRow(1));
    EXPECT_EQ(view.RowRect(rootRow(2)).height(), 40) << "every row of the band";
    EXPECT_EQ(leafBand.DefaultRowHeight, 20);
}

TEST_F(GridViewTest, ArrowKeysMoveTheActiveRowThroughOpenRows)
{
    fill(3, 2, 0);
    view.Expand(rootRow(0));
    view.Expand(head(0));
    view.SetActiveRow(rootRow(0));
    // Keys act on the widget that has the focus, and the view is to handle them itself here.
    view.setFocus();
    QStringList rows;
    for (int i = 0; i < 5; ++i) {
        QTest::keyClick(&view, Qt::Key_Down);
        rows << FakeProvider::where(view.ActiveRow(), 0);
    }
    EXPECT_EQ(rows, QStringList({"Head:0/0:0", "Leaf:0/0/0:0", "Leaf:0/0/1:0", "Root:1:0", "Root:2:0"}))
        << "the header line of the leaves is passed over";
    // Moving with the keys selects the new row in place of the former one, so only the last of the
    // five remains.
    EXPECT_THAT(view.SelectedRows(), ElementsAre(rootRow(2)));
    // Right opens a row that is active as a whole; with an active cell, as below, it goes to the
    // next column instead.
    QTest::keyClick(&view, Qt::Key_Right);
    EXPECT_TRUE(view.IsExpanded(rootRow(2)));
    view.SetActiveCell({rootRow(1), 0});
    QTest::keyClick(&view, Qt::Key_Right);
    EXPECT_EQ(view.ActiveCell(), (GridCell{rootRow(1), 1}));
    // Root row 0 and its head are open, so the line above root row 1 is their last leaf.
    QTest::keyClick(&view, Qt::Key_Up);
    EXPECT_EQ(view.ActiveCell(), (GridCell{leaf(0, 1), -1})) << "another band: the row as a whole";
}

TEST_F(GridViewTest, DropsReachTheHostWithWhatIsUnderThePointer)
{
    fill(2, 0, 0);
    QMimeData files;
    files.setUrls({QUrl::fromLocalFile("/tmp/photo.jpg")});
    GridHit over, dropped;
    // Accepts only over the Price column, so that the two moves below must come back with
    // different answers. The view has to leave the handler's decision as it is.
    view.OnDragOver = [&](QDragMoveEvent& event, const GridHit& hit) {
        over = hit;
        if (hit.area == GridHit::Cell && hit.cell.Column == 2)
            event.acceptProposedAction();
        else
            event.ignore();
    };
    view.OnDragDrop = [&](QDropEvent& event, const GridHit& hit) {
        dropped = hit;
        event.acceptProposedAction();
    };
    const QPoint price = cellOf(rootRow(1), 2);
    // The events only point to the data, so files must live until the last of them has been
    // handled.
    QDragMoveEvent move(price, Qt::CopyAction, &files, Qt::LeftButton, {});
    view.dragMoveEvent(&move);
    EXPECT_TRUE(move.isAccepted());
    EXPECT_EQ(over.cell, (GridCell{rootRow(1), 2}));
    QDragMoveEvent elsewhere(cellOf(rootRow(1), 0), Qt::CopyAction, &files, Qt::LeftButton, {});
    view.dragMoveEvent(&elsewhere);
    EXPECT_FALSE(elsewhere.isAccepted());
    QDropEvent drop(price, Qt::CopyAction, &files, Qt::LeftButton, {});
    view.dropEvent(&drop);
    EXPECT_EQ(dropped.cell, (GridCell{rootRow(1), 2}));
}

TEST_F(GridViewTest, CellsAreEditedWithTheirColumnsEditor)
{
    fill(3, 0, 0);
    QStringList keys;
    // Notes each key and whether an edit was running when it came. Returning false lets the view
    // handle the key as usual.
    view.OnKeyDown = [&](QKeyEvent& key) {
        keys << QString("%1%2").arg(key.text(), view.IsEditing() ? " editing" : "");
        return false;
    };
    view.SetActiveCell({rootRow(1), 0});
    view.setFocus();
    // The key comes to the view before there is an editor, which is why the first entry below
    // lacks "editing".
    QTest::keyClick(&view, Qt::Key_N);
    auto* line = qobject_cast<QLineEdit*>(view.ActiveEditor());
    ASSERT_TRUE(line) << "typing starts the edit with what was typed";
    EXPECT_EQ(line->text(), "n");
    QTest::keyClicks(line, "ew");
    QTest::keyClick(line, Qt::Key_Return);
    QCoreApplication::processEvents(); // the editor has the key before its text is stored
    EXPECT_FALSE(view.IsEditing());
    EXPECT_EQ(provider.stored["Root:1:0"], "new");
    EXPECT_EQ(keys, QStringList({"n", "e editing", "w editing", "\r editing"}));

    ASSERT_TRUE(view.EnterEditMode());
    line = qobject_cast<QLineEdit*>(view.ActiveEditor());
    line->selectAll();
    // The emoji takes two UTF-16 units, the 10th and the 11th. A cut at 10 would split it, so the
    // text ends after 9, and the "yy" behind it does not move up.
    line->insert(QString(9, 'x') + QString::fromUcs4(U"\U0001F600") + "yy");
    EXPECT_EQ(line->text(), QString(9, 'x')) << "a paste is cut to the 10 units allowed, not between a pair";
    // False drops the text in the editor, so the stored value is still the one from the first
    // edit.
    view.ExitEditMode(false);
    EXPECT_EQ(provider.stored["Root:1:0"], "new");

    view.SetActiveCell({rootRow(2), 5});
    ASSERT_TRUE(view.EnterEditMode());
    auto* date = qobject_cast<QDateEdit*>(view.ActiveEditor());
    ASSERT_TRUE(date);
    // The editor handles only the date; the value's 10:00 UTC must be joined to the new day again.
    date->setDate(QDate(2020, 2, 29));
    view.ExitEditMode(true);
    EXPECT_EQ(provider.stored["Root:2:5"], QDateTime(QDate(2020, 2, 29), QTime(10, 0), Qt::UTC))
        << "the time stays";

    view.SetActiveCell({rootRow(2), 4});
    EXPECT_FALSE(view.EnterEditMode()) << "not editable";
    view.SetActiveCell({rootRow(0), 1});
    EXPECT_TRUE(view.ActivateCellBelow());
    EXPECT_EQ(view.ActiveCell(), (GridCell{rootRow(1), 1}));
}

// The handler closes the editor while the editor's own key is still being handled. The view must
// then not treat Return a second time, nor use the editor that is gone.
TEST_F(GridViewTest, AKeyThatEndsTheEditInItsHandlerGoesNoFurther)
{
    fill(3, 0, 0);
    QStringList keys;
    view.OnKeyDown = [&](QKeyEvent& key) {
        keys << QString("%1%2").arg(key.text(), view.IsEditing() ? " editing" : "");
        if (view.IsEditing() && key.key() == Qt::Key_Return) {
            // The text is stored before the active cell moves; this order puts "changed" in row 0
            // and leaves row 1 active.
            view.ExitEditMode(true);
            view.ActivateCellBelow();
        }
        return false;
    };
    view.SetActiveCell({rootRow(0), 0});
    view.setFocus();
    ASSERT_TRUE(view.EnterEditMode());
    auto* line = qobject_cast<QLineEdit*>(view.ActiveEditor());
    ASSERT_TRUE(line);
    line->setText("changed");
    QTest::keyClick(line, Qt::Key_Return);
    // Lets postponed work run first, so that a second storing or a late move would show in the
    // checks.
    QCoreApplication::processEvents();
    EXPECT_EQ(keys, QStringList({"\r editing"})) << "the editor passes on what it does not take";
    EXPECT_EQ(provider.stored["Root:0:0"], "changed");
    EXPECT_EQ(view.ActiveCell(), (GridCell{rootRow(1), 0}));
    EXPECT_FALSE(view.IsEditing());
}

// The walk ignores which rows are open but keeps the view's sort order. The visitor is told of
// headers and rows with their depth, written here as leading spaces.
TEST_F(GridViewTest, AnExporterWalksEveryRowInDisplayOrder)
{
    struct Walk : GridRowVisitor {
        void Header(GridRowCollection& rows, int depth) override
        {
            seen << QString("%1header %2").arg(QString(depth, ' '), rows.Band().Key());
        }
        bool Row(const GridRow& row, int depth) override
        {
            seen << QString(depth, ' ') + FakeProvider::where(row, 0);
            // False for a Head row skips its subtree, so neither the Leaf header nor the leaves
            // are seen, while the Other rows beside it still are.
            return row.Band().Key() != "Head";
        }
        QStringList seen;
    } walk;
    fill(2, 2, 1);
    // Puts root row 1 before row 0, whose size is 0, so that display order and model order differ.
    provider.stored["Root:1:1"] = qint64(-1);
    view.SortBy(1, false);
    view.WalkRows(walk);
    EXPECT_EQ(walk.seen,
              QStringList({"header Root", "Root:1:0", " Head:1/0:0", " header Other", " Other:1/0:0",
                           "Root:0:0", " Head:0/0:0", " header Other", " Other:0/0:0"}))
        << "closed rows too; a row left out takes its children with it";
}

} // namespace
