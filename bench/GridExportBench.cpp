// The trail table's spreadsheet export: 1,000 trails of 100 way points each, all exported, against
// libxlsxwriter writing the same cells, read from the table beforehand, straight into the file. The two
// sides alternate in one run on the same library; the figures are medians of the repetitions.
//   export_ms, direct_ms   wall-clock milliseconds of one export
//   ratio                  the median of export / direct, repetition by repetition
//   export_peak_MB, direct_peak_MB   the largest resident size during each side, above the library and table

#include "bench/PeakMemory.h"
#include "bench/Timing.h"
#include "controls/TableSendaro.h"
#include "platform/grid/GridSpreadsheetExporter.h"
#include "platform/grid/GridView.h"
#include "trail/CLibreriaSendaro.h"

#include <QApplication>
#include <QDateTime>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <xlsxwriter.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <map>

namespace {

// Times the trail table's spreadsheet exporter against a plain libxlsxwriter loop over the same
// cells. The benchmark fills a library and a table, then a grid visitor copies the shown cells
// into memory with their values already converted. After that the two sides take turns, each
// writing its own file in a temporary folder. The copied cells outlive every workbook while the
// formats do not, so a cell points at a format slot that is filled anew for each workbook. The
// cells must therefore be read before the first direct write, and the reader must stay where it is
// while they are used.
constexpr int kTrails = 1000;
constexpr int kWayPoints = 100;
constexpr int kRepetitions = 7;

// Fills each trail and way point through the pointer IncluyeDato returns. x grows with the way
// point and y with the trail, so the points differ across the table: index 3 of trail 2 gets x
// 424,030 and y 4,516,020.
void fill(CLibreriaSendaro& library)
{
    for (int trail = 0; trail < kTrails; ++trail) {
        _RUTA* ruta = library.IncluyeDato(library.rutas);
        ruta->nombre = QString("Trail %1 over the pass").arg(trail);
        ruta->descripcion = u"From the village up the old mule track to the pass and back by the river";
        ruta->localizacion = u"Sierra de Guadarrama";
        for (int i = 0; i < kWayPoints; ++i) {
            _WAYPOINT* point = library.IncluyeDato(ruta->wayPoints);
            point->numero = i + 1;
            point->nombre = QString("Way point %1").arg(i + 1);
            point->descripcion = u"Fountain by the path";
            point->latitud = 40.8 + 1e-4 * i;
            point->longitud = -3.9 + 1e-4 * trail;
            point->x = 424'000 + 10.0 * i;
            point->y = 4'516'000 + 10.0 * trail;
            point->zGPS = 1200 + 5.0 * std::sin(0.1 * i);
        }
    }
}

/// The number format a writer of its own would give a column's cells: decimals, whole numbers, dates.
std::string sheetNumberFormat(const GridColumn& column)
{
    // Dates are settled first, because the letter's case matters: "d" in a date column gives the
    // day, while "D" in another column gives a whole number below.
    if (column.DataType == GridValueType::DateTime)
        return column.Format == "d" ? "d mmm yyyy" : "hh:mm:ss";
    // The digits after the F become that many zeros: "F2" gives "0.00".
    if (column.Format.startsWith('F'))
        return "0." + std::string(column.Format.mid(1).toInt(), '0');
    if (column.Format == "D")
        return "0";
    // An empty string tells makeFormats to create no format for the column.
    return {};
}

/// A cell as the direct writer gets it: everything converted before the clock runs.
struct Cell {
    enum Kind { Text, Number, Boolean, Moment };

    lxw_col_t column;
    Kind kind;
    // Points at the slot rather than at the format: the cells are read before a workbook exists,
    // and makeFormats can then change the slot without touching them.
    lxw_format* const* format; ///< of its column, made in each workbook
    std::string text{};
    // Carries a Boolean too, as 0 or 1.
    double number = 0;
    lxw_datetime moment{};
};

struct SheetRow {
    std::vector<Cell> cells;
};

/// Reads every cell of the table as the export shows it: headers, and each row's values by their kind.
class CellReader : public GridRowVisitor {
public:
    explicit CellReader(const GridView& grid) : grid_(grid) {}

