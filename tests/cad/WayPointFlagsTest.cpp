// The flags' colours, the rows of photos, and the names under which pictures enter the drawing.

#include "cad/WayPointFlags.h"
#include "cad/ImageNames.h"
#include "cad/MapPixels.h"
#include "platform/arx/AcDbRasterImageDef.h"
#include "terrain/model/CMDTVar.h"
#include "tests/support/HostTest.h"
#include "trail/CLibreriaSendaro.h"
#include "trail/PhotoPaths.h"

#include <QDir>

using testing::ElementsAre;
using testing::ElementsAreArray;

namespace {

constexpr RgbValue W = 0xFF0000, S = 0x00FF00, E = 0x0000FF;

TEST(FlagColours, StartAndEndTakeTheirColoursByTurnsRunningOnFromOneTrailToTheNext)
{
    const struct {
        std::vector<bool> marked; ///< of the flag points in order
        std::vector<RgbValue> colours;
    } cases[] = {
        // Two trails: start, way points, end; start, end.
        {{true, false, false, true, true, true}, {S, W, W, E, S, E}},
        // A trail without track points adds only way points, and the turns go on past them.
        {{true, true, false, true, false, true}, {S, E, W, S, W, E}},
        {{false}, {W}},
        {{}, {}},
    };
    for (const auto& [marked, colours] : cases) {
        LinkedList<_PUNTOS> flags;
        for (const bool mark : marked)
            CMDTVar::IncluyeDato(flags, Point3{}, false, mark);
        EXPECT_THAT(flagColours(flags, W, S, E), ElementsAreArray(colours));
    }
}

class PhotoRows : public testing::Test {
protected:
    /// A marked trail whose first track point is at (x, y, zMDT) and at the position, with photos.
    _RUTA& addTrail(const Point3& at, LatLng position, int photos, bool withTrack = true)
    {
        _RUTA& ruta = *lib.IncluyeDato(lib.rutas);
        ruta.marcada = true;
        if (withTrack) {
            place(*CLibreriaSendaro::IncluyeDato(ruta.trackPoints), at, position);
            place(*CLibreriaSendaro::IncluyeDato(ruta.trackPoints), {at[kX] + 50, at[kY], 0}, position);
        }
        givePhotos(ruta.fotos, photos);
        return ruta;
    }

    _WAYPOINT& addWayPoint(_RUTA& ruta, const Point3& at, LatLng position, int photos, bool marked = true)
    {
        _WAYPOINT& point = *CLibreriaSendaro::IncluyeDato(ruta.wayPoints);
        place(point, at, position);
        point.marcado = marked;
        givePhotos(point.fotos, photos);
        return point;
    }

    /// Slots with thumbnails of photos named after a counter; every other photo exists.
    template <std::size_t N>
    void givePhotos(std::array<PhotoSlot, N>& fotos, int count)
    {
        for (int slot = 0; slot < count; ++slot) {
            const QString photo = folder.filePath(QString("IMG_%1.jpg").arg(++photos_));
            if (photos_ % 2)
                writeFile(photo, "picture");
            fotos[slot] = thumbnailPathOf(photo);
        }
    }

    template <class Point>
    static void place(Point& point, const Point3& at, LatLng position)
    {
        point.x = at[kX];
        point.y = at[kY];
        point.zMDT = at[kZ];
        point.latitud = position.lat;
        point.longitud = position.lng;
    }

    static std::vector<QString> names(const std::vector<PhotoPlacement>& placements)
    {
        std::vector<QString> all;
        for (const PhotoPlacement& placement : placements)
            all.push_back(placement.fileName);
        return all;
    }

