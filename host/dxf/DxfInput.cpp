#include "host/dxf/DxfInput.h"

#include "platform/base/NumberText.h"
#include "platform/base/Unicode.h"

#include <algorithm>

namespace {

template <class Number>
Number required(const std::optional<Number>& number, int line, const char* what)
{
    if (!number)
        throw DxfError(formatUtf8("line %d is not %s", line, what));
    return *number;
}

std::string_view withoutTrailingBlanks(std::string_view text)
{
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

} // namespace

double DxfGroup::real() const
{
    return required(parseDouble(value), line, "a number");
}

int DxfGroup::integer() const
{
    return required(parseInt(value), line, "a number");
}

DxfInput::DxfInput(std::string_view content) : rest_(content)
{
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (rest_.starts_with(kByteOrderMark))
        rest_.remove_prefix(kByteOrderMark.size());
    // Passes over the comments before the first record.
    advance();
}

void DxfInput::advance()
{
    type_ = nextType_;
    groups_.clear();
    if (type_ == "EOF")
        return;
    DxfGroup group = takeGroup();
    for (; group.code != 0; group = takeGroup())
        groups_.push_back(group);
    nextType_ = withoutTrailingBlanks(group.value);
}

const DxfGroup* DxfInput::find(int code) const
{
    const auto found = std::ranges::find(groups_, code, &DxfGroup::code);
    return found != groups_.end() ? &*found : nullptr;
}

std::string_view DxfInput::word(int code) const
{
    const DxfGroup* group = find(code);
    return group ? group->value : std::string_view();
}

QString DxfInput::text(int code) const
{
    return decode(word(code));
}

int DxfInput::integer(int code, int fallback) const
{
    const DxfGroup* group = find(code);
    return group ? group->integer() : fallback;
}

double DxfInput::real(int code, double fallback) const
{
    const DxfGroup* group = find(code);
    return group ? group->real() : fallback;
}

CadPoint DxfInput::point(int code, const CadPoint& fallback) const
{
    return {real(code, fallback[0]), real(code + 10, fallback[1]), real(code + 20, fallback[2])};
}

QString DxfInput::decode(std::string_view value) const
{
    constexpr int kEscapeLength = 7;
    QString text = utf8_ ? fromUtf8(value) : QString::fromLatin1(value.data(), std::ssize(value));
    for (qsizetype at = 0; (at = text.indexOf(u"\\U+", at)) >= 0 && at + kEscapeLength <= text.size(); ++at) {
        bool isHex = false;
        const char16_t unit = QStringView(text).mid(at + 3, 4).toUShort(&isHex, 16);
        if (isHex)
            text.replace(at, kEscapeLength, QChar(unit));
    }
    return text;
}

DxfGroup DxfInput::takeGroup()
{
    const std::string_view codeLine = takeLine();
    constexpr int kLastGroupCode = 1071;
    const int code = required(parseInt(codeLine), line_, "the group code of an ASCII DXF file");
    if (code < 0 || code > kLastGroupCode)
        throw DxfError(
            formatUtf8("line %d holds a group code outside the DXF range of 0 to %d", line_, kLastGroupCode));
    const std::string_view value = takeLine();
    return {code, value, line_};
}

std::string_view DxfInput::takeLine()
{
    if (rest_.empty())
        throw DxfError("the file ends too early");
    ++line_;
    std::string_view line = rest_.substr(0, rest_.find('\n'));
    rest_.remove_prefix(std::min(line.size() + 1, rest_.size()));
    if (line.ends_with('\r'))
        line.remove_suffix(1);
    return line;
}
