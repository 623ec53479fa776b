/*
 * Places a list of text entries on A4 pages by measuring characters, fixing column widths and
 * stacking blocks from top to bottom. A first pass over all entries settles one plan for each
 * band, with its styles, indent, column widths and column groups; a second pass wraps each entry's
 * texts to those widths and draws the result. The second pass looks plans up without creating
 * them, so the first has to be complete before it starts. The current page is the last one in the
 * list, and a single y position tells how far it is filled. Measuring and drawing share the same
 * cached advances, so a line is drawn as wide as it was measured.
 */
#include "platform/grid/GridDocumentLayout.h"

#include "platform/grid/GridView.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace {

constexpr double kMargin = 28;
constexpr double kPaddingX = 2.5;
constexpr double kPaddingY = 1.5;
constexpr double kIndent = 10;
constexpr double kMinColumn = 16;
/// A longer text goes on over more lines.
constexpr double kMaxColumn = 170;
constexpr double kGridLineWidth = 0.5;
const QColor kGridLine(0xB0, 0xB0, 0xB0);
const QColor kPlainHeader(0xE0, 0xE0, 0xE0);

// With the values above, the content is 595 - 56 = 539 points wide and ends at y = 842 - 28 = 814.
constexpr double kContentWidth = kGridDocumentPageWidth - 2 * kMargin;
constexpr double kBottom = kGridDocumentPageHeight - kMargin;

/// Glyphs and advances of the characters of one font, looked up once each.
class Shaper {
public:
    // Keeps a reference to the font, which must outlive the shaper. The vector has a slot for each
    // character below 0x10000; others go to the map on first use.
    explicit Shaper(const QRawFont& font) : font_(font), basic_(0x10000) {}

    struct Glyph {
        quint32 index = 0;
        double advance = 0;
        bool known = false;
    };

    const Glyph& glyph(char32_t character)
    {
        // The reference stays valid while more characters are looked up: the vector is never
        // resized, and an unordered_map keeps its elements in place when it grows.
        Glyph& found = character < basic_.size() ? basic_[character] : others_[character];
        if (!found.known) {
            const QString text = QString::fromUcs4(&character, 1);
            quint32 index = 0;
            int count = 1;
            // A failed lookup falls back to glyph 0, by convention a font's sign for a missing
            // character, and is cached like any other result.
            if (!font_.glyphIndexesForChars(text.constData(), int(text.size()), &index, &count) || count < 1)
                index = 0;
            QPointF advance;
            font_.advancesForGlyphIndexes(&index, &advance, 1, QRawFont::UseDesignMetrics);
            found = {index, advance.x(), true};
        }
        return found;
    }

    double width(QStringView text)
    {
        double width = 0;
        forEachCharacter(text, [&](char32_t character, qsizetype) { width += glyph(character).advance; });
        return width;
    }

    template <class Visit>
    static void forEachCharacter(QStringView text, Visit&& visit)
    {
        // Visits code points, not UTF-16 units, and passes the index of each one's first unit. For
        // a letter, a surrogate pair and a letter the starts are 0, 1 and 3. A lone surrogate is
        // visited as it is.
        for (qsizetype at = 0; at < text.size();) {
            const qsizetype start = at;
            char32_t character = text[at++].unicode();
            if (QChar::isHighSurrogate(character) && at < text.size() && text[at].isLowSurrogate())
                character = QChar::surrogateToUcs4(char16_t(character), text[at++].unicode());
            visit(character, start);
        }
    }

private:
    const QRawFont& font_;
    std::vector<Glyph> basic_;
    std::unordered_map<char32_t, Glyph> others_;
};

// The part of a GridLook that the document draws, with the defaults filled in. Without `back` the
// cell gets no fill.
struct CellStyle {
    bool bold = false;
    bool underline = false;
    QColor color = Qt::black;
    Qt::Alignment align = Qt::AlignLeft;
    std::optional<QColor> back, back2;
};

