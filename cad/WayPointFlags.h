#pragma once

// The way points as the drawing shows them: a flag on a pole at each point of the flag polyline (the start
// and end of each trail and its marked way points), and the photos of the trails and way points in rows
// beside them. Sizes are set in metres and divided by the metres that one drawing unit covers (1 in UTM).

#include "core/settings/SettingTypes.h"
#include "terrain/model/TerrainRecords.h"
#include "trail/TrailRecords.h"

#include <QString>

#include <array>
#include <optional>
#include <span>
#include <vector>

/// The points of a flag's outline.
inline constexpr int kPuntosBandera = 5;

/// The outline of a flag of height `h` standing at `p`: P0 at the foot of the pole, P1 at two thirds of it
/// where the cloth begins, P2 at its top, P3 the tip of the cloth, and P4 = P1 again. All at the Z of `p`.
std::array<Point3, kPuntosBandera> flagOutline(const Point3& p, double h);

/// The foot of the pole of a flag read back from the drawing: the first point of an outline of exactly five
/// points. None for any other polyline.
std::optional<Point3> pieDeBandera(const _CONTORNOS& contorno);

/// The flag colours of the points of a flag polyline, in order. The points with `marcado` (the start and end
/// of each trail) take the start and end colours by turns, beginning with the start colour and running on
/// from one trail to the next; the way points take `wayPoint`.
std::vector<RgbValue> flagColours(const LinkedList<_PUNTOS>& flags, RgbValue wayPoint, RgbValue start,
                                  RgbValue end);

/// Where the photos go, in metres (or map pixels before the division by the metres per pixel).
struct PhotoSpacing {
    double separacionX = 5.0; ///< From the point to the first photo's lower left corner,
    double separacionY = 20.0;
    double entreFotos = 5.0; ///< from one photo to the next,
    double ancho = 50.0;     ///< and the width of each; the height follows the picture.
};

/// One photo to place: its file, its lower left corner and its width in drawing units.
struct PhotoPlacement {
    QString path;
    /// The photo's file name, from which its image definition is named.
    QString fileName;
    Point3 origin;
    double width;
};

/// How a drawing places a point: in map pixels at a zoom (at Z 0), or in UTM at its model elevation.
struct PhotoFrame {
    bool mapPixels = false;
    int zoom = 0;
    double metrosPorUnidad = 1.0;
};

/// The photos of the marked trails that have track points: a row for the trail's own photos, from its first
/// track point, then a row for each marked way point of it, from that point, each row only when the record's
/// first slot is used. A row starts at its point moved by the separations and steps right by the separation
/// between photos plus the width. The photo of each slot is the file that its thumbnail stands for.
std::vector<PhotoPlacement> photoRows(const LinkedList<_RUTA>& rutas, const PhotoFrame& frame,
                                      const PhotoSpacing& spacing);
