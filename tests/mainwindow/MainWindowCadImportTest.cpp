// Trails and way points read back from the drawing, points located by a click in it, and the automatic zoom,
// in the main window of the test process and in the host program run by a script. The drawings come from
// the Cad menu's own drawing commands, from ezdxf and from entities made here; positions are checked against
// an independent Web-Mercator formula and PROJ's cs2cs.

#include "cad/MapPixels.h"
#include "controls/GMapSendaro.h"
#include "controls/TableSendaro.h"
#include "core/language/LeeString.h"
#include "core/settings/CDefectoSendaro.h"
#include "host/commands/DrawingCommands.h"
#include "host/dxf/DxfReader.h"
#include "mainwindow/CEditorReactor.h"
#include "mainwindow/CSendaroDlg.h"
#include "mainwindow/ModuleEntry.h"
#include "platform/arx/AcDb3dPolyline.h"
#include "platform/arx/AcDbLine.h"
#include "platform/arx/AcDbPolyline.h"
#include "tests/mainwindow/CadSample.h"
#include "tests/mainwindow/HostScript.h"
#include "tests/mainwindow/SavedFiles.h"
#include "tests/support/HostTest.h"
#include "tests/support/ScriptedUiServices.h"

#include <QDir>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QTest>

#include <cmath>

using testing::HasSubstr;
using testing::Not;

namespace {

// The menu's ids.
constexpr int ID_TRAILS_PIXELS = 32794;
constexpr int ID_WAYPOINTS_PIXELS = 32806;
constexpr int ID_TRAILS_UTM = 32799;
constexpr int ID_WAYPOINTS_UTM = 32810;
constexpr int ID_IMPORT_TRAIL_PIXELS = 32798;
constexpr int ID_IMPORT_TRAIL_UTM = 32800;
constexpr int ID_IMPORT_WAYPOINTS_PIXELS = 32807;
constexpr int ID_IMPORT_WAYPOINTS_UTM = 32809;
constexpr int ID_LOCATE_TRACKPOINT = 32814;
constexpr int ID_LOCATE_WAYPOINT = 32813;
constexpr int ID_ZOOM_SIZE = 32831;
constexpr int ID_ZOOM_IN_PIXELS = 32811;
constexpr int ID_ZOOM_IN_UTM = 32812;

// The dialogs.
constexpr int IDD_TRAILS_PIXELS = 22355;
constexpr int IDD_TRAILS_UTM = 22354;
constexpr int IDD_WAYPOINTS = 22356;
constexpr int IDD_IMPORTED_TRAIL = 22349;
constexpr int IDD_ZOOM_SIZE = 20315;
constexpr int kNewTrailButton = 41150;
constexpr int kDrawIn3D = 41203;
constexpr int kDrawPhotos = 41204;
constexpr int kZoomSizeBox = 41240;

const char* const kRefusal = "\nThere is a active command. Cancel it to use this option.";
const char* const kBadZone = "\nThe UTM zone is a whole number from 1 to 60. The zone stays";

/// A click right on a point of the drawing.
Click clickAt(const Point3& point)
{
    return {point, 0.5};
}

/// The metres between two plan points.
double apart(double x1, double y1, double x2, double y2)
{
    return std::hypot(x1 - x2, y1 - y2);
}

/// Answers the prompts in order, and notes at each whether the main window was out of the way: minimised,
/// and the host free to take the focus.
struct PickingUser : ScriptedUser {
    explicit PickingUser(const QWidget& window) : window_(window) {}

    UserAction waitForAction(const Prompt& prompt) override
    {
        prompts.append(prompt.text);
        outOfTheWay.push_back(window_.isMinimized() && !ConservarFocus);
        return ScriptedUser::waitForAction(prompt);
    }

    QStringList prompts;
    std::vector<bool> outOfTheWay;

private:
    const QWidget& window_;
};

/// The window on the sample of the drawing commands (two trails near Madrid in zone 30, "Ridge" active), in
/// a host with its drawing commands.
class CadImport : public HostTest {
protected:
    CadImport() { removeSettings(); }

    ~CadImport() override
    {
        EditorReactor = nullptr;
        EXPECT_TRUE(picker.actions.empty()) << "A prepared answer was never asked for";
    }

    void open(int zoom = 15)
    {
        sample.writeSettings(sample.writeTrailFile("walk.trl", zoom, 0));
        window.Create();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        ASSERT_EQ(window.lib.rutas.size(), 2);
        ASSERT_EQ(window.rutaActiva, window.lib.rutas.first());
    }

    /// The next dialog of that template: the values go into their controls, then OK or Cancel.
    void answer(int templateId, std::map<int, QString> values = {}, bool ok = true)
    {
        ui.expectDialog(templateId, [values = std::move(values), ok](Dialog& dialog) {
            fillIn(dialog, values);
            click(dialog, ok ? IDOK : IDCANCEL);
        });
    }

    /// The imported-trail dialog: a trail of its own, or Cancel. It notes the map's zoom, at which the trail
    /// was read: the refill of the grid that follows the join fits the map to the trails.
    void answerImport(bool newTrail = true)
    {
        zoomAtTheJoin.reset();
        ui.expectDialog(IDD_IMPORTED_TRAIL, [this, newTrail](Dialog& dialog) {
            zoomAtTheJoin = map().Zoom();
            click(dialog, newTrail ? kNewTrailButton : IDCANCEL);
        });
    }

