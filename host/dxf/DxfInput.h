#pragma once

#include "platform/arx/CadPoint.h"

#include <QString>

#include <stdexcept>
#include <string_view>
#include <vector>

/// Says why a file cannot be read, with the line where there is one.
class DxfError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct DxfGroup {
    int code;
    std::string_view value;
    /// That of the value.
    int line;

    /// Both throw DxfError when the value is no number.
    double real() const;
    int integer() const;
};

/// Walks the text of an ASCII DXF file record by record; a record is a group 0 and the groups after it.
class DxfInput {
public:
    /// The text must outlive the object.
    explicit DxfInput(std::string_view content);

    /// Moves to the next record. Throws DxfError when the file ends without an "EOF" record or is no DXF.
    void advance();

    std::string_view type() const { return type_; }
    const std::vector<DxfGroup>& groups() const { return groups_; }

    /// The first group of the record with that code; null, or the fallback, when there is none.
    const DxfGroup* find(int code) const;
    std::string_view word(int code) const;
    QString text(int code) const;
    int integer(int code, int fallback = 0) const;
    double real(int code, double fallback = 0.0) const;
    CadPoint point(int code, const CadPoint& fallback = {}) const;

    /// Files before release 2007 are read as Latin-1 with "\U+" escapes, later ones as UTF-8.
    void setVersion(std::string_view version) { utf8_ = version >= "AC1021"; }
    QString decode(std::string_view value) const;

private:
    DxfGroup takeGroup();
    std::string_view takeLine();

    std::string_view rest_;
    int line_ = 0;
    bool utf8_ = false;
    std::string_view type_;
    std::string_view nextType_;
    std::vector<DxfGroup> groups_;
};
