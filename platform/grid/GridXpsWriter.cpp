/*
 * Turns laid-out pages into the bytes of an XPS package. gridXpsPackage() first finds which of the
 * two fonts the texts use and embeds those, because the name of a font's part goes into the glyph
 * runs and relationships of the pages. It then writes a part per page and, last, the document that
 * lists them. The helpers append markup to a string that the caller owns, taking lengths in points
 * and converting them in appendNumber(). A font that cannot be embedded ends the work at once,
 * while a failure to add a part shows only in the result of finish().
 */
#include "platform/grid/GridXpsWriter.h"

#include "platform/base/NumberText.h"
#include "platform/grid/OpcPackage.h"
#include "platform/grid/SfntFile.h"

#include <QRandomGenerator>

#include <array>
#include <map>
#include <string>

namespace {

/// XPS measures in 1/96 inch.
constexpr double kUnitsPerPoint = 96.0 / 72.0;

// Shared by the page, document and sequence markup; the types of the relationships are spelled out
// in full where they are used.
const char* const kXpsNamespace = "http://schemas.microsoft.com/xps/2005/06";

// Appends a length in points as XPS units with at most three decimals: 7.5 points are 10 units,
// written "10.000" and cut to "10".
void appendNumber(std::string& out, double points)
{
    appendFixed(out, points * kUnitsPerPoint, 3);
    // "12.500" reads as well as "12.5", and is shorter.
    while (out.back() == '0')
        out.pop_back();
    // The loop above stops at the decimal point, so the zeros of a whole number such as "10."
    // stay, and only the point is left to remove.
    if (out.back() == '.')
        out.pop_back();
}

void appendPoint(std::string& out, const QPointF& point)
{
    appendNumber(out, point.x());
    out += ',';
    appendNumber(out, point.y());
}

// XPS puts alpha first, as #AARRGGBB: opaque red is "#FFFF0000".
void appendColor(std::string& out, const QColor& color)
{
    out += formatUtf8("#%02X%02X%02X%02X", color.alpha(), color.red(), color.green(), color.blue());
}

/// Text for an attribute's value.
void appendEscaped(std::string& out, QStringView text)
{
    // Works on UTF-8 bytes. The bytes of a multi-byte character are all 0x80 or above, so none of
    // them can match a case below.
    for (const char c : text.toUtf8()) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        // An XML parser turns a bare line break in an attribute into a space; a character
        // reference keeps it.
        case '\n':
            out += "&#10;";
            break;
        default:
            out += c;
        }
    }
}

/// An embedded font: its part's name and its bytes, the first 32 obfuscated with the key in that name.
struct FontPart {
    QString name;
    QByteArray bytes;
};

// The part's name and bytes belong together: a reader takes the key from the name, so renaming the
// part would make the font unreadable.
std::optional<FontPart> fontPart(const QRawFont& font)
{
    QByteArray bytes = sfntFileOf(font);
    // The size test also catches the empty result for a font without the needed tables, and
    // ensures the 32 bytes that the loop below changes.
    if (bytes.size() < 32 || !sfntAllowsEmbedding(bytes))
        return std::nullopt;
    // A random GUID whose bytes 0 and 3, 1 and 2, 4 and 5, 6 and 7 are equal: then the readers that take the
    // key in the order of the GUID's fields and those that take it in the order of its text agree.
    std::array<std::uint8_t, 16> guid;
    for (std::uint8_t& byte : guid)
        byte = std::uint8_t(QRandomGenerator::system()->bounded(256));
    // Version and variant are set before the bytes are paired, so that guid[7] copies the finished
    // guid[6]: a random 0xA7 becomes 0x47 in both.
    guid[6] = std::uint8_t((guid[6] & 0x0F) | 0x40); // version 4
    guid[8] = std::uint8_t((guid[8] & 0x3F) | 0x80); // variant
    guid[3] = guid[0];
    guid[2] = guid[1];
    guid[5] = guid[4];
    guid[7] = guid[6];
    QString text;
    // Puts the dashes of the usual 8-4-4-4-12 form before bytes 4, 6, 8 and 10.
    for (std::size_t at = 0; at < guid.size(); ++at) {
        if (at == 4 || at == 6 || at == 8 || at == 10)
            text += u'-';
        text += QString::asprintf("%02X", guid[at]);
    }
    // The key runs backwards and is used twice: bytes 0 and 16 are combined with guid[15], bytes
    // 15 and 31 with guid[0]. The same XOR in the reader restores them.
    for (int at = 0; at < 32; ++at)
        bytes[at] = char(std::uint8_t(bytes[at]) ^ guid[15 - at % 16]);
    // The extension must match the "odttf" entry in [Content_Types].xml. The name has no leading
    // '/'; the markup that refers to it adds one.
    return FontPart{"Resources/Fonts/" + text + ".odttf", std::move(bytes)};
}

