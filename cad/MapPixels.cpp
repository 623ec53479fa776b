/*
 * Converts trails, polylines and contour lines between geographic or UTM coordinates and the
 * pixels of the map at one zoom, which serve as drawing coordinates. Trails go out as polylines
 * and a polyline comes back as a trail; the way back undoes the sign of y and the added height, so
 * both directions need the same zoom and sumaCota. The zoom can travel in the layer name, written
 * by one function and read by another.
 */
#include "cad/MapPixels.h"

#include "core/geometry/CGeometria.h"
#include "platform/map/MapWidget.h"
#include "platform/map/projection/MercatorProjection.h"
#include "terrain/model/CMDTVar.h"
#include "trail/CLibreriaSendaro.h"
#include "trail/TerrainSampler.h"

#include <cmath>

Point3 mapPixelPoint(LatLng position, int zoom, double z)
{
    // Pixel rows grow downwards and drawing y upwards, hence the minus: pixel (300, 200) becomes
    // (300, -200).
    const MapPixel pixel = MercatorProjection::FromLatLngToPixel(position, zoom);
    return {double(pixel.x), -double(pixel.y), z};
}

QString mapPixelLayer(const QString& layer, int zoom)
{
    return layer + " Z" + QString::number(zoom);
}

std::optional<int> zoomDeCapa(const QString& layer)
{
    // Reads back what mapPixelLayer wrote: "Trail 1 Z15" splits at the last blank, so the name may
    // hold blanks itself, and "Z15" gives 15.
    const qsizetype blank = layer.lastIndexOf(u' ');
    if (blank < 0)
        return std::nullopt;
    const QStringView suffix = QStringView(layer).mid(blank + 1);
    if (suffix.size() < 2 || suffix[0] != u'Z')
        return std::nullopt;
    int zoom = 0;
    for (const QChar digit : suffix.mid(1)) {
        if (digit < u'0' || digit > u'9')
            return std::nullopt;
        // Past the deepest zoom already: no more digits can bring it back.
        zoom = std::min(zoom * 10 + (digit.unicode() - u'0'), MapWidget::MaxZoom + 1);
    }
    if (zoom < MapWidget::MinZoom || zoom > MapWidget::MaxZoom)
        return std::nullopt;
    return zoom;
}

namespace {

template <class Point>
void addVertex(_CONTORNOS& polyline, const Point& point, int zoom, double sumaCota, bool marked = false)
{
    CMDTVar::IncluyeDato(polyline.inicio,
                         mapPixelPoint({point.latitud, point.longitud}, zoom, point.zGPS + sumaCota), false,
                         marked);
}

/// trunc(value) within 0 to `last`; a value beyond the map, or not a number, gives the nearest edge.
std::int64_t pixelIndex(double value, std::int64_t last)
{
    // NaN fails the comparison, so the negated test sends it to 0 too. Both limits are checked
    // before the conversion, which is undefined for a double that the integer type cannot hold.
    if (!(value > 0.0))
        return 0;
    return value >= double(last) ? last : std::int64_t(std::trunc(value));
}

} // namespace

LinkedList<_CONTORNOS> RutasToContornosPixeles(const LinkedList<_RUTA>& rutas, bool sonTrackPoints, int zoom,
                                               double sumaCota)
{
    LinkedList<_CONTORNOS> polylines;
    for (const _RUTA& ruta : rutas) {
        if (!ruta.marcada)
            continue;
        // With track points each marked trail gets its own polyline; otherwise the marked trails
        // run on in one shared polyline. Two trails with track points and three marked way points
        // each then give 2 * (1 + 3 + 1) = 10 vertices.
        _CONTORNOS* polyline = sonTrackPoints || polylines.empty()
                                   ? CMDTVar::IncluyeDato(polylines, "", true, false, false)
                                   : polylines.last();
        if (!polyline)
            break;
        if (sonTrackPoints) {
            for (const _TRACKPOINT& point : ruta.trackPoints)
                addVertex(*polyline, point, zoom, sumaCota);
            continue;
        }
        // The first and last track points frame the trail's way points and are flagged as marked,
        // unlike the vertices between them.
        if (const _TRACKPOINT* first = ruta.trackPoints.first())
            addVertex(*polyline, *first, zoom, sumaCota, true);
        for (const _WAYPOINT& point : ruta.wayPoints) {
            if (point.marcado)
                addVertex(*polyline, point, zoom, sumaCota);
        }
        if (const _TRACKPOINT* last = ruta.trackPoints.last())
            addVertex(*polyline, *last, zoom, sumaCota, true);
    }
    return polylines;
}

