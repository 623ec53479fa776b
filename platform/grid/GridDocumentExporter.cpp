/*
 * Collects the grid's rows and headers as plain texts, lays them out as pages and writes the pages
 * as PDF or XPS. A walker fills a list with one entry for each header or row it is handed, the
 * layout turns that list into fills, lines and glyphs measured in points, and one of two writers
 * stores them. Both formats take the same pages and the same pair of fonts. The glyph indexes in
 * the pages have meaning only with the fonts they were laid out with, so one fonts object goes
 * through all steps.
 */
#include "platform/grid/GridDocumentExporter.h"

#include "platform/grid/GridDocumentLayout.h"
#include "platform/grid/GridExportWalker.h"
#include "platform/grid/GridFormat.h"
#include "platform/grid/GridView.h"
#include "platform/grid/GridXpsWriter.h"

#include <QFileInfo>
#include <QGlyphRun>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

namespace {

/// A text as a document can hold it: tabs become blanks, line feeds stay, other control characters and
/// what is no character at all go.
QString documentText(const QString& text)
{
    QString clean;
    clean.reserve(text.size());
    for (qsizetype at = 0; at < text.size(); ++at) {
        const QChar c = text[at];
        // A valid surrogate pair is copied whole and the index moves past both halves. A lone
        // half, like U+FFFE and U+FFFF, becomes U+FFFD, while a carriage return matches no branch
        // and is dropped.
        if (c.isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate()) {
            clean += c;
            clean += text[++at];
        } else if (c.isSurrogate() || c == QChar(0xFFFE) || c == QChar(0xFFFF)) {
            clean += QChar::ReplacementCharacter;
        } else if (c == u'\t') {
            clean += u' ';
        } else if (c == u'\n' || c.unicode() >= 0x20) {
            clean += c;
        }
    }
    return clean;
}

// Turns the walk into document entries. Both overrides must add texts for the same columns in the
// same order, because the layout matches a text to its column by position alone.
class DocumentCollector final : public GridExportWalker {
public:
    using GridExportWalker::GridExportWalker;

    std::vector<GridDocumentEntry> entries;

private:
    void writeHeader(const GridRow& row, int depth, const std::vector<bool>& kept) override
    {
        const GridBand& band = row.Band();
        GridDocumentEntry& entry =
            entries.emplace_back(GridDocumentEntry{&band, row.Collection(), depth, true, {}});
        const std::vector<int>& columns = columnsOf(band);
        for (std::size_t at = 0; at < columns.size(); ++at) {
            const GridColumn& shown = band.Column(columns[at]);
            // Pictures are skipped here and in writeRow() just as gridDocumentColumns() skips
            // them. A column that is not kept still gets an empty text, so the texts after it stay
            // under their own columns.
            if (shown.DataType != GridValueType::Picture)
                entry.texts.push_back(kept[at] ? documentText(shown.shownCaption()) : QString());
        }
    }