    void Header(GridRowCollection& rows, int depth) override
    {
        SheetRow& row = rows_.emplace_back();
        // The place in the sheet comes from the position in this list, not from the column's own
        // index. The depth shifts nested bands to the right: the third entry at depth 1 lands in
        // sheet column 3, counted from zero.
        const std::vector<int> columns = grid_.DisplayColumns(rows.Band());
        for (std::size_t at = 0; at < columns.size(); ++at)
            row.cells.push_back({lxw_col_t(depth + at), Cell::Text, &headerFormat_,
                                 rows.Band().Column(columns[at]).shownCaption().toStdString()});
    }

    bool Row(const GridRow& shown, int depth) override
    {
        SheetRow& row = rows_.emplace_back();
        const GridBand& band = shown.Band();
        const std::vector<int> columns = grid_.DisplayColumns(band);
        for (std::size_t at = 0; at < columns.size(); ++at) {
            const GridColumn& column = band.Column(columns[at]);
            const QVariant value = grid_.Model()->CellValue(shown, columns[at]);
            // Creates the column's entry on first use, even if this cell is skipped below. Cells
            // keep the address of the entry's format; that holds because std::map does not move
            // its elements when others are added.
            auto& [format, numberFormat] = formats_[{&band, columns[at]}];
            numberFormat = sheetNumberFormat(column);
            const lxw_col_t place = lxw_col_t(depth + at);
            // Nothing is stored for an empty value or a picture. The cells after it keep their
            // columns, since each place is computed from the position and not from the number of
            // cells stored.
            if (!value.isValid() || column.DataType == GridValueType::Picture)
                continue;
            Cell& cell = row.cells.emplace_back(Cell{place, Cell::Number, &format});
            // The value list is tested before the data type, so a number or Boolean with a list
            // goes out as the text the grid shows for it. What matches none of the branches stays
            // a number.
            if (!column.ValueList.isEmpty() || value.typeId() == QMetaType::QString) {
                cell.kind = Cell::Text;
                cell.text = grid_.Model()->CellText(shown, columns[at]).toStdString();
            } else if (column.DataType == GridValueType::Boolean) {
                cell.kind = Cell::Boolean;
                cell.number = value.toBool();
            } else if (column.DataType == GridValueType::DateTime) {
                const QDateTime moment = value.toDateTime();
                cell.kind = Cell::Moment;
                cell.moment = {moment.date().year(), moment.date().month(),  moment.date().day(),
                               moment.time().hour(), moment.time().minute(), double(moment.time().second())};
            } else {
                cell.number = value.toDouble();
            }
        }
        return true;
    }

    /// One format for each column, like an exporter's, and one for the headers.
    void makeFormats(lxw_workbook* book)
    {
        // Formats belong to the workbook that made them and are freed when it closes. This has to
        // run for each new workbook before its first cell is written, or the slots would point
        // into the previous one.
        headerFormat_ = workbook_add_format(book);
        format_set_bold(headerFormat_);
        format_set_bg_color(headerFormat_, 0x305FB0);
        format_set_font_color(headerFormat_, 0xFFFFFF);
        for (auto& [column, format] : formats_) {
            // Stays null for a column without a number format, which libxlsxwriter takes as the
            // default format.
            format.first = nullptr;
            if (!format.second.empty()) {
                format.first = workbook_add_format(book);
                format_set_num_format(format.first, format.second.c_str());
            }
        }
    }

