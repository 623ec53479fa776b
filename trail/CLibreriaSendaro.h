#pragma once

#include "core/geometry/CGeoUTM.h"
#include "terrain/model/CVoronoi.h"
#include "trail/TrailRecords.h"

#include <functional>
#include <limits>
#include <vector>

/// How reading a trail file ended. After any outcome but the first three the file holds data that the library
/// does not, so saving over it would lose trails.
enum class TrailFileStatus {
    Loaded,
    NoPath,
    NotFound,
    CannotOpen,
    OldVersion,
    Incomplete,
};

/// The statistics of DameDatosRuta().
enum class TrailStatistic {
    EndToEndDistance = 0, ///< -1 for a trail of one point.
    Length = 1,
    HighestElevation = 2,
    LowestElevation = 3,
    Ascent = 4,
    Descent = 5,
    DurationHours = 6,
};

/// Owns every trail and the terrain model in use, and offers what the windows and commands do with them.
///
/// Distances are plan distances on `x` and `y`; a search for the nearest record keeps the first one on a tie.
/// Where a flag `XYZ` chooses the elevation, true means `zMDT` and false `zGPS`; where it chooses the
/// coordinates, true means `x`, `y` and false `longitud`, `latitud`.
class CLibreriaSendaro {
public:
    _SENDAROCONFIGURACION configuracion;
    LinkedList<_RUTA> rutas;
    CVoronoi mdt;
    CGeoUTM utm;

    /// Whether a terrain-model file is already there for a trail of this id. The owner, which names those
    /// files, sets it; a new trail never takes such an id, so it cannot inherit a model it did not write.
    std::function<bool(std::int32_t id)> modelFileExists;

    /// Back to the default header, no trails and an empty terrain model.
    bool InicializarMemoria();

    // ---- Lists. These also work on lists that the caller keeps outside the library.

    /// Creates a record, as a copy of `copia` if given, and stamps it with the current date and the next id
    /// (a trail also with the next number). It is appended when `anchor` is null or last and `insertar` is
    /// false; otherwise it goes before the anchor, null standing for the last record.
    /// `marcado` applies to points that are not copies.
    ///
    /// A trail's id names its model file. It is the highest of the library plus one, unless a trail read or
    /// handed out since the library was emptied (deleted since, or not appended yet) had a higher one; and
    /// it passes over the ids that already have a model file.
    _RUTA* IncluyeDato(LinkedList<_RUTA>& list, _RUTA* anchor = nullptr, bool insertar = false,
                       bool marcado = false, const _RUTA* copia = nullptr) const;
    static _TRACKPOINT* IncluyeDato(PointList<_TRACKPOINT>& list, _TRACKPOINT* anchor = nullptr,
                                    bool insertar = false, bool marcado = false,
                                    const _TRACKPOINT* copia = nullptr);
    static _WAYPOINT* IncluyeDato(PointList<_WAYPOINT>& list, _WAYPOINT* anchor = nullptr,
                                  bool insertar = false, bool marcado = false,
                                  const _WAYPOINT* copia = nullptr);
    /// `count` new points at the end of `list`, each as IncluyeDato(list) makes it, but all with the date
    /// and time of one reading of the clock, which can cost as much as making a point; the first of them,
    /// null for none.
    static _TRACKPOINT* appendTrackPoints(PointList<_TRACKPOINT>& list, int count);
    /// The same, and each new point is then given to `fill` with its 0-based place among them, before it is
    /// linked. Many points are made and filled on several threads at once, so `fill` may write only the
    /// point it is given. When `fill` throws, no point is added.
    static _TRACKPOINT* appendTrackPoints(PointList<_TRACKPOINT>& list, std::size_t count,
                                          const std::function<void(_TRACKPOINT&, std::size_t)>& fill);

    /// Frees a record, a trail with its points, and returns the one that followed it.
    template <class List>
    static auto* Borrar(List& list, decltype(list.first()) record)
    {
        return list.erase(record);
    }

