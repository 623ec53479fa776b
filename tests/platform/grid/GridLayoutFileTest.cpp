/*
 * Saves a rearranged grid's layout and loads it into other grids, comparing snapshots of the bands
 * taken before and after. Loading has to restore order, widths, hidden flags and sorting, match
 * columns by key, and change nothing when the file is damaged. A failed save has to keep the file
 * that was there.
 */
#include "platform/grid/GridLayoutFile.h"
#include "tests/platform/grid/GridFixture.h"

#include <QFile>

namespace {

// Holds copies, so later changes to the band do not reach it. Widths and hidden flags are listed
// by column index, whatever order the columns are shown in.
struct Layout {
    std::vector<int> order;
    std::vector<int> widths;
    std::vector<bool> hidden;
    std::vector<std::pair<int, bool>> sorted;

    explicit Layout(const GridBand& band) : order(band.ColumnOrder())
    {
        for (int column = 0; column < band.ColumnCount(); ++column) {
            widths.push_back(band.Column(column).Width);
            hidden.push_back(band.Column(column).Hidden);
        }
        for (const GridSortedColumn& s : band.SortedColumns)
            sorted.emplace_back(s.Column, s.Descending);
    }

    bool operator==(const Layout&) const = default;
};

struct GridLayoutFileTest : GridFixture {
    /// Another arrangement than the default one, in two bands.
    void rearrange()
    {
        // Puts "Done" first. Indexes stay with their columns after a move, so `Column(2)` is still
        // "Price".
        root.MoveColumn(4, 0);
        root.Column(2).Width = 37;
        root.Column(5).Hidden = true;
        root.SortedColumns = {{1, true}, {0, false}};
        leafBand.MoveColumn(1, 0);
        leafBand.Column(0).Width = 250;
    }

    QString path(const QString& name) const { return folder.filePath(name); }

    QTemporaryDir folder;
};

TEST_F(GridLayoutFileTest, ColumnsReorderedResizedHiddenAndSortedSurviveASaveAndAReload)
{
    rearrange();
    const Layout rootSaved(root), leafSaved(leafBand);
    ASSERT_TRUE(GridLayoutFile::Save(root, path("grid.lyt")));

    TestGrid fresh;
    // Compared at the end: if the arrangement equalled the default, a load that did nothing would
    // pass too.
    const Layout rootDefault(fresh.root);
    ASSERT_TRUE(GridLayoutFile::Load(fresh.root, path("grid.lyt")));
    EXPECT_EQ(Layout(fresh.root), rootSaved);
    EXPECT_EQ(Layout(fresh.leafBand), leafSaved);
    EXPECT_NE(rootSaved, rootDefault);
}

TEST_F(GridLayoutFileTest, AFileThatIsNotACompleteLayoutOfOursChangesNothing)
{
    rearrange();
    ASSERT_TRUE(GridLayoutFile::Save(root, path("good.lyt")));
    const QByteArray good = readFile(path("good.lyt"));
    QByteArray newer = good;
    newer[8] = char(GridLayoutFile::kVersion + 1);
    QByteArray longer = good + "x";
    QByteArray tooMany = good;
    tooMany[tooMany.size() - 1] = 2; // the high byte of the last band's count of sorted columns
    QByteArray badFlag = good;
    // After the header (16 bytes), the key "Root" (12), its column count (4) and the first column's key
    // "Done" (12) and width (4): whether that column is hidden.
    ASSERT_EQ(badFlag[48], 0);
    // 16 + 12 + 4 + 12 + 4 = 48. "Done" comes first only because `rearrange()` moved it there; the
    // assertion stops the test if the format shifts and another byte would be hit.
    badFlag[48] = 2;
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"cut short", good.left(good.size() / 2)},
        {"one byte short", good.left(good.size() - 1)},
        {"empty", {}},
        {"foreign", "[General]\nlayout=1\n"},
        {"newer", newer},
        {"trailing bytes", longer},
        {"a count beyond the end", tooMany},
        {"a flag that is neither 0 nor 1", badFlag},
    };
    for (const auto& c : cases) {
        // A new grid for each case keeps one case's damage out of the next. The leaf band is
        // compared too, since an error late in the file must not leave the earlier bands already
        // changed.
        TestGrid fresh;
        const Layout rootDefault(fresh.root), leafDefault(fresh.leafBand);
        writeFile(path("bad.lyt"), c.bytes);
        EXPECT_FALSE(GridLayoutFile::Load(fresh.root, path("bad.lyt"))) << c.what;
        EXPECT_EQ(Layout(fresh.root), rootDefault) << c.what;
        EXPECT_EQ(Layout(fresh.leafBand), leafDefault) << c.what;
    }
    EXPECT_FALSE(GridLayoutFile::Load(root, path("missing.lyt")));
}

TEST_F(GridLayoutFileTest, ColumnsTheFileDoesNotNameKeepTheirPlaceAtTheEnd)
{
    rearrange();
    ASSERT_TRUE(GridLayoutFile::Save(root, path("grid.lyt")));

    // The saved order is Done, Name, Size, Price, Kind, Day. Of these only Done (2) and Price (1)
    // exist here, so they lead and New (0) follows. The width 5 gives way to the saved 37, and
    // sorting by Size and Name has nothing to apply to.
    GridModel other("Root");
    GridBand& band = other.RootBand();
    band.AddColumn("New");
    band.AddColumn("Price").Width = 5;
    band.AddColumn("Done");
    ASSERT_TRUE(GridLayoutFile::Load(band, path("grid.lyt")));
    EXPECT_EQ(band.ColumnOrder(), (std::vector<int>{2, 1, 0})) << "Done and Price as saved, then New";
    EXPECT_EQ(band.Column(1).Width, 37);
    EXPECT_TRUE(band.SortedColumns.empty()) << "the sorted columns are not there";
}

TEST_F(GridLayoutFileTest, AFailedWriteLeavesTheOldFile)
{
    ASSERT_TRUE(GridLayoutFile::Save(root, path("grid.lyt")));
    const QByteArray before = readFile(path("grid.lyt"));
    // Makes the second save differ from the first, so that a file overwritten by it would show.
    rearrange();
    {
        // 16 bytes is the length of the header alone, so no complete layout fits.
        const FileSizeLimit full(16);
        EXPECT_FALSE(GridLayoutFile::Save(root, path("grid.lyt")));
    }
    EXPECT_EQ(readFile(path("grid.lyt")), before);
}

} // namespace
