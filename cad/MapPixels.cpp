#include "cad/MapPixels.h"

#include "core/geometry/CGeometria.h"
#include "platform/map/projection/MercatorProjection.h"
#include "terrain/model/CMDTVar.h"

Point3 mapPixelPoint(LatLng position, int zoom, double z)
{
    const MapPixel pixel = MercatorProjection::FromLatLngToPixel(position, zoom);
    return {double(pixel.x), -double(pixel.y), z};
}

QString mapPixelLayer(const QString& layer, int zoom)
{
    return layer + " Z" + QString::number(zoom);
}

namespace {

template <class Point>
void addVertex(_CONTORNOS& polyline, const Point& point, int zoom, double sumaCota, bool marked = false)
{
    CMDTVar::IncluyeDato(polyline.inicio,
                         mapPixelPoint({point.latitud, point.longitud}, zoom, point.zGPS + sumaCota), false,
                         marked);
}

} // namespace

LinkedList<_CONTORNOS> RutasToContornosPixeles(const LinkedList<_RUTA>& rutas, bool sonTrackPoints, int zoom,
                                               double sumaCota)
{
    LinkedList<_CONTORNOS> polylines;
    for (const _RUTA& ruta : rutas) {
        if (!ruta.marcada)
            continue;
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

double DameMetrosEnUnpixel(const LatLngRect& vista, QSize tamano, const _SENDAROCONFIGURACION& cabecera,
                           bool medirPixelEnY, const CGeoUTM& utm)
{
    if (tamano.isEmpty() || vista.width() <= 0 || vista.height() <= 0)
        return 0.0;
    const LatLng centre = vista.middle();
    const double dLat = vista.height() / tamano.height();
    const double dLon = vista.width() / tamano.width();
    // A zone far from the points would give a size distorted beyond use.
    std::int16_t huso = cabecera.forzarHuso ? cabecera.huso : CGeoUTM::DameHuso(centre.lng);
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
            LatLng position;
            utm.UTMGeograficas(point.punto[kX], point.punto[kY], huso, position.lat, position.lng);
            CMDTVar::IncluyeDato(copy->inicio, mapPixelPoint(position, zoom, point.punto[kZ]), point.rotura,
                                 point.marcado, point.numero);
        }
    }
    return copies;
}
