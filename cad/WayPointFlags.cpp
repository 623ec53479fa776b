/*
 * Works out where way-point flags and photos go in a drawing, and in which colours, as plain
 * values for the caller to draw. flagOutline builds a flag and pieDeBandera finds its foot again
 * from the point count alone. photoRows walks the marked trails, takes each row's starting point
 * from anchorOf in the frame's coordinates and lets addRow append that row to one shared result.
 */
#include "cad/WayPointFlags.h"

#include "cad/MapPixels.h"
#include "trail/PhotoPaths.h"

std::array<Point3, kPuntosBandera> flagOutline(const Point3& p, double h)
{
    const double x = p[kX];
    const double y = p[kY];
    const double z = p[kZ];
    // With h = 6 at (0, 0) the outline runs (0, 0), (0, 4), (0, 6), (2, 5) and back to (0, 4),
    // which closes the cloth against the pole.
    const Point3 clothStart{x, y + 2 * h / 3, z};
    return {Point3{x, y, z}, clothStart, Point3{x, y + h, z}, Point3{x + h / 3, y + 5 * h / 6, z},
            clothStart};
}

std::optional<Point3> pieDeBandera(const _CONTORNOS& contorno)
{
    if (contorno.inicio.size() != kPuntosBandera)
        return std::nullopt;
    return contorno.inicio.first()->punto;
}

std::vector<RgbValue> flagColours(const LinkedList<_PUNTOS>& flags, RgbValue wayPoint, RgbValue start,
                                  RgbValue end)
{
    std::vector<RgbValue> colours;
    colours.reserve(flags.size());
    bool nextIsStart = true;
    for (const _PUNTOS& flag : flags) {
        if (!flag.marcado) {
            colours.push_back(wayPoint);
            continue;
        }
        // The turn passes on at marked points only: start, way point, end, start gives start,
        // wayPoint, end and start colours.
        colours.push_back(nextIsStart ? start : end);
        nextIsStart = !nextIsStart;
    }
    return colours;
}

namespace {

template <class Point>
Point3 anchorOf(const Point& point, const PhotoFrame& frame)
{
    if (frame.mapPixels)
        return mapPixelPoint({point.latitud, point.longitud}, frame.zoom);
    return {point.x, point.y, point.zMDT};
}

void addRow(std::vector<PhotoPlacement>& placements, std::span<const PhotoSlot> fotos, Point3 anchor,
            const PhotoFrame& frame, const PhotoSpacing& spacing)
{
    // Metres become drawing units by division, so the value must not be zero; at 2 metres per unit
    // a gap of 5 is 2.5 units.
    const double unit = frame.metrosPorUnidad;
    anchor[kX] += spacing.separacionX / unit;
    anchor[kY] += spacing.separacionY / unit;
    const int used = usedSlots(fotos);
    for (int slot = 0; slot < used; ++slot) {
        QString photo;
        photoPathOf(fotos[slot].toQString(), photo);
        const QString path = resolvePhotoPath(photo);
        placements.push_back({path, photo.mid(lastSeparator(photo) + 1), anchor, spacing.ancho / unit});
        // With the default spacing and 1 metre per unit, each photo begins 55 units to the right
        // of the one before.
        anchor[kX] += (spacing.entreFotos + spacing.ancho) / unit;
    }
}

} // namespace

std::vector<PhotoPlacement> photoRows(const LinkedList<_RUTA>& rutas, const PhotoFrame& frame,
                                      const PhotoSpacing& spacing)
{
    std::vector<PhotoPlacement> placements;
    for (const _RUTA& ruta : rutas) {
        const _TRACKPOINT* first = ruta.trackPoints.first();
        if (!ruta.marcada || !first)
            continue;
        if (!ruta.fotos[0].empty())
            addRow(placements, ruta.fotos, anchorOf(*first, frame), frame, spacing);
        for (const _WAYPOINT& point : ruta.wayPoints) {
            if (point.marcado && !point.fotos[0].empty())
                addRow(placements, point.fotos, anchorOf(point, frame), frame, spacing);
        }
    }
    return placements;
}
