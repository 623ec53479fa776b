// GPX import of CLibreriaSendaro. pugixml suits files from devices and web sites: it never expands a DTD,
// forgives a bare '&' or a wrong encoding, and keeps what it read before a fatal error.

#include "core/language/LeeString.h"
#include "trail/CLibreriaSendaro.h"
#include "trail/TerrainSampler.h"
#include "platform/arx/CommandLine.h"
#include "platform/base/HugePages.h"
#include "platform/base/NumberText.h"

#include <QFile>
#include <pugixml.hpp>

namespace {

double numberOf(const char* text)
{
    return parseDouble(text).value_or(0.0);
}

/// Sets a field to an element's text and CDATA sections, cut to as many UTF-8 bytes as the field has units.
template <std::size_t N>
void readText(pugi::xml_node element, FixedText<N>& field)
{
    std::string text = element.value();
    for (const pugi::xml_node child : element.children()) {
        if (child.type() != pugi::node_element)
            text += child.value();
    }
    field = fromNarrow(cutText(text, field.capacity));
}

DateTimeText widened(std::string_view text)
{
    std::array<char16_t, DateTimeText::capacity> units{};
    text = text.substr(0, units.size());
    std::ranges::transform(text, units.begin(), [](unsigned char byte) { return byte; });
    return std::u16string_view(units.data(), text.size());
}

/// Fills one trail from a parsed document.
class GpxReader {
public:
    GpxReader(const CLibreriaSendaro& library, _RUTA& ruta)
        : utm_(library.utm), terrain_(library.mdt), ruta_(ruta), zoneIsSet_(library.configuracion.forzarHuso)
    {
    }

    void readRoot(pugi::xml_node root)
    {
        const std::string_view rootName = root.name();
        const std::size_t colon = rootName.find(':');
        prefix_ = rootName.substr(0, colon == rootName.npos ? 0 : colon + 1);

        bool sawTrack = false;
        for (const pugi::xml_node child : root.children()) {
            const std::string_view name = nameOf(child);
            if (name == "trk") {
                sawTrack = true;
                readTrack(child);
            } else if (name == "wpt" && !sawTrack) {
                readPoint(child, ruta_.wayPoints);
            }
        }
    }

private:
    /// The name of a GPX element without its prefix. Elements of other namespaces match no GPX name.
    std::string_view nameOf(pugi::xml_node element) const
    {
        const std::string_view name = element.name();
        return name.starts_with(prefix_) ? name.substr(prefix_.size()) : std::string_view();
    }

    /// All tracks make one trail, which is named by what stands before the first segment.
    void readTrack(pugi::xml_node track)
    {
        for (const pugi::xml_node child : track.children()) {
            const std::string_view name = nameOf(child);
            if (name == "trkseg")
                readSegment(child);
            else if (name == "name" && !sawSegment_)
                readText(child, ruta_.nombre);
            else if (name == "cmt" && !sawSegment_)
                readText(child, ruta_.descripcion);
        }
    }

    void readSegment(pugi::xml_node segment)
    {
        sawSegment_ = true;
        for (const pugi::xml_node child : segment.children()) {
            if (nameOf(child) == "trkpt")
                readPoint(child, ruta_.trackPoints);
        }
    }

    /// An element without a latitude is no point; one without a longitude gets no UTM position.
    template <class Point>
    void readPoint(pugi::xml_node element, PointList<Point>& list)
    {
        const pugi::xml_attribute latitude = element.attribute("lat");
        if (!latitude)
            return;
        Point* point = CLibreriaSendaro::IncluyeDato(list);
        point->numero = list.size();
        point->latitud = numberOf(latitude.value());
        if (const pugi::xml_attribute longitude = element.attribute("lon")) {
            point->longitud = numberOf(longitude.value());
            utm_.GeograficasUTM(point->latitud, point->longitud, point->x, point->y, ruta_.huso,
                                std::exchange(zoneIsSet_, true));
            point->zMDT = terrain_.elevationIfModelled(point->x, point->y);
        }
        for (const pugi::xml_node child : element.children()) {
            if (const std::string_view name = nameOf(child); name == "ele")
                point->zGPS = numberOf(child.child_value());
            else
                readDetail(name, child, *point);
        }
    }

    void readDetail(std::string_view name, pugi::xml_node element, _TRACKPOINT& point)
    {
        if (name == "time")
            readTime(element.child_value(), point);
    }

    static void readDetail(std::string_view name, pugi::xml_node element, _WAYPOINT& point)
    {
        if (name == "name")
            readText(element, point.nombre);
        else if (name == "cmt")
            readText(element, point.descripcion);
    }

    /// Splits "2011-05-03T10:11:12Z". The time of day is kept as written, with any fraction and offset.
    void readTime(std::string_view text, _TRACKPOINT& point)
    {
        text.remove_prefix(std::min(text.find_first_not_of(" \t\n\r"), text.size()));
        const std::size_t yearEnd = text.find('-');
        const std::size_t monthEnd = text.find('-', yearEnd + 1);
        if (yearEnd > 7 || monthEnd > 12)
            return;

        const auto numberAt = [&](std::size_t start) { return parseInt(text.substr(start)).value_or(0); };
        const std::array date{numberAt(monthEnd + 1), numberAt(yearEnd + 1), numberAt(0)};
        if (std::exchange(date_, date) != date)
            dateText_ = formatText("%1d/%1d/%1d", date[0], date[1], date[2]);
        point.fecha = dateText_;

        text.remove_prefix(std::min(monthEnd + 4, text.size()));
        point.hora = widened(text.substr(0, text.find_first_of("Z \t\n\r")));
    }

    const CGeoUTM& utm_;
    TerrainSampler terrain_;
    _RUTA& ruta_;
    bool zoneIsSet_;
    bool sawSegment_ = false;
    std::string_view prefix_;

    // The last date read, which thousands of consecutive points share.
    std::optional<std::array<int, 3>> date_;
    DateTimeText dateText_;
};

} // namespace

bool CLibreriaSendaro::ImportarFicheroGPX(const QString& path)
{
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return false;
    const qint64 fileSize = file.size();
    const auto buffer = makeLargeArray<char>(static_cast<std::size_t>(fileSize));
    if (fileSize < 2 || !buffer || file.read(buffer.get(), fileSize) != fileSize)
        return false;
    const QByteArrayView bytes(buffer.get(), fileSize);

    // A file cut inside a tag would otherwise end with a point that has half its digits.
    // The zero byte after the '>' is the rest of that character in UTF-16.
    qsizetype size = bytes.lastIndexOf('>') + 1;
    if (size < bytes.size() && bytes.at(size) == '\0')
        ++size;

    pugi::xml_document document;
    const pugi::xml_parse_result parsed =
        document.load_buffer_inplace(buffer.get(), size, pugi::parse_default | pugi::parse_embed_pcdata);
    if (parsed.status == pugi::status_out_of_memory)
        return false;
    if (!parsed) {
        acutPrintf(
            "\n%s: %s", qUtf8Printable(path),
            qUtf8Printable(LeeString("The file is damaged. Only the part before the damage was read.")));
    }

    _RUTA* ruta = IncluyeDato(rutas);
    ruta->huso = configuracion.huso;
    GpxReader(*this, *ruta).readRoot(document.document_element());

    for (_WAYPOINT& point : ruta->wayPoints)
        DameFechaHoraWayPointsSegunTrackPoints(ruta, &point);
    if (const _TRACKPOINT* first = ruta->trackPoints.first())
        ruta->fechaGrabacion = ruta->fechaSubida = first->fecha;
    return true;
}