    template <class List>
    static bool LiberarMemoria(List& list)
    {
        list.clear();
        return true;
    }

    /// These two walk from any record; for a whole list, its size() and last() need no walk.
    template <class Record>
    static int Cuantos(const Record* first)
    {
        return countFrom(first);
    }

    template <class Record>
    static Record* DameUltimo(Record* first)
    {
        return lastFrom(first);
    }

    // ---- Positions (0-based; -1 or null when absent), numbers and ids (0 when there is none).

    int DameIndiceSegunRuta(const _RUTA* ruta) const;
    _RUTA* DameRutaSegunIndice(int index) const;
    static _TRACKPOINT* DameTrackPointSegunIndice(const _RUTA* ruta, int index);
    static _WAYPOINT* DameWayPointSegunIndice(const _RUTA* ruta, int index);
    static int DameIndiceSegunTrackPoint(const _RUTA* ruta, const _TRACKPOINT* point);
    static int DameIndiceSegunWayPoint(const _RUTA* ruta, const _WAYPOINT* point);
    int MaxNumeroRuta() const;
    static int MaxNumeroWayPoint(const _RUTA* ruta);
    int DameMaxIdRuta() const;
    static int DameMaxIdTrackPoint(const _TRACKPOINT* first);
    static int DameMaxIdWayPoint(const _WAYPOINT* first);
    _RUTA* DameRutaSegunWayPoint(const _WAYPOINT* point) const;

    // ---- Statistics and searches.

    /// 0 for a trail without track points.
    static double DameDatosRuta(const _RUTA* ruta, TrailStatistic statistic, bool XYZ);

    /// The box of `x`, `y` and `zGPS` over track points and way points; false, untouched, without any.
    static bool MinMaxRuta(const _RUTA* ruta, Point3& min, Point3& max);

    /// The point nearest to a distance along the trail; of two track points equally near, the later one.
    static _TRACKPOINT* DameTrackPointSegunDistancia(const _RUTA* ruta, double distance);
    static _WAYPOINT* DameWayPointSegunDistancia(const _RUTA* ruta, double distance);

    /// The distance along the trail, and the elevation, of the track point nearest to a way point.
    static double DameDistanciaCotaSegunWaypoint(const _RUTA* ruta, const _WAYPOINT* point, double& elevation,
                                                 bool XYZ);

    /// Where a way point lies along a trail: the track point nearest to it (null without track points) and
    /// the distance along the trail to that point (0 without one).
    struct WayPointAlong {
        const _WAYPOINT* wayPoint;
        const _TRACKPOINT* nearest = nullptr;
        double distance = 0.0;
    };

    /// The trail's own way points in list order, each as DameDistanciaCotaSegunWaypoint places it, found in
    /// one walk along the track points instead of one walk for each.
    static std::vector<WayPointAlong> wayPointsAlong(const _RUTA* ruta);

    /// The GPS elevation of the track point nearest to a way point.
    static double dameCotaSegunWayPoint(const _RUTA* ruta, const _WAYPOINT* point);

    /// Gives a way point the date and time of the nearest track point; false without track points.
    static bool DameFechaHoraWayPointsSegunTrackPoints(const _RUTA* ruta, _WAYPOINT* point);

    /// The nearest way point of any trail.
    _WAYPOINT* DameWayPointSegunCoordenadas(double x, double y, bool XYZ) const;

    /// Finds the first segment of a marked trail that passes within `precision` degrees of a position, and
    /// gives its trail and its nearer end.
    bool SeleccionarRutaTrackPoint(_RUTA*& ruta, _TRACKPOINT*& point, double latitud, double longitud,
                                   double precision) const;

    /// Among the marked trails from `first` on, the one with the track point nearest to a position.
    static _RUTA* SeleccionarRutaSegunPunto(_RUTA* first, const Point3& position, bool XYZ);

    // ---- Editing.

    /// Fills the unknown (zero) GPS elevations of the marked trails from their neighbours along the trail.
    /// With `tiemposTambien` the filled points also take a neighbour's date and time.
    void CalcularCotasRutasMarcadas(bool tiemposTambien);

