/*
 * Writes a grid's rows to an xlsx workbook with libxlsxwriter. Export() builds the workbook in a
 * temporary file and lets a SheetWriter walk the grid; writeHeader() and writeRow() each fill one
 * sheet row and move next_ on. Looks and column formats become workbook formats, made once per
 * band and reused. A failed library call stops the writer, and the target is replaced only after
 * the widths are set and the workbook has closed without an error.
 */
#include "platform/grid/GridSpreadsheetExporter.h"

#include "platform/base/Unicode.h"
#include "platform/grid/GridExportWalker.h"
#include "platform/grid/GridFormat.h"
#include "platform/grid/GridView.h"

#include <QDateTime>
#include <QDir>
#include <QSaveFile>
#include <QTemporaryFile>
#include <xlsxwriter.h>

#include <cmath>
#include <memory>
#include <unordered_set>

namespace {

/// The most characters a cell holds.
constexpr int kMaxCellText = 32767;
constexpr double kMinColumnWidth = 4;
constexpr double kMaxColumnWidth = 60;

/// A pattern of QDateTime::toString() as a number format of the sheet. The sheet tells months from minutes
/// by their neighbours, as a reader of the pattern would.
QString sheetDatePattern(const QString& pattern)
{
    QString format;
    for (qsizetype at = 0; at < pattern.size();) {
        const QChar c = pattern[at];
        // Equal letters are taken as one run, since their number picks the form: dd.MM.yyyy
        // becomes dd\.mm\.yyyy.
        qsizetype run = 1;
        while (at + run < pattern.size() && pattern[at + run] == c)
            ++run;
        const auto repeated = [&](char letter, qsizetype most) {
            format += QString(std::min(run, most), letter);
        };
        switch (c.unicode()) {
        case 'd':
            repeated('d', 4);
            break;
        case 'M':
        case 'm':
            repeated('m', c == u'M' ? 4 : 2);
            break;
        case 'y':
            format += run >= 3 ? "yyyy" : "yy";
            break;
        // Both kinds of hour become h, as the sheet shows a 12-hour clock only when AM/PM is in
        // the format.
        case 'h':
        case 'H':
            repeated('h', 2);
            break;
        case 's':
            repeated('s', 2);
            break;
        case 'z':
            format += run >= 3 ? ".000" : ".0";
            break;
        case 't':
            break;
        case 'a':
        case 'A':
            if (at + 1 < pattern.size() && (pattern[at + 1] == u'p' || pattern[at + 1] == u'P')) {
                format += "AM/PM";
                run = 2;
            } else {
                format += QString("\\") + c;
                run = 1;
            }
            break;
        case '\'': {
            // A quoted text; two quotes stand for one.
            qsizetype end = at + 1;
            QString literal;
            // Inside quotes a doubled quote adds one and reading goes on; a single one ends the
            // text. An unclosed text runs to the end of the pattern, and at then passes its size,
            // which ends the outer loop.
            for (; end < pattern.size(); ++end) {
                if (pattern[end] == u'\'') {
                    if (end + 1 < pattern.size() && pattern[end + 1] == u'\'') {
                        literal += u'\'';
                        ++end;
                        continue;
                    }
                    break;
                }
                literal += pattern[end];
            }
            // Two quotes with nothing between them stand for a quote; the loop above saw them as
            // an empty text.
            if (run == 2 && literal.isEmpty())
                format += "\\'";
            // Each letter is escaped so that the sheet does not read it as a date code: 'de'
            // becomes \d\e.
            for (const QChar letter : literal)
                format += QString("\\") + letter;
            run = end + 1 - at;
            break;
        }
        default:
            for (qsizetype i = 0; i < run; ++i) {
                if (c == u'/' || c == u':' || c == u'-' || c == u' ')
                    format += c;
                else
                    format += QString("\\") + c;
            }
            break;
        }
        at += run;
    }
    return format;
}

/// The number format of a column's cells; empty for the sheet's general one.
QString sheetNumberFormat(const GridColumn& column)
{
    if (column.DataType == GridValueType::DateTime)
        return sheetDatePattern(column.Format.isEmpty() || column.Format == "d" ? shortDatePattern()
                                                                                : column.Format);
    // Without a format of their own, yes and no may be shown as 1 and 0.
    if (column.DataType == GridValueType::Boolean)
        return "\"TRUE\";\"TRUE\";\"FALSE\"";
    if (column.DataType == GridValueType::Text)
        return {};
    // Two decimals give 0.00, none gives 0 without a point.
    if (const auto decimals = gridFixedDecimals(column.Format))
        return *decimals == 0 ? "0" : "0." + QString(*decimals, '0');
    if (column.Format.startsWith(u'D'))
        return "0";
    return {};
}

lxw_color_t sheetColor(const QColor& color)
{
    // The mask drops the alpha byte, as the library takes colours as 0xRRGGBB.
    return lxw_color_t(color.rgb() & 0xFFFFFF);
}

/// The sheet has no gradients: the colour halfway.
QColor backColorOf(const GridLook& look)
{
    // The look must have a BackColor; makeFormat() tests for it before the call.
    if (!look.BackColor2)
        return *look.BackColor;
    const QColor& top = *look.BackColor;
    const QColor& bottom = *look.BackColor2;
    return QColor((top.red() + bottom.red()) / 2, (top.green() + bottom.green()) / 2,
                  (top.blue() + bottom.blue()) / 2);
}

/// Characters a number takes, near enough for a column's width.
double numberWidth(double value, const QString& format)
{
    // The logarithm is taken only from 1 up, as zero has none. With two decimals, -1234.5 counts 4
    // digits, 1 for the sign and 3 for the point and decimals: 8.
    double digits = std::abs(value) < 1 ? 1 : std::floor(std::log10(std::abs(value))) + 1;
    if (value < 0)
        ++digits;
    if (const auto decimals = gridFixedDecimals(format))
        return digits + (*decimals ? *decimals + 1 : 0);
    // A fraction without fixed decimals is allowed five more characters for its point and digits.
    return format.startsWith(u'D') || value == std::trunc(value) ? digits : digits + 5;
}

class SheetWriter final : public GridExportWalker {
public:
    SheetWriter(const GridView& grid, const GridExportFilter& filter, lxw_workbook* book)
        : GridExportWalker(grid, filter), book_(book), sheet_(workbook_add_worksheet(book, nullptr))
    {
        if (!sheet_)
            stop();
    }