CellStyle styleOf(const GridLook& look, Qt::Alignment fallback)
{
    CellStyle style;
    if (look.Font) {
        style.bold = look.Font->bold();
        style.underline = look.Font->underline();
    }
    style.color = look.ForeColor.value_or(Qt::black);
    style.align = look.TextAlign.value_or(fallback);
    style.back = look.BackColor;
    // The second colour is taken only together with the first, since a fill starts from `back`.
    if (look.BackColor)
        style.back2 = look.BackColor2;
    return style;
}

/// Columns that fit in the width of a page, side by side.
struct Group {
    // Position of the group's first column in BandPlan::cells and in an entry's texts; the others
    // follow it without gaps.
    std::size_t first;
    std::vector<double> widths;
};

// What all entries of a band share, so that their cells stand in line under each other on each
// page.
struct BandPlan {
    std::vector<CellStyle> cells; ///< by position among the document's columns
    CellStyle header;
    double left = 0;
    double available = 0;
    std::vector<double> widths; ///< as the texts need them
    std::vector<Group> groups;
};

/// A block of lines of an entry: one line of cells for each group of its band's columns.
struct Block {
    struct Line {
        // Includes the padding above and below the texts.
        double height;
        std::vector<std::vector<QString>> cells; ///< the text lines of each cell of the group
    };
    std::vector<Line> lines;

    double height() const
    {
        double sum = 0;
        for (const Line& line : lines)
            sum += line.height;
        return sum;
    }
};

// Good for one run() only, which moves the pages out. The grid, the fonts and the entries are held
// by reference and must outlive it.
class Layout {
public:
    Layout(const GridView& grid, const GridDocumentFonts& fonts,
           const std::vector<GridDocumentEntry>& entries)
        : grid_(grid), fonts_(fonts), entries_(entries), regular_(fonts.regular), bold_(fonts.bold)
    {
        // The larger measures of the two fonts serve both, so regular and bold cells of one row
        // have their baselines at the same height.
        lineHeight_ = std::max(fonts.regular.ascent() + fonts.regular.descent(),
                               fonts.bold.ascent() + fonts.bold.descent());
        ascent_ = std::max(fonts.regular.ascent(), fonts.bold.ascent());
        // The number of text lines that fit in one cell on an empty page. At a line height of 8.1
        // that is (814 - 28 - 3) / 8.1, cut to 96. At least 1, so that wrap() always has a line to
        // keep.
        maxLines_ = std::max(1, int((kBottom - kMargin - 2 * kPaddingY) / lineHeight_));
    }

    std::vector<GridDocumentPage> run()
    {
        plan();
        newPage();
        for (std::size_t at = 0; at < entries_.size(); ++at) {
            const GridDocumentEntry& entry = entries_[at];
            Block block = blockOf(entry);
            if (entry.header) {
                // Remembers the latest header of the collection, to be repeated when its rows go
                // on to another page.
                headers_[entry.rows] = at;
                // A header stays with the first of its rows.
                double needed = block.height();
                if (at + 1 < entries_.size() && entries_[at + 1].rows == entry.rows)
                    needed += blockOf(entries_[at + 1]).height();
                // On an empty page a new one would give no more room, so an oversized block is
                // placed there and parted by place().
                if (y_ + needed > kBottom && !pageEmpty())
                    newPage();
                place(entry, block);
                continue;
            }
            if (y_ + block.height() > kBottom && !pageEmpty()) {
                newPage();
                // Rows whose header has not been met go on without one. The repeated header is
                // wrapped anew from its entry, since blocks are not kept.
                if (const auto header = headers_.find(entry.rows); header != headers_.end()) {
                    const GridDocumentEntry& repeated = entries_[header->second];
                    place(repeated, blockOf(repeated));
                }
            }
            place(entry, block);
        }
        return std::move(pages_);
    }

private:
    Shaper& shaper(bool bold) { return bold ? bold_ : regular_; }

