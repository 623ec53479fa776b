/*
 * Tests the model over the rows: what it signals when they change, where persistent indexes and
 * tags end up, and how cells are read and edited. Two tests run Qt's model tester alongside, with
 * a provider whose cells follow their rows. The others mostly use the position-based provider,
 * where a cell's text shows which row an index has reached. Rows are reached again through
 * `leaf()`, `head()` and `other()` after each change, since their positions shift.
 */
#include "tests/platform/grid/GridFixture.h"

#include <QImage>

namespace {

using Mode = QAbstractItemModelTester::FailureReportingMode;

struct GridModelTest : GridFixture {};

/// Cells that stay with their rows, as records do, so that the tester sees the rows move.
struct RecordProvider : FakeProvider {
    // The serial number is stored on the row itself, so it survives a change of position.
    struct Id : GridRowTag {
        explicit Id(int serial) : number(serial) {}
        int number;
    };

    QVariant CellDataRequested(const GridRow& row, int column) override
    {
        // The first request for a row numbers it, from 1 up, so column 0 of the first root row
        // asked for reads "Root 1:0" wherever it moves later. The cast below relies on this
        // provider being the only one to set tags.
        if (!row.Tag())
            row.SetTag(std::make_unique<Id>(++made));
        return QString("%1 %2:%3").arg(row.Band().Key()).arg(static_cast<Id*>(row.Tag())->number).arg(column);
    }