    /// Gives the columns the widths of what they hold.
    void finish()
    {
        // Called after the walk, when widths_ is complete. A column with nothing measured keeps
        // the sheet's default width; the others get one character of air, within the limits: 2
        // becomes 3 and is raised to 4, 100 is cut to 60.
        for (std::size_t column = 0; column < widths_.size() && !stopped(); ++column) {
            if (widths_[column] > 0) {
                const double width = std::clamp(widths_[column] + 1, kMinColumnWidth, kMaxColumnWidth);
                check(worksheet_set_column(sheet_, lxw_col_t(column), lxw_col_t(column), width, nullptr));
            }
        }
    }

private:
    void writeHeader(const GridRow& row, int depth, const std::vector<bool>& kept) override
    {
        const GridBand& band = row.Band();
        const std::vector<int>& columns = columnsOf(band);
        lxw_format* format = headerFormat(band);
        for (std::size_t at = 0; at < columns.size(); ++at) {
            // Each level starts one column further right: the third column of a band at depth 1
            // lands in sheet column 3, counted from 0.
            const lxw_col_t column = lxw_col_t(depth + at);
            const QString caption = band.Column(columns[at]).shownCaption();
            if (kept[at]) {
                writeText(column, caption, format);
                widen(column, caption.size());
            } else {
                // A caption left out keeps its place, so that the colour of the header row runs on
                // unbroken.
                writeBlank(column, format);
            }
        }
        ++next_;
    }