    /// The widths of each band's columns and how they are grouped.
    void plan()
    {
        // Raises each column to the widest text found in any entry of the band. An entry must not
        // have more texts than the band has document columns, as they index the plan's vectors
        // directly.
        for (const GridDocumentEntry& entry : entries_) {
            BandPlan& band = planOf(*entry.band, entry.depth);
            for (std::size_t at = 0; at < entry.texts.size(); ++at) {
                const QString& text = entry.texts[at];
                if (text.isEmpty())
                    continue;
                double width = 0;
                if (entry.header) {
                    // A header's words may go on more lines.
                    for (const QStringView word : QStringView(text).split(u' '))
                        width = std::max(width, shaper(band.header.bold).width(word));
                } else {
                    for (const QStringView paragraph : QStringView(text).split(u'\n'))
                        width = std::max(width, shaper(band.cells[at].bold).width(paragraph));
                }
                // A text 40 points wide asks for 45 with its padding; one of 300 is held at 170
                // and wraps later.
                band.widths[at] = std::max(band.widths[at], std::min(width + 2 * kPaddingX, kMaxColumn));
            }
        }
        for (auto& [band, plan] : plans_) {
            // Each group of columns as wide as the page, in proportion to what their texts need.
            double used = 0;
            for (std::size_t at = 0; at < plan.widths.size(); ++at) {
                const double width = std::min(plan.widths[at], plan.available);
                // Four columns of 170 in 539 points: three add up to 510, the fourth would make
                // 680 and opens a second group.
                if (plan.groups.empty() || used + width > plan.available) {
                    plan.groups.push_back({at, {}});
                    used = 0;
                }
                plan.groups.back().widths.push_back(width);
                used += width;
            }
            for (Group& group : plan.groups) {
                double sum = 0;
                for (const double width : group.widths)
                    sum += width;
                // The sum is above zero, as no width is below kMinColumn. It is also not above the
                // available width, so this only widens: three columns of 170 become about 179.7
                // each, and a column alone in its group takes the full 539.
                for (double& width : group.widths)
                    width *= plan.available / sum;
            }
        }
    }

    BandPlan& planOf(const GridBand& band, int depth)
    {
        // The depth counts only when the band is first met; later entries get the same plan. Plans
        // are found by the band's address, so the bands must stay where they are during the run.
        const auto [found, added] = plans_.try_emplace(&band);
        BandPlan& plan = found->second;
        if (added) {
            GridLook header = grid_.HeaderLookOf(band);
            // A header without a background gets the plain grey. Its second colour is cleared as
            // well, or the grey would run into it as a gradient.
            if (!header.BackColor) {
                header.BackColor = kPlainHeader;
                header.BackColor2.reset();
            }
            plan.header = styleOf(header, Qt::AlignCenter);
            for (const int column : gridDocumentColumns(grid_, band)) {
                const GridColumn& shown = band.Column(column);
                // A number with a value list shows the text of an item, so it is not aligned as a
                // number.
                const bool number = shown.ValueList.isEmpty() && (shown.DataType == GridValueType::Decimal ||
                                                                  shown.DataType == GridValueType::Double ||
                                                                  shown.DataType == GridValueType::Int16);
                const Qt::Alignment fallback = shown.DataType == GridValueType::Boolean ? Qt::AlignHCenter
                                               : number                                 ? Qt::AlignRight
                                                                                        : Qt::AlignLeft;
                plan.cells.push_back(styleOf(band.RowLook.over(shown.CellLook), fallback));
            }
            // At depth 2 the band starts at 28 + 20 = 48 and has 519 points left. The indent stops
            // at half the content width, so even deeply nested bands keep 269.5 points.
            plan.left = kMargin + std::min(depth * kIndent, kContentWidth / 2);
            plan.available = kMargin + kContentWidth - plan.left;
            plan.widths.assign(plan.cells.size(), kMinColumn);
        }
        return plan;
    }