    int made = 0;
};

TEST_F(GridModelTest, TheModelTesterFollowsEveryChangeOfTheRows)
{
    RecordProvider records;
    model.SetProvider(&records);
    // The test has no expectation of its own: in this mode the tester reports a broken signal or
    // index as a Qt warning. This comes first so that it also covers the tester's construction.
    const NoQtWarnings quiet;
    const QAbstractItemModelTester tester(&model, Mode::Warning);
    fill(4, 3, 2);
    // The four filled rows become six, with two childless ones at 1 and 2. The next three lines
    // give row 1 five others, a head and seven leaves.
    model.Rows().Insert(1, 2);
    model.Rows().ChildRows(1, 1).SetCount(5);
    model.Rows().ChildRows(1, 0).SetCount(1);
    model.Rows().ChildRows(1, 0).ChildRows(0, 0).SetCount(7);
    // Row 3 is the second filled row, moved down by the insertion; it keeps two of its three
    // leaves.
    leaf(3, 0).Collection()->Remove(1);
    // Takes the first filled row and the inserted row 1 with the 13 rows under it, so a whole
    // subtree goes at once.
    model.Rows().Remove(0, 2);
    other(2, 0).Collection()->Insert(0, 3);
    model.Rows().SetCount(1);
    model.Rows().SetCount(0);
}

TEST_F(GridModelTest, ScatteredRowsGoInOneChangeWithEverythingUnderThem)
{
    RecordProvider records;
    model.SetProvider(&records);
    const NoQtWarnings quiet;
    const QAbstractItemModelTester tester(&model, Mode::Warning);
    fill(6, 4, 1);
    QStringList shown;
    // Reading the cells also numbers the rows, which fixes their texts before any row moves.
    for (int row = 0; row < 6; ++row)
        shown << model.index(row, 0).data().toString();
    const QPersistentModelIndex moved = model.IndexOf(model.Rows().Row(4), 2);
    const QPersistentModelIndex removed = model.IndexOf(model.Rows().Row(3));
    const QPersistentModelIndex underRemoved = model.IndexOf(leaf(1, 2), 1);
    const QPersistentModelIndex underMoved = model.IndexOf(leaf(5, 3));
    const QPersistentModelIndex before = model.IndexOf(model.Rows().Row(0));
    QStringList heard;
    QObject::connect(&model, &QAbstractItemModel::layoutChanged, [&] { heard << "layout"; });
    QObject::connect(&model, &QAbstractItemModel::rowsRemoved, [&] { heard << "removed"; });

    // `fill()` has already reported its own changes, which would spoil the count below.
    records.countChanges.clear();
    // Repeats and positions outside are left out.
    model.Rows().RemoveAt({3, 1, 7, 3, -1});
    // One layout change stands for both gaps; separate removals would be heard as "removed".
    EXPECT_EQ(heard, QStringList{"layout"});
    EXPECT_EQ(records.countChanges, std::vector{&model.Rows()});
    ASSERT_EQ(model.Rows().Count(), 4);
    QStringList left;
    for (int row = 0; row < 4; ++row)
        left << model.index(row, 0).data().toString();
    EXPECT_EQ(left, (QStringList{shown[0], shown[2], shown[4], shown[5]})) << "what a row keeps goes with it";
    EXPECT_EQ(model.RowOf(moved), model.Rows().Row(2));
    EXPECT_EQ(moved.column(), 2);
    EXPECT_EQ(model.RowOf(before), model.Rows().Row(0));
    EXPECT_FALSE(removed.isValid());
    EXPECT_FALSE(underRemoved.isValid());
    EXPECT_EQ(model.RowOf(underMoved), leaf(3, 3));
    EXPECT_EQ(model.parent(underMoved), model.IndexOf(head(3)));
    EXPECT_EQ(model.Rows().ChildRows(2, 1).Count(), 1);

    // A run of neighbours is an ordinary removal.
    heard.clear();
    // Given out of order, but 1 and 2 are adjacent, so a single rowsRemoved is enough.
    leaf(0, 0).Collection()->RemoveAt({2, 1});
    EXPECT_EQ(heard, QStringList{"removed"});
    EXPECT_EQ(leaf(0, 0).Collection()->Count(), 2);
}

TEST_F(GridModelTest, ChildRowsStayWithTheirRowWhenRowsAreAddedOrRemovedAbove)
{
    fill(3, 4, 0);
    // A count no other row has, which makes this row's children recognisable after it moves.
    leaf(2, 0).Collection()->SetCount(9);
    const QPersistentModelIndex kept = model.IndexOf(leaf(2, 5), 1);

    model.Rows().Insert(0, 2);
    EXPECT_EQ(model.Rows().ChildRows(4, 0).ChildRows(0, 0).Count(), 9);
    EXPECT_EQ(model.RowOf(kept), leaf(4, 5));
    EXPECT_EQ(kept.column(), 1);
    EXPECT_EQ(FakeProvider::where(model.RowOf(kept), 1), "Leaf:4/0/5:1");

    // Removes two of the rows above, so row 4 becomes row 2 and the index follows. Removing row 2
    // itself then invalidates the index, although it points three bands down.
    model.Rows().Remove(1, 2);
    EXPECT_EQ(model.RowOf(kept), leaf(2, 5));
    model.Rows().Remove(2);
    EXPECT_FALSE(kept.isValid());
    EXPECT_EQ(model.Rows().Count(), 2);
}

TEST_F(GridModelTest, ARowsChildrenAreTheRowsOfEachChildBandInTurn)
{
    fill(2, 3, 2);
    // Its children are one head followed by two others, so child row 2 is the second "Other" row.
    const QModelIndex first = model.index(1, 0);
    ASSERT_EQ(model.rowCount(first), 3);
    EXPECT_EQ(model.columnCount(first), 3) << "as wide as the widest child band";
    EXPECT_EQ(model.RowOf(model.index(0, 0, first)), head(1));
    EXPECT_EQ(model.RowOf(model.index(2, 0, first)), other(1, 1));
    // "Head" has one column, but the model is three wide here because of "Other".
    EXPECT_FALSE(model.index(0, 1, first).data().isValid()) << "beyond the band's own columns";
    EXPECT_EQ(model.index(2, 2, first).data().toString(), "Other:1/1:2");
    EXPECT_EQ(model.rowCount(model.index(1, 1)), 0) << "only the first column has children";
    EXPECT_FALSE(model.hasChildren(model.IndexOf(leaf(0, 0))));
    EXPECT_EQ(model.rowCount(model.IndexOf(head(0))), 3);
}

TEST_F(GridModelTest, CellsAreAskedForEachTimeAndEditsHandedBack)
{
    fill(3, 0, 0);
    const QModelIndex name = model.index(2, 0);
    EXPECT_EQ(name.data(), "Root:2:0");
    provider.stored["Root:2:0"] = "changed";
    EXPECT_EQ(name.data(), "changed") << "nothing is kept by the model";

    EXPECT_TRUE(model.setData(model.index(1, 2), "2.5"));
    EXPECT_EQ(provider.stored["Root:1:2"], 2.5) << "a number read from text";
    EXPECT_EQ(model.index(1, 2).data(), "2.50");
    EXPECT_FALSE(model.setData(model.index(1, 2), "pages")) << "no number";
    EXPECT_FALSE(model.setData(model.index(1, 4), true)) << "not editable";
    // Goes past the column's `AllowEdit`, which has just made `setData` refuse the same cell.
    EXPECT_TRUE(model.SetCellValue(model.Rows().Row(1), 4, true)) << "the host may";

    // The provider receives the item's value 3, not the text, and reading the cell turns it back
    // into "three".
    EXPECT_TRUE(model.setData(model.index(0, 3), "three")) << "an item by its text";
    EXPECT_EQ(provider.stored["Root:0:3"], 3);
    EXPECT_EQ(model.index(0, 3).data(), "three");
    EXPECT_FALSE(model.setData(model.index(0, 3), 4)) << "not an item";
    EXPECT_FALSE(model.setData(model.index(0, 3), "four"));

    provider.refuseEdits = true;
    EXPECT_FALSE(model.setData(model.index(0, 0), "x"));
}

TEST_F(GridModelTest, TheRolesFollowTheValueTypes)
{
    fill(2, 0, 0);
    // Row 1 is odd, so the provider answers true. The value appears as a check state, and the text
    // stays empty.
    EXPECT_EQ(model.index(1, 4).data(Qt::CheckStateRole), int(Qt::Checked));
    EXPECT_EQ(model.index(1, 4).data(), "");
    EXPECT_EQ(model.headerData(2, Qt::Horizontal), "Price");
    root.Column(2).Caption = "Cost";
    root.Column(2).ToolTip = "What it cost";
    EXPECT_EQ(model.headerData(2, Qt::Horizontal), "Cost");
    EXPECT_EQ(model.headerData(2, Qt::Horizontal, Qt::ToolTipRole), "What it cost");
    EXPECT_TRUE(model.flags(model.index(0, 0)) & Qt::ItemIsEditable);
    EXPECT_FALSE(model.flags(model.index(0, 4)) & Qt::ItemIsEditable);
    // The band's setting outweighs the column, which was editable a moment ago.
    root.ReadOnly = true;
    EXPECT_FALSE(model.flags(model.index(0, 0)) & Qt::ItemIsEditable);
}

TEST_F(GridModelTest, TheProviderHearsOfEveryCountChange)
{
    fill(2, 1, 1);
    provider.countChanges.clear();
    GridRowCollection& leaves = *leaf(1, 0).Collection();
    leaves.SetCount(4);
    // The count is already 4, so this call is not reported; the two entries come from the growth
    // to 4 and the removal.
    leaves.SetCount(4);
    leaves.Remove(0);
    EXPECT_EQ(provider.countChanges, (std::vector<GridRowCollection*>{&leaves, &leaves}));
}

TEST_F(GridModelTest, TagsGoWithTheirRows)
{
    // Counts the living tags, so a tag that is leaked or destroyed too early shows up in `alive`.
    struct Counted : GridRowTag {
        explicit Counted(int* count) : alive(count) { ++*alive; }
        ~Counted() override { --*alive; }
        int* alive;
    };
    int alive = 0;
    fill(3, 0, 0);
    for (int index = 0; index < 3; ++index)
        model.Rows().SetTag(index, std::make_unique<Counted>(&alive));
    const GridRowTag* last = model.Rows().Tag(2);
    model.Rows().Remove(0);
    EXPECT_EQ(alive, 2);
    // The same address one place up: the tag object itself moved with its row and was not made
    // anew.
    EXPECT_EQ(model.Rows().Tag(1), last);
    model.Rows().SetCount(0);
    EXPECT_EQ(alive, 0);
}

} // namespace
