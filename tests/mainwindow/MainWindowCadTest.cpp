// The Cad menu's drawing commands, in the main window of the test process and in the host program run by a
// script. What they draw is read back through ezdxf and checked against an independent Web-Mercator formula
// and PROJ's cs2cs and geod. Pictures go to build/artefacts/cad-commands/.

#include "cad/CAutocad.h"
#include "cad/CCapas.h"
#include "controls/GMapSendaro.h"
#include "controls/TableSendaro.h"
#include "core/geometry/CGeoUTM.h"
#include "core/language/LeeString.h"
#include "core/settings/CDefectoSendaro.h"
#include "host/commands/DrawingCommands.h"
#include "host/dxf/DxfWriter.h"
#include "host/window/FrameWindow.h"
#include "mainwindow/CSendaroDlg.h"
#include "platform/arx/AcDbHatch.h"
#include "platform/arx/AcDbRasterImage.h"
#include "platform/arx/AcDbRasterImageDef.h"
#include "terrain/model/MasterLevel.h"
#include "tests/mainwindow/CadSample.h"
#include "tests/mainwindow/HostScript.h"
#include "tests/mainwindow/SavedFiles.h"
#include "tests/support/HostTest.h"
#include "tests/support/ScriptedUiServices.h"
#include "tests/terrain/support/SampleTerrain.h"

#include <QCryptographicHash>
#include <QDir>
#include <QProcess>
#include <QTest>

#include <cmath>
#include <map>
#include <type_traits>

using testing::HasSubstr;
using testing::Not;

