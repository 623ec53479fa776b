#include "platform/base/NumberText.h"

#include "platform/base/Unicode.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace {

locale_t cLocale()
{
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", nullptr);
    return locale;
}

template <class Char>
bool isDigit(Char c)
{
    return c >= '0' && c <= '9';
}

/// Removes leading blanks and one sign; true when that sign is '-'.
template <class Char>
bool takeSign(std::basic_string_view<Char>& text)
{
    while (!text.empty() && (text[0] == ' ' || (text[0] >= '\t' && text[0] <= '\r')))
        text.remove_prefix(1);
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+'))
        text.remove_prefix(1);
    return negative;
}

template <class Char>
std::optional<std::int32_t> parseIntOf(std::basic_string_view<Char> text)
{
    const bool negative = takeSign(text);
    if (text.empty() || !isDigit(text[0]))
        return std::nullopt;
    const std::int64_t limit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + negative;
    std::int64_t magnitude = 0;
    for (; !text.empty() && isDigit(text[0]); text.remove_prefix(1))
        magnitude = std::min(limit, magnitude * 10 + (text[0] - '0'));
    return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

} // namespace

std::string formatUtf8List(const char* format, std::va_list arguments)
{
    const locale_t previous = uselocale(cLocale());
    char* text = nullptr;
    const int length = vasprintf(&text, format, arguments);
    uselocale(previous);
    if (length < 0)
        return {};
    std::string result(text, static_cast<std::size_t>(length));
    std::free(text);
    return result;
}

std::string formatUtf8(const char* format, ...)
{
    std::va_list arguments;
    va_start(arguments, format);
    std::string text = formatUtf8List(format, arguments);
    va_end(arguments);
    return text;
}

QString formatText(const char* format, ...)
{
    std::va_list arguments;
    va_start(arguments, format);
    const std::string text = formatUtf8List(format, arguments);
    va_end(arguments);
    return fromUtf8(text);
}

namespace {

constexpr int kMostExactDecimals = 19;

constexpr std::array<std::uint64_t, kMostExactDecimals + 1> kPowersOfTen = [] {
    std::array<std::uint64_t, kMostExactDecimals + 1> powers{1};
    for (std::size_t i = 1; i < powers.size(); ++i)
        powers[i] = powers[i - 1] * 10;
    return powers;
}();

/// Magnitudes below these give at most 62 bits once scaled.
constexpr std::array<double, kMostExactDecimals + 1> kExactBelow = [] {
    std::array<double, kMostExactDecimals + 1> limits{};
    for (std::size_t i = 0; i < limits.size(); ++i)
        limits[i] = double(std::uint64_t{1} << 62) / double(kPowersOfTen[i]);
    return limits;
}();

/// `magnitude` times 10^decimals, rounded to the nearest integer and to even on a tie, as printf rounds the
/// exact binary value. Empty when it might not fit.
/// GCC and Clang's 128-bit integer, which the exact product of a mantissa and a power of ten needs.
__extension__ using Uint128 = unsigned __int128;

std::optional<std::uint64_t> scaledMagnitude(double magnitude, int decimals)
{
    if (!(magnitude < kExactBelow[decimals]))
        return std::nullopt;
    // magnitude = mantissa / 2^shift, subnormal numbers included.
    const auto bits = std::bit_cast<std::uint64_t>(magnitude);
    const auto biased = int(bits >> 52);
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    const std::uint64_t mantissa = biased == 0 ? fraction : fraction | std::uint64_t{1} << 52;
    const int shift = biased == 0 ? 1074 : 1075 - biased;

    const Uint128 product = static_cast<Uint128>(mantissa) * kPowersOfTen[decimals];
    if (shift <= 0)
        return static_cast<std::uint64_t>(product << -shift);
    if (shift >= 128)
        return 0; // below a half of the last decimal
    if (shift < 64) {
        // The usual case, coordinates and heights among them, in 64-bit halves: the quotient fits in one.
        const auto low = static_cast<std::uint64_t>(product);
        const auto high = static_cast<std::uint64_t>(product >> 64);
        const std::uint64_t quotient = high << (64 - shift) | low >> shift;
        const std::uint64_t remainder = low & ((std::uint64_t{1} << shift) - 1);
        const std::uint64_t half = std::uint64_t{1} << (shift - 1);
        return quotient + (remainder > half || (remainder == half && (quotient & 1) != 0));
    }
    const Uint128 quotient = product >> shift;
    const Uint128 remainder = product - (quotient << shift);
    const Uint128 half = static_cast<Uint128>(1) << (shift - 1);
    const bool up = remainder > half || (remainder == half && (quotient & 1) != 0);
    return static_cast<std::uint64_t>(quotient + up);
}

constexpr char kPairs[] = "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
                          "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
                          "8081828384858687888990919293949596979899";

void writePair(char* at, std::uint32_t value)
{
    std::memcpy(at, kPairs + 2 * value, 2);
}

/// Writes `count` digits of `fraction` (less than 10^count), leading zeros included, to end just before
/// `end`; returns where they begin. Eight at a time, whose four pairs do not wait for one another.
[[gnu::always_inline]] inline char* writeDecimals(char* end, std::uint64_t fraction, int count)
{
    for (; count >= 8; count -= 8) {
        const auto eight = static_cast<std::uint32_t>(fraction % 100'000'000);
        fraction /= 100'000'000;
        end -= 8;
        const std::uint32_t high = eight / 10'000, low = eight % 10'000;
        writePair(end, high / 100);
        writePair(end + 2, high % 100);
        writePair(end + 4, low / 100);
        writePair(end + 6, low % 100);
    }
    auto rest = static_cast<std::uint32_t>(fraction);
    for (; count >= 2; count -= 2, rest /= 100)
        writePair(end -= 2, rest % 100);
    if (count == 1)
        *--end = char('0' + rest);
    return end;
}

/// Writes the digits of `whole`, at least one, to end just before `end`; returns where they begin.
char* writeWhole(char* end, std::uint64_t whole)
{
    for (; whole >= 100; whole /= 100)
        writePair(end -= 2, static_cast<std::uint32_t>(whole % 100));
    if (whole >= 10)
        writePair(end -= 2, static_cast<std::uint32_t>(whole));
    else
        *--end = char('0' + whole);
    return end;
}

/// Writes `scaled` / 10^decimals with its `decimals` decimals to end just before `end`, right to left: the
/// decimals, the point, the whole part. Returns where they begin.
[[gnu::always_inline]] inline char* writeScaled(char* end, std::uint64_t scaled, int decimals)
{
    const std::uint64_t power = kPowersOfTen[decimals];
    char* first = writeDecimals(end, scaled % power, decimals);
    if (decimals > 0)
        *--first = '.';
    return writeWhole(first, scaled / power);
}

template <int decimals>
char* writeScaled(char* end, std::uint64_t scaled)
{
    return writeScaled(end, scaled, decimals);
}

} // namespace

