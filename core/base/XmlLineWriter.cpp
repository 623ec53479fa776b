/*
 * Turns the typed pieces of a line into UTF-8 in one reused buffer, which line() then hands to the
 * file.
 */
#include "core/base/XmlLineWriter.h"

#include "platform/base/NumberText.h"

namespace {

QString withoutForbiddenCharacters(QStringView text)
{
    QString kept;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i].unicode();
        // A valid surrogate pair is kept whole and i++ skips its second half; a lone surrogate is
        // dropped.
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            kept += text.sliced(i++, 2);
        else if (unit >= u' ' ? !text[i].isSurrogate() && unit < 0xFFFE
                              : unit == u'\t' || unit == u'\n' || unit == u'\r')
            kept += text[i];
    }
    return kept;
}

} // namespace

XmlLines::XmlLines(std::initializer_list<std::string_view> lines)
{
    for (const std::string_view line : lines)
        (text_ += line) += "\r\n";
}

XmlLineWriter::XmlLineWriter(const QString& path) : file_(path)
{
    line(R"(<?xml version="1.0" encoding="UTF-8"?>)");
}

void XmlLineWriter::append(XmlNumber number)
{
    appendFixed(line_, number.value, number.decimals);
}

void XmlLineWriter::append(XmlText text)
{
    // The ampersand goes first, or it would escape the ampersands of the later replacements again.
    line_ += toUtf8(withoutForbiddenCharacters(text.text)
                        .replace('&', "&amp;")
                        .replace('<', "&lt;")
                        .replace('>', "&gt;"));
}

void XmlLineWriter::append(XmlCdata text)
{
    // The end mark is split between two sections, so a parser that joins them reads back the same
    // text.
    line_ += toUtf8(withoutForbiddenCharacters(text.text).replace("]]>", "]]]]><![CDATA[>"));
}
