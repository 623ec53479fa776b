// The terrain model of the main window: the build from height tiles in a folder of the test or served on
// 127.0.0.1, the trails' model files and the commands on the model, with the user played by
// ScriptedUiServices. Pictures go to build/artefacts/terrain-commands/.

#include "controls/GMapSendaro.h"
#include "controls/TableSendaro.h"
#include "core/language/LeeString.h"
#include "core/language/StringTable.h"
#include "core/settings/CDirIni.h"
#include "mainwindow/CSendaroDlg.h"
#include "mainwindow/ModuleEntry.h"
#include "mainwindow/SendaroMenu.h"
#include "platform/base/NumberText.h"
#include "tests/mainwindow/SavedFiles.h"
#include "tests/support/LoopbackHttpServer.h"
#include "tests/support/MapTiles.h"
#include "tests/support/ScriptedUiServices.h"
#include "tests/terrain/tiles/TileFixture.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

#include <cmath>
#include <set>

using testing::_;

namespace {

// The middle of the one-degree tile below, whose name gives its south-west corner: 40 to 41 north
// and 4 to 3 west. A view around it stays inside the tile at the zoom used here, so a build needs
// no neighbouring tile.
constexpr LatLng kCentre{40.5, -3.5};
// With the usual 256-pixel map tiles, one pixel at this zoom is 360 / (256 * 2^14), or some
// 0.0000858 degrees of longitude. 900 pixels thus span about 0.077 degrees, or 93 samples of the
// tile: a box large enough for a real model and small enough to build often.
constexpr int kZoom = 14;
// UTM zone 30 runs from 6 west to 0, so it holds the whole tile.
constexpr int kZone = 30;
// A degree has 1200 steps of three seconds of arc; the extra sample is the edge that neighbouring
// tiles share.
constexpr int kSide = 1201;
constexpr double kSpacing = 3.0 / 3600.0;
const QString kTile = "N/W/N40W004.hgt";

/// A smooth terrain: ridges and valleys some ten samples apart, so that a small box has contour lines.
int hill(int row, int column)
{
    // The sine repeats about every 57 columns and the cosine about every 44 rows, while the ground
    // rises 0.3 m a row. Row 0 is the northern edge. At row 600, the latitude of kCentre, heights
    // lie within 780 ± 250, and over the whole tile between 350 and 1210. Tests that check ranges
    // of elevations depend on these numbers.
    return 600 + int(std::lround(250.0 * std::sin(column / 9.0) * std::cos(row / 7.0) + row * 0.3));
}

QByteArray tileOf(int (*height)(int row, int column))
{
    // An .hgt tile has no header: 1201 rows of 1201 samples, from north to south and west to east,
    // two bytes each with the high byte first. The size is 2 * 1201 * 1201 = 2884802 bytes, and a
    // height of 780 (0x030C) is written as 03 0C.
    QByteArray bytes(qsizetype{2} * kSide * kSide, '\0');
    char* out = bytes.data();
    for (int row = 0; row < kSide; ++row) {
        for (int column = 0; column < kSide; ++column) {
            const int z = height(row, column);
            *out++ = static_cast<char>(z >> 8);
            *out++ = static_cast<char>(z);
        }
    }
    return bytes;
}

/// The main window; with `forwardActivation` false its active trail follows the grid's without the window's
/// own handling of the activation (no model file read).
class TerrainWindow : public CSendaroDlg {
public:
    TerrainWindow() : CSendaroDlg(nullptr) {}

    void onControlEvent(unsigned message, int code, void* record) override
    {
        // Only the report of an activated row is held back, and only once the grid exists; other
        // events, and this one while tablaRutas is null, still go to the base class. The active
        // trail must be copied here, because the fixture's activate() checks that rutaActiva has
        // followed the grid.
        if (message == WM_TABLESENDARO && code == TABLE_ROW_ACTIVATED && tablaRutas && !forwardActivation) {
            rutaActiva = tablaRutas->rutaActiva;
            return;
        }
        CSendaroDlg::onControlEvent(message, code, record);
    }

    // Set it before open() to keep the start from getting a model through the grid's report.
    bool forwardActivation = true;
};

// A track needs at least one position, because writeTrailFile places the trail's waypoint on the
// first one.
struct TrailPlace {
    QString name;
    std::vector<LatLng> track;
};

/// Near the middle of the map's view, inside the tile.
const std::vector<TrailPlace> kTrails{
    {"Ridge", {{40.497, -3.52}, {40.5, -3.505}, {40.503, -3.49}, {40.501, -3.47}}},
    {"Valley", {{40.494, -3.51}, {40.496, -3.49}}},
    {"Brook", {{40.505, -3.53}, {40.506, -3.515}}},
    {"Pass", {{40.492, -3.48}, {40.49, -3.47}}},
};

// A test first writes its trail file and tile, then calls open(), activate() and build(), and asks
// modelFile() for the path when it needs the file. The trail file has to come before open(), which
// looks whether it exists; the tile is needed only by the time of the build.
class TerrainCommands : public TileFixture {
protected:
    TerrainCommands()
    {
        // Settings and the grid's layout outlive a window, so leftovers of an earlier test would
        // change which trail, folders and columns this one starts with.
        removeSettings();
        QFile::remove(QDir(CDirIni::userProgramFolder()).filePath("TablaRutas.lyt"));
        trailFolder.mkpath(".");
    }
    // The destructor's body runs before the members are destroyed, so the window closes while its
    // folder and the scripted services still exist.
    ~TerrainCommands() override { close(); }

    /// A trail file of these trails in zone 30, with the ids 1, 2 and so on.
    void writeTrailFile(const std::vector<TrailPlace>& trails = kTrails)
    {
        CLibreriaSendaro library;
        for (const TrailPlace& place : trails) {
            // The library gives each new trail the next free id, so the trail at index 0 gets id
            // 1. Tests that compare ruta.id depend on this offset of one.
            _RUTA* ruta = library.IncluyeDato(library.rutas);
            ruta->nombre = place.name;
            ruta->huso = kZone;
            for (const LatLng position : place.track) {
                _TRACKPOINT* point = CLibreriaSendaro::IncluyeDato(ruta->trackPoints);
                point->latitud = position.lat;
                point->longitud = position.lng;
                // A recorded height that differs from the model elevations which the copy test
                // sets by hand (at most 705), so that test can tell a kept value from a copied
                // one.
                point->zGPS = 1000.0;
                // Set anew for each point, so that every conversion starts from zone 30 whatever
                // the call does with its argument.
                std::int16_t zone = kZone;
                library.utm.GeograficasUTM(position.lat, position.lng, point->x, point->y, zone, true);
            }
            _WAYPOINT* wayPoint = CLibreriaSendaro::IncluyeDato(ruta->wayPoints);
            const _TRACKPOINT& first = *ruta->trackPoints.first();
            std::tie(wayPoint->latitud, wayPoint->longitud, wayPoint->x, wayPoint->y, wayPoint->zGPS) =
                std::tuple(first.latitud, first.longitud, first.x, first.y, 1000.0);
        }
        // The trail file lies in a folder apart from trailFolder, which lets the tests see that
        // the model's folder comes from the setting. Nothing else creates this folder.
        QDir().mkpath(QFileInfo(trailFile).path());
        ASSERT_TRUE(library.EscribirFicheroRutas(trailFile));
    }