    const std::vector<SheetRow>& rows() const { return rows_; }

private:
    const GridView& grid_;
    std::vector<SheetRow> rows_;
    lxw_format* headerFormat_ = nullptr;
    /// Each column's format and the number format it shows.
    std::map<std::pair<const GridBand*, int>, std::pair<lxw_format*, std::string>> formats_;
};

// Writes the cells already read into a new workbook and returns whether closing it succeeded.
bool writeDirectly(CellReader& cells, const QString& path)
{
    lxw_workbook_options options{};
    // In this mode libxlsxwriter keeps only the current row in memory and writes it out when a
    // later one begins, so rows must come in ascending order. The loop below keeps to that.
    options.constant_memory = LXW_TRUE;
    lxw_workbook* book = workbook_new_opt(path.toUtf8().constData(), &options);
    lxw_worksheet* sheet = workbook_add_worksheet(book, nullptr);
    cells.makeFormats(book);
    lxw_row_t number = 0;
    for (const SheetRow& row : cells.rows()) {
        for (const Cell& cell : row.cells) {
            switch (cell.kind) {
            case Cell::Text:
                worksheet_write_string(sheet, number, cell.column, cell.text.c_str(), *cell.format);
                break;
            case Cell::Number:
                worksheet_write_number(sheet, number, cell.column, cell.number, *cell.format);
                break;
            case Cell::Boolean:
                worksheet_write_boolean(sheet, number, cell.column, cell.number != 0, *cell.format);
                break;
            case Cell::Moment:
                // The library's parameter is not const, though it only reads the moment.
                worksheet_write_datetime(sheet, number, cell.column, const_cast<lxw_datetime*>(&cell.moment),
                                         *cell.format);
                break;
            }
        }
        // Counts rows without cells as well, so they leave a blank line in the sheet.
        ++number;
    }
    // The file is completed here and the workbook freed, so this belongs to the measured time.
    return workbook_close(book) == LXW_NO_ERROR;
}

void TableExport(benchmark::State& state)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "default.warning=false");
    // QApplication keeps a reference to this count, so it must outlive the application.
    int argumentCount = 0;
    const QApplication application(argumentCount, nullptr);
    CLibreriaSendaro library;
    fill(library);
    TableSendaro table;
    table.lib = &library;
    table.FillRows();
    const QTemporaryDir folder;

    // Read once, before the loop: neither the walk nor the conversions count towards the direct
    // side's time, whereas the exporter works from the table itself within its own. The copy is
    // also in memory before either side's base is taken.
    CellReader cells(table.ultraGrid1);
    table.ultraGrid1.WalkRows(cells);
    std::size_t cellCount = 0;
    for (const SheetRow& row : cells.rows())
        cellCount += row.cells.size();

    GridSpreadsheetExporter exporter;
    // The trail table's filter asks about every row; this one keeps them all.
    exporter.Filter.InitializeRow = [](const GridRow&) { return false; };
    exporter.Filter.RowExporting = [](const GridRow&) { return false; };
    exporter.Filter.HeaderCellExporting = [](const GridRow&, int) { return false; };

    for (auto _ : state) {
        std::vector<double> ours, direct, ratios;
        double ourPeak = 0, directPeak = 0;
        // Combined with &=, which evaluates both operands, so each write runs even after a
        // failure, and one failure is remembered to the end.
        bool written = true;
        for (int r = 0; r < kRepetitions; ++r) {
            resetPeakMemory();
            // Taken right after the reset, so that the difference below is only what this side
            // added to the peak.
            const double base = peakMemoryMB();
            ours.push_back(milliseconds(
                [&] { written &= exporter.Export(table.ultraGrid1, folder.filePath("ours.xlsx")); }));
            ourPeak = std::max(ourPeak, peakMemoryMB() - base);
            resetPeakMemory();
            const double directBase = peakMemoryMB();
            direct.push_back(
                milliseconds([&] { written &= writeDirectly(cells, folder.filePath("direct.xlsx")); }));
            directPeak = std::max(directPeak, peakMemoryMB() - directBase);
            // Pairs two neighbouring runs, so a slow spell of the machine tends to affect both
            // halves of a ratio.
            ratios.push_back(ours.back() / direct.back());
        }
        if (!written)
            state.SkipWithError("an export failed");
        state.counters["rows"] = double(cells.rows().size());
        state.counters["cells"] = double(cellCount);
        state.counters["export_ms"] = median(ours);
        state.counters["direct_ms"] = median(direct);
        state.counters["ratio"] = median(ratios);
        state.counters["export_peak_MB"] = ourPeak;
        state.counters["direct_peak_MB"] = directPeak;
        state.counters["file_MB"] = double(QFileInfo(folder.filePath("ours.xlsx")).size()) / 1e6;
    }
}

} // namespace

// One iteration is enough, since the repetitions are a loop inside the benchmark.
BENCHMARK(TableExport)->Iterations(1)->Unit(benchmark::kMillisecond);