    // Wraps an entry's texts to the final widths. It needs the band's plan from plan(); at()
    // throws for a band without one.
    Block blockOf(const GridDocumentEntry& entry)
    {
        const BandPlan& plan = plans_.at(entry.band);
        Block block;
        for (const Group& group : plan.groups) {
            Block::Line line;
            int lines = 1;
            for (std::size_t i = 0; i < group.widths.size(); ++i) {
                const std::size_t at = group.first + i;
                const bool bold = entry.header ? plan.header.bold : plan.cells[at].bold;
                line.cells.push_back(wrap(at < entry.texts.size() ? entry.texts[at] : QString(), bold,
                                          group.widths[i] - 2 * kPaddingX));
                lines = std::max(lines, int(line.cells.back().size()));
            }
            // The tallest cell sets the height for its group: three text lines of 8.1 give 24.3 +
            // 3 = 27.3. A line of empty cells is still one text line high.
            line.height = lines * lineHeight_ + 2 * kPaddingY;
            block.lines.push_back(std::move(line));
        }
        return block;
    }

    /// The text in lines of at most `width`, broken after blanks, slashes and dashes where it can be,
    /// anywhere where a word is too long; never more lines than a page holds.
    std::vector<QString> wrap(const QString& text, bool bold, double width)
    {
        std::vector<QString> lines;
        Shaper& measure = shaper(bold);
        for (const QStringView paragraph : QStringView(text).split(u'\n')) {
            qsizetype start = 0;
            qsizetype breakAt = -1; ///< after the last blank of the line
            double used = 0;
            double usedAtBreak = 0;
            // With advances of 5 and a width of 20, "ab cdefg" breaks after the blank when d
            // comes, leaving c with 5 used. At g no blank is left, so the line ends before it. The
            // lines are "ab", "cdef" and "g".
            Shaper::forEachCharacter(paragraph, [&](char32_t character, qsizetype at) {
                const double advance = measure.glyph(character).advance;
                // A blank may stand past the edge, as it is trimmed off. The test on `start` lets
                // a character wider than the cell have a line of its own; without it the loop
                // would not end.
                while (used + advance > width && at > start && character != u' ') {
                    // After the last blank; failing that, before this character.
                    const qsizetype end = breakAt > start ? breakAt : at;
                    // What follows the break moves to the next line, so its width stays counted.
                    // This has to be worked out before the break is cleared.
                    used = breakAt > start ? used - usedAtBreak : 0;
                    lines.push_back(paragraph.mid(start, end - start).trimmed().toString());
                    start = end;
                    breakAt = -1;
                }
                used += advance;
                // Addresses and paths have no blanks, but break well after their slashes and dashes.
                if (character == u' ' || character == u'/' || character == u'-') {
                    // The three break characters are one UTF-16 unit each, so the next line starts
                    // at `at + 1`.
                    breakAt = at + 1;
                    usedAtBreak = used;
                }
            });
            // The rest is added even when empty, so an empty text or an empty paragraph gives one
            // empty line.
            lines.push_back(paragraph.mid(start).trimmed().toString());
        }
        // What is beyond the limit is left out, and an ellipsis on the last kept line marks the
        // cut.
        if (int(lines.size()) > maxLines_) {
            lines.resize(maxLines_);
            lines.back() += QChar(0x2026);
        }
        return lines;
    }

    // True until the first line is placed. The callers test it before a page break, so that no
    // blank page comes before a block that is too tall.
    bool pageEmpty() const { return y_ <= kMargin; }

    void newPage()
    {
        pages_.emplace_back();
        y_ = kMargin;
    }

    // Draws a block at the current position and moves y_ below it. The block must come from
    // blockOf() for the same entry, as its lines are matched to the plan's groups by index.
    void place(const GridDocumentEntry& entry, const Block& block)
    {
        const BandPlan& plan = plans_.at(entry.band);
        for (std::size_t g = 0; g < block.lines.size(); ++g) {
            const Block::Line& line = block.lines[g];
            // Only a block taller than a page is parted, between its lines.
            if (y_ + line.height > kBottom && !pageEmpty())
                newPage();
            const Group& group = plan.groups[g];
            // Taken after a possible newPage(), which may move the pages in memory and would leave
            // an earlier reference dangling.
            GridDocumentPage& page = pages_.back();
            double x = plan.left;
            for (std::size_t i = 0; i < group.widths.size(); ++i) {
                const CellStyle& style = entry.header ? plan.header : plan.cells[group.first + i];
                const QRectF cell(x, y_, group.widths[i], line.height);
                if (style.back)
                    page.fills.push_back({cell, *style.back, style.back2});
                drawText(page, cell, line.cells[i], style);
                x += group.widths[i];
            }
            // The cells' edges.
            const double right = x;
            const double bottom = y_ + line.height;
            // Each line draws all its edges itself, so the first one on a page has a top edge and
            // the last one a bottom edge.
            page.lines.push_back({{plan.left, y_}, {right, y_}, kGridLine, kGridLineWidth});
            page.lines.push_back({{plan.left, bottom}, {right, bottom}, kGridLine, kGridLineWidth});
            x = plan.left;
            page.lines.push_back({{x, y_}, {x, bottom}, kGridLine, kGridLineWidth});
            for (const double width : group.widths) {
                x += width;
                page.lines.push_back({{x, y_}, {x, bottom}, kGridLine, kGridLineWidth});
            }
            // The next line starts exactly on this bottom edge, so the edges of neighbours
            // coincide.
            y_ = bottom;
        }
    }

