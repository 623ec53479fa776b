// The ".trl" file: version, header, then the trails behind their count. Each trail is followed by its track
// points and its way points, each list behind its own count.

#include "platform/arx/CommandLine.h"
#include "platform/base/ByteReader.h"
#include "platform/base/ByteWriter.h"
#include "trail/CLibreriaSendaro.h"
#include "trail/TrailLayout.h"

#include <QFile>

namespace {

constexpr std::int32_t kVersion = 0;

/// Reads a count and that many records. `finish` completes each one once it is in the list. Records are
/// allocated as they arrive, so a false count costs nothing.
template <class Stored, class List, class Finish>
bool readList(ByteReader& reader, List& list, Finish finish)
{
    std::int32_t count = 0;
    if (!reader.read(count))
        return false;
    for (; count > 0; --count) {
        auto record = std::make_unique<std::remove_pointer_t<decltype(list.first())>>();
        if (!reader.read<Stored>(*record) || !finish(*list.append(std::move(record))))
            return false;
    }
    return true;
}

bool readTrails(ByteReader& reader, LinkedList<_RUTA>& trails)
{
    const auto deselect = [](auto& point) {
        point.seleccionado = false;
        point.reservado0 = 0;
        return true;
    };
    return readList<_RUTA32>(reader, trails, [&](_RUTA& ruta) {
        ruta.seleccionada = false;
        return readList<_TRACKPOINT32>(reader, ruta.trackPoints, deselect) &&
               readList<_WAYPOINT32>(reader, ruta.wayPoints, deselect);
    });
}

TrailFileStatus readLibrary(const QString& path, CLibreriaSendaro& library)
{
    if (path.isEmpty())
        return TrailFileStatus::NoPath;
    // The trails in memory are usually replaced by about as many.
    const RecordArena::Reuse reuse;
    library.InicializarMemoria();

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return file.exists() ? TrailFileStatus::CannotOpen : TrailFileStatus::NotFound;

    ByteReader reader(file);
    std::int32_t version = 0;
    if (!reader.read(version))
        return TrailFileStatus::Incomplete;
    if (version < 0) {
        acutPrintf("\nThe version of the file \"trl\" is old");
        return TrailFileStatus::OldVersion;
    }
    const bool complete = reader.read(library.configuracion) && readTrails(reader, library.rutas);
    return complete ? TrailFileStatus::Loaded : TrailFileStatus::Incomplete;
}

template <class Stored, class Point>
void writePoints(ByteWriter& writer, const PointList<Point>& points)
{
    writer.write<std::int32_t>(points.size());
    for (const Stored& point : points)
        writer.write(point);
}

} // namespace

bool CLibreriaSendaro::LeerFicheroRutas(const QString& path, TrailFileStatus* status)
{
    const TrailFileStatus outcome = readLibrary(path, *this);
    highestTrailId_ = std::max(highestTrailId_, DameMaxIdRuta());
    if (status)
        *status = outcome;
    return outcome == TrailFileStatus::Loaded || outcome == TrailFileStatus::OldVersion;
}

bool CLibreriaSendaro::EscribirFicheroRutas(const QString& path) const
{
    ByteWriter writer(path);
    writer.write(kVersion);
    writer.write(configuracion);
    writer.write<std::int32_t>(rutas.size());
    for (const _RUTA& ruta : rutas) {
        writer.write<_RUTA32>(ruta);
        writePoints<_TRACKPOINT32>(writer, ruta.trackPoints);
        writePoints<_WAYPOINT32>(writer, ruta.wayPoints);
    }
    return writer.commit();
}
