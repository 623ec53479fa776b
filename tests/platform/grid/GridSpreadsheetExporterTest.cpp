/*
 * Exports a filled grid to .xlsx files in the fixture's folder and reads them back as lists of
 * cells. An entry holds the address, a letter for the kind and the text, so one list comparison
 * checks place, type and value together, and a cell left out shows as a gap in the addresses. The
 * first test reads the workbook itself. The second has a spreadsheet program turn it into CSV, so
 * that number and date formats are checked as displayed text.
 */
#include "platform/grid/GridSpreadsheetExporter.h"
#include "platform/grid/GridFormat.h"
#include "tests/platform/grid/GridExportFixture.h"

#include <QDateTime>

namespace {

using SpreadsheetExportTest = GridExportFixture;

// Takes each line of the script's output as one cell. Empty lines are dropped, or a line break at
// the end would add an empty entry. Cells of a CSV file come back with the kind t, whatever they
// were in the workbook.
QStringList sheetCells(const QString& path)
{
    const QString cells = QString::fromUtf8(
        runTool("/usr/bin/python3", {sourcePath("tests/platform/grid/sheet_cells.py"), path}));
    return cells.split('\n', Qt::SkipEmptyParts);
}

TEST_F(SpreadsheetExportTest, WritesTheRowsTheFilterKeepsUnderTheirHeadersAsCellsOfTheirKinds)
{
    const struct {
        const char* what;
        std::function<void(GridSpreadsheetExporter&)> setUp;
        QStringList cells;
    } cases[] = {
        {"everything",
         {},
         {"A1 s Name", "B1 s Size", "C1 s Price", "D1 s Kind", "E1 s Done", "F1 s Day",
          // A text that looks like a formula stays a text.
          "A2 s =1+2", "B2 n 0", "C2 n 0", "D2 s two", "E2 b False", "F2 d 2011-05-03T10:00:00",
          "B3 s Head:0/0:0", "C4 s Name", "D4 s Value", "C5 s Leaf:0/0/0:0", "D5 n 0", "C6 s Leaf:0/0/1:0",
          "D6 n 0.25", "B7 s A", "C7 s B", "D7 s C", "B8 s Other:0/0:0", "C8 s Other:0/0:1",
          "D8 s Other:0/0:2", "A9 s Root:1:0", "B9 n 1", "C9 n 0.25", "D9 s Root:1:3", "E9 b True",
          "F9 d 2011-05-04T10:00:00", "B10 s Head:1/0:0", "C11 s Name", "D11 s Value", "C12 s Leaf:1/0/0:0",
          "D12 n 0", "C13 s Leaf:1/0/1:0", "D13 n 0.25", "B14 s A", "C14 s B", "D14 s C", "B15 s Other:1/0:0",
          "C15 s Other:1/0:1", "D15 s Other:1/0:2"}},
        {"filtered",
         [&](GridSpreadsheetExporter& exporter) {
             // True leaves the row out with what is below it: Root 0 goes with its Head, Leaf and
             // Other rows, and Root 1 moves up to sheet row 2.
             exporter.Filter.InitializeRow = [](const GridRow& row) {
                 return row.Band().Key() == "Root" && row.Index() == 0;
             };
             // With the Other rows gone, their A, B, C header goes too. Leaf:1/0/1 moves up to
             // sheet row 5, right under its header.
             exporter.Filter.RowExporting = [](const GridRow& row) {
                 return row.Band().Key() == "Other" || (row.Band().Key() == "Leaf" && row.Index() == 0);
             };
             // Only the header cell B1 goes; the column keeps its place and its values, as B2
             // shows.
             exporter.Filter.HeaderCellExporting = [](const GridRow& row, int column) {
                 return row.Band().Key() == "Root" && column == 1;
             };
         },
         {"A1 s Name", "C1 s Price", "D1 s Kind", "E1 s Done", "F1 s Day", "A2 s Root:1:0", "B2 n 1",
          "C2 n 0.25", "D2 s Root:1:3", "E2 b True", "F2 d 2011-05-04T10:00:00", "B3 s Head:1/0:0",
          "C4 s Name", "D4 s Value", "C5 s Leaf:1/0/1:0", "D5 n 0.25"}},
    };
    fill(2, 2, 1);
    provider.stored["Root:0:0"] = "=1+2";
    // The stored number is exported as the text the column shows for it, "two" in D2.
    provider.stored["Root:0:3"] = qint64(2);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new exporter for each case, so that no filter carries over.
        GridSpreadsheetExporter exporter;
        if (c.setUp)
            c.setUp(exporter);
        const QString path = folder.filePath(QString(c.what) + ".xlsx");
        ASSERT_TRUE(exporter.Export(view, path));
        EXPECT_EQ(sheetCells(path), c.cells);
    }
}

TEST_F(SpreadsheetExportTest, TheSpreadsheetProgramShowsTheCellsAsTheGridDoes)
{
    root.AddColumn("Clock", GridValueType::DateTime).Format = "HH:mm:ss";
    root.AddColumn("Stamp", GridValueType::DateTime).Format = "dd/MM/yyyy 'at' h:mm AP";
    fill(1, 2, 1);
    dressUp();
    provider.stored["Root:0:0"] = "Cañada, \"Real\"";
    provider.stored["Root:0:3"] = qint64(3);
    provider.stored["Root:0:2"] = 1234.5;
    // Shown with three decimals this rounds to -7.063, while 1234.5 above is padded to 1234.50.
    provider.stored["Leaf:0/0/1:1"] = -7.0626;
    const QString path = folder.filePath("table.xlsx");
    ASSERT_TRUE(GridSpreadsheetExporter().Export(view, path));

    // One start of the program for each conversion: it is slow to start.
    // Commas between the cells, double quotes around texts that need them, UTF-8.
    const QString csv = convertWithSpreadsheetProgram(path, "csv:Text - txt - csv (StarCalc):44,34,76");
    const QString day = QDate(2011, 5, 3).toString(shortDatePattern());
    // The same literal is expected in H2, which ties the sheet's text to the grid's own.
    EXPECT_EQ(model.CellText(model.Rows().Row(0), 7), "03/05/2011 at 10:00 AM");
    // clang-format off
    EXPECT_EQ(sheetCells(csv), QStringList({
        "A1 t Name", "B1 t Size", "C1 t Price", "D1 t Kind", "E1 t Done", "F1 t Day", "G1 t Clock", "H1 t Stamp",
        "A2 t Cañada, \"Real\"", "B2 t 0", "C2 t 1234.50", "D2 t three", "E2 t FALSE", "F2 t " + day,
        "G2 t 10:00:00", "H2 t 03/05/2011 at 10:00 AM",
        "B3 t Head:0/0:0",
        "C4 t Name", "D4 t Value",
        "C5 t Leaf:0/0/0:0", "D5 t 0.000",
        "C6 t Leaf:0/0/1:0", "D6 t -7.063",
        "B7 t A", "C7 t B", "D7 t C",
        "B8 t Other:0/0:0", "C8 t Other:0/0:1", "D8 t Other:0/0:2"}));
    // clang-format on

    // The spreadsheet program's print of it, to be looked at.
    const QString printed = convertWithSpreadsheetProgram(path, "pdf");
    savePictures(printed, "spreadsheet");
}

} // namespace