// Writes one run of glyphs. It needs an advance for each glyph, and text.glyphs is expected to
// hold one glyph per character of the text, in order.
void appendGlyphs(std::string& out, const GridDocumentText& text, const QString& fontUri)
{
    out += "<Glyphs FontUri=\"/";
    out += fontUri.toStdString();
    out += "\" FontRenderingEmSize=\"";
    appendNumber(out, kGridDocumentTextSize);
    out += "\" OriginX=\"";
    appendNumber(out, text.origin.x());
    out += "\" OriginY=\"";
    appendNumber(out, text.origin.y());
    out += "\" Fill=\"";
    appendColor(out, text.color);
    out += "\" UnicodeString=\"";
    // A text that starts with a brace would read as markup.
    if (text.text.startsWith(u'{'))
        out += "{}";
    appendEscaped(out, text.text);
    out += "\" Indices=\"";
    // Each glyph with its advance in hundredths of the em, so that the reader places it as laid out.
    qsizetype unit = 0;
    // `at` counts glyphs and `unit` counts UTF-16 units of the text; they drift apart after a
    // character that takes two units.
    for (std::size_t at = 0; at < text.glyphs.size(); ++at) {
        if (at > 0)
            out += ';';
        // A surrogate pair is two units drawn by one glyph, which "(2:1)" tells the reader. For a
        // letter followed by an emoji, `unit` goes 0, 1, 3 and only the second entry gets the
        // prefix.
        const bool pair = unit + 1 < text.text.size() && text.text[unit].isHighSurrogate() &&
                          text.text[unit + 1].isLowSurrogate();
        if (pair)
            out += "(2:1)";
        unit += pair ? 2 : 1;
        out += std::to_string(text.glyphs[at]);
        out += ',';
        // Both values are in points, so their ratio needs no conversion: an advance of half the
        // text size is written as 50.00.
        appendFixed(out, text.advances[at] / kGridDocumentTextSize * 100, 2);
    }
    out += "\"/>\n";
}

// Later elements paint over earlier ones, so the order is fills, then lines, then texts.
// `fontUris` holds the regular font at 0 and the bold one at 1.
QByteArray pageXml(const GridDocumentPage& page, const std::array<QString, 2>& fontUris)
{
    std::string out = "<FixedPage xmlns=\"";
    out += kXpsNamespace;
    out += "\" Width=\"";
    appendNumber(out, kGridDocumentPageWidth);
    out += "\" Height=\"";
    appendNumber(out, kGridDocumentPageHeight);
    out += "\" xml:lang=\"und\">\n";
    for (const GridDocumentFill& fill : page.fills) {
        out += "<Path Data=\"M ";
        appendPoint(out, fill.rect.topLeft());
        out += " L ";
        appendPoint(out, fill.rect.topRight());
        out += " L ";
        appendPoint(out, fill.rect.bottomRight());
        out += " L ";
        appendPoint(out, fill.rect.bottomLeft());
        out += " Z\"";
        // A plain colour fits in an attribute; a gradient needs a child element, so the Path tag
        // is left open for it.
        if (!fill.bottomColor) {
            out += " Fill=\"";
            appendColor(out, fill.color);
            out += "\"/>\n";
            continue;
        }
        // With absolute mapping the two points are page coordinates like those of the path. They
        // lie on the left edge, so the colour changes only from top to bottom.
        out += "><Path.Fill><LinearGradientBrush MappingMode=\"Absolute\" StartPoint=\"";
        appendPoint(out, fill.rect.topLeft());
        out += "\" EndPoint=\"";
        appendPoint(out, fill.rect.bottomLeft());
        out += "\"><LinearGradientBrush.GradientStops><GradientStop Color=\"";
        appendColor(out, fill.color);
        out += "\" Offset=\"0\"/><GradientStop Color=\"";
        appendColor(out, *fill.bottomColor);
        out +=
            "\" "
            "Offset=\"1\"/></LinearGradientBrush.GradientStops></LinearGradientBrush></Path.Fill></Path>\n";
    }
    // Lines of one colour and width as one path.
    std::map<std::pair<QRgb, double>, std::string> strokes;
    for (const GridDocumentLine& line : page.lines) {
        // The first line of a style creates an empty string here. Two lines then give "M 0,0 L
        // 10,0 M 0,5 L 10,5", which is two separate strokes in one path.
        std::string& data = strokes[{line.color.rgba(), line.width}];
        data += data.empty() ? "M " : " M ";
        appendPoint(data, line.from);
        data += " L ";
        appendPoint(data, line.to);
    }
    // The map yields the styles sorted by colour value and then width, so the order of page.lines
    // does not decide which of two crossing lines of different styles is on top.
    for (const auto& [style, data] : strokes) {
        out += "<Path Data=\"" + data + "\" Stroke=\"";
        appendColor(out, QColor::fromRgba(style.first));
        out += "\" StrokeThickness=\"";
        appendNumber(out, style.second);
        out += "\"/>\n";
    }
    for (const GridDocumentText& text : page.texts)
        appendGlyphs(out, text, fontUris[text.bold]);
    out += "</FixedPage>\n";
    return QByteArray::fromStdString(out);
}