    /// Runs the command of the menu with the prepared answers, and checks that it left nothing held.
    void run(int id, const std::string& what = {})
    {
        bool found = false;
        for (const CSendaroDlg::MenuCommand& command : CSendaroDlg::messageMap()) {
            if (command.id == id) {
                (window.*command.handler)();
                found = true;
            }
        }
        EXPECT_TRUE(found) << id;
        testing::Mock::VerifyAndClearExpectations(&ui);
        commandInterpreter().runTypedText();
        EXPECT_TRUE(picker.actions.empty()) << what << ": answers left";
        picker.actions.clear();
        expectNothingHeld(what);
    }

    void expectNothingHeld(const std::string& what) const
    {
        EXPECT_EQ(documentManager().lockCount(), 0) << what;
        EXPECT_EQ(documentManager().resourceHandleCount(), 0) << what;
        EXPECT_EQ(selectionSetCount(), 0) << what;
        EXPECT_FALSE(window.isMinimized()) << what;
        EXPECT_TRUE(ConservarFocus) << what;
    }

    void drawTrailInPixels()
    {
        answer(IDD_TRAILS_PIXELS, {{kDrawIn3D, "1"}});
        run(ID_TRAILS_PIXELS);
    }

    /// The flags of the active trail's ends and way points, without photos.
    void drawFlags(int command, bool in3D = false)
    {
        answer(IDD_WAYPOINTS, {{kDrawPhotos, "0"}, {kDrawIn3D, in3D ? "1" : "0"}});
        run(command);
    }

    ObjectId addPolyline(const std::vector<Point3>& points, const QString& layer)
    {
        auto polyline = std::make_unique<AcDbPolyline>();
        for (const Point3& point : points)
            polyline->addVertexAt(polyline->numVerts(), {point[kX], point[kY]});
        polyline->elevation = points.front()[kZ];
        addLayerOnce(layer);
        return append(std::move(polyline), layer);
    }

    void addLayerOnce(const QString& layer)
    {
        if (!database.layerTable().find(layer))
            addLayer(layer);
    }

    MapWidget& map() { return window.mapa->gMapControl1; }
    _RUTA& trail(int index) { return *window.lib.rutas.at(index); }
    std::vector<SamplePoint>& ridge() { return sample.tracks[0]; }