    void writeRow(const GridRow& row, int depth) override
    {
        const GridBand& band = row.Band();
        const std::vector<int>& columns = columnsOf(band);
        // A band without column headers holds captions, whose texts may run over the cells beside them.
        const bool sized = band.ShowColumnHeaders;
        if (!sized && columns.size() == 1 && spanCaption(row, depth, columns.front())) {
            ++next_;
            return;
        }
        for (std::size_t at = 0; at < columns.size() && !stopped(); ++at) {
            const lxw_col_t column = lxw_col_t(depth + at);
            const int index = columns[at];
            const GridColumn& shown = band.Column(index);
            lxw_format* format = cellFormat(band, index);
            const QVariant value = model().CellValue(row, index);
            const double width = writeCell(column, shown, value, format);
            // Captions are left out of the widths, or one long text would widen its column up to
            // the limit.
            if (sized)
                widen(column, width);
        }
        ++next_;
    }

    /// A caption stands over the rows of the bands below it, as the grid shows it: its cell is merged across
    /// their columns, so that its text shows whole on its own colour. False when there is nothing to span.
    bool spanCaption(const GridRow& row, int depth, int index)
    {
        const GridBand& band = row.Band();
        // Child rows start one column further right, hence the + 1: child bands of 3 and 5 shown
        // columns under depth 0 give a span of 6, sheet columns 0 to 5.
        std::size_t span = 1;
        for (int child = 0; child < band.ChildBandCount(); ++child)
            span = std::max(span, columnsOf(band.ChildBand(child)).size() + 1);
        const QVariant value = model().CellValue(row, index);
        // The library refuses to merge a single cell, and check() would end the export over it.
        // Values other than strings go back to writeRow(), to be written by their type.
        if (span < 2 || value.typeId() != QMetaType::QString)
            return false;
        const QString text = value.toString();
        const QByteArray bytes = text.size() > kMaxCellText
                                     ? QStringView(cutText(toView(text), kMaxCellText)).toUtf8()
                                     : text.toUtf8();
        check(worksheet_merge_range(sheet_, next_, lxw_col_t(depth), next_, lxw_col_t(depth + span - 1),
                                    bytes.constData(), captionFormat(band, index)));
        return true;
    }

    /// A caption's look, at the left of its merged cells: centred over many columns it would stand where a
    /// printed page may not reach.
    lxw_format* captionFormat(const GridBand& band, int column)
    {
        // The band alone is the key, because captions are spanned only where the band has a single
        // shown column.
        const auto [found, added] = captionFormats_.try_emplace(&band);
        if (added) {
            GridLook look = band.RowLook.over(band.Column(column).CellLook);
            look.TextAlign = Qt::AlignLeft;
            found->second = makeFormat(look, QString(), false);
        }
        return found->second;
    }

    /// Writes one cell and returns the characters it shows, near enough.
    double writeCell(lxw_col_t column, const GridColumn& shown, const QVariant& value, lxw_format* format)
    {
        if (!value.isValid() || shown.DataType == GridValueType::Picture) {
            writeBlank(column, format);
            return 0;
        }
        // With a value list the shown text is written in place of the value, whatever the column's
        // type.
        if (!shown.ValueList.isEmpty()) {
            const QString text = formatGridValue(value, shown, model().FindValueList(shown.ValueList));
            writeText(column, text, format);
            return text.size();
        }
        switch (shown.DataType) {
        case GridValueType::Boolean:
            check(worksheet_write_boolean(sheet_, next_, column, value.toBool(), format));
            // The length of FALSE, the longer of the two words.
            return 5;
        case GridValueType::DateTime:
            if (value.typeId() == QMetaType::QDateTime) {
                const QDateTime moment = value.toDateTime();
                // Before 1900 the sheet has no dates.
                if (moment.isValid() && moment.date().year() >= 1900 && moment.date().year() <= 9999) {
                    const QDate date = moment.date();
                    const QTime time = moment.time();
                    lxw_datetime sheetMoment{date.year(),   date.month(),
                                             date.day(),    time.hour(),
                                             time.minute(), time.second() + time.msec() / 1000.0};
                    check(worksheet_write_datetime(sheet_, next_, column, &sheetMoment, format));
                    return dateWidth(shown);
                }
            }
            // A moment outside those years, or a value of another type, is written as text below.
            break;
        case GridValueType::Decimal:
        case GridValueType::Double:
        case GridValueType::Int16:
            if (isGridNumber(value)) {
                const double number = value.toDouble();
                // Infinity and NaN have no number form in the sheet, so they go on to the text
                // below.
                if (std::isfinite(number)) {
                    check(worksheet_write_number(sheet_, next_, column, number, format));
                    return numberWidth(number, shown.Format);
                }
            }
            break;
        case GridValueType::Text:
        case GridValueType::Picture:
            break;
        }
        const QString text = formatGridValue(value, shown, nullptr);
        writeText(column, text, format);
        return text.size();
    }

