#pragma once

#include <QString>

#include <cstdint>
#include <vector>

class CLibreriaSendaro;
struct _RUTA;
struct _WAYPOINT;

/// The moments of the marked trails' track points and way points, read from their date and time texts once,
/// so that a batch of photos is placed without reading every point's texts again for each photo.
///
/// It holds pointers to the records: the trails and their points must stay while it lives. Photo slots are
/// looked at as each photo is placed, so the earlier photos of a batch count.
class PhotoTimes {
public:
    /// Reads the trails that are marked now.
    explicit PhotoTimes(CLibreriaSendaro& library);

    /// CLibreriaSendaro::CargarFicheroFoto() on the points read at construction.
    bool CargarFicheroFoto(const QString& thumbnail, int intervaloTiempoMax, int forzarFotoTiempoMax) const;

private:
    struct TrailTimes {
        _RUTA* ruta;
        std::size_t first; ///< Its track points in `trackPoints_`.
        std::size_t end;
    };
    struct WayPointTime {
        _WAYPOINT* wayPoint;
        std::int64_t seconds;
    };

    std::vector<std::int64_t> trackPoints_; ///< Seconds since 1970, trail after trail in list order.
    std::vector<TrailTimes> trails_;
    std::vector<WayPointTime> wayPoints_; ///< In list order.
};
