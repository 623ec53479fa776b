/*
 * Exports a grid of nested bands to PDF and XPS and reads the pages back with the poppler tools,
 * so the tests judge the finished document and not the exporter's own figures. An XPS file is
 * first turned into a PDF by xpstopdf, after which both formats pass the same checks. One test
 * looks at which rows and values are shown, the other at where words stand on the page. The tools
 * must be installed for the tests to run.
 */
#include "platform/grid/GridDocumentExporter.h"
#include "platform/grid/GridDocumentLayout.h"
#include "tests/platform/grid/GridExportFixture.h"

#include <QRegularExpression>

#include <set>

namespace {

using DocumentExportTest = GridExportFixture;

/// The text of a PDF file, or of one of its pages.
QString pdfText(const QString& pdf, int page = 0)
{
    // Page 0 stands for the whole file; otherwise the same number is given as first and last page,
    // as pages count from 1.
    QStringList arguments;
    if (page > 0)
        arguments << "-f" << QString::number(page) << "-l" << QString::number(page);
    return QString::fromUtf8(runTool("pdftotext", arguments << pdf << "-"));
}

QString pdfInfo(const QString& pdf)
{
    return QString::fromUtf8(runTool("pdfinfo", {pdf}));
}

// The box is in points, measured from the top left corner of the page, so a larger top means
// further down.
struct Word {
    int page;
    QString text;
    QRectF box;
};

/// Every word of a PDF file where poppler finds it, page by page, in reading order.
std::vector<Word> pdfWords(const QString& pdf)
{
    const QString html = QString::fromUtf8(runTool("pdftotext", {"-bbox", pdf, "-"}));
    // Matches either the start of a page or a whole word with its four coordinates. Taking both in
    // one pass keeps them in file order, which is how a word gets its page number.
    const QRegularExpression tag(
        R"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    std::vector<Word> words;
    int page = 0;
    for (const QRegularExpressionMatch& match : tag.globalMatch(html)) {
        if (match.captured(0) == "<page ") {
            ++page;
            continue;
        }
        QString text = match.captured(5);
        // The ampersand is restored last. Were it first, a word shown as "&lt;" and written as
        // "&amp;lt;" would end up as "<".
        text.replace("&lt;", "<").replace("&gt;", ">").replace("&quot;", "\"").replace("&amp;", "&");
        words.push_back({page, text,
                         QRectF(QPointF(match.captured(1).toDouble(), match.captured(2).toDouble()),
                                QPointF(match.captured(3).toDouble(), match.captured(4).toDouble()))});
    }
    return words;
}

TEST_F(DocumentExportTest, PdfAndXpsShowTheKeptRowsOnA4PagesAsText)
{
    fill(3, 2, 2);
    dressUp();
    // These values test the way from cell to page: characters that are special in XML, a number
    // shown by its name "two", braces, and a truth value shown as a box with a tick.
    provider.stored["Root:0:0"] = "Cañada & <Real>";
    provider.stored["Root:0:3"] = qint64(2);
    provider.stored["Other:0/1:1"] = "{braced}";
    provider.stored["Root:2:4"] = true;
    GridDocumentExporter exporter;
    // Returning true leaves the row out. Root row 1 goes with everything below it, which is why
    // "Head:1/0:0" and "Other:1/0:0" must be missing too.
    exporter.Filter.InitializeRow = [](const GridRow& row) {
        return row.Band().Key() == "Root" && row.Index() == 1;
    };
    // A leaf is two levels below its root row, hence the two ParentRow calls. Only the leaves
    // under root row 2 are dropped, while their parent "Head:2/0:0" is still shown.
    exporter.Filter.RowExporting = [](const GridRow& row) {
        return row.Band().Key() == "Leaf" && row.ParentRow().ParentRow().Index() == 2;
    };
    for (const auto& [format, name] :
         {std::pair{GridDocumentFormat::Pdf, "table.pdf"}, std::pair{GridDocumentFormat::Xps, "table.xps"}}) {
        SCOPED_TRACE(name);
        const QString path = folder.filePath(name);
        ASSERT_TRUE(exporter.Export(view, path, format));
        QString pdf = path;
        if (format == GridDocumentFormat::Xps) {
            pdf = folder.filePath("converted-xps.pdf");
            runTool("xpstopdf", {path, pdf});
        }
        // 595 by 842 points is upright A4. The decimals are optional because the two formats need
        // not give the same fraction.
        EXPECT_THAT(pdfInfo(pdf).toStdString(),
                    testing::ContainsRegex(R"(Page size:\s+595(\.\d+)? x 842(\.\d+)? pts)"));
        const QString text = pdfText(pdf);
        for (const char* shown :
             {"Name", "Size", "Kind", "Cañada & <Real>", "two", "Head:0/0:0", "Leaf:0/0/1:0", "Other:0/1:0",
              "{braced}", "Root:2:0", "Head:2/0:0", "Other:2/1:2", "0.25", "0.250", "\u2611", "\u2610"})
            EXPECT_TRUE(text.contains(QString::fromUtf8(shown))) << shown;
        for (const char* left : {"Root:1:0", "Head:1/0:0", "Other:1/0:0", "Leaf:2/0/0:0"})
            EXPECT_FALSE(text.contains(left)) << left;
        savePictures(pdf, format == GridDocumentFormat::Pdf ? "document-pdf" : "document-xps");
    }
}

TEST_F(DocumentExportTest, AWideBandGoesOnOverMoreLinesAndNothingCrossesThePageEdge)
{
    // Twenty columns, thirteen of them sentences and one a word too long for any column.
    const QString sentence =
        "Up the old mule track past the chapel and down through the beech wood to the river";
    const QString longWord = "ZyxwvutsrqponmlkjihgfedcbaZyxwvutsrqponmlkjihgfedcbaZyxwvutsrqponmlkjihgfedcba";
    // The new columns follow the six that the band already has, so they are numbers 6 to 19. The
    // sentences fill 6 to 18 and the long word takes 19.
    for (int extra = 0; extra < 14; ++extra)
        root.AddColumn(QString("Notes %1").arg(extra + 1));
    fill(2, 150, 1);
    // The number at the end makes each sentence different, while its words stay the same and can
    // be counted together.
    for (int extra = 0; extra < 13; ++extra)
        provider.stored[QString("Root:0:%1").arg(6 + extra)] = QString("%1 %2").arg(sentence).arg(extra + 1);
    provider.stored["Root:0:19"] = longWord;
    provider.stored["Root:1:6"] = "First line\nsecond line";
    dressUp();

    for (const auto& [format, name] :
         {std::pair{GridDocumentFormat::Pdf, "wide.pdf"}, std::pair{GridDocumentFormat::Xps, "wide.xps"}}) {
        SCOPED_TRACE(name);
        const QString path = folder.filePath(name);
        ASSERT_TRUE(GridDocumentExporter().Export(view, path, format));
        QString pdf = path;
        if (format == GridDocumentFormat::Xps) {
            pdf = folder.filePath("converted-wide.pdf");
            runTool("xpstopdf", {path, pdf});
        }
        const std::vector<Word> words = pdfWords(pdf);
        ASSERT_FALSE(words.empty());
        // Leaves a margin of 20 points on each side, so words must lie between 20 and 575 across
        // and between 20 and 822 down.
        const QRectF inside(20, 20, 595 - 40, 842 - 40);
        QStringList outside;
        for (const Word& word : words) {
            if (!inside.contains(word.box))
                outside << QString("%1 on page %2").arg(word.text).arg(word.page);
        }
        EXPECT_EQ(outside, QStringList()) << "cut at the page's edge";

        // Each word of the sentences whole, as often as they hold it; the long word in pieces, in order.
        const auto count = [&](const QString& shown) {
            return std::ranges::count(words, shown, &Word::text);
        };
        // The sentence stands in 13 cells, so a word is expected 13 times for each time the
        // sentence has it: "the" occurs four times, which makes 52. A word broken in two or cut
        // off would lower the count.
        for (const QString& word : sentence.split(' '))
            EXPECT_EQ(count(word), 13 * sentence.split(' ').count(word)) << qPrintable(word);
        for (const char* word : {"First", "second"})
            EXPECT_EQ(count(word), 1) << word;
        QString pieces;
        double lastTop = 0;
        for (const Word& word : words) {
            // The length check keeps short words that happen to occur inside the long one from
            // being taken for its pieces.
            if (longWord.contains(word.text) && word.text.size() > 3) {
                // Every piece must stand lower than the one before, which also requires them to be
                // on one page.
                EXPECT_GT(word.box.top(), lastTop) << "one piece a line";
                lastTop = word.box.top();
                pieces += word.text;
            }
        }
        // Joined in reading order the pieces must give the word again, with no letter lost,
        // repeated or joined by a hyphen.
        EXPECT_EQ(pieces, longWord);

        // The first trail's columns and their headers take more lines than one.
        const auto lines = [&](const QString& shown) {
            std::set<int> tops;
            for (const Word& word : words) {
                if (word.page == 1 && word.text == shown)
                    tops.insert(int(word.box.top()));
            }
            return tops.size();
        };
        // The fourteen "Notes" headers and the thirteen sentences, which begin with "Up", are each
        // spread over five lines of columns.
        EXPECT_EQ(lines("Notes"), 5u);
        EXPECT_EQ(lines("Up"), 5u);

        // The rows of a band that go on over a page break go on under the band's headers.
        const int pages = words.back().page;
        EXPECT_GE(pages, 3);
        for (int page = 2; page <= pages; ++page) {
            std::vector<Word> first;
            std::ranges::copy_if(words, std::back_inserter(first),
                                 [&](const Word& w) { return w.page == page; });
            // Stops the test before the first words are indexed, and asks for at least one word
            // beyond the two headers checked here.
            ASSERT_GE(first.size(), 3u);
            EXPECT_EQ(first[0].text, "Name") << page;
            EXPECT_EQ(first[1].text, "Value") << page;
        }
        savePictures(pdf, format == GridDocumentFormat::Pdf ? "wide-pdf" : "wide-xps");
    }
}

} // namespace