    void writeText(lxw_col_t column, const QString& text, lxw_format* format)
    {
        if (text.isEmpty()) {
            writeBlank(column, format);
            return;
        }
        // A longer text is an error to the library and would stop the whole export, so it is cut
        // first.
        const QByteArray bytes = text.size() > kMaxCellText
                                     ? QStringView(cutText(toView(text), kMaxCellText)).toUtf8()
                                     : text.toUtf8();
        check(worksheet_write_string(sheet_, next_, column, bytes.constData(), format));
    }

    /// An empty cell is written only where its colour shows.
    void writeBlank(lxw_col_t column, lxw_format* format)
    {
        if (filled_.contains(format))
            check(worksheet_write_blank(sheet_, next_, column, format));
    }

    double dateWidth(const GridColumn& shown)
    {
        const auto [found, added] = dateWidths_.try_emplace(&shown);
        // The width depends on the column alone, so it is worked out once. The format's length
        // without backslashes stands for the shown text: dd\.mm\.yyyy counts 10.
        if (added)
            found->second = double(sheetNumberFormat(shown).remove(u'\\').size());
        return found->second;
    }

    void widen(lxw_col_t column, double characters)
    {
        if (widths_.size() <= column)
            widths_.resize(column + 1, 0);
        widths_[column] = std::max(widths_[column], characters);
    }

    lxw_format* headerFormat(const GridBand& band)
    {
        const auto [found, added] = headerFormats_.try_emplace(&band);
        if (added) {
            GridLook look = grid().HeaderLookOf(band);
            if (!look.BackColor)
                look.BackColor = QColor(0xE0, 0xE0, 0xE0);
            if (!look.TextAlign)
                look.TextAlign = Qt::AlignCenter;
            found->second = makeFormat(look, {}, true);
        }
        return found->second;
    }

    /// Null for a cell of the sheet's own look.
    lxw_format* cellFormat(const GridBand& band, int column)
    {
        auto& formats = cellFormats_[&band];
        // All columns of the band are formatted at the first request, so that the vector follows
        // the band's column numbers. A null entry then means the default look, not a format still
        // to be made.
        if (formats.empty()) {
            for (int index = 0; index < band.ColumnCount(); ++index) {
                const GridColumn& shown = band.Column(index);
                formats.push_back(makeFormat(band.RowLook.over(shown.CellLook), sheetNumberFormat(shown),
                                             shown.DataType == GridValueType::Boolean));
            }
        }
        return formats[column];
    }

