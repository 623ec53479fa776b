#pragma once

#include <QString>

#include <string>
#include <string_view>

std::string toUtf8(QStringView text);

/// Invalid sequences become U+FFFD.
QString fromUtf8(std::string_view text);

/// Decodes 8-bit text of unknown origin: UTF-8 as written here, else Latin-1 as written on Windows.
QString fromNarrow(std::string_view text);

/// The longest start of `text` of at most `maxUnits` units that does not end inside a surrogate pair.
std::u16string_view cutText(std::u16string_view text, std::size_t maxUnits);

/// The longest start of `text` of at most `maxUnits` bytes that does not end inside a UTF-8 sequence.
std::string_view cutText(std::string_view text, std::size_t maxUnits);

inline std::u16string_view toView(QStringView text)
{
    return {text.utf16(), static_cast<std::size_t>(text.size())};
}