    /// Copies the way points from `first` on into the trail, except where it already has one.
    static bool InsertarNuevosWayPoints(_RUTA* ruta, const _WAYPOINT* first);

    /// Reverses the track points (at least two) or the way points (at least one).
    static bool InvertirRuta(_RUTA* ruta, bool sonTrackPoints);

    // ---- Files. A write that fails leaves the previous file as it was.

    /// Replaces the library by a ".trl" file; an empty path leaves it alone. When the file is cut short, the
    /// result is false and what was read stays. A file of an old version gives true and no trails.
    bool LeerFicheroRutas(const QString& path, TrailFileStatus* status = nullptr);
    bool EscribirFicheroRutas(const QString& path) const;

    /// Appends one trail with all the tracks of a GPX file and the way points before them. False only when
    /// the file cannot be read: of a damaged one, what precedes the damage is kept.
    bool ImportarFicheroGPX(const QString& path);
    static bool ExportarFicheroGPX(const _RUTA* ruta, const QString& path);

    // ---- Photos. These change slots, never files. Those that take a trail and a way point act on the one
    // that is given.

    /// Places a thumbnail by the date and time that start its file name: on the nearest way point within
    /// `intervaloTiempoMax` minutes, else on the trail with the nearest track point within either tolerance.
    /// Only marked trails are searched. The nearest record is taken first and its slots looked at afterwards:
    /// when that way point's slots are full the photo goes to the trail, and when the trail's are full too it
    /// is not placed (a farther record with a free slot is not tried). False only when the name holds no
    /// date.
    bool CargarFicheroFoto(const QString& thumbnail, int intervaloTiempoMax, int forzarFotoTiempoMax);

    /// Steps to the next or previous photo, wrapping around.
    static bool DameSiguienteAnteriorFoto(_RUTA* ruta, _WAYPOINT* point, bool siguiente);

    /// Removes the current photo.
    static bool BorrarFoto(_RUTA* ruta, _WAYPOINT* point);

    /// The photos of the way point, or the trail's own when that is null.
    static int CuantasFotosRutaWayPoint(const _RUTA* ruta, const _WAYPOINT* point);
    static int CuantasFotosTotal(const _RUTA* ruta);

    /// The 1-based position of a slot among all the photos of a trail: its own, then each way point's.
    static int IndiceFotosDelTotal(const _RUTA* ruta, const _WAYPOINT* point, int slot);

    // ---- The terrain model.

    /// Sets `zMDT` of all the trail's points, to the model's no-value code where it has no elevation.
    void PonerCotaUTMRuta(_RUTA* ruta) const;

    /// Replaces the track points by the trail's profile over the model; on failure the trail is unchanged.
    bool ProjectTrailOverDTM(_RUTA* ruta) const;

    /// A new trail, in no list, along a polyline in the UTM zone `huso`.
    std::unique_ptr<_RUTA> ContornoToRutaUTMXYZ(const _CONTORNOS* contorno, std::int16_t huso) const;

    /// The marked trails as polylines: one of track points for each, or else a single one through the first
    /// track point, the marked way points and the last track point of them all.
    LinkedList<_CONTORNOS> RutasToContornos(bool sonTrackPoints) const;

private:
    static void fillElevations(_RUTA& ruta, bool withTimes);
    /// Fills the unknown points from `first` up to `after`, the next known point (null: none), from the
    /// known points around them; false when there is none on either side.
    static bool fillRun(_TRACKPOINT* first, const _TRACKPOINT* after, bool withTimes,
                        std::vector<double>& remaining);

    /// The highest trail id read or handed out since the library was emptied. Trails are made in outside
    /// lists too, so it belongs to the library and not to any list.
    static constexpr std::int32_t kNoTrailId = std::numeric_limits<std::int32_t>::min();
    mutable std::int32_t highestTrailId_ = kNoTrailId;
};
