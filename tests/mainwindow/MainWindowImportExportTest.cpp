// The import and export commands of the main window on its real trail grid: GPX files in, one of them
// joined to the trails as the user chooses, the active trail out as GPX or KML and the table of the selected
// trails out as a spreadsheet, PDF or XPS file. The user is played by ScriptedUiServices; the files that
// come in are written by gpsbabel, and those that go out are read back by other programs.

#include "controls/TableSendaro.h"
#include "core/language/ProgramTexts.h"
#include "core/language/StringTable.h"
#include "core/ui/CColorStaticST.h"
#include "dialogs/CRutaImportadaDlg.h"
#include "mainwindow/CSendaroDlg.h"
#include "platform/base/NumberText.h"
#include "tests/mainwindow/SavedFiles.h"
#include "tests/support/ScriptedUiServices.h"

#include <QDir>
#include <QRegularExpression>
#include <QTest>
#include <QUrl>

#include <map>

using testing::_;
using testing::HasSubstr;
using testing::Return;

namespace {

constexpr int kImport = 32785;
constexpr int kImportedTrailDialog = 22349;
constexpr int kModeButtons[] = {41150, 41151, 41152, 41153, 41154};
const QString kGpxFilter = "GPS Exchange format (*.gpx) | *.gpx|All files (*.*) | *.*||";
const QString kImported = "Trail/s imported...";

struct Position {
    double latitud;
    double longitud;
};

/// A trail of the fixture: its track points 0.0001 degrees apart eastwards from `start` at elevations
/// `firstElevation`, +1, +2..., and its way points named after the trail, or placed where it says.
struct TrailSpec {
    QString name;
    int trackPoints = 3;
    double firstElevation = 100;
    QStringList wayPoints{};
    std::vector<std::pair<QString, Position>> placedWayPoints{};
    Position start{40.4, -3.7};
};

/// A GPX file as gpsbabel writes it: a track of that name through the points, at elevations 650, 660...,
/// a minute apart, after the named way points.
void writeGpx(const QString& path, const QString& name, const std::vector<Position>& track,
              const std::vector<std::pair<QString, Position>>& wayPoints = {})
{
    const QTemporaryDir sources;
    QByteArray trackCsv = "lat,lon,ele,date,time\n";
    for (std::size_t i = 0; i < track.size(); ++i)
        trackCsv += formatUtf8("%.9f,%.9f,%d,2011/05/03,10:%02d:00\n", track[i].latitud, track[i].longitud,
                               650 + 10 * int(i), int(i));
    writeFile(sources.filePath("track.csv"), trackCsv);
    QStringList arguments{"-i", "unicsv",
                          "-f", sources.filePath("track.csv"),
                          "-x", "transform,trk=wpt,del",
                          "-x", "track,title=" + name};
    if (!wayPoints.empty()) {
        QByteArray wayPointCsv = "lat,lon,name\n";
        for (const auto& [wayPoint, at] : wayPoints)
            wayPointCsv += formatUtf8("%.9f,%.9f,%s\n", at.latitud, at.longitud, qUtf8Printable(wayPoint));
        writeFile(sources.filePath("waypoints.csv"), wayPointCsv);
        arguments << "-i"
                  << "unicsv"
                  << "-f" << sources.filePath("waypoints.csv");
    }
    QDir().mkpath(QFileInfo(path).path());
    runTool("gpsbabel", arguments << "-o"
                                  << "gpx,gpxver=1.1"
                                  << "-F" << path);
}

/// The same conversion by PROJ, in zone `zone`.
std::pair<double, double> projUtm(double latitud, double longitud, int zone)
{
    const QList<QByteArray> numbers = runTool("cs2cs",
                                              {"-f", "%.6f", "+proj=longlat", "+ellps=WGS84", "+to",
                                               "+proj=utm", formatText("+zone=%d", zone), "+ellps=WGS84"},
                                              formatUtf8("%.12f %.12f\n", longitud, latitud).c_str())
                                          .simplified()
                                          .split(' ');
    return {numbers.value(0).toDouble(), numbers.value(1).toDouble()};
}

class ImportExport : public testing::Test {
protected:
    ImportExport()
    {
        // The name tables of the lists, as the module fills them when it is loaded.
        TraducirTextosPrograma();
        removeSettings();
        window.Create();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        window.dft.dirImportar = folder.filePath("in");
        window.dft.dirExportar = folder.filePath("out");
        window.dft.dirExcel = folder.filePath("Office Suite/program") + '/';
        QDir().mkpath(folder.filePath("in"));
        QDir().mkpath(folder.filePath("out"));
    }

