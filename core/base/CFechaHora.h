#pragma once

#include "platform/base/FixedText.h"

#include <array>
#include <chrono>

/// A date ("day/month/year") or a time ("hour:minute:second") as the records hold it; empty means none.
using DateTimeText = FixedText<30>;

/// Converts between the date and time texts of the records and values that can be subtracted.
class CFechaHora {
public:
    using DateTime = std::chrono::sys_seconds;

    /// The current date and time, both in UTC like the times that come from a GPS.
    static void DameFechaHora(DateTimeText& fecha, DateTimeText& hora);

    /// The blank-padded texts of a given moment.
    static void DameFechaHora(DateTimeText& fecha, DateTimeText& hora, DateTime moment);

    /// An empty date, or one that is not in the calendar, gives 2 June 1964 00:00:00.
    /// An empty time, or one that is not on the clock, gives midnight.
    static DateTime DameDateTime(std::u16string_view fecha, std::u16string_view hora);

    /// The leading numbers of the first three pieces of a text; 0 for a piece that is missing or has none.
    static std::array<int, 3> DameFechaHoraInt(std::u16string_view text, char16_t separator);

    /// Whether a text names a day of the calendar in the years 1 to 9999.
    static bool EsFechaValida(std::u16string_view fecha);
};