void appendFixed(std::string& out, double value, int decimals)
{
    // Exact integer arithmetic where it fits, which covers coordinates and most other numbers of our files.
    if (decimals >= 0 && decimals <= kMostExactDecimals) {
        if (const std::optional<std::uint64_t> scaled = scaledMagnitude(std::fabs(value), decimals)) {
            char text[48];
            char* const end = std::end(text);
            // The counts of decimals of coordinates and heights are constants here, so that splitting off the
            // decimals is a multiplication rather than a division.
            char* first = decimals == 16  ? writeScaled<16>(end, *scaled)
                          : decimals == 3 ? writeScaled<3>(end, *scaled)
                                          : writeScaled(end, *scaled, decimals);
            if (std::signbit(value))
                *--first = '-';
            out.append(first, std::size_t(end - first));
            return;
        }
    }
    char digits[64];
    const auto [end, error] =
        std::to_chars(digits, std::end(digits), value, std::chars_format::fixed, decimals);
    if (error == std::errc{})
        out.append(digits, end);
    else
        out += formatUtf8("%.*f", decimals, value);
}

std::optional<double> parseDouble(std::string_view text)
{
    const bool negative = takeSign(text);
    if (text.empty() || !(isDigit(text[0]) || text[0] == '.'))
        return std::nullopt;
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc::invalid_argument)
        return std::nullopt;
    if (error == std::errc::result_out_of_range) {
        // from_chars does not tell an overflow from an underflow; strtod does.
        value = std::min(strtod_l(std::string(text.data(), end).c_str(), nullptr, cLocale()),
                         std::numeric_limits<double>::max());
    }
    return negative ? -value : value;
}

std::optional<double> parseDouble(QStringView text)
{
    return parseDouble(std::string_view(toUtf8(text)));
}

std::optional<std::int32_t> parseInt(std::string_view text)
{
    return parseIntOf(text);
}

std::optional<std::int32_t> parseInt(QStringView text)
{
    return parseIntOf(toView(text));
}