    CLibreriaSendaro lib;
    QTemporaryDir folder;
    int photos_ = 0;
};

TEST_F(PhotoRows, TheTrailsPhotosAndEachMarkedWayPointsFormRowsBesideTheirPoints)
{
    _RUTA& ruta = addTrail({1000, 2000, 300}, {40.42, -3.70}, 2);
    addWayPoint(ruta, {1500, 2500, 310}, {40.43, -3.69}, 3);
    addWayPoint(ruta, {1600, 2600, 0}, {40.43, -3.69}, 2, false);
    addWayPoint(ruta, {1700, 2700, 0}, {40.43, -3.69}, 0);
    // Left out: an unmarked trail, and a trail without track points with its way points.
    addTrail({0, 0, 0}, {40.0, -3.0}, 1).marcada = false;
    addWayPoint(addTrail({0, 0, 0}, {40.0, -3.0}, 1, false), {0, 0, 0}, {40.0, -3.0}, 1);

    const PhotoSpacing spacing{5.0, 20.0, 5.0, 50.0};
    const std::vector<PhotoPlacement> utm = photoRows(lib.rutas, {}, spacing);
    EXPECT_THAT(names(utm), ElementsAre("IMG_1.jpg", "IMG_2.jpg", "IMG_3.jpg", "IMG_4.jpg", "IMG_5.jpg"));
    ASSERT_EQ(utm.size(), 5u);
    EXPECT_EQ(utm[0].origin, (Point3{1005, 2020, 300}));
    EXPECT_EQ(utm[1].origin, (Point3{1060, 2020, 300}));
    EXPECT_EQ(utm[2].origin, (Point3{1505, 2520, 310}));
    EXPECT_EQ(utm[3].origin, (Point3{1560, 2520, 310}));
    EXPECT_EQ(utm[4].origin, (Point3{1615, 2520, 310}));
    for (const PhotoPlacement& photo : utm)
        EXPECT_EQ(photo.width, 50.0);
    // The photo of the thumbnail, whether it is there or not.
    EXPECT_EQ(utm[0].path, folder.filePath("IMG_1.jpg"));
    EXPECT_EQ(utm[1].path, folder.filePath("IMG_2.jpg"));

    // In map pixels the rows start at the points' pixels, at Z 0, and sizes are divided by the metres per
    // pixel.
    const double mpp = 2.5;
    const std::vector<PhotoPlacement> pixels = photoRows(lib.rutas, {true, 15, mpp}, spacing);
    ASSERT_EQ(pixels.size(), 5u);
    const Point3 wayPoint = mapPixelPoint({40.43, -3.69}, 15);
    EXPECT_EQ(pixels[2].origin, (Point3{wayPoint[kX] + 2, wayPoint[kY] + 8, 0}));
    EXPECT_EQ(pixels[4].origin, (Point3{wayPoint[kX] + 2 + 2 * 22, wayPoint[kY] + 8, 0}));
    EXPECT_EQ(pixels[4].width, 20.0);
}

TEST_F(PhotoRows, ARecordWhoseFirstSlotIsEmptyHasNoRow)
{
    _RUTA& ruta = addTrail({0, 0, 0}, {40.0, -3.0}, 0);
    ruta.fotos[1] = thumbnailPathOf(folder.filePath("late.jpg"));
    addWayPoint(ruta, {0, 0, 0}, {40.0, -3.0}, 0).fotos[2] = ruta.fotos[1];
    EXPECT_TRUE(photoRows(lib.rutas, {}, {}).empty());
}

class PictureNames : public HostTest {};

TEST_F(PictureNames, ANewMapPictureTakesTheFirstFreeFileAndADefinitionTheFirstFreeName)
{
    const QTemporaryDir folder;
    EXPECT_EQ(nuevoFicheroImagenMapa(folder.path(), "walk.trl", 15), folder.filePath("walk.trl_Z15_1.jpg"));
    writeFile(folder.filePath("walk.trl_Z15_1.jpg"), "older");
    writeFile(folder.filePath("walk.trl_Z15_2.jpg"), "older");
    writeFile(folder.filePath("walk.trl_Z16_3.jpg"), "older");
    EXPECT_EQ(nuevoFicheroImagenMapa(folder.path(), "walk.trl", 15), folder.filePath("walk.trl_Z15_3.jpg"));
    EXPECT_EQ(nuevoFicheroImagenMapa(folder.path(), "walk.trl", 16), folder.filePath("walk.trl_Z16_1.jpg"));
    // A link that points nowhere is no free name either.
    ASSERT_TRUE(QFile::link(folder.filePath("nowhere"), folder.filePath("walk.trl_Z16_1.jpg")));
    EXPECT_EQ(nuevoFicheroImagenMapa(folder.path(), "walk.trl", 16), folder.filePath("walk.trl_Z16_2.jpg"));

    // Before the drawing has an image dictionary.
    EXPECT_EQ(nombreDefinicionLibre("IMG_1.jpg"), "IMG_1.jpg1");
    const DocumentLock lock;
    ASSERT_TRUE(AcDbRasterImageDef::createImageDictionary());
    for (const char* taken : {"IMG_1.jpg1", "img_1.JPG2", "IMG_1.jpg4"})
        workingDatabase().addImageDefinition(taken,
                                             std::make_unique<AcDbRasterImageDef>("/a.jpg", QSize(1, 1)));
    EXPECT_EQ(nombreDefinicionLibre("IMG_1.jpg"), "IMG_1.jpg3");
    EXPECT_EQ(nombreDefinicionLibre("walk.trl"), "walk.trl1");
}

} // namespace