    void writeTile(int (*height)(int, int) = hill) { writeFile(srtm3.filePath(kTile), tileOf(height)); }

    /// Opens the window on the trail file, tiles from the test's folders and a server that refuses, and the
    /// map on the tile; then the test changes what it needs.
    void open(const std::function<void(CDefectoSendaro&)>& change = {})
    {
        // The settings are changed before Create(), because the tests expect the window to come up
        // with these values, trail file included.
        changeSettings([&](CDefectoSendaro& settings) {
            settings.dirSRTM1 = srtm1.path();
            settings.dirSRTM3 = srtm3.path();
            // A tile that is not in the folders must fail to load, not come from a real server.
            // Tests of the download replace the address through `change`.
            settings.urlSRTM1 = LoopbackHttpServer::refusingUrl() + "/srtm1";
            settings.urlSRTM3 = LoopbackHttpServer::refusingUrl() + "/srtm3";
            settings.verDatosMDT = true;
            settings.verCurvasInterpoladas = true;
            settings.verCurvasDirectoras = true;
            // Without a margin the box of a build is the map's view, apart from the snap of its
            // west and south edges.
            settings.sobreanchoMDT = 0.0;
            // A test that wrote no trail file starts with an empty name instead of a path that
            // leads nowhere.
            settings.ficheroRutas = QFileInfo::exists(trailFile) ? trailFile : QString();
            settings.dirDatos = trailFolder.path();
            // Called last, so that the test's own values win over the ones above.
            if (change)
                change(settings);
        });
        window.Create();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        // Size, zoom and position together decide the view, and so the box and the number of
        // samples of the next build. A change to one of them changes the counts that tests derive
        // through request().
        window.resize(900, 700);
        map().SetZoom(kZoom);
        map().SetPosition(kCentre);
    }

    /// The trail file and the smooth tile, the window open on them, and a model of the first trail built
    /// and in its file.
    void openWithModel(const std::function<void(CDefectoSendaro&)>& change = {})
    {
        writeTrailFile();
        writeTile();
        // An ASSERT inside a helper returns from that helper only. The wrapper makes this function
        // stop as well, so that activate() does not run on a window that failed to open. Tests
        // wrap their own calls of open() and openWithModel() for the same reason.
        ASSERT_NO_FATAL_FAILURE(open(change));
        activate(0);
        build();
        ASSERT_FALSE(model().triangulos.empty());
        ASSERT_TRUE(QFile::exists(modelFile(0)));
    }

    void close()
    {
        // A build sets modificado. With it cleared, the window closes as one without unsaved
        // changes. A test may close by hand and the destructor closes again, so this can run twice
        // on the same window.
        window.modificado = false;
        window.DestroyWindow();
    }

    MapWidget& map() const { return window.mapa->gMapControl1; }
    CVoronoi& model() { return window.lib.mdt; }
    // Counts from 0, whereas the ids that writeTrailFile produces count from 1: trail(1) is the
    // trail with id 2.
    _RUTA* trail(int index) const { return window.lib.DameRutaSegunIndice(index); }

    void choose(int id) { ASSERT_EQ(window.chooseMenuItem(id), Dialog::MenuChoice::Chosen) << id; }

    /// Makes a trail the active one as a click on its row does.
    void activate(int index)
    {
        const GridRow row = window.tablaRutas->TrailRow(index);
        window.tablaRutas->ultraGrid1.SetActiveRow(row);
        // The `false` replaces the selection, where selectTrails adds to it with `true`. So
        // activate(0) followed by selectTrails({1, 2}) leaves three rows selected with the first
        // one active, and another activate(0) goes back to a single row.
        window.tablaRutas->ultraGrid1.SelectRow(row, false);
        ASSERT_EQ(window.rutaActiva, trail(index));
    }

    void selectTrails(std::initializer_list<int> indexes)
    {
        for (const int index : indexes)
            window.tablaRutas->ultraGrid1.SelectRow(window.tablaRutas->TrailRow(index), true);
    }

    /// The request that a build makes of the map's present view.
    _DEFECTODATOSTOPOGRAFICOS request() const
    {
        // Built from the same settings and view as the command uses, so it matches a build only
        // while the map has not been moved, zoomed or resized since. It leaves the model alone.
        _DEFECTODATOSTOPOGRAFICOS ddt{.formato = window.dft.formatoMDT};
        CSendaroDlg::cajaDelMDT(ddt, map().CurrentViewArea(), window.dft.sobreanchoMDT);
        return ddt;
    }

    /// The model file of a trail, once the disk holds the model written last.
    QString modelFile(int trailIndex)
    {
        // The model file is written apart from the command that starts it, so a test that looked
        // at once could find no file or the previous one. The path comes back whether or not the
        // file exists; tests also use it to show that a trail has none.
        window.esperarModeloEnDisco();
        return window.ficheroMDT(trail(trailIndex)->id);
    }

    // The model in memory can be read as soon as this returns; its file needs the wait in
    // modelFile().
    void build() { choose(ID_DTM_RECALCULATEDTM); }

    std::set<double> levels()
    {
        // Many separate lines share one level, and the set reduces them to the levels themselves.
        // The tests look for 610, a multiple of 10 but not of 20 or 25, so its presence tells
        // which interval the lines were calculated with.
        std::set<double> found;
        for (const _CURVASNIVEL& line : model().curvasNivel)
            found.insert(line.cota);
        return found;
    }

    std::vector<double> elevationsOf(const _RUTA& ruta, double _TRACKPOINT::*field = &_TRACKPOINT::zMDT)
    {
        // The values keep the order of the points, so two results can be compared as whole vectors
        // to show that no elevation changed.
        std::vector<double> values;
        for (const _TRACKPOINT& point : ruta.trackPoints)
            values.push_back(point.*field);
        return values;
    }