    QTemporaryDir folder;
    CadSample sample{folder.path()};
    DrawingCommands commands;
    ScriptedUiServices ui;
    CSendaroDlg window{nullptr};
    PickingUser picker{window};
    std::optional<int> zoomAtTheJoin;
};

// ---- A trail from a polyline.

TEST_F(CadImport, ATrailDrawnAtOneZoomComesBackWhereItWasWhileTheMapShowsAnother)
{
    ASSERT_NO_FATAL_FAILURE(open(14));
    drawTrailInPixels();
    map().SetZoom(16);

    picker.actions = {clickAt(mapPixelPoint(ridge()[2].at, 14))};
    answerImport();
    run(ID_IMPORT_TRAIL_PIXELS);

    EXPECT_EQ(picker.prompts, QStringList{LeeString("\nSelect the polyline to import:")});
    EXPECT_EQ(zoomAtTheJoin, 14);
    ASSERT_EQ(window.lib.rutas.size(), 3);
    const _RUTA& imported = trail(2);
    EXPECT_EQ(imported.huso, 30);
    ASSERT_EQ(imported.trackPoints.size(), int(ridge().size()));
    std::vector<LatLng> positions;
    for (const SamplePoint& point : ridge())
        positions.push_back(point.at);
    const std::vector<std::array<double, 2>> utm = cs2csUtm(positions, 30);
    const double pixel = geodMetresPerPixel(CadSample::kCentre, 14);
    std::size_t i = 0;
    for (const _TRACKPOINT& point : imported.trackPoints) {
        EXPECT_LE(apart(point.x, point.y, utm[i][0], utm[i][1]), pixel) << i;
        EXPECT_EQ(point.zGPS, ridge()[i].zGPS) << "drawn at the GPS elevation plus the offset";
        EXPECT_EQ(point.orden, int(i) + 1);
        ++i;
    }
    EXPECT_TRUE(window.modificado);
    EXPECT_EQ(window.rutaActiva, &trail(0)) << "the active trail stays";
    EXPECT_TRUE(window.tablaRutas->TrailRow(2).IsValid()) << "the grid shows the new trail";
}

TEST_F(CadImport, AnImportInUtmTakesTheZoneAnsweredOnlyWhenItIsOne)
{
    ASSERT_NO_FATAL_FAILURE(open());
    answer(IDD_TRAILS_UTM, {{kDrawIn3D, "1"}});
    run(ID_TRAILS_UTM);
    const _TRACKPOINT& first = *trail(0).trackPoints.first();
    const Point3 vertex{first.x, first.y, first.zMDT};

    const struct {
        QString answer;
        int zone;
        bool told;
    } cases[] = {{"", 30, false}, {"31", 31, false}, {"abc", 30, true}, {"61", 30, true}};
    for (const auto& [text, zone, told] : cases) {
        // What the setting held before the question gives way to the active trail's zone.
        window.dft.husoImportacion = 29;
        commandLine.text.clear();
        picker.actions = {text, clickAt(vertex)};
        answerImport();
        run(ID_IMPORT_TRAIL_UTM, text.toStdString());

        EXPECT_EQ(
            picker.prompts.front(),
            LeeString("\n***WARNING!!!***Need the UTM Zone where import the selected polyline or <ENTER> "
                      "to") +
                " <30>:");
        picker.prompts.clear();
        EXPECT_EQ(window.dft.husoImportacion, zone) << text.toStdString();
        EXPECT_EQ(commandLine.text.contains(LeeString(kBadZone) + " 30."), told) << text.toStdString();
        const _RUTA& imported = *window.lib.rutas.last();
        EXPECT_EQ(imported.huso, zone);
        ASSERT_EQ(imported.trackPoints.size(), trail(0).trackPoints.size());
        const _TRACKPOINT& point = *imported.trackPoints.first();
        EXPECT_EQ(std::tuple(point.x, point.y, point.zGPS), std::tuple(first.x, first.y, first.zMDT));
        double lat = 0, lon = 0;
        window.lib.utm.UTMGeograficas(first.x, first.y, std::int16_t(zone), lat, lon);
        EXPECT_NEAR(point.latitud, lat, 1e-9);
        EXPECT_NEAR(point.longitud, lon, 1e-9);
    }
    EXPECT_EQ(window.lib.rutas.size(), 2 + 4);
}

/// Writes a drawing with ezdxf, of entities (type, layer, points, closed), and opens it in the host.
void openDrawingOf(const QString& path, const QJsonArray& entities)
{
    runTool("/usr/bin/python3", {sourcePath("tests/mainwindow/write_entities_dxf.py"), path,
                                 QString::fromUtf8(QJsonDocument(entities).toJson(QJsonDocument::Compact))});
    EXPECT_TRUE(openDxf(path).empty());
}

QJsonArray jsonPoints(const std::vector<Point3>& points)
{
    QJsonArray all;
    for (const Point3& point : points)
        all.append(QJsonArray{point[kX], point[kY], point[kZ]});
    return all;
}

TEST_F(CadImport, OnlyALayerThatNamesAZoomTheMapShowsMovesTheMapAndOnlyLinesOfTwoPlacesAreTrails)
{
    ASSERT_NO_FATAL_FAILURE(open(16));
    const Point3 origin = mapPixelPoint(CadSample::kCentre, 16);
    const auto at = [&](int entity, double dx, double dy) {
        return Point3{origin[kX] + 200.0 * entity + dx, origin[kY] + dy, 700.0};
    };
    const struct {
        const char* type;
        const char* layer;
        std::vector<std::pair<double, double>> offsets;
        bool closed;
        int trackPoints; ///< 0: nothing to import, no question
        int zoom;
    } cases[] = {
        {"LWPOLYLINE", "TRAILS Zabc", {{0, 0}, {40, 0}}, false, 2, 16},
        {"LWPOLYLINE", "ROADS Zone", {{0, 0}, {40, 0}}, false, 2, 16},
        {"LWPOLYLINE", "T Z0", {{0, 0}, {40, 0}}, false, 2, 16},
        {"LWPOLYLINE", "T Z23", {{0, 0}, {40, 0}}, false, 2, 16},
        {"POLYLINE", "T Z22", {{0, 0}, {40, 0}, {40, 40}}, false, 3, 22},
        // A closed polyline of four vertices comes back closed by a fifth point.
        {"LWPOLYLINE", "T Z16", {{0, 0}, {40, 0}, {40, 40}, {0, 40}}, true, 5, 16},
        {"LWPOLYLINE", "0", {{0, 0}, {40, 0}, {40, 40}}, true, 4, 16},
        // Two points closed are one line there and back.
        {"LWPOLYLINE", "0", {{0, 0}, {40, 0}}, true, 2, 16},
        {"LWPOLYLINE", "T Z15", {{0, 0}, {0.0005, 0.0004}, {-0.0009, 0}}, false, 0, 16},
        {"LINE", "T Z15", {{0, 0}, {40, 40}}, false, 0, 16},
    };
    QJsonArray entities;
    int index = 0;
    for (const auto& c : cases) {
        std::vector<Point3> points;
        for (const auto& [dx, dy] : c.offsets)
            points.push_back(at(index, dx, dy));
        entities.append(QJsonObject{
            {"type", c.type}, {"layer", c.layer}, {"points", jsonPoints(points)}, {"closed", c.closed}});
        ++index;
    }
    openDrawingOf(folder.filePath("layers.dxf"), entities);

    index = 0;
    for (const auto& c : cases) {
        const std::string what = std::string(c.type) + " on " + c.layer;
        const int trailsBefore = window.lib.rutas.size();
        // Each import ends with the map fitted to the trails.
        map().SetZoom(16);
        picker.actions = {clickAt(at(index++, 0, 0))};
        if (c.trackPoints)
            answerImport();
        run(ID_IMPORT_TRAIL_PIXELS, what);
        if (!c.trackPoints) {
            EXPECT_EQ(map().Zoom(), c.zoom) << what;
            EXPECT_EQ(window.lib.rutas.size(), trailsBefore) << what;
            continue;
        }
        EXPECT_EQ(zoomAtTheJoin, c.zoom) << what;
        ASSERT_EQ(window.lib.rutas.size(), trailsBefore + 1) << what;
        const PointList<_TRACKPOINT>& points = window.lib.rutas.last()->trackPoints;
        ASSERT_EQ(points.size(), c.trackPoints) << what;
        EXPECT_EQ(points.first()->zGPS, 700.0 - CadSample::kOffset) << what;
        if (c.closed && c.offsets.size() > 2) {
            EXPECT_EQ(std::pair(points.last()->latitud, points.last()->longitud),
                      std::pair(points.first()->latitud, points.first()->longitud))
                << what;
        }
    }
    EXPECT_EQ(commandLine.text.count(LeeString("\nSelect the polyline to import:")), int(std::size(cases)));
}

TEST_F(CadImport, ACancelledJoinAddsNothing)
{
    ASSERT_NO_FATAL_FAILURE(open());
    drawTrailInPixels();
    picker.actions = {clickAt(mapPixelPoint(ridge()[0].at, 15))};
    answerImport(false);
    run(ID_IMPORT_TRAIL_PIXELS);
    EXPECT_EQ(window.lib.rutas.size(), 2);
    EXPECT_FALSE(window.modificado);
}

// ---- Way points from flags.

TEST_F(CadImport, FlagsInPixelsComeBackAsWayPointsOnceWithTheNextNumbersAndTheNearestElevation)
{
    ASSERT_NO_FATAL_FAILURE(open());
    ASSERT_TRUE(CadSample::buildModel(window.lib.mdt));
    drawTrailInPixels();
    drawFlags(ID_WAYPOINTS_PIXELS);
    // Records of four and six points are no flags; one of five is, on whatever layer.
    const Point3 origin = mapPixelPoint(CadSample::kCentre, 15);
    const Point3 five{origin[kX] + 300, origin[kY], 0.0};
    addPolyline({origin, origin, origin, origin}, "WAYPOINTS Z15");
    addPolyline({five, five, five, five, five}, "OTHER");
    append(std::make_unique<AcDbLine>(origin, five), "WAYPOINTS Z15");
    map().SetZoom(16);

    _RUTA& ruta = trail(0);
    std::vector<LatLng> feet{ridge().front().at};
    for (const SamplePoint& point : sample.wayPoints[0])
        feet.push_back(point.at);
    feet.push_back(ridge().back().at);
    feet.push_back(mapPixelPosition(five, 15));
    int highestId = 0;
    for (const _WAYPOINT& point : ruta.wayPoints)
        highestId = std::max(highestId, point.id);
    const int before = ruta.wayPoints.size();

    for (const int round : {1, 2}) {
        picker.actions = {"All", ""};
        run(ID_IMPORT_WAYPOINTS_PIXELS, "round " + std::to_string(round));
        // The map read the flags at the zoom of their layer (the feet below land in their pixels at 15), and
        // then fitted itself to the trails with the refill of the grid.
        // The trail's own way points lie inside their pixels, not on their corners: they come back too.
        ASSERT_EQ(window.rutaActiva->wayPoints.size(), before + int(feet.size())) << round;
    }
    EXPECT_EQ(picker.prompts.front(), "\nSelect objects:");
    EXPECT_THAT(
        commandLine.text.toStdString(),
        HasSubstr(LeeString("Select the WayPoints to import, (they must be polylines):").toStdString()));

    _RUTA& active = *window.rutaActiva;
    ASSERT_EQ(&active, &trail(0));
    const std::vector<std::array<double, 2>> utm = cs2csUtm(feet, 30);
    std::size_t i = 0;
    for (const _WAYPOINT* point = active.wayPoints.at(before); point; point = point->siguiente, ++i) {
        EXPECT_EQ(point->numero, highestId + 1 + int(i));
        EXPECT_EQ(mapPixelPoint({point->latitud, point->longitud}, 15), mapPixelPoint(feet[i], 15)) << i;
        EXPECT_LE(apart(point->x, point->y, utm[i][0], utm[i][1]), geodMetresPerPixel(feet[i], 15)) << i;
        EXPECT_EQ(point->zMDT, window.lib.mdt.DameCotaModelo(point->x, point->y)) << i;
        const _TRACKPOINT* nearest = nullptr;
        for (const _TRACKPOINT& track : active.trackPoints) {
            if (!nearest || apart(track.x, track.y, point->x, point->y) <
                                apart(nearest->x, nearest->y, point->x, point->y))
                nearest = &track;
        }
        EXPECT_EQ(point->zGPS, nearest->zGPS) << i;
    }
    EXPECT_TRUE(window.modificado);
    EXPECT_TRUE(window.tablaRutas->WayPointRow(0, before + int(feet.size()) - 1).IsValid());
}

TEST_F(CadImport, FlagsInUtmComeBackExactlyButForTheWayPointsTheTrailHas)
{
    ASSERT_NO_FATAL_FAILURE(open());
    drawFlags(ID_WAYPOINTS_UTM, true);
    _RUTA& ruta = trail(0);
    const _TRACKPOINT first = *ruta.trackPoints.first();
    const _TRACKPOINT last = *ruta.trackPoints.last();
    const int before = ruta.wayPoints.size();
    for (const int round : {1, 2}) {
        picker.actions = {"", "All", ""};
        run(ID_IMPORT_WAYPOINTS_UTM, "round " + std::to_string(round));
        // The start and end flags are no way points yet; the other two are.
        ASSERT_EQ(ruta.wayPoints.size(), before + 2) << round;
    }
    const _WAYPOINT& start = *ruta.wayPoints.at(before);
    const _WAYPOINT& end = *ruta.wayPoints.last();
    EXPECT_EQ(std::tuple(start.x, start.y, start.zMDT), std::tuple(first.x, first.y, first.zMDT));
    EXPECT_EQ(std::tuple(end.x, end.y, end.zMDT), std::tuple(last.x, last.y, last.zMDT));
    EXPECT_NEAR(start.latitud, first.latitud, 1e-9);
    EXPECT_NEAR(start.longitud, first.longitud, 1e-9);
    EXPECT_EQ(start.zGPS, first.zGPS);
    EXPECT_EQ(end.zGPS, last.zGPS);
}

TEST_F(CadImport, FlagsOfAnotherZoneJoinTheTrailInItsOwnZone)
{
    ASSERT_NO_FATAL_FAILURE(open());
    // Flags in zone 31 just east of its border, drawn in their own zone.
    const std::vector<LatLng> feet{{40.4230, 0.2000}, {40.4340, 0.3010}};
    const std::vector<std::array<double, 2>> inZone31 = cs2csUtm(feet, 31);
    for (const auto& [x, y] : inZone31) {
        const Point3 foot{x, y, 650.0};
        addPolyline({foot, {x, y + 13, 650}, {x, y + 20, 650}, {x + 7, y + 17, 650}, {x, y + 13, 650}},
                    "WAYPOINTS");
    }
    _RUTA& ruta = trail(0);
    const int before = ruta.wayPoints.size();
    for (const int round : {1, 2}) {
        picker.actions = {"31", "All", ""};
        run(ID_IMPORT_WAYPOINTS_UTM, "round " + std::to_string(round));
        ASSERT_EQ(ruta.wayPoints.size(), before + 2) << "the second time, they are there already";
    }
    EXPECT_EQ(window.dft.husoImportacion, 31);
    EXPECT_EQ(ruta.huso, 30);
    const std::vector<std::array<double, 2>> inZone30 = cs2csUtm(feet, 30);
    for (int i = 0; i < 2; ++i) {
        const _WAYPOINT& point = *ruta.wayPoints.at(before + i);
        EXPECT_NEAR(point.x, inZone30[i][0], 0.01) << i;
        EXPECT_NEAR(point.y, inZone30[i][1], 0.01) << i;
        EXPECT_NEAR(point.latitud, feet[i].lat, 1e-7) << i;
        EXPECT_NEAR(point.longitud, feet[i].lng, 1e-7) << i;
        EXPECT_EQ(point.zMDT, 650.0);
    }
}

TEST_F(CadImport, WithoutAnActiveTrailOrWithNothingSelectedNoWayPointComes)
{
    ASSERT_NO_FATAL_FAILURE(open());
    drawFlags(ID_WAYPOINTS_UTM);
    const int before = trail(0).wayPoints.size();
    // Only lines: the reader finds no polyline.
    addLayer("LINES");
    append(std::make_unique<AcDbLine>(CadPoint{0, 0, 0}, CadPoint{10, 10, 0}), "LINES");
    const struct {
        const char* what;
        std::deque<UserAction> actions;
    } cases[] = {
        {"nothing selected", {"", ""}},
        {"a line alone", {"", clickAt({5, 5, 0}), ""}},
        {"no trail active", {}},
    };
    for (const auto& [what, actions] : cases) {
        if (actions.empty())
            window.rutaActiva = nullptr;
        picker.actions = actions;
        run(ID_IMPORT_WAYPOINTS_UTM, what);
        EXPECT_EQ(trail(0).wayPoints.size(), before) << what;
    }
}

// ---- Locating points.

TEST_F(CadImport, AClickFindsTheRowOfTheNearestPointOfAllTrailsInPixelsOrInUtm)
{
    ASSERT_NO_FATAL_FAILURE(open());
    // Lookout's only track point where Ridge's last one is: a tie, which the first trail wins.
    _TRACKPOINT& lookout = *trail(1).trackPoints.first();
    const _TRACKPOINT& ridgeEnd = *trail(0).trackPoints.last();
    std::tie(lookout.x, lookout.y, lookout.latitud, lookout.longitud) =
        std::tuple(ridgeEnd.x, ridgeEnd.y, ridgeEnd.latitud, ridgeEnd.longitud);
    const auto pixelNear = [&](const auto& point) {
        const Point3 at = mapPixelPoint({point.latitud, point.longitud}, 15);
        return Point3{at[kX] + 0.4, at[kY] - 0.3, 0.0};
    };
    const auto utmNear = [](const auto& point) { return Point3{point.x + 2.0, point.y - 1.5, 0.0}; };
    TableSendaro& table = *window.tablaRutas;
    const _RUTA& ridge = trail(0);
    const _RUTA& other = trail(1);
    const struct {
        const char* what;
        int command;
        Point3 click;
        GridRow row;
    } cases[] = {
        {"a track point in pixels", ID_LOCATE_TRACKPOINT, pixelNear(*ridge.trackPoints.at(3)),
         table.TrackPointRow(0, 3)},
        {"a track point in UTM", ID_LOCATE_TRACKPOINT, utmNear(*ridge.trackPoints.at(1)),
         table.TrackPointRow(0, 1)},
        {"a tie in pixels", ID_LOCATE_TRACKPOINT, pixelNear(ridgeEnd), table.TrackPointRow(0, 5)},
        {"a tie in UTM", ID_LOCATE_TRACKPOINT, utmNear(ridgeEnd), table.TrackPointRow(0, 5)},
        {"a way point in pixels", ID_LOCATE_WAYPOINT, pixelNear(*other.wayPoints.first()),
         table.WayPointRow(1, 0)},
        {"a way point in UTM", ID_LOCATE_WAYPOINT, utmNear(*ridge.wayPoints.at(1)), table.WayPointRow(0, 1)},
    };
    GridView& grid = table.ultraGrid1;
    for (const auto& [what, command, click, row] : cases) {
        ASSERT_TRUE(row.IsValid()) << what;
        grid.ClearSelection();
        grid.SelectRow(table.TrailRow(1));
        // The selection fitted the map to the trails; the clicks were made at 15.
        map().SetZoom(15);
        picker.actions = {Click{click, 0.1}};
        run(command, what);
        EXPECT_EQ(grid.ActiveRow(), row) << what;
        EXPECT_EQ(grid.SelectedRows(), std::vector{row}) << what;
    }
    EXPECT_EQ(picker.prompts.front(), LeeString("\nClick near of") + " TrackPoint " +
                                          LeeString("to locate it in the table <Map zoom level") + " 15>:");
    EXPECT_EQ(picker.prompts.back(), LeeString("\nClick near of") + " WayPoint " +
                                         LeeString("to locate it in the table <Map zoom level") + " 15>:");
}

// ---- The automatic zoom.

TEST_F(CadImport, TheAutomaticZoomShowsASquareOfItsSizeAroundTheActiveWayPointElseTrackPoint)
{
    ASSERT_NO_FATAL_FAILURE(open());
    _RUTA& ruta = trail(0);
    _WAYPOINT* wayPoint = ruta.wayPoints.at(1);
    _TRACKPOINT* trackPoint = ruta.trackPoints.at(3);
    const double mpp = geodMetresPerPixel(CadSample::kCentre, 15);
    const struct {
        const char* what;
        bool inPixels;
        _WAYPOINT* wayPoint;
        _TRACKPOINT* trackPoint;
        Point3 centre;
        double side;
    } cases[] = {
        {"UTM, both active", false, wayPoint, trackPoint, {wayPoint->x, wayPoint->y}, 100.0},
        {"UTM, a track point", false, nullptr, trackPoint, {trackPoint->x, trackPoint->y}, 100.0},
        {"UTM, neither",
         false,
         nullptr,
         nullptr,
         {ruta.trackPoints.first()->x, ruta.trackPoints.first()->y},
         100.0},
        {"pixels, both active", true, wayPoint, trackPoint,
         mapPixelPoint({wayPoint->latitud, wayPoint->longitud}, 15), 100.0 / mpp},
        {"pixels, a track point", true, nullptr, trackPoint,
         mapPixelPoint({trackPoint->latitud, trackPoint->longitud}, 15), 100.0 / mpp},
    };
    for (const auto& [what, inPixels, activeWayPoint, activeTrackPoint, centre, side] : cases) {
        window.chooseMenuItem(inPixels ? ID_ZOOM_IN_PIXELS : ID_ZOOM_IN_UTM);
        EXPECT_EQ(window.dft.zoomAutomaticoCartesianas, inPixels);
        window.wpActivo = activeWayPoint;
        window.tpActivo = activeTrackPoint;
        acedSetCurrentView({});
        window.ZoomFilaPinchada();
        expectNothingHeld(what);
        const AcDbViewTableRecord& view = currentView();
        EXPECT_NEAR(view.centerPoint[0], centre[kX], 1e-6) << what;
        EXPECT_NEAR(view.centerPoint[1], centre[kY], 1e-6) << what;
        EXPECT_NEAR(view.width, side, 0.005 * side) << what;
        EXPECT_NEAR(view.height, side, 0.005 * side) << what;
    }

    // Another size, which a cancelled dialog leaves.
    for (const bool ok : {true, false}) {
        answer(IDD_ZOOM_SIZE, {{kZoomSizeBox, ok ? "50" : "70"}}, ok);
        window.stringEstado = "a status";
        run(ID_ZOOM_SIZE);
        EXPECT_EQ(window.dft.tamanoZoomAutomatico, 50.0);
        EXPECT_EQ(window.stringEstado, "");
    }
    window.chooseMenuItem(ID_ZOOM_IN_UTM);
    window.ZoomFilaPinchada();
    EXPECT_NEAR(currentView().width, 50.0, 1e-9);

    // The grid's way: the row it activates gives the point, and a double click on its selector zooms there.
    GridView& grid = window.tablaRutas->ultraGrid1;
    const GridRow row = window.tablaRutas->TrackPointRow(0, 4);
    grid.SetActiveRow(row);
    ASSERT_EQ(window.tpActivo, ruta.trackPoints.at(4));
    window.wpActivo = nullptr;
    acedSetCurrentView({});
    grid.OnDoubleClickRow(row);
    EXPECT_NEAR(currentView().centerPoint[0], ruta.trackPoints.at(4)->x, 1e-6);
    EXPECT_NEAR(currentView().centerPoint[1], ruta.trackPoints.at(4)->y, 1e-6);
    EXPECT_NEAR(currentView().width, 50.0, 1e-9);

    // Nothing without track points.
    acedSetCurrentView({});
    window.tpActivo = nullptr;
    window.wpActivo = nullptr;
    window.rutaActiva = &trail(1);
    trail(1).trackPoints.clear();
    window.ZoomFilaPinchada();
    EXPECT_EQ(currentView().width, AcDbViewTableRecord().width);
}

// ---- The frame of every pick.

/// The commands that pick in the drawing, with the answers that take each to its end.
struct Pick {
    const char* what;
    int command;
};

const Pick kPicks[] = {
    {"import a trail in pixels", ID_IMPORT_TRAIL_PIXELS},
    {"import a trail in UTM", ID_IMPORT_TRAIL_UTM},
    {"import way points in pixels", ID_IMPORT_WAYPOINTS_PIXELS},
    {"import way points in UTM", ID_IMPORT_WAYPOINTS_UTM},
    {"locate a track point", ID_LOCATE_TRACKPOINT},
    {"locate a way point", ID_LOCATE_WAYPOINT},
};

TEST_F(CadImport, WhileTheHostRunsACommandEveryCommandThatPicksRefusesWithTwoLines)
{
    ASSERT_NO_FATAL_FAILURE(open());
    CEditorReactor reactor;
    // As the reactor made inside the first CAMINOVA stands between commands.
    reactor.cuantos = -1;
    EditorReactor = &reactor;
    const AcDbViewTableRecord view = currentView();

    // At LINE's first prompt, each command of the window.
    struct DuringLine : InputSource {
        std::function<void()> during;
        int prompts = 0;
        UserAction waitForAction(const Prompt&) override
        {
            if (++prompts == 1)
                during();
            return Escape{};
        }
    };
    commandLine.text.clear();
    {
        DuringLine duringLine;
        duringLine.during = [&] {
            for (const Pick& pick : kPicks) {
                for (const CSendaroDlg::MenuCommand& command : CSendaroDlg::messageMap()) {
                    if (command.id == pick.command)
                        (window.*command.handler)();
                }
                EXPECT_EQ(duringLine.prompts, 1) << pick.what << " asked";
                EXPECT_FALSE(window.isMinimized()) << pick.what;
            }
            window.ZoomFilaPinchada();
        };
        enter("LINE");
        EXPECT_EQ(duringLine.prompts, 1);
    }
    EXPECT_EQ(commandLine.text.count(LeeString(kRefusal) + "\n "), int(std::size(kPicks)) + 1);
    EXPECT_EQ(currentView().width, view.width);
    expectNothingHeld("after LINE");

    // Once LINE has ended they work again.
    EXPECT_FALSE(reactor.ComandoActivo);
    picker.actions = {Escape{}};
    run(ID_LOCATE_TRACKPOINT);
    EXPECT_EQ(picker.prompts.size(), 1);
}

TEST_F(CadImport, HoweverAPickEndsTheWindowComesBackIfThePickPutItAway)
{
    ASSERT_NO_FATAL_FAILURE(open());
    const struct {
        const char* what;
        int command;
        std::deque<UserAction> actions;
    } cases[] = {
        {"trail, pixels: Escape at the pick", ID_IMPORT_TRAIL_PIXELS, {Escape{}}},
        {"trail, pixels: a click on nothing", ID_IMPORT_TRAIL_PIXELS, {clickAt({-1e6, -1e6, 0})}},
        {"trail, pixels: Enter", ID_IMPORT_TRAIL_PIXELS, {""}},
        {"trail, UTM: Escape at the zone", ID_IMPORT_TRAIL_UTM, {Escape{}}},
        {"trail, UTM: Escape at the pick", ID_IMPORT_TRAIL_UTM, {"", Escape{}}},
        {"way points, pixels: Escape", ID_IMPORT_WAYPOINTS_PIXELS, {Escape{}}},
        {"way points, UTM: Escape at the zone", ID_IMPORT_WAYPOINTS_UTM, {Escape{}}},
        {"way points, UTM: Escape at the selection", ID_IMPORT_WAYPOINTS_UTM, {"", Escape{}}},
        {"track point: Escape", ID_LOCATE_TRACKPOINT, {Escape{}}},
        {"way point: Enter", ID_LOCATE_WAYPOINT, {""}},
    };
    const GridRow active = window.tablaRutas->ultraGrid1.ActiveRow();
    for (const auto& [what, command, actions] : cases) {
        picker.actions = actions;
        picker.outOfTheWay.clear();
        run(command, what);
        EXPECT_EQ(picker.outOfTheWay, std::vector<bool>(actions.size(), true)) << what;
        EXPECT_EQ(window.lib.rutas.size(), 2) << what;
        EXPECT_EQ(window.tablaRutas->ultraGrid1.ActiveRow(), active) << what;
    }
    EXPECT_FALSE(window.modificado);

    // A window minimised before stays so.
    window.showMinimized();
    picker.actions = {Escape{}};
    window.OnCadLocateTrackPointClickingOnCad();
    EXPECT_EQ(picker.outOfTheWay.back(), true);
    EXPECT_TRUE(window.isMinimized());
    EXPECT_TRUE(ConservarFocus);
    EXPECT_EQ(documentManager().resourceHandleCount(), 0);
}

// ---- A session in the host program.

/// "x,y" as typed on the host's command line.
QString typed(double x, double y)
{
    return QString::number(x, 'f', 3) + ',' + QString::number(y, 'f', 3);
}

TEST(CadImportScript, TheMenuReadsBackWhatItDrewAndTheFileAndSettingsKeepIt)
{
    removeSettings();
    QTemporaryDir folder;
    CadSample sample{folder.path()};
    const QString walk = sample.writeTrailFile("walk.trl", 14, 0);
    sample.writeSettings(walk);
    const std::vector<SamplePoint>& ridge = sample.tracks[0];
    std::vector<LatLng> positions;
    for (const SamplePoint& point : ridge)
        positions.push_back(point.at);
    const std::vector<std::array<double, 2>> utm = cs2csUtm(positions, 30);
    const Point3 vertex = mapPixelPoint(ridge[2].at, 14);
    const QString picture = artefactPath("cad-import/located-track-point.png");
    QDir().mkpath(QFileInfo(picture).path());

    const QByteArray script =
        QString(R"(CAMINOVA
!caption 18282 Caminova - [%1]
# The active trail in map pixels, on "TRAILS Z14", and back as a trail of its own.
!dialog 22355 41203=1 ok
!menu 32794
!dialog 22349 41150
!menu 32798
%2
!expect Select the polyline to import:
# Its flags in UTM, and back as way points where the trail has none: at its two ends.
!dialog 22356 41204=0 41203=1 ok
!menu 32810
!menu 32809
!expect ***WARNING!!!*** Type the UTM zone of the polyline to import, or <ENTER> to keep <30>:
abc
!expect The UTM zone is a whole number from 1 to 60. The zone stays 30.
!expect Select the way points to import (they must be polylines):
All

# A click near the fourth track point, in UTM.
!menu 32814
!expect Click near the TrackPoint to find it in the table <Map zoom level
%3
!grab 18282 %4
!dialog 20315 41240=50 ok
!menu 32831
!menu 32812
!menu 32773
)")
            .arg(walk, typed(vertex[kX], vertex[kY]), typed(utm[3][0] + 1.0, utm[3][1] - 1.0), picture)
            .toUtf8();
    const HostScriptRun run = runHostScript(folder.path(), "import.scr", script);
    ASSERT_EQ(run.exitCode, 0) << run.output << run.errors;

    CLibreriaSendaro saved;
    ASSERT_TRUE(saved.LeerFicheroRutas(walk));
    ASSERT_EQ(saved.rutas.size(), 3);
    const _RUTA& imported = *saved.rutas.last();
    ASSERT_EQ(imported.trackPoints.size(), int(ridge.size()));
    const double pixel = geodMetresPerPixel(CadSample::kCentre, 14);
    std::size_t i = 0;
    for (const _TRACKPOINT& point : imported.trackPoints) {
        EXPECT_LE(apart(point.x, point.y, utm[i][0], utm[i][1]), pixel) << i;
        EXPECT_EQ(point.zGPS, ridge[i].zGPS) << i;
        ++i;
    }
    const _RUTA& first = *saved.rutas.first();
    ASSERT_EQ(first.wayPoints.size(), int(sample.wayPoints[0].size()) + 2);
    const _WAYPOINT& start = *first.wayPoints.at(first.wayPoints.size() - 2);
    const _WAYPOINT& end = *first.wayPoints.last();
    EXPECT_EQ(std::pair(start.x, start.y),
              std::pair(first.trackPoints.first()->x, first.trackPoints.first()->y));
    EXPECT_EQ(std::pair(end.x, end.y), std::pair(first.trackPoints.last()->x, first.trackPoints.last()->y));

    readSettings([](const CDefectoSendaro& settings) {
        EXPECT_EQ(settings.husoImportacion, 30);
        EXPECT_EQ(settings.tamanoZoomAutomatico, 50.0);
        EXPECT_FALSE(settings.zoomAutomaticoCartesianas);
    });
    EXPECT_FALSE(QImage(picture).isNull());
}

} // namespace