LatLng mapPixelPosition(const Point3& point, int zoom)
{
    const std::int64_t last = MercatorProjection::MapSize(zoom) - 1;
    return MercatorProjection::FromPixelToLatLng({pixelIndex(point[kX], last), pixelIndex(-point[kY], last)},
                                                 zoom);
}

std::unique_ptr<_RUTA> ContornoToRutaPixeles(const CLibreriaSendaro& lib, const _CONTORNOS* contorno,
                                             int zoom, double sumaCota)
{
    if (!contorno)
        return nullptr;
    // The trail is made in a local list and taken out at the end, so that it outlives the list and
    // belongs to the caller. A contour without vertices gives a trail without points.
    LinkedList<_RUTA> own;
    _RUTA* ruta = lib.IncluyeDato(own);
    ruta->huso = lib.configuracion.huso;
    TerrainSampler terrain(lib.mdt);
    for (const _PUNTOS& vertex : contorno->inicio) {
        _TRACKPOINT& point = *CLibreriaSendaro::IncluyeDato(ruta->trackPoints);
        const LatLng position = mapPixelPosition(vertex.punto, zoom);
        point.longitud = position.lng;
        point.latitud = position.lat;
        point.zGPS = vertex.punto[kZ] - sumaCota;
        // Counted after the point was added, so the first one has 1 and the test for orden > 1
        // below leaves its zone open.
        point.orden = ruta->trackPoints.size();
        // The first point gives the trail its zone, unless the trail file keeps one zone for all.
        lib.utm.GeograficasUTM(point.latitud, point.longitud, point.x, point.y, ruta->huso,
                               lib.configuracion.forzarHuso || point.orden > 1);
        point.zMDT = terrain.elevationIfModelled(point.x, point.y);
    }
    return own.take(ruta);
}

double DameMetrosEnUnpixel(const LatLngRect& vista, QSize tamano, const _SENDAROCONFIGURACION& cabecera,
                           bool medirPixelEnY, const CGeoUTM& utm)
{
    if (tamano.isEmpty() || vista.width() <= 0 || vista.height() <= 0)
        return 0.0;
    const LatLng centre = vista.middle();
    // Degrees per pixel: a view 0.5 high on 1000 pixels gives 0.0005. The result is the distance
    // from the centre to the point one such step away on the chosen axis.
    const double dLat = vista.height() / tamano.height();
    const double dLon = vista.width() / tamano.width();
    // A zone far from the points would give a size distorted beyond use.
    std::int16_t huso = cabecera.forzarHuso ? cabecera.huso : CGeoUTM::DameHuso(centre.lng);
    // Both points are forced into the same zone, since coordinates from two zones cannot be
    // compared.
    const auto toUtm = [&](double lat, double lon) {
        Point3 point{};
        utm.GeograficasUTM(lat, lon, point[kX], point[kY], huso, true);
        return point;
    };
    const Point3 a = toUtm(centre.lat, centre.lng);
    const Point3 b =
        medirPixelEnY ? toUtm(centre.lat + dLat, centre.lng) : toUtm(centre.lat, centre.lng + dLon);
    return CGeometria::distancia_reducida(a, b);
}

LinkedList<_CURVASNIVEL> curvasEnPixeles(const LinkedList<_CURVASNIVEL>& curvas, std::int16_t huso, int zoom,
                                         const CGeoUTM& utm)
{
    LinkedList<_CURVASNIVEL> copies;
    for (const _CURVASNIVEL& curva : curvas) {
        _CURVASNIVEL* copy = CMDTVar::IncluyeDato(copies, curva.cota, curva.unida);
        if (!copy)
            break;
        for (const _PUNTOS& point : curva.inicio) {
            // UTM reaches pixels by way of latitude and longitude, with every point read in the
            // one zone given. Height, flags and number go over unchanged.
            LatLng position;
            utm.UTMGeograficas(point.punto[kX], point.punto[kY], huso, position.lat, position.lng);
            CMDTVar::IncluyeDato(copy->inicio, mapPixelPoint(position, zoom, point.punto[kZ]), point.rotura,
                                 point.marcado, point.numero);
        }
    }
    return copies;
}
