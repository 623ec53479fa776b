#pragma once

// What the tests of the drawing commands share: two trails near Madrid with way points and photos, map tiles
// of the area in a local folder, the settings that point the module at them, and the reading of the drawing
// that results through ezdxf, with independent formulas and PROJ's tools to check it against.

#include "platform/map/projection/LatLng.h"
#include "tests/support/TestSupport.h"

#include <QJsonArray>
#include <QJsonObject>

#include <array>
#include <vector>

class CDefectoSendaro;
class CVoronoi;

/// One point of the sample, as the trail file holds it.
struct SamplePoint {
    LatLng at;
    double zGPS;
    double zMDT;
};

/// The sample in a folder: "Ridge", six track points and two way points, the second with three photos; and
/// "Lookout", one track point and one way point.
class CadSample {
public:
    static constexpr LatLng kCentre{40.4215, -3.7065};
    /// Added to the GPS elevations of drawings in map pixels.
    static constexpr double kOffset = 100.0;
    /// The provider that reads the local folder, by its index in the settings.
    static constexpr int kProvider = 15;

    explicit CadSample(const QString& folder);

    std::vector<std::vector<SamplePoint>> tracks;
    std::vector<std::vector<SamplePoint>> wayPoints;
    /// The three photos of the second way point of "Ridge", in slot order.
    QStringList photos;

    /// A trail file whose header shows the map at `zoom` around kCentre with trail `active` active.
    QString writeTrailFile(const QString& name, int zoom, int active);

    /// A terrain model under the trails, made from height samples as a model build makes it, with its
    /// contour lines at the default interval, in UTM zone 30.
    static bool buildModel(CVoronoi& model);

    /// Writes that model as the model file of trail `trail` of a trail file written before, where the window
    /// reads it for that trail when the model's data are shown.
    void writeModelFile(const QString& trailFile, int trail) const;

    /// Settings that open `trailFile` in a large window whose map reads the tiles of the folder, and put the
    /// map pictures into imagesFolder(). With `modelShown` the window reads the active trail's model file.
    void writeSettings(const QString& trailFile, bool modelShown = false) const;

    QString imagesFolder() const;

private:
    QString folder_;
    /// The ids that the last trail file gave the trails.
    std::vector<std::int32_t> ids_;
};

/// What ezdxf finds in a DXF file (tests/mainwindow/dump_drawing.py).
struct ReadDrawing {
    QJsonObject layers;
    std::vector<QJsonObject> entities;
    QJsonArray definitions;

    static ReadDrawing read(const QString& dxf);

    /// The entities on a layer, of one type or of any.
    std::vector<QJsonObject> on(const QString& layer, const QString& type = {}) const;
    int count(const QString& type) const;
};

std::vector<std::array<double, 3>> pointsOf(const QJsonObject& entity);
std::array<double, 3> vectorOf(const QJsonObject& entity, const char* key);

/// The global pixel of a position at a zoom, from the spherical Mercator formula.
std::array<double, 2> webMercatorPixel(LatLng position, int zoom);

/// UTM easting and northing from PROJ's cs2cs on WGS84.
std::vector<std::array<double, 2>> cs2csUtm(const std::vector<LatLng>& positions, int zone);

/// The ground length, from PROJ's geod, of the latitude step of one map pixel at a position and zoom.
double geodMetresPerPixel(LatLng position, int zoom);

/// The nearest colour index of an RGB colour 0x00BBGGRR among the primary ones the flags use.
int primaryColourIndex(std::uint32_t rgb);