    ~ImportExport() override
    {
        window.modificado = false;
        window.DestroyWindow();
    }

    QString path(const QString& name) const { return QDir::cleanPath(folder.filePath(name)); }

    /// Replaces the list by these trails, in zone 30, and refills the grid with the first trail active.
    void trails(const std::vector<TrailSpec>& specs)
    {
        table().ultraDataSource1.Rows().SetCount(0);
        window.rutaActiva = nullptr;
        window.tpActivo = nullptr;
        window.wpActivo = nullptr;
        window.lib.InicializarMemoria();
        for (const TrailSpec& spec : specs) {
            _RUTA* ruta = window.lib.IncluyeDato(window.lib.rutas);
            ruta->nombre = spec.name;
            ruta->huso = 30;
            for (int i = 0; i < spec.trackPoints; ++i) {
                _TRACKPOINT* point = CLibreriaSendaro::IncluyeDato(ruta->trackPoints);
                place(*point, {spec.start.latitud, spec.start.longitud + 0.0001 * i});
                point->zGPS = spec.firstElevation + i;
                point->numero = point->id;
            }
            std::vector<std::pair<QString, Position>> wayPoints = spec.placedWayPoints;
            for (int i = 0; i < spec.wayPoints.size(); ++i)
                wayPoints.push_back(
                    {spec.wayPoints[i], {spec.start.latitud - 0.001, spec.start.longitud + 0.01 * i}});
            for (const auto& [name, at] : wayPoints) {
                _WAYPOINT* point = CLibreriaSendaro::IncluyeDato(ruta->wayPoints);
                point->nombre = name;
                place(*point, at);
                point->numero = point->id;
            }
        }
        window.RellenarTabla(0, nullptr);
        // Without rows no row is activated, and nothing is reported.
        if (!specs.empty())
            syncActive();
        window.modificado = false;
    }

    /// A position with its UTM coordinates in zone 30, as a trail of that zone keeps them.
    template <class Point>
    void place(Point& point, Position at)
    {
        point.latitud = at.latitud;
        point.longitud = at.longitud;
        std::int16_t zone = 30;
        window.lib.utm.GeograficasUTM(at.latitud, at.longitud, point.x, point.y, zone, true);
    }

    TableSendaro& table() { return *window.tablaRutas; }
    GridView& grid() { return table().ultraGrid1; }
    _RUTA* trail(int index) { return window.lib.DameRutaSegunIndice(index); }

    /// The window takes the active records from the grid's report of an activation. The report is
    /// answered by the window's control events; doing the same here keeps these tests to the commands.
    void syncActive()
    {
        window.rutaActiva = table().rutaActiva;
        window.tpActivo = table().tpActivo;
        window.wpActivo = table().wpActivo;
    }

    /// Activates a row, alone in the selection, as a click on it does.
    void activate(const GridRow& row)
    {
        grid().SetActiveRow(row);
        grid().SelectRow(row, false);
        syncActive();
    }

    void choose(int id) { ASSERT_EQ(window.chooseMenuItem(id), Dialog::MenuChoice::Chosen) << id; }

    QStringList trailNames() const
    {
        QStringList names;
        for (const _RUTA& ruta : window.lib.rutas)
            names << ruta.nombre.toQString();
        return names;
    }

    static std::vector<double> elevations(const _RUTA& ruta)
    {
        std::vector<double> values;
        for (const _TRACKPOINT& point : ruta.trackPoints)
            values.push_back(point.zGPS);
        return values;
    }

    static QStringList wayPointNames(const _RUTA& ruta)
    {
        QStringList names;
        for (const _WAYPOINT& point : ruta.wayPoints)
            names << point.nombre.toQString();
        return names;
    }

