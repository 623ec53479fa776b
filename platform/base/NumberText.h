#pragma once

// Numbers to and from text, always with a decimal point whatever the locale of the process.

#include <QString>

#include <cstdarg>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// printf in the C locale. The format and "%s" arguments are UTF-8 (see qUtf8Printable).
[[gnu::format(printf, 1, 2)]] QString formatText(const char* format, ...);
[[gnu::format(printf, 1, 2)]] std::string formatUtf8(const char* format, ...);
[[gnu::format(printf, 1, 0)]] std::string formatUtf8List(const char* format, std::va_list arguments);

/// Appends what "%.*f" gives, several times faster; for writers of many numbers.
void appendFixed(std::string& out, double value, int decimals);

/// The decimal number at the start of a text: blanks, a sign, digits with an optional '.', an exponent.
/// What follows it is ignored. Empty when no number stands there; "inf", "nan" and hexadecimal are not
/// numbers, and an overflow saturates, so the result is always finite.
std::optional<double> parseDouble(std::string_view text);
std::optional<double> parseDouble(QStringView text);

/// The integer at the start of a text: blanks, a sign, digits. Saturates at the 32-bit limits.
std::optional<std::int32_t> parseInt(std::string_view text);
std::optional<std::int32_t> parseInt(QStringView text);
