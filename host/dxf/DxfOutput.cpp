#include "host/dxf/DxfOutput.h"

#include "platform/base/NumberText.h"

#include <charconv>
#include <span>

namespace {

/// A number as the shortest text that reads back as the same number.
class Digits {
public:
    template <class... Arguments>
    explicit Digits(Arguments... arguments) : end_(std::to_chars(text_, std::end(text_), arguments...).ptr)
    {
    }

    std::span<char> characters() { return {text_, end_}; }
    std::string_view view() const { return {text_, end_}; }

private:
    char text_[32];
    char* end_;
};

/// Code page 1252 agrees with Unicode in these characters.
bool fitsCodePage(char16_t unit)
{
    return (unit >= 0x20 && unit < 0x7F) || (unit >= 0xA0 && unit <= 0xFF);
}

} // namespace

bool DxfOutput::commit()
{
    return file_.commit();
}

DxfOutput::Handle DxfOutput::handleOf(ObjectId id)
{
    if (!id)
        return 0;
    Handle& known = handles_[id.number];
    if (known == 0)
        known = newHandle();
    return known;
}

void DxfOutput::prepare(Handle own, Handle owner)
{
    own_ = own;
    owner_ = owner;
}

void DxfOutput::handle(int code, Handle value)
{
    Digits digits(value, 16);
    for (char& digit : digits.characters())
        digit = digit >= 'a' ? static_cast<char>(digit - 'a' + 'A') : digit;
    word(code, digits.view());
}

void DxfOutput::begin(std::string_view type)
{
    word(0, type);
    // In a dimension style 5 is one of the settings.
    handle(type == "DIMSTYLE" ? 105 : 5, own_);
    handle(330, owner_);
}

void DxfOutput::word(int code, std::string_view value)
{
    const auto digit = [code](int place) {
        return code < place && place > 1 ? ' ' : static_cast<char>('0' + code / place % 10);
    };
    const char codeLine[] = {digit(100), digit(10), digit(1), '\n'};
    file_.writeText({codeLine, std::size(codeLine)});
    file_.writeText(value);
    file_.writeText("\n");
}

void DxfOutput::text(int code, const QString& value)
{
    encoded_.clear();
    for (qsizetype i = 0; i < value.size(); ++i) {
        const char16_t unit = value[i].unicode();
        const bool looksLikeEscape = unit == u'\\' && QStringView(value).mid(i).startsWith(u"\\U+");
        if (fitsCodePage(unit) && !looksLikeEscape)
            encoded_ += static_cast<char>(unit);
        else
            encoded_ += formatUtf8("\\U+%04X", unit);
    }
    word(code, encoded_);
}

void DxfOutput::integer(int code, int value)
{
    word(code, Digits(value).view());
}

void DxfOutput::real(int code, double value)
{
    word(code, Digits(value).view());
}

void DxfOutput::point(int code, const CadPoint& value)
{
    planPoint(code, {value[0], value[1]});
    real(code + 20, value[2]);
}

void DxfOutput::planPoint(int code, const CadPoint2& value)
{
    real(code, value[0]);
    real(code + 10, value[1]);
}

void DxfOutput::reference(int code, ObjectId value)
{
    handle(code, handleOf(value));
}
