/*
 * Runs the same two checks over the three export formats, reaching the exporters through a table
 * of functions with one signature. A failed export has to report false and leave the folder as it
 * was. An export whose filter drops the rows has to succeed, and outside tools then confirm that
 * the result holds no text.
 */
#include "platform/grid/GridDocumentExporter.h"
#include "platform/grid/GridSpreadsheetExporter.h"
#include "tests/platform/grid/GridExportFixture.h"

namespace {

using GridExportTest = GridExportFixture;

struct Format {
    const char* extension;
    std::function<bool(const GridView&, const QString&, const GridExportFilter&)> write;
};

// A new exporter is made for each call, so a filter set in one export cannot reach the next.
const Format kFormats[] = {
    {"xlsx",
     [](const GridView& grid, const QString& path, const GridExportFilter& filter) {
         GridSpreadsheetExporter exporter;
         exporter.Filter = filter;
         return exporter.Export(grid, path);
     }},
    {"pdf",
     [](const GridView& grid, const QString& path, const GridExportFilter& filter) {
         GridDocumentExporter exporter;
         exporter.Filter = filter;
         return exporter.Export(grid, path, GridDocumentFormat::Pdf);
     }},
    {"xps",
     [](const GridView& grid, const QString& path, const GridExportFilter& filter) {
         GridDocumentExporter exporter;
         exporter.Filter = filter;
         return exporter.Export(grid, path, GridDocumentFormat::Xps);
     }},
};

TEST_F(GridExportTest, AFailedExportLeavesTheFileThatWasThere)
{
    // 20 root rows, 20 heads, 600 leaves and 100 others: 740 rows, so that the output outgrows the
    // 2000 bytes allowed below.
    fill(20, 30, 5);
    for (const Format& format : kFormats) {
        SCOPED_TRACE(format.extension);
        EXPECT_FALSE(format.write(view, folder.filePath(QString("missing/table.") + format.extension), {}));
        EXPECT_FALSE(QFileInfo::exists(folder.filePath("missing")));

        const QString path = folder.filePath(QString("table.") + format.extension);
        writeFile(path, "a good file");
        {
            // Lives only in this block, so it is gone before the file is read back.
            const FileSizeLimit fullDisk(2000);
            EXPECT_FALSE(format.write(view, path, {}));
        }
        EXPECT_EQ(readFile(path), "a good file");
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files),
                  QStringList{QString("table.") + format.extension})
            << "nothing left behind";
        // The listing above expects a single name, so this file must go before the next format's
        // turn.
        QFile::remove(path);
    }
}

TEST_F(GridExportTest, AnExportOfNoRowsIsAnEmptyTableOrAnEmptyPage)
{
    fill(3, 1, 1);
    GridExportFilter nothing;
    // Returning true leaves the row out.
    nothing.InitializeRow = [](const GridRow&) { return true; };
    for (const Format& format : kFormats) {
        SCOPED_TRACE(format.extension);
        const QString path = folder.filePath(QString("empty.") + format.extension);
        ASSERT_TRUE(format.write(view, path, nothing));
        QString pdf = path;
        if (QString(format.extension) == "xps") {
            // The PDF tools cannot read XPS, hence the conversion; the name differs from
            // "empty.pdf", which the round before left in the folder.
            pdf = folder.filePath("empty-xps.pdf");
            runTool("xpstopdf", {path, pdf});
        }
        if (QString(format.extension) == "xlsx") {
            EXPECT_EQ(runTool("/usr/bin/python3", {sourcePath("tests/platform/grid/sheet_cells.py"), path}),
                      "");
        } else {
            EXPECT_THAT(runTool("pdfinfo", {pdf}).toStdString(), testing::ContainsRegex("Pages: +1\n"));
            // pdftotext ends a page with a form feed, which trimmed() removes.
            EXPECT_EQ(QString::fromUtf8(runTool("pdftotext", {pdf, "-"})).trimmed(), "");
        }
    }
}

} // namespace
