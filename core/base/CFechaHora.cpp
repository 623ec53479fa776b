/*
 * Turns the date and time texts of records into values in whole seconds, and such values back into
 * texts. Parsing splits a text into three numbers and then checks their ranges, so a bad text ends
 * in a fallback value and not in an error.
 */
#include "core/base/CFechaHora.h"

#include "platform/base/NumberText.h"

#include <optional>
#include <utility>

using namespace std::chrono;

namespace {

constexpr sys_days kNoDate = 1964y / June / 2;

std::optional<sys_days> parseDate(std::u16string_view text)
{
    const auto [d, m, y] = CFechaHora::DameFechaHoraInt(text, u'/');
    // The calendar types keep only the low bits of what they are given.
    if (d < 1 || d > 31 || m < 1 || m > 12 || y < 1 || y > 9999)
        return std::nullopt;
    // 31/2/2020 passes the ranges above; ok() is what rejects it.
    const year_month_day date = year(y) / m / d;
    return date.ok() ? std::optional<sys_days>(date) : std::nullopt;
}

seconds parseTime(std::u16string_view text)
{
    // A missing piece reads as 0, so "12:30" is 12:30:00. With 24:00:00 the sum runs on to
    // midnight of the next day.
    const auto [h, m, s] = CFechaHora::DameFechaHoraInt(text, u':');
    // 24:00:00 and the leap second :60 both occur in GPS files.
    if (h < 0 || h > 24 || m < 0 || m > 59 || s < 0 || s > 60)
        return 0s;
    return hours(h) + minutes(m) + seconds(s);
}

} // namespace

void CFechaHora::DameFechaHora(DateTimeText& fecha, DateTimeText& hora)
{
    // Every new point is stamped, a million in one import, so the texts are formatted once per second.
    thread_local struct {
        DateTime moment = DateTime::min();
        DateTimeText fecha, hora;
    } latest;

    const DateTime now = floor<seconds>(system_clock::now());
    // The cached moment starts at the minimum, so the first call in each thread formats. Each
    // thread has its own cache, which needs no lock.
    if (std::exchange(latest.moment, now) != now)
        DameFechaHora(latest.fecha, latest.hora, now);
    fecha = latest.fecha;
    hora = latest.hora;
}

void CFechaHora::DameFechaHora(DateTimeText& fecha, DateTimeText& hora, DateTime moment)
{
    // Floor rounds towards the past, so the time of day is not negative before 1970 either.
    const sys_days midnight = floor<days>(moment);
    const year_month_day date(midnight);
    const hh_mm_ss time(moment - midnight);
    fecha = formatText("%2u/%2u/%4d", unsigned{date.day()}, unsigned{date.month()}, int{date.year()});
    hora = formatText("%2d:%2d:%2d", static_cast<int>(time.hours().count()),
                      static_cast<int>(time.minutes().count()), static_cast<int>(time.seconds().count()));
}

CFechaHora::DateTime CFechaHora::DameDateTime(std::u16string_view fecha, std::u16string_view hora)
{
    const std::optional<sys_days> date = parseDate(fecha);
    return date ? *date + parseTime(hora) : DateTime(kNoDate);
}

std::array<int, 3> CFechaHora::DameFechaHoraInt(std::u16string_view text, char16_t separator)
{
    std::array<int, 3> numbers{};
    for (int& number : numbers) {
        const std::size_t end = text.find(separator);
        // "5//2021" gives 5, 0 and 2021; text after a third separator is ignored.
        number = parseInt(QStringView(text.substr(0, end))).value_or(0);
        if (end == text.npos)
            break;
        text.remove_prefix(end + 1);
    }
    return numbers;
}

bool CFechaHora::EsFechaValida(std::u16string_view fecha)
{
    return parseDate(fecha).has_value();
}
