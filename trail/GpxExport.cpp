// GPX 1.1 export of CLibreriaSendaro.

#include "core/base/XmlLineWriter.h"
#include "trail/CLibreriaSendaro.h"
#include "trail/TrailPoints.h"

#include <span>

namespace {

constexpr std::string_view kNamespace = "http://www.topografix.com/GPX/1/1";

/// Writes `value` over `width` characters of `text`, ending before `end`.
void putDigits(std::span<char> text, std::size_t end, int width, long value)
{
    // Digits go in from the right, so a short value gets leading zeros and digits beyond `width`
    // are dropped: 7 with width 2 and end 10 puts '7' at index 9 and '0' at index 8. A negative
    // value would give characters below '0'.
    for (; width > 0; --width, value /= 10)
        text[--end] = static_cast<char>('0' + value % 10);
}

/// "2011-05-03T10:11:12"
std::array<char, 19> isoDateTime(CFechaHora::DateTime moment)
{
    // Rounding down, not toward zero, keeps the time of day non-negative for moments before 1970,
    // as putDigits needs.
    const auto midnight = std::chrono::floor<std::chrono::days>(moment);
    const std::chrono::year_month_day date(midnight);
    const std::chrono::hh_mm_ss time(moment - midnight);

    std::array<char, 19> text;
    std::ranges::copy(std::string_view("0000-00-00T00:00:00"), text.begin());
    putDigits(text, 4, 4, int{date.year()});
    putDigits(text, 7, 2, unsigned{date.month()});
    putDigits(text, 10, 2, unsigned{date.day()});
    putDigits(text, 13, 2, time.hours().count());
    putDigits(text, 16, 2, time.minutes().count());
    putDigits(text, 19, 2, time.seconds().count());
    return text;
}

/// The "+02:00" that an imported time ends with, since its numbers are local to that offset; else "Z".
std::string timeZoneOf(std::u16string_view hora)
{
    constexpr std::u16string_view pattern = u"+00:00";
    // Text this short cannot hold both a time and an offset.
    if (hora.size() <= pattern.size())
        return "Z";
    const std::u16string_view tail = hora.substr(hora.size() - pattern.size());
    // In the pattern '0' stands for any digit and '+' for either sign. "10:11:12+02:00" yields
    // "+02:00", while "10:11:12" has the tail ":11:12", fails on its first character and gives
    // "Z".
    const bool isOffset = std::ranges::equal(tail, pattern, [](char16_t unit, char16_t kind) {
        return kind == u'0' ? unit >= u'0' && unit <= u'9' : unit == kind || (kind == u'+' && unit == u'-');
    });
    return isOffset ? toUtf8(tail) : "Z";
}

// Leaves the element open, so the caller must write the closing tag. The elevation comes first
// because GPX fixes the order of child elements.
template <class Point>
void openPoint(XmlLineWriter& xml, std::string_view tag, const Point& point, int decimals)
{
    xml.line("<", tag, " lat=\"", XmlNumber{point.latitud, decimals}, "\" lon=\"",
             XmlNumber{point.longitud, decimals}, "\">");
    xml.element("ele", XmlNumber{point.zGPS, 12});
}

template <class Record>
void writeTexts(XmlLineWriter& xml, const Record& record)
{
    xml.element("name", XmlText{record.nombre.view()});
    xml.element("cmt", XmlText{record.descripcion.view()});
}

void writeTrackPoint(XmlLineWriter& xml, const _TRACKPOINT& point)
{
    openPoint(xml, "trkpt", point, 10);
    // A point without a valid date is still written, only without a time.
    if (CFechaHora::EsFechaValida(point.fecha.view())) {
        const auto moment = isoDateTime(dateTimeOf(point));
        xml.line("<time>", std::string_view(moment.data(), moment.size()), timeZoneOf(point.hora.view()),
                 "</time>");
    }
    xml.line("</trkpt>");
}

} // namespace

bool CLibreriaSendaro::ExportarFicheroGPX(const _RUTA* ruta, const QString& path)
{
    if (!ruta)
        return false;
    XmlLineWriter xml(path);
    xml.line(R"(<gpx creator="Caminova" version="1.1" xmlns=")", kNamespace,
             R"(" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" xsi:schemaLocation=")", kNamespace,
             " ", kNamespace, R"(/gpx.xsd">)");

    // Way points must precede the track: GPX orders them so, and GpxReader skips those that follow
    // a "trk".
    for (const _WAYPOINT& point : ruta->wayPoints) {
        openPoint(xml, "wpt", point, 14);
        writeTexts(xml, point);
        xml.line("</wpt>");
    }

    xml.line("<trk>");
    writeTexts(xml, *ruta);
    xml.line("<trkseg>");
    // All points share one segment, which is written even when the trail has none.
    for (const _TRACKPOINT& point : ruta->trackPoints)
        writeTrackPoint(xml, point);
    xml.line("</trkseg>");
    xml.line("</trk>");
    xml.line("</gpx>");
    // No earlier write is checked here, so the result rests on commit() alone.
    return xml.commit();
}