    /// The import's file dialog, which gives these files.
    void expectImportDialog(const QStringList& files)
    {
        EXPECT_CALL(ui, chooseFilesToOpen(_)).WillOnce([=, this](const FileDialogRequest& request) {
            EXPECT_EQ(request.filter, kGpxFilter);
            EXPECT_EQ(request.defaultExtension, "gpx");
            EXPECT_EQ(request.startFolder, window.dft.dirImportar.toQString());
            EXPECT_TRUE(request.multiple);
            EXPECT_TRUE(request.mustExist);
            return files;
        });
    }

    /// The imported-trail dialog, offering the modes that the active trail and track point allow; the user
    /// presses the button of `mode`.
    void expectMergeDialog(int mode)
    {
        const bool activeTrail = window.rutaActiva;
        const bool activePoint = window.tpActivo;
        ui.expectDialog(kImportedTrailDialog, [=](Dialog& dialog) {
            const bool enabled[] = {true, activeTrail, activeTrail, activeTrail && activePoint, activeTrail};
            for (int i = 0; i < 5; ++i)
                EXPECT_EQ(dialog.control(kModeButtons[i]).isEnabled(), enabled[i]) << kModeButtons[i];
            click(dialog, kModeButtons[mode]);
        });
    }

    QString status() const { return window.textoEstado->text(); }

    ScriptedUiServices ui;
    CapturedCommandLine commandLine;
    QTemporaryDir folder;
    CSendaroDlg window{nullptr};
};

// ---- Import

class Import : public ImportExport {
protected:
    /// "Ridge": four track points a little north of the fixture's trails, and two way points, "Spring" on
    /// the place of a way point of the first trail and "Fountain".
    QString ridge()
    {
        const QString file = path("in/ridge.gpx");
        if (!QFile::exists(file))
            writeGpx(file, "Ridge", {{40.41, -3.7}, {40.41, -3.6999}, {40.41, -3.6998}, {40.41, -3.6997}},
                     {{"Spring", kSpring}, {"Fountain", {40.42, -3.69}}});
        return file;
    }

    static constexpr Position kSpring{40.3985, -3.6950};

