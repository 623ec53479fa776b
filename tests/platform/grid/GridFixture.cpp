/*
 * Builds a grid of four bands whose cells are worked out from their position, so a test can
 * predict a value without preparing data. Reading a cell looks in `stored` first and then computes
 * a value by column type; an edit writes to `stored` under the same position text. The constructor
 * sets up bands and columns only, and rows come from `fill()`.
 */
#include "tests/platform/grid/GridFixture.h"

#include <QDateTime>

QString FakeProvider::where(const GridRow& row, int column)
{
    QStringList path;
    // Climbs until it passes the root row, prepending as it goes: column 1 of `leaf(2, 5)` gives
    // "Leaf:2/0/5:1".
    for (GridRow at = row; at.Collection(); at = at.ParentRow())
        path.prepend(QString::number(at.Index()));
    return row.Band().Key() + ":" + path.join('/') + ":" + QString::number(column);
}

QVariant FakeProvider::CellDataRequested(const GridRow& row, int column)
{
    // The key is a position, not a row, so a stored value stays where it is when rows move.
    if (const auto found = stored.find(where(row, column)); found != stored.end())
        return found->second;
    // Row 3, for example, gives 3, 0.75, true or 6 May 2011 at 10:00 UTC, depending on the type.
    switch (row.Band().Column(column).DataType) {
    case GridValueType::Decimal:
    case GridValueType::Int16:
        return qint64(row.Index());
    case GridValueType::Double:
        return row.Index() / 4.0;
    case GridValueType::Boolean:
        return row.Index() % 2 == 1;
    case GridValueType::DateTime:
        return QDateTime(QDate(2011, 5, 3).addDays(row.Index()), QTime(10, 0), Qt::UTC);
    default:
        return where(row, column);
    }
}

bool FakeProvider::CellDataUpdated(const GridRow& row, int column, const QVariant& value)
{
    if (refuseEdits)
        return false;
    stored[where(row, column)] = value;
    return true;
}

TestGrid::TestGrid()
{
    root.AddColumn("Name").MaxLength = 10;
    root.AddColumn("Size", GridValueType::Decimal);
    root.AddColumn("Price", GridValueType::Double).Format = "F2";
    GridColumn& kind = root.AddColumn("Kind");
    kind.ValueList = "kinds";
    root.AddColumn("Done", GridValueType::Boolean).AllowEdit = false;
    root.AddColumn("Day", GridValueType::DateTime).Format = "d";
    headBand.AddColumn("Caption").AllowEdit = false;
    headBand.ShowColumnHeaders = false;
    leafBand.AddColumn("Name");
    leafBand.AddColumn("Value", GridValueType::Double).Format = "F3";
    otherBand.AddColumn("A");
    otherBand.AddColumn("B");
    otherBand.AddColumn("C");
    GridValueList& kinds = model.AddValueList("kinds");
    kinds.Items = {{1, "one"}, {2, "two"}, {3, "three"}};
    model.SetProvider(&provider);
}

void TestGrid::fill(int count, int leaves, int others)
{
    model.Rows().SetCount(count);
    for (int index = 0; index < count; ++index) {
        // The second argument picks the child band in the order of adding: 0 is "Head", 1 is
        // "Other". `fill(2, 3, 2)` makes 2 roots, 2 heads, 6 leaves and 4 others.
        GridRowCollection& heads = model.Rows().ChildRows(index, 0);
        heads.SetCount(1);
        heads.ChildRows(0, 0).SetCount(leaves);
        model.Rows().ChildRows(index, 1).SetCount(others);
    }
}