    void writeRow(const GridRow& row, int depth) override
    {
        const GridBand& band = row.Band();
        GridDocumentEntry& entry =
            entries.emplace_back(GridDocumentEntry{&band, row.Collection(), depth, false, {}});
        for (const int column : columnsOf(band)) {
            const GridColumn& shown = band.Column(column);
            if (shown.DataType == GridValueType::Picture)
                continue;
            const QVariant value = model().CellValue(row, column);
            // A check box becomes a ticked or an empty ballot box character, and an invalid value
            // an empty text, so that unset differs from false. With a value list the column shows
            // a text like the others.
            if (shown.DataType == GridValueType::Boolean && shown.ValueList.isEmpty())
                entry.texts.push_back(!value.isValid() ? QString()
                                      : value.toBool() ? QString(QChar(0x2611))
                                                       : QString(QChar(0x2610)));
            else
                entry.texts.push_back(
                    documentText(formatGridValue(value, shown, model().FindValueList(shown.ValueList))));
        }
    }
};

std::optional<GridDocumentFonts> documentFonts()
{
    QFont font("DejaVu Sans");
    font.setStyleHint(QFont::SansSerif);
    GridDocumentFonts fonts{QRawFont::fromFont(font), {}};
    font.setBold(true);
    fonts.bold = QRawFont::fromFont(font);
    if (!fonts.regular.isValid() || !fonts.bold.isValid())
        return std::nullopt;
    // The layout takes its measures from these fonts as points, so the pixel size is the text size
    // in points, which fits the 72 units an inch of writePdf().
    fonts.regular.setPixelSize(kGridDocumentTextSize);
    fonts.bold.setPixelSize(kGridDocumentTextSize);
    return fonts;
}

bool writePdf(const std::vector<GridDocumentPage>& pages, const GridDocumentFonts& fonts, QIODevice& device,
              const QString& title)
{
    QPdfWriter writer(&device);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins({0, 0, 0, 0});
    // A unit of the painter is a point, as on the laid out pages.
    writer.setResolution(72);
    writer.setTitle(title);
    // Declared after the writer, so that on an early return the painter is destroyed before the
    // device it paints on.
    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    for (std::size_t at = 0; at < pages.size(); ++at) {
        // begin() has already opened the first page, so only later pages ask for a new one.
        if (at > 0 && !writer.newPage())
            return false;
        const GridDocumentPage& page = pages[at];
        // Fills, then lines, then texts: each paints over what is there already, so another order
        // would hide texts behind cell backgrounds.
        for (const GridDocumentFill& fill : page.fills) {
            if (fill.bottomColor) {
                QLinearGradient gradient(fill.rect.topLeft(), fill.rect.bottomLeft());
                gradient.setColorAt(0, fill.color);
                gradient.setColorAt(1, *fill.bottomColor);
                painter.fillRect(fill.rect, gradient);
            } else {
                painter.fillRect(fill.rect, fill.color);
            }
        }
        for (const GridDocumentLine& line : page.lines) {
            painter.setPen(QPen(line.color, line.width, Qt::SolidLine, Qt::FlatCap));
            painter.drawLine(line.from, line.to);
        }
        QGlyphRun run;
        for (const GridDocumentText& text : page.texts) {
            QList<QPointF> positions;
            positions.reserve(qsizetype(text.advances.size()));
            // Positions are the running sum of the advances, relative to the text's origin:
            // advances 3, 4 and 5 give x = 0, 3 and 7.
            double x = 0;
            for (const double advance : text.advances) {
                positions.push_back({x, 0});
                x += advance;
            }
            run.setRawFont(text.bold ? fonts.bold : fonts.regular);
            run.setGlyphIndexes(QList<quint32>(text.glyphs.begin(), text.glyphs.end()));
            run.setPositions(positions);
            painter.setPen(text.color);
            painter.drawGlyphRun(text.origin, run);
        }
    }
    return painter.end();
}

} // namespace

bool GridDocumentExporter::Export(const GridView& grid, const QString& path, GridDocumentFormat format)
{
    if (!grid.Model())
        return false;
    const std::optional<GridDocumentFonts> fonts = documentFonts();
    if (!fonts)
        return false;
    DocumentCollector collector(grid, Filter);
    collector.Walk();
    const std::vector<GridDocumentPage> pages = layOutGridDocument(grid, *fonts, collector.entries);

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (format == GridDocumentFormat::Pdf) {
        if (!writePdf(pages, *fonts, file, QFileInfo(path).completeBaseName()))
            return false;
    } else {
        const std::optional<QByteArray> package = gridXpsPackage(pages, *fonts);
        // A write that stores fewer bytes than the package has counts as a failure too.
        if (!package || file.write(*package) != package->size())
            return false;
    }
    // Only this puts the new file at `path`. The returns above leave the QSaveFile uncommitted,
    // and its destructor then discards what was written.
    return file.commit();
}
