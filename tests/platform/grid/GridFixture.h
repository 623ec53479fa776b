#pragma once

#include "platform/grid/GridView.h"
#include "tests/support/TestSupport.h"

#include <QAbstractItemModelTester>

#include <map>

/// Cells that name where they stand, unless an edit stored something else there.
class FakeProvider : public GridDataProvider {
public:
    /// "band:index/index/...:column" from the root down.
    static QString where(const GridRow& row, int column);

    QVariant CellDataRequested(const GridRow& row, int column) override;
    bool CellDataUpdated(const GridRow& row, int column, const QVariant& value) override;
    void RowCountChanged(GridRowCollection& rows) override { countChanges.push_back(&rows); }

    std::map<QString, QVariant> stored;
    std::vector<GridRowCollection*> countChanges;
    bool refuseEdits = false;
};

/// Bands "Root" (columns "Name", "Size", "Price", "Kind", "Done", "Day"), under it "Head" (one column
/// "Caption") with "Leaf" ("Name", "Value") under that, and "Other" ("A", "B", "C").
struct TestGrid {
    TestGrid();

    /// `count` root rows, each with one "Head" row over `leaves` leaves and `others` rows of "Other".
    void fill(int count, int leaves, int others);
    GridRow leaf(int top, int index) { return model.Rows().ChildRows(top, 0).ChildRows(0, 0).Row(index); }
    GridRow head(int top) { return model.Rows().ChildRows(top, 0).Row(0); }
    GridRow other(int top, int index) { return model.Rows().ChildRows(top, 1).Row(index); }

    FakeProvider provider;
    GridModel model{"Root"};
    GridBand& root = model.RootBand();
    GridBand& headBand = root.AddChildBand("Head");
    GridBand& leafBand = headBand.AddChildBand("Leaf");
    GridBand& otherBand = root.AddChildBand("Other");
};

struct GridFixture : testing::Test, TestGrid {};