    // Draws lines that wrap() has already broken, one glyph for each character, without kerning.
    void drawText(GridDocumentPage& page, const QRectF& cell, const std::vector<QString>& lines,
                  const CellStyle& style)
    {
        Shaper& measure = shaper(style.bold);
        const QRawFont& font = style.bold ? fonts_.bold : fonts_.regular;
        double baseline = cell.top() + kPaddingY + ascent_;
        for (const QString& text : lines) {
            if (!text.isEmpty()) {
                GridDocumentText shown{{}, style.bold, style.color, text, {}, {}};
                double width = 0;
                Shaper::forEachCharacter(text, [&](char32_t character, qsizetype) {
                    const Shaper::Glyph& glyph = measure.glyph(character);
                    shown.glyphs.push_back(glyph.index);
                    shown.advances.push_back(glyph.advance);
                    width += glyph.advance;
                });
                const double inside = cell.width() - 2 * kPaddingX;
                // With 60 points inside and a text of 40, right alignment starts at 20 and
                // centring at 10. For a text of 64 the offset would be negative, and the maximum
                // below starts it at the left padding instead.
                const double left = style.align & Qt::AlignRight     ? inside - width
                                    : style.align & Qt::AlignHCenter ? (inside - width) / 2
                                                                     : 0;
                shown.origin = {cell.left() + kPaddingX + std::max(0.0, left), baseline};
                // The underline is a line of its own on the page, drawn at least 0.6 points below
                // the baseline and no longer than the cell's inside.
                if (style.underline) {
                    const double under = baseline + std::max(0.6, font.descent() * 0.4);
                    page.lines.push_back({{shown.origin.x(), under},
                                          {shown.origin.x() + std::min(width, inside), under},
                                          style.color,
                                          0.4});
                }
                page.texts.push_back(std::move(shown));
            }
            // Empty lines move the baseline too, so blank lines within a text keep their height.
            baseline += lineHeight_;
        }
    }

    const GridView& grid_;
    const GridDocumentFonts& fonts_;
    const std::vector<GridDocumentEntry>& entries_;
    Shaper regular_;
    Shaper bold_;
    double lineHeight_;
    double ascent_;
    int maxLines_;
    std::unordered_map<const GridBand*, BandPlan> plans_;
    // Index in entries_ of each collection's latest header.
    std::unordered_map<const GridRowCollection*, std::size_t> headers_;
    std::vector<GridDocumentPage> pages_;
    // Top of the next line to be placed on the last page, in points from the page's top.
    double y_ = kMargin;
};

} // namespace

std::vector<int> gridDocumentColumns(const GridView& grid, const GridBand& band)
{
    std::vector<int> columns = grid.DisplayColumns(band);
    // The order that remains is the one in which entries must list their texts.
    std::erase_if(columns,
                  [&](int column) { return band.Column(column).DataType == GridValueType::Picture; });
    return columns;
}

std::vector<GridDocumentPage> layOutGridDocument(const GridView& grid, const GridDocumentFonts& fonts,
                                                 const std::vector<GridDocumentEntry>& entries)
{
    return Layout(grid, fonts, entries).run();
}