    /// Alder with three track points and a way point where Ridge's "Spring" is, Birch without track points,
    /// Cedar with six.
    void threeTrails()
    {
        trails({{"Alder", 3, 100, {"Alder 0"}, {{"Spring", kSpring}}},
                {"Birch", 0, 200, {"Birch 0"}},
                {"Cedar", 6, 300, {}}});
    }
};

TEST_F(Import, SeveralFilesBecomeTrailsOfTheirOwnAndABadOneIsReported)
{
    const struct {
        const char* what;
        int files;
        std::vector<int> bad; ///< empty files among them
    } cases[] = {
        {"three", 3, {}},
        {"a hundred", 100, {}},
        {"a bad one among them", 3, {1}},
        {"a single bad one", 1, {0}},
        {"only bad ones", 2, {0, 1}},
    };
    writeGpx(path("in/model.gpx"), "Model", {{40.41, -3.7}, {40.41, -3.6999}}, {{"Spring", kSpring}});
    const QByteArray model = readFile(path("in/model.gpx"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        threeTrails();
        QStringList files;
        QStringList expected = trailNames();
        for (int i = 0; i < c.files; ++i) {
            const QString name = QString("File %1").arg(i + 1);
            files << path(QString("in/%1/file%2.gpx").arg(c.what).arg(i + 1));
            const bool bad = std::ranges::count(c.bad, i) > 0;
            writeFile(files.back(), bad ? QByteArray() : QByteArray(model).replace("Model", name.toUtf8()));
            if (!bad)
                expected << name;
        }
        window.dft.dirImportar = folder.path();
        window.stringEstado = "Before";
        window.EscribirBarraEstado(false);
        expectImportDialog(files);
        for (std::size_t i = 0; i < c.bad.size(); ++i)
            ui.expectError(loadString(IDS_INVALID_FILE_FORMAT));
        ASSERT_NO_FATAL_FAILURE(choose(kImport));
        testing::Mock::VerifyAndClearExpectations(&ui);

        EXPECT_EQ(trailNames(), expected);
        EXPECT_EQ(table().ultraDataSource1.Rows().Count(), expected.size());
        // The import folder is the first file's, read or not.
        EXPECT_EQ(window.dft.dirImportar.toQString(), path(QString("in/") + c.what));
        const bool changed = int(c.bad.size()) < c.files;
        EXPECT_EQ(window.modificado, changed);
        EXPECT_EQ(status(), changed ? kImported : QString("Before"));
        if (changed) {
            const _RUTA& last = *window.lib.rutas.last();
            EXPECT_EQ(elevations(last), (std::vector<double>{650, 660}));
            EXPECT_EQ(wayPointNames(last), QStringList{"Spring"});
        }
    }
}

TEST_F(Import, MoreThanAHundredFilesAreRefusedBeforeAnyIsRead)
{
    threeTrails();
    // None of them is there: reading any would be reported.
    QStringList files;
    for (int i = 0; i < 101; ++i)
        files << path(QString("elsewhere/missing%1.gpx").arg(i));
    expectImportDialog(files);
    ui.expectError(loadString(IDS_TOO_MANY_FILES));
    ASSERT_NO_FATAL_FAILURE(choose(kImport));
    testing::Mock::VerifyAndClearExpectations(&ui);
    EXPECT_EQ(trailNames(), (QStringList{"Alder", "Birch", "Cedar"}));
    EXPECT_FALSE(window.modificado);
    EXPECT_EQ(status(), "");

    // Cancelling the file dialog does nothing at all.
    expectImportDialog({});
    ASSERT_NO_FATAL_FAILURE(choose(kImport));
    EXPECT_EQ(trailNames(), (QStringList{"Alder", "Birch", "Cedar"}));
    EXPECT_FALSE(window.modificado);
}

TEST_F(Import, OneFileJoinsTheTrailsAsTheUserChooses)
{
    const std::vector<double> imported{650, 660, 670, 680};
    const struct {
        const char* what;
        int active;      ///< the active trail's position; -1 for none
        int activePoint; ///< the active track point's position in it; -1 for none
        int mode;
        QStringList trails;
        int changed; ///< the trail that takes the track points
        std::vector<double> elevations;
        QStringList wayPoints;
        std::vector<int> ids; ///< of the changed trail's track points
        int nextId;           ///< of a track point added to it afterwards
    } cases[] = {
        {"a new trail",
         0,
         1,
         IMPORT_NEW_TRAIL,
         {"Alder", "Birch", "Cedar", "Ridge"},
         3,
         imported,
         {"Spring", "Fountain"},
         {1, 2, 3, 4},
         5},
        {"a new trail without an active trail",
         -1,
         -1,
         IMPORT_NEW_TRAIL,
         {"Alder", "Birch", "Cedar", "Ridge"},
         3,
         imported,
         {"Spring", "Fountain"},
         {1, 2, 3, 4},
         5},
        // Alder has "Spring" already: way points within 0.001 of one it has are not copied.
        {"replacing the track points",
         0,
         1,
         IMPORT_REPLACE_TRACKPOINTS,
         {"Alder", "Birch", "Cedar"},
         0,
         imported,
         {"Spring", "Alder 0", "Fountain"},
         {1, 2, 3, 4},
         5},
        {"at the beginning",
         0,
         -1,
         IMPORT_INSERT_AT_BEGIN,
         {"Alder", "Birch", "Cedar"},
         0,
         {650, 660, 670, 680, 100, 101, 102},
         {"Spring", "Alder 0", "Fountain"},
         {1, 2, 3, 4, 1, 2, 3},
         5},
        {"at the active track point",
         0,
         1,
         IMPORT_INSERT_AT_TRACKPOINT,
         {"Alder", "Birch", "Cedar"},
         0,
         {100, 650, 660, 670, 680, 101, 102},
         {"Spring", "Alder 0", "Fountain"},
         {1, 1, 2, 3, 4, 2, 3},
         5},
        {"at the first track point",
         0,
         0,
         IMPORT_INSERT_AT_TRACKPOINT,
         {"Alder", "Birch", "Cedar"},
         0,
         {650, 660, 670, 680, 100, 101, 102},
         {"Spring", "Alder 0", "Fountain"},
         {1, 2, 3, 4, 1, 2, 3},
         5},
        {"at the last track point of a longer trail",
         2,
         5,
         IMPORT_INSERT_AT_TRACKPOINT,
         {"Alder", "Birch", "Cedar"},
         2,
         {300, 301, 302, 303, 304, 650, 660, 670, 680, 305},
         {"Spring", "Fountain"},
         {1, 2, 3, 4, 5, 1, 2, 3, 4, 6},
         7},
        {"at the end",
         0,
         2,
         IMPORT_APPEND_TO_END,
         {"Alder", "Birch", "Cedar"},
         0,
         {100, 101, 102, 650, 660, 670, 680},
         {"Spring", "Alder 0", "Fountain"},
         {1, 2, 3, 1, 2, 3, 4},
         5},
        {"at the end of a trail without track points",
         1,
         -1,
         IMPORT_APPEND_TO_END,
         {"Alder", "Birch", "Cedar"},
         1,
         imported,
         {"Birch 0", "Spring", "Fountain"},
         {1, 2, 3, 4},
         5},
        {"at the beginning of a trail without track points",
         1,
         -1,
         IMPORT_INSERT_AT_BEGIN,
         {"Alder", "Birch", "Cedar"},
         1,
         imported,
         {"Birch 0", "Spring", "Fountain"},
         {1, 2, 3, 4},
         5},
    };
    const QString file = ridge();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        threeTrails();
        if (c.active >= 0) {
            activate(c.activePoint >= 0 ? table().TrackPointRow(c.active, c.activePoint)
                                        : table().TrailRow(c.active));
            ASSERT_EQ(window.tpActivo != nullptr, c.activePoint >= 0);
        } else {
            window.rutaActiva = nullptr;
            window.tpActivo = nullptr;
        }
        expectImportDialog({file});
        expectMergeDialog(c.mode);
        ASSERT_NO_FATAL_FAILURE(choose(kImport));
        testing::Mock::VerifyAndClearExpectations(&ui);

        EXPECT_EQ(trailNames(), c.trails);
        ASSERT_EQ(table().ultraDataSource1.Rows().Count(), c.trails.size());
        _RUTA& changed = *trail(c.changed);
        EXPECT_EQ(elevations(changed), c.elevations);
        EXPECT_EQ(wayPointNames(changed), c.wayPoints);
        std::vector<int> ids;
        for (const _TRACKPOINT& point : changed.trackPoints)
            ids.push_back(point.id);
        EXPECT_EQ(ids, c.ids);
        // The grid shows the trail as it is now.
        EXPECT_TRUE(table().TrackPointRow(c.changed, int(c.elevations.size()) - 1).IsValid());
        EXPECT_FALSE(table().TrackPointRow(c.changed, int(c.elevations.size())).IsValid());
        EXPECT_TRUE(window.modificado);
        EXPECT_EQ(status(), kImported);
        EXPECT_EQ(window.dft.dirImportar.toQString(), path("in"));
        EXPECT_EQ(CLibreriaSendaro::IncluyeDato(changed.trackPoints)->id, c.nextId);
    }
}

TEST_F(Import, IntoAnEmptyListEveryModeGivesThatOneTrail)
{
    const QString file = ridge();
    for (int mode = IMPORT_NEW_TRAIL; mode <= IMPORT_APPEND_TO_END; ++mode) {
        trails({});
        expectImportDialog({file});
        ui.expectDialog(kImportedTrailDialog, [mode](Dialog& dialog) {
            // Only the first mode can be pressed; the answer is given as the dialog would give it.
            static_cast<CRutaImportadaDlg&>(dialog).modo = mode;
            dialog.EndDialog(IDOK);
        });
        ASSERT_NO_FATAL_FAILURE(choose(kImport));
        testing::Mock::VerifyAndClearExpectations(&ui);
        EXPECT_EQ(trailNames(), QStringList{"Ridge"}) << mode;
        EXPECT_EQ(elevations(*trail(0)), (std::vector<double>{650, 660, 670, 680})) << mode;
        EXPECT_EQ(table().ultraDataSource1.Rows().Count(), 1) << mode;
    }
}

TEST_F(Import, CancellingTheMergeLeavesTheListAsItWas)
{
    threeTrails();
    activate(table().TrackPointRow(0, 1));
    expectImportDialog({ridge()});
    ui.expectDialog(kImportedTrailDialog, [](Dialog& dialog) {
        // Enter does nothing.
        for (const int id : {41150, 41154}) {
            dialog.control(id).setFocus();
            QTest::keyClick(dialog.focusWidget(), Qt::Key_Return);
            EXPECT_TRUE(dialog.isVisible()) << id;
        }
        click(dialog, IDCANCEL);
    });
    ASSERT_NO_FATAL_FAILURE(choose(kImport));
    testing::Mock::VerifyAndClearExpectations(&ui);
    EXPECT_EQ(trailNames(), (QStringList{"Alder", "Birch", "Cedar"}));
    EXPECT_EQ(elevations(*trail(0)), (std::vector<double>{100, 101, 102}));
    EXPECT_EQ(wayPointNames(*trail(0)), (QStringList{"Spring", "Alder 0"}));
    EXPECT_EQ(window.rutaActiva, trail(0));
    EXPECT_EQ(window.tpActivo, trail(0)->trackPoints.at(1));
    EXPECT_FALSE(window.modificado);
    EXPECT_EQ(status(), "");
}

TEST_F(Import, PointsFromAnotherZoneTakeTheActiveTrailsZone)
{
    // Alder lies in zone 30; the imported trail, east of Greenwich, in zone 31. Alder already has the
    // imported "Tower", which only the same zone shows to be at the same place.
    const Position tower{40.405, 0.1005};
    const Position mill{40.41, 0.11};
    const std::vector<Position> east{{40.4, 0.1}, {40.401, 0.101}, {40.402, 0.102}};
    writeGpx(path("in/east.gpx"), "East", east, {{"Tower", tower}, {"Mill", mill}});

    const struct {
        int mode;
        std::vector<double> elevations;
        int firstMoved;
    } cases[] = {
        {IMPORT_REPLACE_TRACKPOINTS, {650, 660, 670}, 0},
        {IMPORT_INSERT_AT_BEGIN, {650, 660, 670, 100, 101, 102}, 0},
        {IMPORT_INSERT_AT_TRACKPOINT, {100, 650, 660, 670, 101, 102}, 1},
        {IMPORT_APPEND_TO_END, {100, 101, 102, 650, 660, 670}, 3},
    };
    for (const auto& [mode, expected, firstMoved] : cases) {
        SCOPED_TRACE(mode);
        trails({{"Alder", 3, 100, {}, {{"Tower", tower}}}});
        activate(table().TrackPointRow(0, 1));
        expectImportDialog({path("in/east.gpx")});
        expectMergeDialog(mode);
        ASSERT_NO_FATAL_FAILURE(choose(kImport));
        testing::Mock::VerifyAndClearExpectations(&ui);

        const _RUTA& alder = *trail(0);
        EXPECT_EQ(alder.huso, 30);
        ASSERT_EQ(elevations(alder), expected);
        for (int i = 0; i < 3; ++i) {
            const _TRACKPOINT& point = *alder.trackPoints.at(firstMoved + i);
            const auto [x, y] = projUtm(point.latitud, point.longitud, 30);
            EXPECT_NEAR(point.x, x, 0.01) << i;
            EXPECT_NEAR(point.y, y, 0.01) << i;
        }
        EXPECT_EQ(wayPointNames(alder), (QStringList{"Tower", "Mill"}));
        const auto [x, y] = projUtm(mill.latitud, mill.longitud, 30);
        EXPECT_NEAR(alder.wayPoints.last()->x, x, 0.01);
        EXPECT_NEAR(alder.wayPoints.last()->y, y, 0.01);
    }
}

} // namespace
