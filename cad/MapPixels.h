#pragma once

// Map-pixel coordinates: the drawing is laid out like the map on the screen at one zoom level, so that what
// is drawn in them fits the map's picture. A position becomes the drawing point (X, -Y), where (X, Y) is its
// global pixel at that zoom: Y grows southward on the map, so in the drawing it is negative and grows
// northward.

#include "core/geometry/CGeoUTM.h"
#include "platform/map/projection/LatLng.h"
#include "terrain/model/TerrainRecords.h"
#include "trail/TrailRecords.h"

#include <QSize>
#include <QString>

#include <memory>
#include <optional>

class CLibreriaSendaro;

/// The drawing point of a position at `zoom`, at elevation `z`.
Point3 mapPixelPoint(LatLng position, int zoom, double z = 0.0);

/// The position of a drawing point at `zoom`: the north-west corner of the pixel (trunc(X), trunc(-Y)). A
/// point off the map stands for the nearest pixel on it.
LatLng mapPixelPosition(const Point3& point, int zoom);

/// The layer of a drawing in map pixels: the layer setting, a blank, "Z" and the zoom ("TRAILS Z15"), from
/// which the zoom is read back.
QString mapPixelLayer(const QString& layer, int zoom);

/// The zoom that a layer of a drawing in map pixels names: after its last blank, "Z" and digits giving a
/// zoom level that the map can show. None for any other name, which says nothing of a zoom.
std::optional<int> zoomDeCapa(const QString& layer);

/// The marked trails in map pixels at `zoom`, each point at its GPS elevation plus `sumaCota`. With
/// `sonTrackPoints` one polyline for each marked trail, through all its track points (none for a trail
/// without them); otherwise a single polyline through, trail after trail, the first track point, the marked
/// way points and the last track point, the two track points with their `marcado` set. Nothing is marked or
/// unmarked here.
LinkedList<_CONTORNOS> RutasToContornosPixeles(const LinkedList<_RUTA>& rutas, bool sonTrackPoints, int zoom,
                                               double sumaCota);

/// A new trail, in no list, along a polyline drawn in map pixels at `zoom`, its points at the polyline's
/// elevations less `sumaCota` and numbered from 1 in its order. The trail takes the zone of the header, or,
/// unless the header forces it, that of its first point; its points' elevations from the library's terrain
/// model where there is one (0 without one).
std::unique_ptr<_RUTA> ContornoToRutaPixeles(const CLibreriaSendaro& lib, const _CONTORNOS* contorno,
                                             int zoom, double sumaCota);

/// The ground length of one screen pixel at the middle of the map's view `vista`, whose map area is
/// `tamano` pixels: along the latitude with `medirPixelEnY`, else along the longitude. It is measured in UTM,
/// in the zone of the header when the header forces one and else in the zone of the view's middle, so that a
/// map far from the trail file's zone still gets its true size. 0.0 for a view or an area without extent.
double DameMetrosEnUnpixel(const LatLngRect& vista, QSize tamano, const _SENDAROCONFIGURACION& cabecera,
                           bool medirPixelEnY, const CGeoUTM& utm);

/// Copies of the contour lines of a model, with level, `unida` flag and elevations kept and each point
/// moved from UTM in the zone `huso` to map pixels at `zoom`.
LinkedList<_CURVASNIVEL> curvasEnPixeles(const LinkedList<_CURVASNIVEL>& curvas, std::int16_t huso, int zoom,
                                         const CGeoUTM& utm);