    lxw_format* makeFormat(const GridLook& look, const QString& numberFormat, bool centred)
    {
        const bool plain = !look.BackColor && !look.ForeColor && !look.Font && !look.TextAlign &&
                           numberFormat.isEmpty() && !centred;
        // The library takes null as its default format, which saves making an empty one.
        if (plain)
            return nullptr;
        lxw_format* format = workbook_add_format(book_);
        if (!format) {
            stop();
            return nullptr;
        }
        if (!numberFormat.isEmpty())
            format_set_num_format(format, numberFormat.toUtf8().constData());
        if (look.BackColor) {
            format_set_bg_color(format, sheetColor(backColorOf(look)));
            // Remembered for writeBlank(), which skips cells whose format has no fill.
            filled_.insert(format);
        }
        if (look.ForeColor)
            format_set_font_color(format, sheetColor(*look.ForeColor));
        // Of the font only bold, italic and underline are carried over; family and size stay the
        // sheet's.
        if (look.Font) {
            if (look.Font->bold())
                format_set_bold(format);
            if (look.Font->italic())
                format_set_italic(format);
            if (look.Font->underline())
                format_set_underline(format, LXW_UNDERLINE_SINGLE);
        }
        // centred counts only where the look sets no alignment of its own.
        const Qt::Alignment align = look.TextAlign.value_or(centred ? Qt::AlignHCenter : Qt::Alignment());
        if (align & Qt::AlignHCenter)
            format_set_align(format, LXW_ALIGN_CENTER);
        else if (align & Qt::AlignRight)
            format_set_align(format, LXW_ALIGN_RIGHT);
        else if (align & Qt::AlignLeft)
            format_set_align(format, LXW_ALIGN_LEFT);
        return format;
    }

    void check(lxw_error error)
    {
        if (error != LXW_NO_ERROR)
            stop();
    }

    // Not owned: Export() closes the workbook, which also frees the sheet and the formats that the
    // maps below point to.
    lxw_workbook* book_;
    lxw_worksheet* sheet_;
    // Only moves forward: in constant-memory mode a row that has been left cannot be written
    // again.
    lxw_row_t next_ = 0;
    std::vector<double> widths_;
    std::unordered_map<const GridBand*, lxw_format*> headerFormats_;
    std::unordered_map<const GridBand*, lxw_format*> captionFormats_;
    std::unordered_map<const GridBand*, std::vector<lxw_format*>> cellFormats_;
    std::unordered_map<const GridColumn*, double> dateWidths_;
    std::unordered_set<const lxw_format*> filled_;
};

bool copyInto(const QString& from, const QString& path)
{
    QFile source(from);
    // QSaveFile replaces the target only in commit(), so each early return leaves the file that
    // was there in place.
    QSaveFile target(path);
    if (!source.open(QIODevice::ReadOnly) || !target.open(QIODevice::WriteOnly))
        return false;
    std::vector<char> buffer(1 << 20);
    for (;;) {
        const qint64 read = source.read(buffer.data(), qint64(buffer.size()));
        // A negative count is a read error, zero the end of the file; taking both as the end would
        // commit a shortened copy.
        if (read < 0)
            return false;
        if (read == 0)
            break;
        if (target.write(buffer.data(), read) != read)
            return false;
    }
    return target.commit();
}

} // namespace

bool GridSpreadsheetExporter::Export(const GridView& grid, const QString& path)
{
    if (!grid.Model())
        return false;
    // The workbook is put together in a file of its own, which replaces the target only when whole.
    QTemporaryFile built(QDir::tempPath() + "/grid-export-XXXXXX.xlsx");
    if (!built.open())
        return false;
    // The object stays for its unique name and to delete the file when the function ends; the
    // library opens the file by that name itself.
    built.close();
    const QByteArray builtName = QFile::encodeName(built.fileName());
    const QByteArray tempFolder = QFile::encodeName(QDir::tempPath());
    lxw_workbook_options options{};
    // Rows are written in order, so none has to be kept until the end.
    options.constant_memory = LXW_TRUE;
    // The library's own temporary files go to this folder too. tempFolder is a variable so that
    // the pointer still holds in the call below.
    options.tmpdir = const_cast<char*>(tempFolder.constData());
    lxw_workbook* book = workbook_new_opt(builtName.constData(), &options);
    if (!book)
        return false;
    bool written = false;
    {
        SheetWriter writer(grid, Filter, book);
        writer.Walk();
        writer.finish();
        written = !writer.stopped();
    }
    // Closed after a failed walk too, since this call also frees the workbook; inside the && below
    // it would be skipped when written is false.
    const bool closed = workbook_close(book) == LXW_NO_ERROR;
    return written && closed && copyInto(built.fileName(), path);
}