    // Order matters in this group: the two trail paths are derived from `files`, and members are
    // destroyed from last to first, so the window goes before the services it calls and the folder
    // it uses.
    QTemporaryDir files;
    QDir trailFolder{files.filePath("Trails")};
    QString trailFile = files.filePath("Other/Walks.trl");
    ScriptedUiServices ui;
    TerrainWindow window;
};

// ---- The build

TEST(TerrainBuildBox, WidensTheViewByTheMarginAndMovesWestAndSouthTowardZero)
{
    // 3000 m at 30 m to the second is 100 seconds of arc, or about 0.0278 degrees, added on each
    // of the four sides.
    const double margin = 3000.0 / 30.0 / 3600.0;
    // The snap cuts degrees times samples per degree to a whole number. At 1200 per degree,
    // 2.00051 gives 2400.612, cut to 2400, which is 2.0 degrees; -3.99951 gives -4799.412, cut to
    // -4799, which lies east of the edge asked for. At 3600 per degree, 2.00051 gives 7201.836,
    // cut to 7201. The east and north edges are expected back unsnapped.
    const struct {
        int format;
        LatLngRect view; ///< left, top, right, bottom
        double overwidth;
        double west, south, east, north;
    } cases[] = {
        // North and east of Greenwich the edges move west and south onto the grid.
        {kFormatSRTM3, {2.00051, 41.01, 2.02, 41.00049}, 0.0, 2.0, 41.0, 2.02, 41.01},
        {kFormatSRTM1, {2.00051, 41.01, 2.02, 41.00049}, 0.0, 7201.0 / 3600, 147601.0 / 3600, 2.02, 41.01},
        // South and west they move east and north, by less than one spacing.
        {kFormatSRTM3,
         {-3.99951, -33.99, -3.98, -33.99951},
         0.0,
         -4799.0 / 1200,
         -40799.0 / 1200,
         -3.98,
         -33.99},
        {kFormatSRTM1,
         {-3.99951, -33.99, -3.98, -33.99951},
         0.0,
         -14398.0 / 3600,
         -122398.0 / 3600,
         -3.98,
         -33.99},
        // The margin counts 30 m to the second of arc, and is added before the snap.
        {kFormatSRTM3,
         {-3.5, 40.51, -3.49, 40.5},
         3000.0,
         std::trunc((-3.5 - margin) * 1200) / 1200,
         std::trunc((40.5 - margin) * 1200) / 1200,
         -3.49 + margin,
         40.51 + margin},
        // A source without tiles is not snapped.
        {0, {-3.99951, -33.99, -3.98, -33.99951}, 0.0, -3.99951, -33.99951, -3.98, -33.99},
    };
    for (const auto& c : cases) {
        _DEFECTODATOSTOPOGRAFICOS ddt{.formato = c.format};
        CSendaroDlg::cajaDelMDT(ddt, c.view, c.overwidth);
        EXPECT_DOUBLE_EQ(ddt.xMin, c.west) << c.format << ' ' << c.view.left;
        EXPECT_DOUBLE_EQ(ddt.yMin, c.south) << c.format << ' ' << c.view.bottom;
        EXPECT_DOUBLE_EQ(ddt.xMax, c.east);
        EXPECT_DOUBLE_EQ(ddt.yMax, c.north);
    }
}

/// The samples of the box in a tile that gdallocationinfo reads: each position's value, west to east and
/// each column from south to north, as the build visits them.
QList<QByteArray> samplesByGdal(const QString& tile, const _DEFECTODATOSTOPOGRAFICOS& ddt,
                                std::vector<LatLng>& positions)
{
    QByteArray input;
    // Both ends follow the build: the first sample lies on the snapped edge, and a sample exactly
    // on the east or north edge is left out. The step is that of three-second tiles, so the box
    // must have been made for that format.
    for (int column = 0; ddt.xMin + column * kSpacing < ddt.xMax; ++column) {
        for (int row = 0; ddt.yMin + row * kSpacing < ddt.yMax; ++row) {
            const LatLng position{ddt.yMin + row * kSpacing, ddt.xMin + column * kSpacing};
            positions.push_back(position);
            // The tool takes longitude before latitude. GDAL puts each sample of an .hgt tile at
            // the centre of a pixel, so twelve decimals keep the rounding far from the border with
            // the next sample.
            input += formatUtf8("%.12f %.12f\n", position.lng, position.lat);
        }
    }
    // The tool prints one line for each position, so line n belongs to positions[n]. The split
    // also gives an empty last element after the final line break; callers go by the number of
    // positions.
    return runTool("/usr/bin/gdallocationinfo", {"-valonly", "-wgs84", tile}, input).split('\n');
}

TEST_F(TerrainCommands, ABuildHasAPointForEverySampleOfTheBoxWithItsHeightAndNoVoid)
{
    // Every 16-bit value, so that samples far outside the heights of the Earth stand in the box.
    const QByteArray tile = tileBytes(kSide);
    // The list names the tiles that can be downloaded. The tile has to stand in it, or the second
    // pass would not ask the server.
    writeFile(install.filePath("Talvo/SRTM3.TXT"), "N40W004.hgt.zip\r\n");
    const QTemporaryDir archives;
    writeFile(archives.filePath("N40W004.hgt"), tile);
    // With -j the archive holds the tile under its bare name, without the path of the temporary
    // folder.
    runTool("/usr/bin/zip",
            {"-j", "-q", archives.filePath("N40W004.hgt.zip"), archives.filePath("N40W004.hgt")});
    LoopbackHttpServer server;
    server.serve("/srtm3/zip/N/W/N40W004.hgt.zip", {.body = readFile(archives.filePath("N40W004.hgt.zip"))});

    // The pass with the tile already in its folder comes first, because the server's list of
    // requests grows over both passes: it must still be empty then, and hold exactly one request
    // after the second. The second pass removes the tile, so its build has to download, unpack and
    // store it again.
    for (const bool downloaded : {false, true}) {
        if (!downloaded)
            writeFile(srtm3.filePath(kTile), tile);
        else
            ASSERT_TRUE(QFile::remove(srtm3.filePath(kTile)));
        ASSERT_NO_FATAL_FAILURE(open([&](CDefectoSendaro& settings) {
            // Few levels over heights of thousands of metres.
            settings.equidistancia = 5000.0;
            settings.urlSRTM3 = server.url("/srtm3");
        }));
        build();
        EXPECT_EQ(server.requests(),
                  downloaded ? QStringList{"/srtm3/zip/N/W/N40W004.hgt.zip"} : QStringList{});
        ASSERT_TRUE(QFile::exists(srtm3.filePath(kTile)));
        EXPECT_EQ(readFile(srtm3.filePath(kTile)), tile);

        const _DEFECTODATOSTOPOGRAFICOS ddt = request();
        std::vector<LatLng> positions;
        const QList<QByteArray> values = samplesByGdal(srtm3.filePath(kTile), ddt, positions);
        std::map<std::pair<int, int>, double> heights; ///< of the samples a model keeps
        for (std::size_t index = 0; index < positions.size(); ++index) {
            const double z = values[qsizetype(index)].trimmed().toDouble();
            // A model keeps heights up to 20000 m either way: 20000 goes in, while 20001 and the
            // void value -32768 stay out. The same test here decides which samples the model is
            // expected to have.
            if (std::abs(z) <= 20000.0) {
                // Keyed by whole column and row, since positions that went through UTM and back no
                // longer equal the original degrees bit for bit.
                heights[{int(std::lround((positions[index].lng - ddt.xMin) / kSpacing)),
                         int(std::lround((positions[index].lat - ddt.yMin) / kSpacing))}] = z;
            }
        }
        // These two checks keep the comparison from passing on an empty box or on one where
        // nothing was left out.
        ASSERT_GT(positions.size(), 1000u);
        ASSERT_LT(heights.size(), positions.size()) << "the box has no void";

        // Every kept sample went into the triangulation; the clean-up of the border may drop a few.
        EXPECT_EQ(model().numeroPuntos, int(heights.size()));
        EXPECT_GT(model().puntos.size(), int(heights.size()) * 9 / 10);
        EXPECT_EQ(model().configuracion.huso, kZone);
        EXPECT_EQ(model().configuracion.distanciaMaxima, 180.0);
        int matched = 0;
        for (const _PUNTOS& point : model().puntos) {
            double lat = 0, lng = 0;
            // Model points are in UTM metres. Converted back and divided by the spacing, each must
            // land on a whole column and row within 0.0001 of a step, about a centimetre on the
            // ground, which shows that samples keep their place as well as their height.
            window.lib.utm.UTMGeograficas(point.punto[kX], point.punto[kY], kZone, lat, lng);
            const double column = (lng - ddt.xMin) / kSpacing;
            const double row = (lat - ddt.yMin) / kSpacing;
            ASSERT_NEAR(column, std::round(column), 1e-4);
            ASSERT_NEAR(row, std::round(row), 1e-4);
            const auto found = heights.find({int(std::lround(column)), int(std::lround(row))});
            ASSERT_NE(found, heights.end()) << lat << ' ' << lng;
            EXPECT_EQ(point.punto[kZ], found->second) << lat << ' ' << lng;
            matched += point.punto[kZ] == found->second;
        }
        EXPECT_EQ(matched, model().puntos.size());
        EXPECT_FALSE(model().triangulos.empty());
        EXPECT_FALSE(model().curvasNivel.empty());
        EXPECT_FALSE(commandLine.text.contains("error=")) << commandLine.text.toStdString();
        close();
    }
}

TEST_F(TerrainCommands, ThePointLimitLetsAnEqualCountPassAndRefusesOneMore)
{
    writeTile();
    ASSERT_NO_FATAL_FAILURE(open());
    // Taken from the view that open() sets, so the cases at kZoom can put the limit exactly on the
    // count or one below it.
    const std::int64_t count = CalcularPuntosTotales(request());
    ASSERT_GT(count, 1000);

    const struct {
        int zoom;
        std::int64_t limit; ///< 0: the count itself
        bool built;
    } cases[] = {
        {kZoom, 0, true},
        {kZoom, -1, false},
        // The whole world: more samples than a 32-bit count holds.
        {1, 100000000, false},
    };
    // A positive limit is used as it stands; zero or less is added to the count, so 0 allows
    // exactly the count and -1 one point fewer.
    for (const auto& [zoom, limit, built] : cases) {
        // A model to lose.
        window.dft.maximoPuntosMDT = 100000000;
        map().SetZoom(kZoom);
        build();
        ASSERT_FALSE(model().triangulos.empty());

        map().SetZoom(zoom);
        // Calculated after the zoom, because the message must quote the number of points in the
        // present view, in full even where it passes 32 bits.
        const std::int64_t points = CalcularPuntosTotales(request());
        window.dft.maximoPuntosMDT = std::int32_t(limit > 0 ? limit : count + limit);
        if (!built) {
            ui.expectError(
                QString("The number of points to read, %1 points, is greater than the configurated limit "
                        "of %2 points")
                    .arg(points)
                    .arg(window.dft.maximoPuntosMDT));
        }
        build();
        // Without this the mock would check its expectations only when it is destroyed. Verifying
        // here ties a missing message to its own case and clears the way for the next one.
        testing::Mock::VerifyAndClearExpectations(&ui);
        // A refused build does not keep the earlier model: points and triangles are gone, which is
        // why each case first builds one.
        EXPECT_EQ(model().puntos.empty(), !built) << zoom << ' ' << limit;
        EXPECT_EQ(model().triangulos.empty(), !built);
        if (zoom == 1) {
            EXPECT_GT(points, std::int64_t{1} << 31);
        }
    }
}

TEST_F(TerrainCommands, AFailedBuildLeavesTheModelFileAndTheTrailsElevationsAndSaysWhy)
{
    writeTrailFile();
    writeTile();
    writeFile(install.filePath("Talvo/SRTM3.TXT"), "N40W004.hgt.zip\r\n");
    // It has no tile.
    LoopbackHttpServer server;
    ASSERT_NO_FATAL_FAILURE(
        open([&](CDefectoSendaro& settings) { settings.urlSRTM3 = server.url("/srtm3"); }));
    activate(0);
    build();
    const QString file = modelFile(0);
    ASSERT_TRUE(QFile::exists(file));
    const QByteArray good = readFile(file);
    const std::vector<double> elevations = elevationsOf(*trail(0));
    // Makes sure that the trail has real elevations, neither a no-value code nor the 0 of a trail
    // never calculated. Otherwise "unchanged" below would prove little.
    ASSERT_FALSE(CMDT::isNoValue(elevations.front()));
    ASSERT_NE(elevations.front(), 0.0);
    ASSERT_TRUE(QFile::remove(srtm3.filePath(kTile)));

    const QString folder = QDir::toNativeSeparators(srtm3.path());
    const QString missing = srtm3.filePath("missing");
    // The cases run in order on one window, and each prepare() starts from what the case before it
    // left behind.
    const struct {
        const char* what;
        std::function<void()> prepare;
        QString printed;
    } cases[] = {
        {"a listed tile that the server does not have", [] {},
         "\nerror= 20\nA missing tile could not be downloaded from " + server.url("/srtm3") +
             ". Copy the \".hgt\" tiles of the area into the tile folder " + folder + "."},
        {"no tile folder", [&] { window.dft.dirSRTM3 = missing; },
         "\nerror= 2\nThe tile folder " + QDir::toNativeSeparators(missing) +
             " does not exist. Create it and copy the \".hgt\" tiles of the area into it."},
        {"no tile, and none listed",
         [&] {
             // Puts back the folder that the previous case replaced. The new position lies one
             // degree further north, in the tile N41W004, which is neither in the folder nor in
             // the list.
             window.dft.dirSRTM3 = srtm3.path();
             map().SetPosition({41.5, -3.5});
         },
         "\nNo height tile covers the area. Copy the \".hgt\" tiles of the area into the tile folder " +
             folder + "."},
    };
    for (const auto& c : cases) {
        c.prepare();
        commandLine.text.clear();
        // The flag and the status text are cleared first, so that the checks after the build show
        // what the failed build itself did to them.
        window.modificado = false;
        window.stringEstado.clear();
        ui.expectError(LeeString(IDS_CANNOT_CREATE_DTM));
        build();
        testing::Mock::VerifyAndClearExpectations(&ui);
        EXPECT_TRUE(commandLine.text.contains(c.printed)) << c.what << ": " << commandLine.text.toStdString();
        EXPECT_EQ(readFile(file), good) << c.what;
        EXPECT_EQ(elevationsOf(*trail(0)), elevations) << c.what;
        EXPECT_FALSE(window.modificado);
        EXPECT_EQ(window.stringEstado, "");
    }
}

TEST_F(TerrainCommands, ABuildGivesTheActiveTrailItsElevationsAndWritesItsModelFile)
{
    writeTrailFile();
    writeTile();
    ASSERT_NO_FATAL_FAILURE(open());
    activate(1);
    build();
    EXPECT_EQ(window.stringEstado, "DTM calculated...");
    EXPECT_TRUE(window.modificado);
    // Its own zone, and elevations between the samples around each point.
    EXPECT_EQ(model().configuracion.huso, trail(1)->huso);
    for (const double z : elevationsOf(*trail(1)))
        EXPECT_TRUE(z > 300.0 && z < 1000.0) << z;
    // Only the active trail gets elevations; the others keep the 0 they were read with.
    for (const double z : elevationsOf(*trail(0)))
        EXPECT_EQ(z, 0.0);
    // The grid shows the same trail active again.
    EXPECT_EQ(window.rutaActiva, trail(1));

    // One loader for the source, kept without its samples until the window object goes.
    build();
    // The second build of the same format must find the loader of the first instead of adding
    // another. Its samples are dropped after use, so the list costs little memory between builds.
    ASSERT_EQ(window.listaMallas.size(), 1);
    EXPECT_EQ(window.listaMallas.first()->formato, kFormatSRTM3);
    EXPECT_EQ(window.listaMallas.first()->Cuantos(), 0);

    const QString file = modelFile(1);
    EXPECT_EQ(window.dft.dirMDT.toQString(), trailFolder.filePath("DTMs"));
    CMDT written;
    // Read into a separate object, so the comparison is between the file and the model in memory.
    ASSERT_TRUE(written.LeerArchivoMDT(file, nullptr));
    EXPECT_EQ(written.puntos.size(), model().puntos.size());
    EXPECT_EQ(written.triangulos.size(), model().triangulos.size());
    EXPECT_EQ(written.curvasNivel.size(), model().curvasNivel.size());
}

// ---- The model file of a trail

TEST_F(TerrainCommands, TheModelFileLiesUnderTheTrailFolderNamedAfterTheTrailFileAndTheId)
{
    ASSERT_NO_FATAL_FAILURE(openWithModel());
    const QString top = files.path();
    // The name is the trail file's whole name with its extension, an underscore and the id. Dots
    // inside the name stay: walk.v2.trl with id 12 gives walk.v2.trl_12.mdt. Without a trail file
    // name there is no path and nothing is written.
    const struct {
        QString trailFolder, trailFile;
        std::int32_t id;
        QString expected; ///< empty: no file
    } cases[] = {
        // The folder comes from the setting, not from the trail file.
        {top + "/Trails", top + "/Other/Walks.trl", 7, top + "/Trails/DTMs/Walks.trl_7.mdt"},
        {top + "/Trails", top + "/Trails/walk.v2.trl", 12, top + "/Trails/DTMs/walk.v2.trl_12.mdt"},
        {top + "/Trails", top + "/Other/noext", 3, top + "/Trails/DTMs/noext_3.mdt"},
        {top + "/Trails", {}, 7, {}},
    };
    for (const auto& c : cases) {
        window.dft.dirDatos = c.trailFolder;
        window.dft.ficheroRutas = c.trailFile;
        trail(0)->id = c.id;
        EXPECT_EQ(window.ficheroMDT(c.id), c.expected);
        // FicheroMDT writes the model when its first argument is false and reads it when it is
        // true.
        window.FicheroMDT(false, trail(0));
        window.esperarModeloEnDisco();
        if (c.expected.isEmpty()) {
            EXPECT_EQ(window.stringEstado, "The DTM is not saved to disk because the Trail file, \".trl\", "
                                           "hasn't name. You must save the "
                                           "Trail file first...");
            // The name that would result if an empty trail file name were put in front of the
            // underscore.
            EXPECT_FALSE(QDir(c.trailFolder + "/DTMs").exists(QString("_%1.mdt").arg(c.id)));
        } else {
            EXPECT_TRUE(QFile::exists(c.expected)) << c.expected.toStdString();
            EXPECT_EQ(window.dft.dirMDT.toQString(), QFileInfo(c.expected).path());
            EXPECT_EQ(window.stringEstado, "The DTM is been written to disk...");
            EXPECT_TRUE(ConservarFocus);
        }
    }
}

TEST_F(TerrainCommands, SeveralSelectedTrailsOrTheViewOffNeitherReadNorWriteAModelFile)
{
    writeTrailFile();
    writeTile();
    ASSERT_NO_FATAL_FAILURE(open());
    // Another model in the file of the second trail.
    map().SetPosition({40.52, -3.45});
    activate(1);
    build();
    ASSERT_TRUE(QFile::exists(modelFile(1)));
    const double otherWest = model().minimo[kX];

    map().SetPosition(kCentre);
    activate(0);
    build();
    const QString file = modelFile(0);
    ASSERT_TRUE(QFile::remove(file));
    const int points = model().puntos.size();
    const double west = model().minimo[kX];
    // The second trail's model was built 0.05 degrees further east, some 4 km at this latitude.
    // The west edge therefore tells the two models apart, and the checks below would notice if the
    // other one were read.
    ASSERT_LT(west, otherWest - 1000.0);

    const struct {
        const char* what;
        std::function<void()> prepare;
    } cases[] = {
        {"several trails",
         [&] {
             selectTrails({1, 2});
         }},
        {"the view off", [&] { window.dft.verDatosMDT = false; }},
    };
    // The file of trail 0 was removed, so a forbidden write would show as its return. The file of
    // trail 1 exists, so a forbidden read would have something to load and would move the west
    // edge. Each round first restores a single selected row and the view.
    for (const auto& c : cases) {
        activate(0);
        window.dft.verDatosMDT = true;
        c.prepare();
        window.FicheroMDT(false, trail(0));
        window.esperarModeloEnDisco();
        EXPECT_FALSE(QFile::exists(file)) << c.what;
        window.FicheroMDT(true, trail(1));
        EXPECT_EQ(model().puntos.size(), points) << c.what;
        EXPECT_EQ(model().minimo[kX], west) << c.what;
    }
}

TEST_F(TerrainCommands, AModelReadFromFileSetsTheEquidistanceOfItsContourLines)
{
    ASSERT_NO_FATAL_FAILURE(openWithModel([](CDefectoSendaro& settings) { settings.equidistancia = 10.0; }));
    ASSERT_TRUE(levels().contains(610.0));
    ASSERT_TRUE(QFile::exists(modelFile(0)));
    const int points = model().puntos.size();

    // Different from the 10 m stored with the model, so the value can only return to 10 by being
    // read from the file. 610 is not a multiple of 25.
    window.dft.equidistancia = 25.0;
    window.FicheroMDT(true, trail(0));
    EXPECT_EQ(window.dft.equidistancia, 10.0);
    EXPECT_EQ(model().puntos.size(), points);

    // A trail without a model file keeps the model in use and its interval.
    window.dft.equidistancia = 25.0;
    ASSERT_FALSE(QFile::exists(modelFile(2)));
    window.FicheroMDT(true, trail(2));
    EXPECT_EQ(window.dft.equidistancia, 25.0);
    EXPECT_EQ(model().puntos.size(), points);
}

TEST_F(TerrainCommands, AModelFileThatCannotBeWrittenIsReported)
{
    ASSERT_NO_FATAL_FAILURE(openWithModel());
    window.FicheroMDT(false, trail(0));
    const QByteArray good = readFile(modelFile(0));
    window.stringEstado.clear();
    {
        // Restricts the size of written files for the length of this block, so the write fails
        // part of the way. The block ends before the old file is compared, which must still be
        // whole.
        const FileSizeLimit full(1000);
        ui.expectError(LeeString(IDS_FILE_ERROR));
        window.FicheroMDT(false, trail(0));
    }
    EXPECT_EQ(window.stringEstado, "");
    EXPECT_EQ(readFile(modelFile(0)), good);
}

/// Higher ground than `hill`, so that a model of it is told from one of `hill` by its points.
int higherHill(int row, int column)
{
    return hill(row, column) + 400;
}

TEST_F(TerrainCommands, ABuildWhoseModelFileCannotBeWrittenKeepsTheNewModelBesideTheNewElevations)
{
    ASSERT_NO_FATAL_FAILURE(openWithModel());
    const QByteArray good = readFile(modelFile(0));
    // Replaces the tile under the open window, so the next build has to read the heights afresh.
    writeTile(higherHill);
    {
        const FileSizeLimit full(1000);
        ui.expectError(LeeString(IDS_FILE_ERROR));
        build();
    }
    testing::Mock::VerifyAndClearExpectations(&ui);
    EXPECT_EQ(readFile(modelFile(0)), good);
    // The refill that shows the trail again does not bring back the older model from its file: the model in
    // memory, and the elevations it gave the trail, stay those of the higher ground.
    EXPECT_EQ(window.rutaActiva, trail(0));
    ASSERT_FALSE(model().puntos.empty());
    // The higher ground is nowhere below 600 - 250 + 400 = 750 m, while the first tile goes down
    // to about 530 m near the middle. Points of the older model would fall under the limit.
    for (const _PUNTOS& point : model().puntos)
        ASSERT_GE(point.punto[kZ], 750.0);
    for (const double z : elevationsOf(*trail(0)))
        EXPECT_GE(z, 750.0) << z;
}

TEST_F(TerrainCommands, ANewTrailNeverTakesTheIdOfAModelFileLeftOnTheDisk)
{
    // The third trail was deleted from the file after its model was written.
    writeTrailFile({kTrails[0], kTrails[1]});
    // The pass without a leftover file must come first, since the file written in the second stays
    // on the disk.
    for (const bool left : {false, true}) {
        ASSERT_NO_FATAL_FAILURE(open());
        ASSERT_EQ(window.lib.DameMaxIdRuta(), 2);
        const QString file = window.ficheroMDT(3);
        if (left)
            writeFile(file, "a model");
        // The id is part of the model file's name. If 3 were given again, the new trail would take
        // up the model of the deleted one, so the library has to skip to 4.
        EXPECT_EQ(window.lib.IncluyeDato(window.lib.rutas)->id, left ? 4 : 3);
        close();
    }
}

TEST_F(TerrainCommands, TheWindowStartsWithTheModelOfItsActiveTrail)
{
    ASSERT_NO_FATAL_FAILURE(openWithModel());
    const int points = model().puntos.size();
    close();
    // The same window object is opened again and still holds the model. Emptying it proves that
    // the points seen later come from the file.
    model().InicializarTodaLaMemoria();

    // Only the start reads it, not the grid's report.
    window.forwardActivation = false;
    ASSERT_NO_FATAL_FAILURE(open());
    ASSERT_EQ(window.rutaActiva, trail(0));
    EXPECT_EQ(model().puntos.size(), points);
    EXPECT_FALSE(model().curvasNivel.empty());
}

// ---- The commands

TEST_F(TerrainCommands, TheViewOfTheModelDropsItAndReadsItAgain)
{
    ASSERT_NO_FATAL_FAILURE(openWithModel());
    const int points = model().puntos.size();
    ASSERT_GT(points, 0);

    choose(ID_DTM_VIEW3DELEVATION);
    EXPECT_FALSE(window.dft.verDatosMDT);
    EXPECT_TRUE(model().puntos.empty());
    EXPECT_TRUE(model().triangulos.empty());
    EXPECT_EQ(map().FindOverlay("Curvas"), nullptr);

    // Switching the view on brings the model back from the active trail's file without a new
    // build, so the number of points must be the same as before.
    choose(ID_DTM_VIEW3DELEVATION);
    EXPECT_TRUE(window.dft.verDatosMDT);
    EXPECT_EQ(model().puntos.size(), points);

    for (const auto& [id, setting] :
         {std::pair(ID_DTM_VIEWCURVES, &CDefectoSendaro::verCurvasInterpoladas),
          std::pair(ID_DTM_VIEWCURVESDIRECTORS, &CDefectoSendaro::verCurvasDirectoras)}) {
        const bool before = window.dft.*setting;
        choose(id);
        EXPECT_EQ(window.dft.*setting, !before) << id;
    }
}

TEST_F(TerrainCommands, TheOptionsRecalculateTheContourLinesOnlyWhenTheEquidistanceChanged)
{
    ASSERT_NO_FATAL_FAILURE(openWithModel());
    ASSERT_FALSE(levels().contains(610.0));

    // The stored interval carries over from one case to the next: 20, 20, 10, 20, 10. Whether
    // lines are recalculated depends on the change against the previous case, not on the button:
    // the third case ends with Cancel and still recalculates.
    const struct {
        QString equidistance;
        QString director; ///< "0" is refused, and the dialog stays open after OK
        int button;
        double stored;
        bool recalculated;
    } cases[] = {
        {"20", "5", IDOK, 20.0, false},
        {"10", "5", IDCANCEL, 20.0, false},
        // Stored before the refused value, and kept by Cancel.
        {"10", "0", IDCANCEL, 10.0, true},
        {"20", "5", IDOK, 20.0, true},
        {"10", "5", IDOK, 10.0, true},
    };
    bool pictured = false;
    for (const auto& c : cases) {
        // Levels and file are taken before the dialog opens. A recalculation must change both, and
        // any other outcome must leave both as they were.
        const std::set<double> before = levels();
        const QByteArray file = readFile(modelFile(0));
        ui.expectDialog(22357, [&](Dialog& dialog) {
            if (!std::exchange(pictured, true)) {
                EXPECT_TRUE(dialog.grab().save(artefactPath("terrain-commands/dtm-options.png")));
            }
            typeInto(dialog, 41240, c.equidistance);
            typeInto(dialog, 41241, c.director);
            if (c.director == "0") {
                // The message is expected only at the moment OK is pressed with the refused value.
                // The dialog stays open after it, so the case's own button can still be pressed
                // below.
                ui.expectError(LeeString(IDS_VALUE_INVALID));
                click(dialog, IDOK);
            }
            click(dialog, c.button);
        });
        choose(ID_DTM_OPTIONS);
        testing::Mock::VerifyAndClearExpectations(&ui);
        EXPECT_EQ(window.dft.equidistancia, c.stored);
        EXPECT_EQ(levels() != before, c.recalculated) << c.equidistance.toStdString() << ' ' << c.button;
        EXPECT_EQ(readFile(modelFile(0)) != file, c.recalculated);
        EXPECT_EQ(levels().contains(610.0), window.dft.equidistancia == 10.0);
    }
    EXPECT_EQ(window.stringEstado, "Contour lines calculated...");
}

TEST_F(TerrainCommands, CopyingTheModelsElevationsKeepsTheRecordedOnesWhereTheModelHasNone)
{
    // The fifth trail is neither selected nor active, and shows that the command leaves other
    // trails alone. No model is built in this test: the command works on the zMDT values that are
    // set by hand below.
    writeTrailFile({kTrails[0], kTrails[1], kTrails[2], kTrails[3], {"Far", {{40.3, -3.3}, {40.31, -3.31}}}});
    ASSERT_NO_FATAL_FAILURE(open());
    const std::vector<double> codes{CMDT::kOutsideModel, CMDT::kNoTriangle, CMDT::kSearchPassed};
    for (_RUTA& ruta : window.lib.rutas) {
        // Counts the codes handed out within one trail. Only the trail with id 2 uses them; points
        // of the others get 500 plus the id, such as 504 for the fourth.
        int n = 0;
        for (_TRACKPOINT& point : ruta.trackPoints)
            point.zMDT = n < 3 && ruta.id == 2 ? codes[n++] : 500.0 + ruta.id;
        for (_WAYPOINT& point : ruta.wayPoints)
            point.zMDT = ruta.id == 3 ? CMDT::kNoTriangle : 700.0 + ruta.id;
    }
    // Three selected rows and another trail active.
    activate(3);
    selectTrails({0, 1, 2});
    choose(ID_DRAWDTM_COPYZMDTTOZGPS);

    EXPECT_EQ(window.stringEstado, "DTM Z copied to GPS Z");
    EXPECT_TRUE(window.modificado);
    for (const _RUTA& ruta : window.lib.rutas) {
        // Ids 1 to 3 are the selected rows and 4 is the active trail, which counts as selected
        // too.
        const bool copied = ruta.id <= 4;
        for (const _TRACKPOINT& point : ruta.trackPoints) {
            const bool kept = !copied || CMDT::isNoValue(point.zMDT);
            EXPECT_EQ(point.zGPS, kept ? 1000.0 : point.zMDT) << ruta.id;
        }
        for (const _WAYPOINT& point : ruta.wayPoints) {
            const bool kept = !copied || CMDT::isNoValue(point.zMDT);
            EXPECT_EQ(point.zGPS, kept ? 1000.0 : point.zMDT) << ruta.id;
        }
        // The command may mark trails while it works, but must leave no mark behind.
        EXPECT_FALSE(ruta.marcada);
    }
}

TEST_F(TerrainCommands, ProjectionAndElevationsWorkOnTheActiveTrailAloneAndNotOnSeveral)
{
    ASSERT_NO_FATAL_FAILURE(openWithModel());
    ASSERT_FALSE(model().triangulos.empty());

    const struct {
        int id;
        bool several;
        const char* status;
    } cases[] = {
        {ID_DTM_CALCULATEZTRAIL, true, ""},
        {ID_DTM_CALCULATELONGITUDINALPROFILE, true, ""},
        {ID_DTM_CALCULATEZTRAIL, false, "Z DTM calculated for the Trail active"},
        {ID_DTM_CALCULATELONGITUDINALPROFILE, false, "Trail projected over DTM..."},
    };
    // The refused cases come first. The projection comes last, because it adds points to the trail
    // and would change the start of a case after it.
    for (const auto& [id, several, status] : cases) {
        activate(0);
        if (several)
            selectTrails({1});
        window.modificado = false;
        window.stringEstado.clear();
        const std::vector<double> before = elevationsOf(*trail(0));
        choose(id);
        EXPECT_EQ(window.stringEstado, status) << id;
        EXPECT_EQ(window.modificado, !several);
        if (several) {
            EXPECT_EQ(elevationsOf(*trail(0)), before) << id;
        } else if (id == ID_DTM_CALCULATEZTRAIL) {
            for (const double z : elevationsOf(*trail(0)))
                EXPECT_TRUE(z > 300.0 && z < 1000.0) << z;
        } else {
            // A point where the trail crosses each edge of the model.
            EXPECT_GT(trail(0)->trackPoints.size(), int(before.size()) * 5);
        }
    }
}

TEST_F(TerrainCommands, TheThreeExportsWriteTheModelAsKmzFilesNamedAfterTheActiveTrail)
{
    ASSERT_NO_FATAL_FAILURE(openWithModel());
    const QDir exports(files.filePath("exports"));
    exports.mkpath(".");
    using Record = const SettingText& (*)(const StoredSettings&);
    // The expected counts are read from the model when the table is built, so nothing in the loop
    // may change the model.
    const struct {
        int id;
        int dialog;
        bool active;
        QString offered;
        Record record;
        const char* element;
        int count;
    } cases[] = {
        {ID_FILE_DTMEXPORTKMZ_CURVADO, 32746, true, "Ridge_Contouring",
         [](const StoredSettings& s) -> const SettingText& { return s.crearKMLCurvado.fichero; },
         "<LineString>", model().curvasNivel.size()},
        {ID_FILE_DTMEXPORTKMZ_CURVADO, 32746, false, "NoName_Contouring",
         [](const StoredSettings& s) -> const SettingText& { return s.crearKMLCurvado.fichero; },
         "<LineString>", model().curvasNivel.size()},
        {ID_FILE_DTMEXPORTKMZ_TRIANGULACION, 32748, true, "Ridge_Triangulation",
         [](const StoredSettings& s) -> const SettingText& { return s.crearKMLTriangulacion.fichero; },
         "<Polygon>", model().triangulos.size()},
        {ID_FILE_DTMEXPORTKMZ_PUNTOS, 32750, true, "Ridge_Points",
         [](const StoredSettings& s) -> const SettingText& { return s.crearKMLPuntos.fichero; }, "<Point>",
         model().puntos.size()},
    };
    for (const auto& c : cases) {
        // Set directly instead of through the grid, which always has a trail to activate; with
        // none active the offered name starts with NoName.
        window.rutaActiva = c.active ? trail(0) : nullptr;
        const QString chosen = exports.filePath(c.offered + ".kmz");
        // The export first shows its options and only then asks for the file, so both answers must
        // be in place before the command.
        ui.expectDialog(c.dialog, [](Dialog& dialog) { click(dialog, IDOK); });
        EXPECT_CALL(ui, chooseFileToSave(_)).WillOnce([&](const FileDialogRequest& request) {
            EXPECT_EQ(request.filter, "KMZ files (*.kmz) | *.kmz|All files (*.*) | *.*||");
            EXPECT_EQ(request.defaultExtension, "kmz");
            EXPECT_EQ(request.startFolder, window.dft.dirExportar.toQString());
            EXPECT_EQ(request.fileName, c.offered);
            EXPECT_TRUE(request.confirmOverwrite);
            return chosen;
        });
        choose(c.id);
        testing::Mock::VerifyAndClearExpectations(&ui);
        EXPECT_EQ(window.stringEstado, "File exported") << c.offered.toStdString();
        EXPECT_EQ(c.record(window.dft).toQString(), chosen);
        const QByteArray document = runTool("/usr/bin/unzip", {"-p", chosen});
        // The opening tag occurs once for each element, so its count equals the number of lines,
        // triangles or points exported.
        EXPECT_EQ(document.count(c.element), c.count) << c.offered.toStdString();
    }

    // A file that cannot be written keeps its path in the settings.
    const QString unwritable = files.filePath("missing/walk.kmz");
    ui.expectDialog(32750, [](Dialog& dialog) { click(dialog, IDOK); });
    EXPECT_CALL(ui, chooseFileToSave(_)).WillOnce(testing::Return(unwritable));
    ui.expectError(LeeString(IDS_FILE_ERROR));
    choose(ID_FILE_DTMEXPORTKMZ_PUNTOS);
    testing::Mock::VerifyAndClearExpectations(&ui);
    // The cases above left "File exported" here, and the test does not clear it: the command
    // itself must empty the text when it fails.
    EXPECT_EQ(window.stringEstado, "");
    EXPECT_EQ(window.dft.crearKMLPuntos.fichero.toQString(), unwritable);

    // Cancelling either dialog writes nothing.
    ui.expectDialog(32750, [](Dialog& dialog) { click(dialog, IDCANCEL); });
    choose(ID_FILE_DTMEXPORTKMZ_PUNTOS);
    ui.expectDialog(32750, [](Dialog& dialog) { click(dialog, IDOK); });
    EXPECT_CALL(ui, chooseFileToSave(_)).WillOnce(testing::Return(QString()));
    choose(ID_FILE_DTMEXPORTKMZ_PUNTOS);
    testing::Mock::VerifyAndClearExpectations(&ui);
    // The offered name is stored before the file is asked for, so cancelling there leaves that
    // name and not the path of the failed export.
    EXPECT_EQ(window.dft.crearKMLPuntos.fichero.toQString(), "Ridge_Points");
}

TEST_F(TerrainCommands, AnExportOfWhatTheModelLacksSaysSoOnTheCommandLine)
{
    ASSERT_NO_FATAL_FAILURE(openWithModel());
    // Leaves the window and the active trail as they are and empties only the model. No dialog is
    // scripted, because each export must stop at the missing data.
    model().InicializarTodaLaMemoria();
    const struct {
        int id;
        QString printed;
    } cases[] = {
        {ID_FILE_DTMEXPORTKMZ_CURVADO, "\nThere aren't contour lines in the file."},
        {ID_FILE_DTMEXPORTKMZ_TRIANGULACION, "\nThere is not calculated triangulation in the file."},
        {ID_FILE_DTMEXPORTKMZ_PUNTOS, "\nThere aren't points in the file."},
    };
    for (const auto& c : cases) {
        commandLine.text.clear();
        choose(c.id);
        EXPECT_EQ(commandLine.text, c.printed);
    }
}

// ---- Pictures

TEST_F(TerrainCommands, TheMapShowsTheContourLinesOfTheModel)
{
    const QTemporaryDir mapTiles;
    const LocalProvider bing("BingHybridMapProvider", mapTiles.path());
    ASSERT_NO_FATAL_FAILURE(openWithModel([](CDefectoSendaro& settings) {
        settings.equidistancia = 10.0;
        // Most of the height to the map.
        settings.posicionDivision = 900;
    }));
    // Every trail is marked as selected by hand, so the drawing below covers them all.
    for (_RUTA& ruta : window.lib.rutas)
        ruta.seleccionada = true;
    // As the grid's report of the refill does in the window.
    window.mapa->DibujarGMapRutas(false);
    const std::shared_ptr<MapOverlay> contours = map().FindOverlay("Curvas");
    ASSERT_NE(contours, nullptr);
    EXPECT_GT(contours->Routes.size(), 10u);
    settledMapPicture(mapTiles.path(), map());
    EXPECT_TRUE(window.grab().save(artefactPath("terrain-commands/main-window-contours.png")));
}

} // namespace
