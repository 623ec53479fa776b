#pragma once

#include "platform/base/ByteWriter.h"

#include <initializer_list>
#include <string>
#include <string_view>

/// A number with a fixed count of decimals, in the C locale.
struct XmlNumber {
    double value;
    int decimals;
};

/// Text between tags: markup characters are escaped and characters that XML forbids are dropped.
struct XmlText {
    QStringView text;
};

/// Text inside an open CDATA section: as it is, but for forbidden characters and the section's own end mark.
struct XmlCdata {
    QStringView text;
};

/// Whole lines of markup that a writer repeats for every record, joined once with their line ends.
class XmlLines {
public:
    XmlLines(std::initializer_list<std::string_view> lines);

    std::string_view text() const { return text_; }

private:
    std::string text_;
};

/// Writes an XML file line by line, in UTF-8 with CR LF. The old file is replaced only by commit().
class XmlLineWriter {
public:
    /// Starts the document with its XML declaration.
    explicit XmlLineWriter(const QString& path);

    /// Writes one line made of markup (8-bit texts, written as they are) and the pieces above.
    template <class... Piece>
    void line(const Piece&... pieces)
    {
        line_.clear();
        (append(pieces), ...);
        line_ += "\r\n";
        file_.writeText(line_);
    }

    /// Writes whole lines of markup as they are, each with its CR LF.
    void lines(std::string_view markup) { file_.writeText(markup); }
    void lines(const XmlLines& lines) { file_.writeText(lines.text()); }

    /// Writes an element and its content on one line.
    template <class Piece>
    void element(std::string_view name, const Piece& content)
    {
        line("<", name, ">", content, "</", name, ">");
    }

    /// False when the file could not be created; the writer then takes lines and keeps nothing.
    bool isOpen() const { return file_.isOpen(); }

    [[nodiscard]] bool commit() { return file_.commit(); }

private:
    void append(std::string_view markup) { line_ += markup; }
    void append(XmlNumber number);
    void append(XmlText text);
    void append(XmlCdata text);

    ByteWriter file_;
    std::string line_;
};