// Takes pairs of type and target, the target without its leading '/'. The ids R0, R1 and so on
// need to be unique only within one relationships part.
QByteArray relationships(const std::vector<std::pair<QString, QString>>& targets)
{
    QByteArray xml =
        "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">\n";
    int id = 0;
    for (const auto& [type, target] : targets) {
        xml += "<Relationship Id=\"R" + QByteArray::number(id++) + "\" Type=\"" + type.toUtf8() +
               "\" Target=\"/" + target.toUtf8() + "\"/>\n";
    }
    return xml + "</Relationships>\n";
}

} // namespace

std::optional<QByteArray> gridXpsPackage(const std::vector<GridDocumentPage>& pages,
                                         const GridDocumentFonts& fonts)
{
    // Indexed by text.bold. A font that no text uses is not embedded, so a bold font that forbids
    // embedding does no harm to pages without bold text.
    std::array<bool, 2> used{};
    for (const GridDocumentPage& page : pages) {
        for (const GridDocumentText& text : page.texts)
            used[text.bold] = true;
    }
    OpcPackage package;
    package.addPart(
        "[Content_Types].xml",
        "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">\n"
        "<Default Extension=\"rels\" "
        "ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>\n"
        "<Default Extension=\"fdseq\" "
        "ContentType=\"application/vnd.ms-package.xps-fixeddocumentsequence+xml\"/>\n"
        "<Default Extension=\"fdoc\" ContentType=\"application/vnd.ms-package.xps-fixeddocument+xml\"/>\n"
        "<Default Extension=\"fpage\" ContentType=\"application/vnd.ms-package.xps-fixedpage+xml\"/>\n"
        "<Default Extension=\"odttf\" ContentType=\"application/vnd.ms-package.obfuscated-opentype\"/>\n"
        "</Types>\n");
    package.addPart("_rels/.rels",
                    relationships({{"http://schemas.microsoft.com/xps/2005/06/fixedrepresentation",
                                    "FixedDocumentSequence.fdseq"}}));
    package.addPart("FixedDocumentSequence.fdseq",
                    QByteArray("<FixedDocumentSequence xmlns=\"") + kXpsNamespace +
                        "\">\n<DocumentReference Source=\"/Documents/1/FixedDocument.fdoc\"/>\n"
                        "</FixedDocumentSequence>\n");

    // The entry of an unused font stays empty; no text refers to it, since `used` was filled from
    // the same pages.
    std::array<QString, 2> fontUris;
    std::vector<std::pair<QString, QString>> resources;
    for (const bool bold : {false, true}) {
        if (!used[bold])
            continue;
        std::optional<FontPart> part = fontPart(bold ? fonts.bold : fonts.regular);
        if (!part)
            return std::nullopt;
        // The name is needed for the glyph runs, the relationships and the part itself, so it is
        // copied here and only the bytes are moved.
        fontUris[bold] = part->name;
        resources.emplace_back("http://schemas.microsoft.com/xps/2005/06/required-resource", part->name);
        package.addPart(part->name, std::move(part->bytes));
    }

    std::string document = "<FixedDocument xmlns=\"";
    document += kXpsNamespace;
    document += "\">\n";
    // Pages count from 1: the first is Documents/1/Pages/1.fpage. Its relationships must lie in
    // the _rels folder beside it, under the page's file name plus ".rels". Each page lists all
    // embedded fonts, even those it does not use.
    for (std::size_t at = 0; at < pages.size(); ++at) {
        const QString name = QString("Documents/1/Pages/%1.fpage").arg(at + 1);
        package.addPart(name, pageXml(pages[at], fontUris));
        package.addPart(QString("Documents/1/Pages/_rels/%1.fpage.rels").arg(at + 1),
                        relationships(resources));
        document += "<PageContent Source=\"/" + name.toStdString() + "\" Width=\"";
        appendNumber(document, kGridDocumentPageWidth);
        document += "\" Height=\"";
        appendNumber(document, kGridDocumentPageHeight);
        document += "\"/>\n";
    }
    document += "</FixedDocument>\n";
    package.addPart("Documents/1/FixedDocument.fdoc", QByteArray::fromStdString(document));
    // Failures of the addPart() calls above were only remembered by the package and come out here
    // as an empty result.
    return package.finish();
}