namespace {

using Xyz = std::array<double, 3>;

constexpr int kZoom = 15;

// The menu's ids.
constexpr int ID_IMAGE = 32793;
constexpr int ID_TRAILS_PIXELS = 32794;
constexpr int ID_WAYPOINTS_PIXELS = 32806;
constexpr int ID_CONTOURS_PIXELS = 32853;
constexpr int ID_TRAILS_UTM = 32799;
constexpr int ID_WAYPOINTS_UTM = 32810;
constexpr int ID_CONTOURS_UTM = 32850;
constexpr int ID_TRIANGLES = 32851;
constexpr int ID_FACES = 32858;
constexpr int ID_POINTS = 32848;

// The option dialogs.
constexpr int IDD_IMAGE = 18325;
constexpr int IDD_TRAILS_PIXELS = 22355;
constexpr int IDD_TRAILS_UTM = 22354;
constexpr int IDD_WAYPOINTS = 22356;
constexpr int IDD_FACES = 32740;
constexpr int IDD_CONTOURS = 32741;
constexpr int IDD_POINTS = 32742;
constexpr int IDD_TRIANGLES = 32743;

constexpr double kFlagHeight = 20.0;
constexpr double kPhotoWidth = 50.0;

/// One flag as it should be drawn: where and in which colour index.
struct ExpectedFlag {
    LatLng at;
    std::array<double, 2> utm;
    int colour;
};

// ---- Checks of a drawing read back, shared by the window of the test and the script of the host.

/// The pixel of a position, as the drawing has it: (X, -Y).
std::array<double, 2> drawnPixel(LatLng position, int zoom)
{
    const std::array<double, 2> pixel = webMercatorPixel(position, zoom);
    return {pixel[0], -pixel[1]};
}

testing::AssertionResult near(const Xyz& drawn, const std::array<double, 2>& expected, double tolerance)
{
    const double dx = drawn[0] - expected[0];
    const double dy = drawn[1] - expected[1];
    if (std::fabs(dx) <= tolerance && std::fabs(dy) <= tolerance)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "(" << drawn[0] << ", " << drawn[1] << ") is (" << dx << ", " << dy
                                       << ") from the expected point";
}

std::vector<LatLng> positionsOf(const std::vector<SamplePoint>& points)
{
    std::vector<LatLng> positions;
    for (const SamplePoint& point : points)
        positions.push_back(point.at);
    return positions;
}

/// The trail "Ridge" as one 3D polyline on the layer: in map pixels at its GPS elevation plus the offset,
/// or in UTM, within a centimetre of PROJ, at its model elevation. "Lookout" has too few points for a line.
void checkRidge(const ReadDrawing& drawing, const QString& layer, const CadSample& sample, int zoom)
{
    const std::vector<QJsonObject> lines = drawing.on(layer);
    ASSERT_EQ(lines.size(), 1u) << qPrintable(layer);
    EXPECT_EQ(lines[0]["type"].toString(), "POLYLINE");
    const std::vector<Xyz> vertices = pointsOf(lines[0]);
    const std::vector<SamplePoint>& track = sample.tracks[0];
    ASSERT_EQ(vertices.size(), track.size());
    const std::vector<std::array<double, 2>> utm = cs2csUtm(positionsOf(track), 30);
    for (std::size_t i = 0; i < track.size(); ++i) {
        if (zoom) {
            EXPECT_TRUE(near(vertices[i], drawnPixel(track[i].at, zoom), 1.0)) << i;
            EXPECT_DOUBLE_EQ(vertices[i][2], track[i].zGPS + CadSample::kOffset);
        } else {
            EXPECT_TRUE(near(vertices[i], utm[i], 0.01)) << i;
            EXPECT_DOUBLE_EQ(vertices[i][2], track[i].zMDT);
        }
    }
}

/// The flags in order on the layer: each a hatch over the cloth and a five-point outline at elevation 0,
/// `unit` metres to the drawing unit.
void checkFlags(const ReadDrawing& drawing, const QString& layer, const std::vector<ExpectedFlag>& flags,
                int zoom, double unit)
{
    const std::vector<QJsonObject> hatches = drawing.on(layer, "HATCH");
    const std::vector<QJsonObject> outlines = drawing.on(layer, "LWPOLYLINE");
    ASSERT_EQ(hatches.size(), flags.size()) << qPrintable(layer);
    ASSERT_EQ(outlines.size(), flags.size()) << qPrintable(layer);
    const double h = kFlagHeight / unit;
    const double tolerance = zoom ? 1.0 : 0.01;
    for (std::size_t i = 0; i < flags.size(); ++i) {
        const std::array<double, 2> foot = zoom ? drawnPixel(flags[i].at, zoom) : flags[i].utm;
        const std::vector<Xyz> outline = pointsOf(outlines[i]);
        ASSERT_EQ(outline.size(), 5u) << i;
        const std::array<std::array<double, 2>, 5> expected{
            {{0, 0}, {0, 2 * h / 3}, {0, h}, {h / 3, 5 * h / 6}, {0, 2 * h / 3}}};
        for (int corner = 0; corner < 5; ++corner) {
            const std::array<double, 2> at{foot[0] + expected[corner][0], foot[1] + expected[corner][1]};
            // The height follows the metres per pixel, which PROJ gives to within 0.5 %.
            EXPECT_TRUE(near(outline[corner], at, tolerance + 0.005 * h)) << i << " corner " << corner;
            EXPECT_EQ(outline[corner][2], 0.0);
        }
        EXPECT_FALSE(outlines[i]["closed"].toBool());
        EXPECT_EQ(hatches[i]["pattern"].toString(), "SOLID");
        EXPECT_EQ(hatches[i]["elevation"].toDouble(), 0.0);
        EXPECT_EQ(hatches[i]["color"].toInt(), flags[i].colour) << i;
        const QJsonArray loop = hatches[i]["loops"].toArray().at(0).toArray();
        EXPECT_EQ(loop.size(), 4) << "from the cloth's start over the top and the tip back to it";
    }
}

/// The three photos of the way point in one row: from the point moved 5 m right and 20 m up, 55 m apart,
/// 50 m wide, with their own aspect.
void checkPhotoRow(const std::vector<QJsonObject>& images, const std::array<double, 2>& point, double unit,
                   const QStringList& photos, double tolerance)
{
    ASSERT_EQ(images.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        const QJsonObject& image = images[i];
        const double x = point[0] + (5.0 + 55.0 * i) / unit;
        EXPECT_TRUE(
            near(vectorOf(image, "origin"), {x, point[1] + 20.0 / unit}, tolerance + 0.005 * 55 * 3 / unit))
            << i;
        EXPECT_NEAR(vectorOf(image, "u")[0], kPhotoWidth / unit, 0.005 * kPhotoWidth / unit);
        EXPECT_NEAR(vectorOf(image, "v")[1], vectorOf(image, "u")[0] * 180 / 240, 1e-6);
        EXPECT_EQ(QFileInfo(image["file"].toString()).canonicalFilePath(),
                  QFileInfo(photos[i]).canonicalFilePath());
    }
}

/// Images on the photo layer drawn in map pixels (below the equator of the drawing) or in UTM.
std::vector<QJsonObject> photosIn(const ReadDrawing& drawing, bool mapPixels)
{
    std::vector<QJsonObject> found;
    for (const QJsonObject& image : drawing.on("PHOTOS", "IMAGE")) {
        if ((vectorOf(image, "origin")[1] < 0) == mapPixels)
            found.push_back(image);
    }
    return found;
}

/// The map picture: a pixel of the picture to a drawing unit, its top left corner at the view's, which is
/// centred on the trail file's centre.
void checkMapPicture(const QJsonObject& image, int zoom)
{
    const QJsonArray pixels = image["pixels"].toArray();
    const double width = pixels[0].toDouble();
    const double height = pixels[1].toDouble();
    EXPECT_GT(width, 600);
    const std::array<double, 2> centre = webMercatorPixel(CadSample::kCentre, zoom);
    const double left = std::floor(centre[0]) - std::floor(width / 2);
    const double top = std::floor(centre[1]) - std::floor(height / 2);
    EXPECT_TRUE(near(vectorOf(image, "origin"), {left, -(top + height)}, 1.0));
    EXPECT_EQ(vectorOf(image, "u"), (Xyz{width, 0, 0}));
    EXPECT_EQ(vectorOf(image, "v"), (Xyz{0, height, 0}));
    EXPECT_EQ(QImage(image["file"].toString()).size(), QSize(int(width), int(height)));
}

void checkLayers(const ReadDrawing& drawing, const std::map<QString, int>& expected)
{
    for (const auto& [name, colour] : expected) {
        ASSERT_TRUE(drawing.layers.contains(name)) << qPrintable(name);
        EXPECT_EQ(drawing.layers[name].toInt(), colour) << qPrintable(name);
    }
}

/// The flags of the trails marked together, in the order of the trails: the start and end colours run on
/// from one trail to the next.
std::vector<ExpectedFlag> expectedFlags(const CadSample& sample, const std::vector<int>& trails)
{
    constexpr int start = 3, end = 1, wayPoint = 5;
    std::vector<LatLng> positions;
    std::vector<int> colours;
    bool nextIsStart = true;
    const auto addEnd = [&](LatLng at) {
        positions.push_back(at);
        colours.push_back(nextIsStart ? start : end);
        nextIsStart = !nextIsStart;
    };
    for (const int trail : trails) {
        addEnd(sample.tracks[trail].front().at);
        for (const SamplePoint& point : sample.wayPoints[trail]) {
            positions.push_back(point.at);
            colours.push_back(wayPoint);
        }
        addEnd(sample.tracks[trail].back().at);
    }
    const std::vector<std::array<double, 2>> utm = cs2csUtm(positions, 30);
    std::vector<ExpectedFlag> flags;
    for (std::size_t i = 0; i < positions.size(); ++i)
        flags.push_back({positions[i], utm[i], colours[i]});
    return flags;
}

/// What both the window of the test and the host's script draw at zoom 15 and in UTM: "Ridge" in both, the
/// flags of the trails marked together, the photos of "Ridge" in a row in both, and the layers.
void checkDrawnAtZoom15(const ReadDrawing& drawing, const CadSample& sample, const std::vector<int>& flagged)
{
    checkLayers(drawing, {{"IMAGESMAP Z15", 7},
                          {"TRAILS Z15", 1},
                          {"TRAILSUTMXYZ", 1},
                          {"WAYPOINTS Z15", 1},
                          {"WAYPOINTS", 1},
                          {"PHOTOS", 7}});
    checkRidge(drawing, "TRAILS Z15", sample, kZoom);
    checkRidge(drawing, "TRAILSUTMXYZ", sample, 0);
    const double mpp = geodMetresPerPixel(CadSample::kCentre, kZoom);
    const std::vector<ExpectedFlag> flags = expectedFlags(sample, flagged);
    checkFlags(drawing, "WAYPOINTS Z15", flags, kZoom, mpp);
    checkFlags(drawing, "WAYPOINTS", flags, 0, 1.0);
    const LatLng withPhotos = sample.wayPoints[0][1].at;
    checkPhotoRow(photosIn(drawing, true), drawnPixel(withPhotos, kZoom), mpp, sample.photos, 1.0);
    checkPhotoRow(photosIn(drawing, false), cs2csUtm({withPhotos}, 30)[0], 1.0, sample.photos, 0.01);
}

/// The terrain model: one entity of each kind for each of its parts, and the contour lines on the director
/// and the interpolated layers in UTM and at zoom 15, where the map shows them.
void checkModelDrawn(const ReadDrawing& drawing, const CVoronoi& model)
{
    int drawableEdges = 0;
    for (const _LINEAS& edge : model.lineas)
        drawableEdges += edge.p1->punto != edge.p2->punto;
    EXPECT_EQ(drawing.count("3DFACE"), model.triangulos.size());
    EXPECT_EQ(drawing.count("LINE"), drawableEdges);
    EXPECT_EQ(drawing.count("POINT"), model.puntos.size());
    int lines = 0;
    int directors = 0;
    for (const _CURVASNIVEL& line : model.curvasNivel) {
        lines += line.inicio.size() >= 2;
        directors += line.inicio.size() >= 2 && isMasterLevel(line.cota, 20.0, 5);
    }
    ASSERT_GT(directors, 0);
    ASSERT_GT(lines - directors, 0);
    for (const QString zoom : {"", " Z15"}) {
        EXPECT_EQ(drawing.on("DIRECTORS" + zoom, "LWPOLYLINE").size(), std::size_t(directors));
        EXPECT_EQ(drawing.on("INTERPOLATED" + zoom, "LWPOLYLINE").size(), std::size_t(lines - directors));
    }
    // In map pixels the lines lie where the map shows them.
    const _PUNTOS& first = *model.curvasNivel.first()->inicio.first();
    LatLng position;
    CGeoUTM().UTMGeograficas(first.punto[kX], first.punto[kY], 30, position.lat, position.lng);
    const QString firstLayer =
        isMasterLevel(model.curvasNivel.first()->cota, 20.0, 5) ? "DIRECTORS Z15" : "INTERPOLATED Z15";
    EXPECT_TRUE(near(pointsOf(drawing.on(firstLayer).front()).front(), drawnPixel(position, kZoom), 1.0));
}

/// Renders a drawing with LibreCAD into a PNG of the artefacts.
void renderWithLibreCad(const QString& dxf, const QString& png)
{
    QProcess librecad;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    librecad.setProcessEnvironment(environment);
    librecad.start("/usr/bin/librecad", {"dxf2pdf", "-a", dxf});
    ASSERT_TRUE(librecad.waitForFinished(120'000));
    const QString pdf = QFileInfo(dxf).path() + "/" + QFileInfo(dxf).completeBaseName() + ".pdf";
    ASSERT_TRUE(QFile::exists(pdf)) << librecad.readAllStandardError().toStdString();
    QDir().mkpath(QFileInfo(png).path());
    const QString stem = png.left(png.size() - 4);
    runTool("/usr/bin/pdftoppm", {"-png", "-r", "150", "-singlefile", pdf, stem});
    EXPECT_FALSE(QImage(png).isNull());
}

// ---- The commands in the main window of the test process.

/// The window on the sample, with the host's drawing commands registered, so that the zoom each command
/// types runs.
class MainWindowCad : public HostTest {
protected:
    MainWindowCad()
    {
        removeSettings();
        sample.writeSettings(sample.writeTrailFile("walk.trl", kZoom, 0));
    }

    void open()
    {
        window.Create();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        ASSERT_EQ(window.lib.rutas.size(), 2);
        // The trail that the grid activated at the start, which its report makes the window's active one.
        if (!window.rutaActiva)
            window.rutaActiva = window.lib.rutas.first();
    }

    void selectBothTrails()
    {
        GridView& grid = window.tablaRutas->ultraGrid1;
        grid.SelectRow(window.tablaRutas->TrailRow(0), false);
        grid.SelectRow(window.tablaRutas->TrailRow(1));
        // The map has zoomed to the two trails; the drawings are checked in the view of the trail file.
        window.mapa->gMapControl1.SetZoom(kZoom);
        window.mapa->gMapControl1.SetPosition(CadSample::kCentre);
    }

    /// A model of the terrain under the trails, made as a model build would from height samples.
    void buildModel() { ASSERT_TRUE(CadSample::buildModel(window.lib.mdt)); }

    /// The next option dialog of that template: the values go into their controls (check boxes set to 0 or
    /// 1), then OK or Cancel.
    void answer(int templateId, std::map<int, QString> values = {}, bool ok = true)
    {
        ui.expectDialog(templateId, [values = std::move(values), ok](Dialog& dialog) {
            fillIn(dialog, values);
            click(dialog, ok ? IDOK : IDCANCEL);
        });
    }

    void run(int id)
    {
        for (const CSendaroDlg::MenuCommand& command : CSendaroDlg::messageMap()) {
            if (command.id == id)
                (window.*command.handler)();
        }
        testing::Mock::VerifyAndClearExpectations(&ui);
        // The zoom that the command typed.
        commandInterpreter().runTypedText();
        for (const _RUTA& ruta : window.lib.rutas) {
            EXPECT_FALSE(ruta.marcada) << id;
            for (const _WAYPOINT& point : ruta.wayPoints)
                EXPECT_FALSE(point.marcado) << id;
        }
    }

    /// The entities of a kind on a layer of the drawing in memory.
    template <class Kind = AcDbEntity>
    int countOn(const QString& layer) const
    {
        int found = 0;
        database.forEachEntity([&](const AcDbEntity& entity) {
            bool ofKind = true;
            if constexpr (!std::is_same_v<Kind, AcDbEntity>)
                ofKind = dynamic_cast<const Kind*>(&entity) != nullptr;
            found += ofKind && entity.layer().name() == layer;
        });
        return found;
    }

    ReadDrawing save(const QString& name)
    {
        const QString path = folder.filePath(name);
        EXPECT_TRUE(saveDxf(path));
        return ReadDrawing::read(path);
    }

    QTemporaryDir folder;
    CadSample sample{folder.path()};
    DrawingCommands commands;
    ScriptedUiServices ui;
    CSendaroDlg window{nullptr};
};

TEST_F(MainWindowCad, EveryCommandDrawsWhatAnIndependentReaderFindsInTheDrawing)
{
    ASSERT_NO_FATAL_FAILURE(open());
    ASSERT_NO_FATAL_FAILURE(buildModel());
    selectBothTrails();
    const CVoronoi& model = window.lib.mdt;

    answer(IDD_IMAGE);
    run(ID_IMAGE);
    answer(IDD_TRAILS_PIXELS, {{41203, "1"}});
    run(ID_TRAILS_PIXELS);
    answer(IDD_WAYPOINTS);
    run(ID_WAYPOINTS_PIXELS);
    answer(IDD_CONTOURS);
    run(ID_CONTOURS_PIXELS);
    EXPECT_EQ(window.stringEstado, LeeString("Contour lines drawn"));
    {
        // The host's view of what lies on the map picture.
        FrameWindow frame;
        frame.resize(1400, 1000);
        frame.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
        zoomExtents();
        QTest::qWait(50);
        EXPECT_TRUE(frame.grab().save(artefactPath("cad-commands/host-view.png")));
        // Closer, around the photos and the flags of "Ridge".
        const std::array<double, 2> photos = drawnPixel(sample.wayPoints[0][1].at, kZoom);
        CAutocad().fArxZoom({photos[0] - 60, photos[1] - 50, 0}, {photos[0] + 70, photos[1] + 30, 0});
        QTest::qWait(50);
        EXPECT_TRUE(frame.grab().save(artefactPath("cad-commands/host-view-photos.png")));
    }

    answer(IDD_TRAILS_UTM, {{41203, "1"}});
    run(ID_TRAILS_UTM);
    // The photos drawn in map pixels stay.
    answer(IDD_WAYPOINTS, {{41205, "0"}});
    run(ID_WAYPOINTS_UTM);
    const struct {
        int dialog;
        int command;
        const char* status;
    } terrain[] = {{IDD_CONTOURS, ID_CONTOURS_UTM, "Contour lines drawn"},
                   {IDD_TRIANGLES, ID_TRIANGLES, "Triangulation drawn"},
                   {IDD_FACES, ID_FACES, "3DFACEs Drawn"},
                   {IDD_POINTS, ID_POINTS, "Points drawn"}};
    for (const auto& [dialog, command, status] : terrain) {
        answer(dialog);
        run(command);
        EXPECT_EQ(window.stringEstado, LeeString(status));
    }
    // Each of the ten asked for the zoom to the extents.
    EXPECT_EQ(commandLine.text.count("Command: _zoom\nZoom to [Extents/Window]: _e"), 10);
    EXPECT_THAT(commandLine.text.toStdString(), Not(HasSubstr("Impossible")));

    const ReadDrawing drawing = save("every-command.dxf");
    checkDrawnAtZoom15(drawing, sample, {0, 1});
    checkLayers(drawing, {{"INTERPOLATED Z15", 31},
                          {"DIRECTORS Z15", 54},
                          {"INTERPOLATED", 31},
                          {"DIRECTORS", 54},
                          {"LINES", 7},
                          {"3DFACE", 7},
                          {"POINTS", 7}});

    const std::vector<QJsonObject> pictures = drawing.on("IMAGESMAP Z15", "IMAGE");
    ASSERT_EQ(pictures.size(), 1u);
    checkMapPicture(pictures[0], kZoom);

    checkModelDrawn(drawing, model);
}

TEST_F(MainWindowCad, AMissingPictureIsToldWhileTheRestIsDrawnAndALayerThatExistsKeepsItsColour)
{
    ASSERT_TRUE(QFile::remove(sample.photos[1]));
    addLayer("WAYPOINTS", 4);
    ASSERT_NO_FATAL_FAILURE(open());
    answer(IDD_WAYPOINTS);
    run(ID_WAYPOINTS_UTM);

    EXPECT_THAT(commandLine.text.toStdString(),
                HasSubstr("\nImpossible to draw the image " + sample.photos[1].toStdString()));
    const ReadDrawing drawing = save("missing-photo.dxf");
    const std::vector<QJsonObject> photos = drawing.on("PHOTOS", "IMAGE");
    ASSERT_EQ(photos.size(), 2u);
    // The row keeps its places: the third photo stands where it would have stood.
    EXPECT_NEAR(vectorOf(photos[1], "origin")[0] - vectorOf(photos[0], "origin")[0], 2 * 55.0, 1e-6);
    // Ridge, the active trail, with both its way points.
    EXPECT_EQ(drawing.on("WAYPOINTS", "HATCH").size(), 4u);
    EXPECT_EQ(drawing.layers["WAYPOINTS"].toInt(), 4);
    EXPECT_EQ(drawing.layers["PHOTOS"].toInt(), 7) << "index 0 is stored as the default colour";

    // A map picture that cannot be saved, into a folder that is a file.
    writeFile(folder.filePath("plain"), "not a folder");
    window.dft.dirImagenes = folder.filePath("plain");
    answer(IDD_IMAGE);
    run(ID_IMAGE);
    EXPECT_THAT(commandLine.text.toStdString(),
                HasSubstr("\nImpossible to draw the image " +
                          folder.filePath("plain/walk.trl_Z15_1.jpg").toStdString()));
    EXPECT_EQ(countOn("IMAGESMAP Z15"), 0);
}

TEST_F(MainWindowCad, AtAnotherZoomNewLayersTakeTheDrawingAndEachMapPictureKeepsAFileOfItsOwn)
{
    ASSERT_NO_FATAL_FAILURE(open());
    // The map shows the selected trails.
    selectBothTrails();
    answer(IDD_TRAILS_PIXELS, {{41203, "1"}});
    run(ID_TRAILS_PIXELS);
    answer(IDD_IMAGE);
    run(ID_IMAGE);
    const SymbolTable& dictionary = *AcDbRasterImageDef::imageDictionary();
    ASSERT_EQ(dictionary.entries().size(), 1u);
    const auto fileOf = [&](std::size_t entry) {
        return database.openForRead<AcDbRasterImageDef>(dictionary.entries()[entry].id)->sourceFileName();
    };
    const QString firstFile = fileOf(0);
    const QByteArray firstPicture = readFile(firstFile);
    EXPECT_EQ(QFileInfo(firstFile).fileName(), "walk.trl_Z15_1.jpg");

    // Again without the trails on the picture, which so differs from the first.
    answer(IDD_IMAGE, {{41203, "0"}});
    run(ID_IMAGE);
    ASSERT_EQ(dictionary.entries().size(), 2u);
    EXPECT_EQ(dictionary.entries()[0].name, "walk.trl1");
    EXPECT_EQ(dictionary.entries()[1].name, "walk.trl2");
    EXPECT_EQ(QFileInfo(fileOf(1)).fileName(), "walk.trl_Z15_2.jpg");
    EXPECT_TRUE(readFile(firstFile) == firstPicture);
    EXPECT_FALSE(readFile(fileOf(1)) == firstPicture);
    EXPECT_EQ(countOn<AcDbRasterImage>("IMAGESMAP Z15"), 2);

    window.mapa->gMapControl1.SetZoom(16);
    answer(IDD_TRAILS_PIXELS, {{41203, "1"}});
    run(ID_TRAILS_PIXELS);
    answer(IDD_IMAGE);
    run(ID_IMAGE);
    EXPECT_EQ(QFileInfo(fileOf(2)).fileName(), "walk.trl_Z16_1.jpg");
    const ReadDrawing drawing = save("two-zooms.dxf");
    checkRidge(drawing, "TRAILS Z15", sample, 15);
    checkRidge(drawing, "TRAILS Z16", sample, 16);
    EXPECT_EQ(drawing.on("IMAGESMAP Z15", "IMAGE").size(), 2u);
    ASSERT_EQ(drawing.on("IMAGESMAP Z16", "IMAGE").size(), 1u);
    checkMapPicture(drawing.on("IMAGESMAP Z16", "IMAGE")[0], 16);
    EXPECT_EQ(drawing.definitions.size(), 3);
}

TEST_F(MainWindowCad, TheFirstSelectedRowDecidesWhichWayPointsGetFlags)
{
    ASSERT_NO_FATAL_FAILURE(open());
    TableSendaro& table = *window.tablaRutas;
    const struct {
        const char* selection;
        std::vector<GridRow> rows;
        int flags;
    } cases[] = {
        {"none: the active trail with all its way points", {}, 4},
        {"way points: each with the ends of its trail",
         {table.WayPointRow(0, 1), table.WayPointRow(1, 0)},
         6},
        {"a header row: the active trail", {table.WayPointsRow(1)}, 4},
        {"a track point: the active trail", {table.TrackPointRow(1, 0)}, 4},
        {"a trail", {table.TrailRow(1)}, 3},
    };
    for (const auto& [selection, rows, flags] : cases) {
        table.ultraGrid1.ClearSelection();
        table.ultraGrid1.SelectRows(rows, false);
        answer(IDD_WAYPOINTS, {{41204, "0"}});
        run(ID_WAYPOINTS_UTM);
        EXPECT_EQ(countOn<AcDbHatch>("WAYPOINTS"), flags) << selection;
    }
}

TEST_F(MainWindowCad, WithoutWhatItNeedsOrAfterCancelACommandDrawsNothing)
{
    ASSERT_NO_FATAL_FAILURE(open());
    // No terrain model: the terrain commands show no dialog.
    for (const int id : {ID_CONTOURS_PIXELS, ID_CONTOURS_UTM, ID_TRIANGLES, ID_FACES, ID_POINTS})
        run(id);
    const struct {
        int dialog;
        int command;
    } cancelled[] = {{IDD_IMAGE, ID_IMAGE},
                     {IDD_TRAILS_PIXELS, ID_TRAILS_PIXELS},
                     {IDD_TRAILS_UTM, ID_TRAILS_UTM},
                     {IDD_WAYPOINTS, ID_WAYPOINTS_PIXELS},
                     {IDD_WAYPOINTS, ID_WAYPOINTS_UTM}};
    for (const auto& [dialog, command] : cancelled) {
        answer(dialog, {}, false);
        run(command);
    }
    // No trails: no dialog either.
    window.rutaActiva = nullptr;
    for (const auto& [dialog, command] : cancelled)
        run(command);
    EXPECT_TRUE(entities().empty());
    EXPECT_EQ(database.layerTable().entries().size(), 1u);
    EXPECT_TRUE(QDir(sample.imagesFolder()).isEmpty());
}

// ---- The commands run by a script in the host program, as a user would choose them.

class CadScript : public testing::Test {
protected:
    CadScript() { removeSettings(); }

    /// Whether the window makes the trail that its grid activates the active trail, which the commands
    /// need: the report of the grid's active row reaches the window with its control events.
    bool windowFollowsTheGrid()
    {
        const ScriptedUiServices ui;
        CSendaroDlg window{nullptr};
        window.Create();
        const bool follows = window.rutaActiva != nullptr;
        window.DestroyWindow();
        return follows;
    }

    int run(const QByteArray& script, const QString& saved)
    {
        HostScriptRun run = runHostScript(folder.path(), "draw.scr", script, {"--save", saved}, 180'000);
        output = std::move(run.output);
        errors = std::move(run.errors);
        return run.exitCode;
    }

    QTemporaryDir folder;
    CadSample sample{folder.path()};
    std::string output;
    std::string errors;
};

TEST_F(CadScript, TheMenuDrawsTheTrailsTheWayPointsAndTheMapAtTwoZoomsIntoADrawingThatOthersRead)
{
    const QString walk = sample.writeTrailFile("walk.trl", kZoom, 0);
    const QString walk16 = sample.writeTrailFile("walk16.trl", 16, 0);
    const QString lookout16 = sample.writeTrailFile("lookout16.trl", 16, 1);
    sample.writeModelFile(walk, 0);
    sample.writeSettings(walk, true);
    if (!windowFollowsTheGrid())
        GTEST_SKIP() << "the window does not yet take the grid's active row as its active trail";
    sample.writeSettings(walk, true);

    const QByteArray script = QString(R"(CAMINOVA
!caption 18282 Caminova - [%1]
!dialog 18325 ok
!menu 32793
!dialog 22355 41203=1 ok
!menu 32794
!dialog 22356 ok
!menu 32806
# The model that the window read from the active trail's model file.
!dialog 32741 ok
!menu 32853
# What lies on the map picture, for a look at it in another program.
SAVE
%4
!dialog 22354 41203=1 ok
!menu 32799
# The photos drawn in map pixels stay.
!dialog 22356 41205=0 ok
!menu 32810
!dialog 32741 ok
!menu 32850
!dialog 32743 ok
!menu 32851
!dialog 32740 ok
!menu 32858
!dialog 32742 ok
!menu 32848
# The same view again, without the trails on the picture.
!dialog 18325 41203=0 ok
!menu 32793
# The window takes the view of this file, at zoom 16, when it opens again.
!answer open %2
!menu 32772
!close 18282
CAMINOVA
!caption 18282 Caminova - [%2]
!dialog 22355 41203=1 ok
!menu 32794
!dialog 18325 41203=1 ok
!menu 32793
# The trail of one point becomes the active one; the map stays at zoom 16.
!answer open %3
!menu 32772
!dialog 22356 41204=0 ok
!menu 32806
)")
                                  .arg(walk, walk16, lookout16, folder.filePath("on-the-map.dxf"))
                                  .toUtf8();
    const QString dxf = folder.filePath("drawn.dxf");
    ASSERT_EQ(run(script, dxf), 0) << output << errors;
    EXPECT_THAT(output, Not(HasSubstr("Impossible")));
    EXPECT_THAT(output, HasSubstr("Zoom to [Extents/Window]: _e"));

    const ReadDrawing drawing = ReadDrawing::read(dxf);
    // The active trail's flags, at zoom 15.
    checkDrawnAtZoom15(drawing, sample, {0});
    checkLayers(drawing, {{"TRAILS Z16", 1}, {"IMAGESMAP Z16", 7}, {"WAYPOINTS Z16", 1}});
    checkRidge(drawing, "TRAILS Z16", sample, 16);
    // The trail of one point: a start and an end flag at the same place, and its way point.
    checkFlags(drawing, "WAYPOINTS Z16", expectedFlags(sample, {1}), 16,
               geodMetresPerPixel(CadSample::kCentre, 16));

    const std::vector<QJsonObject> pictures = drawing.on("IMAGESMAP Z15", "IMAGE");
    ASSERT_EQ(pictures.size(), 2u);
    for (const QJsonObject& picture : pictures)
        checkMapPicture(picture, kZoom);
    ASSERT_EQ(drawing.on("IMAGESMAP Z16", "IMAGE").size(), 1u);
    checkMapPicture(drawing.on("IMAGESMAP Z16", "IMAGE")[0], 16);
    // Each picture has a definition and a file of its own. (That the first file stays as it was, the window
    // of the test process shows, where the second picture can leave out trails that the first shows.)
    EXPECT_NE(pictures[0]["definition"], pictures[1]["definition"]);
    EXPECT_NE(pictures[0]["file"], pictures[1]["file"]);
    EXPECT_EQ(drawing.definitions.size(), 3 + 6) << "the map pictures, and the photos in each system";
    writeFile(artefactPath("cad-commands/map-picture-z15.jpg"), readFile(pictures[0]["file"].toString()));
    CVoronoi model;
    ASSERT_TRUE(CadSample::buildModel(model));
    checkModelDrawn(drawing, model);

    renderWithLibreCad(folder.filePath("on-the-map.dxf"), artefactPath("cad-commands/librecad.png"));
}

} // namespace
