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

// Menu commands, run by choose() through the window's menu as in the user's hands.
constexpr int kImport = 32785;
constexpr int kExportTrail = 32818;
constexpr int kImportedTrailDialog = 22349;
// Indexed by the import mode: expectMergeDialog presses kModeButtons[mode]. The order of the
// buttons therefore has to follow the values of the IMPORT_ constants.
constexpr int kModeButtons[] = {41150, 41151, 41152, 41153, 41154};
/// The table export commands by their export type: every row, without track points, without way points.
constexpr int kExportTable[] = {32865, 32863, 32864};

const QString kGpxFilter = "GPS Exchange format (*.gpx) | *.gpx|All files (*.*) | *.*||";
// The order of the formats puts GPX first, in line with the default extension "gpx" that
// TrailExport expects next to it.
const QString kTrailFilter =
    "GPS Exchange format (*.gpx) | *.gpx|Google Maps file (*.kml) | *.kml|All files (*.*) | *.*||";
const QString kTableFilter =
    "Excel file (*.xlsx) | *.xlsx|Acrobat file (*.pdf) | *.pdf|Windows file (*.xps) | "
    "*.xps|All files (*.*) | *.*||";
// Shown for a name whose suffix selects no writer. The export adds no suffix of its own and writes
// no file in that case.
const QString kNothingWritten =
    "Nothing was written: the name of the file ends in none of the extensions offered.";
const QString kImported = "Trail/s imported...";

// Degrees, north and east positive. The GPX and CSV texts are written latitude first, while the
// calls of PROJ and the KML output put the longitude first.
struct Position {
    double latitud;
    double longitud;
};

/// A trail of the fixture: its track points 0.0001 degrees apart eastwards from `start` at elevations
/// `firstElevation`, +1, +2..., and its way points named after the trail, or placed where it says.
struct TrailPlan {
    QString name;
    int trackPoints = 3;
    double firstElevation = 100;
    // Spread from 0.001 degrees south of `start`, 0.01 apart eastwards. With the default start the
    // first lies at 40.399, -3.7 and the second at 40.399, -3.69.
    QStringList wayPoints{};
    // These come before the named ones in the trail, whatever the order of the fields. The
    // expected lists therefore have "Spring" ahead of "Alder 0".
    std::vector<std::pair<QString, Position>> placedWayPoints{};
    Position start{40.4, -3.7};
};

/// A GPX file as gpsbabel writes it: a track of that name through the points, at elevations 650, 660...,
/// a minute apart, after the named way points.
void writeGpx(const QString& path, const QString& name, const std::vector<Position>& track,
              const std::vector<std::pair<QString, Position>>& wayPoints = {})
{
    // Holds the tables that gpsbabel reads. It has to live until the tool has run, and is deleted
    // when the function returns.
    const QTemporaryDir sources;
    QByteArray trackCsv = "lat,lon,ele,date,time\n";
    // The index gives both elevation and minute: the third point gets 670 and 10:02. The minute
    // has two digits and no carry into the hour, so a track may have up to 60 points.
    for (std::size_t i = 0; i < track.size(); ++i)
        trackCsv += formatUtf8("%.9f,%.9f,%d,2011/05/03,10:%02d:00\n", track[i].latitud, track[i].longitud,
                               650 + 10 * int(i), int(i));
    writeFile(sources.filePath("track.csv"), trackCsv);
    // gpsbabel works through its arguments in order. The first table is read as way points, which
    // the transform filter turns into a track and deletes. The way points proper are read after
    // the filters, or they would be drawn into the track too.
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
    // The tool gets a full path to write to, whose folder may not exist yet.
    QDir().mkpath(QFileInfo(path).path());
    runTool("gpsbabel", arguments << "-o"
                                  << "gpx,gpxver=1.1"
                                  << "-F" << path);
}

/// A row of numbers from each line of gpsbabel's CSV output, in the columns named.
std::vector<std::vector<double>> csvColumns(const QByteArray& csv, const QStringList& columns)
{
    const QList<QByteArray> lines = csv.trimmed().split('\n');
    // The columns are found by their names in the first line, so the result does not depend on
    // which columns gpsbabel writes or in what order.
    const QList<QByteArray> header = lines.value(0).trimmed().split(',');
    std::vector<std::vector<double>> rows;
    for (qsizetype line = 1; line < lines.size(); ++line) {
        const QList<QByteArray> cells = lines[line].trimmed().split(',');
        std::vector<double> row;
        // A column that is not there has index -1, for which value() gives an empty cell and so 0.
        // A missing elevation therefore shows up as a wrong number in the comparison and not as a
        // crash.
        for (const QString& column : columns)
            row.push_back(cells.value(header.indexOf(column.toUtf8())).toDouble());
        rows.push_back(row);
    }
    return rows;
}

/// The same conversion by PROJ, in zone `zone`.
std::pair<double, double> projUtm(double latitud, double longitud, int zone)
{
    // A check from outside on the program's own conversion. The longitude goes in first, and
    // easting and northing come back in metres, followed by a height that is dropped. simplified()
    // turns the tabs between them into single spaces before the split. Naming the zone makes PROJ
    // use it even for a longitude beyond its edge.
    const QList<QByteArray> numbers = runTool("cs2cs",
                                              {"-f", "%.6f", "+proj=longlat", "+ellps=WGS84", "+to",
                                               "+proj=utm", formatText("+zone=%d", zone), "+ellps=WGS84"},
                                              formatUtf8("%.12f %.12f\n", longitud, latitud).c_str())
                                          .simplified()
                                          .split(' ');
    return {numbers.value(0).toDouble(), numbers.value(1).toDouble()};
}

/// "<cell> <kind> <value>" for each cell of a workbook or of a .csv file; see sheet_cells.py.
std::map<QString, std::pair<QString, QString>> sheetCells(const QString& path)
{
    std::map<QString, std::pair<QString, QString>> cells;
    const QString lines = QString::fromUtf8(
        runTool("/usr/bin/python3", {sourcePath("tests/platform/grid/sheet_cells.py"), path}));
    // A line "C1 s Trail name" becomes the entry C1 with kind "s" and value "Trail name". The
    // value is everything after the second space, so spaces within a text survive. The map sorts
    // the cells as strings, A10 before A2, which is the same for two sheets that are compared.
    for (const QString& line : lines.split('\n', Qt::SkipEmptyParts))
        cells[line.section(' ', 0, 0)] = {line.section(' ', 1, 1), line.section(' ', 2)};
    return cells;
}

/// The texts of a sheet's cells that are texts.
QStringList textsOf(const std::map<QString, std::pair<QString, QString>>& cells)
{
    QStringList texts;
    for (const auto& [cell, value] : cells) {
        // A cell may carry either kind for a text. Numbers and formulas are left out, so the
        // callers' searches look at whole texts and cannot match a number.
        if (value.first == "s" || value.first == "t")
            texts << value.second;
    }
    return texts;
}

/// Files converted by the spreadsheet program, run without a window and with a profile of its own, into
/// `folder`; `format` is the new files' extension, followed by the program's options for it after a colon.
QStringList convertWithSpreadsheetProgram(const QStringList& paths, const QString& format,
                                          const QString& folder)
{
    // Removed at the end of the function, after runTool has returned with the output read.
    const QTemporaryDir profile;
    runTool("soffice", QStringList{"--headless", "--norestore",
                                   "-env:UserInstallation=" + QUrl::fromLocalFile(profile.path()).toString(),
                                   "--convert-to", format, "--outdir", folder} +
                           paths);
    QStringList converted;
    // The names are worked out, as the program chooses them itself: "table-type0.xlsx" with a
    // format "csv:..." gives "table-type0.csv" in `folder`. The results stand in the order of
    // `paths`, and the callers index them by export type.
    for (const QString& path : paths)
        converted << QDir(folder).filePath(QFileInfo(path).completeBaseName() + "." +
                                           format.section(':', 0, 0));
    return converted;
}

QString pdfText(const QString& pdf)
{
    // The dash makes the tool write the text to its standard output, which runTool returns.
    return QString::fromUtf8(runTool("pdftotext", {pdf, "-"}));
}

/// The first pages of a PDF file as pictures in build/artefacts/import-export/, named `name`-<page>.png.
void savePictures(const QString& pdf, const QString& name)
{
    const QString pictures = artefactPath("import-export/" + name);
    QDir folder = QFileInfo(pictures).dir();
    // The pictures of an earlier run go first. Otherwise a table that now needs one page would
    // keep its old second page beside the new first one.
    for (const QString& old : folder.entryList({name + "-*.png"}))
        folder.remove(old);
    // Stops after the second page, at 100 dots per inch.
    runTool("pdftoppm", {"-png", "-r", "100", "-l", "2", pdf, pictures});
}

// Fixture with a window that is created empty and then given its trails in memory by trails(),
// without a trail file. Tests mark or activate rows of the real grid, announce the dialogs to `ui`
// and run the command. Expectations have to be set after the active trail is chosen, because some
// of them depend on it.
class ImportExport : public testing::Test {
protected:
    ImportExport()
    {
        // The name tables of the lists, as the module fills them when it is loaded.
        TraducirTextosPrograma();
        // Before Create(), so that the window starts from default settings and without a trail
        // file.
        removeSettings();
        window.Create();
        // A constructor cannot use the fatal assertions, which return from the function, so a
        // window that does not show is recorded and the test goes on.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        // Put straight into the created window's settings. The commands read the folders from
        // there and store new ones back.
        window.dft.dirImportar = folder.filePath("in");
        window.dft.dirExportar = folder.filePath("out");
        // The folder does not exist and need not, since the start of a process goes to the
        // scripted services. The space in it and the closing slash matter: the program's name is
        // simply appended.
        window.dft.dirExcel = folder.filePath("Office Suite/program") + '/';
        QDir().mkpath(folder.filePath("in"));
        QDir().mkpath(folder.filePath("out"));
    }

    ~ImportExport() override
    {
        // Imports leave the list modified. The flag is cleared so that the window is destroyed
        // with a list that counts as saved.
        window.modificado = false;
        window.DestroyWindow();
    }

    QString path(const QString& name) const { return QDir::cleanPath(folder.filePath(name)); }

    /// Replaces the list by these trails, in zone 30, and refills the grid with the first trail active.
    void trails(const std::vector<TrailPlan>& plans)
    {
        // The order matters: the rows and the three active pointers refer to the list, so they are
        // let go before InicializarMemoria empties it. The refill below then sets new ones.
        table().ultraDataSource1.Rows().SetCount(0);
        window.rutaActiva = nullptr;
        window.tpActivo = nullptr;
        window.wpActivo = nullptr;
        window.lib.InicializarMemoria();
        for (const TrailPlan& plan : plans) {
            _RUTA* ruta = window.lib.IncluyeDato(window.lib.rutas);
            ruta->nombre = plan.name;
            ruta->huso = 30;
            for (int i = 0; i < plan.trackPoints; ++i) {
                _TRACKPOINT* point = CLibreriaSendaro::IncluyeDato(ruta->trackPoints);
                place(*point, {plan.start.latitud, plan.start.longitud + 0.0001 * i});
                point->zGPS = plan.firstElevation + i;
                // Ids run from 1 within a trail, so the points of a three-point trail get 1, 2 and
                // 3. The import test compares these ids after the points have been mixed.
                point->numero = point->id;
            }
            // A copy of the placed points, to which the named ones are appended. It fixes the
            // order in which the trail gets them.
            std::vector<std::pair<QString, Position>> wayPoints = plan.placedWayPoints;
            for (int i = 0; i < plan.wayPoints.size(); ++i)
                wayPoints.push_back(
                    {plan.wayPoints[i], {plan.start.latitud - 0.001, plan.start.longitud + 0.01 * i}});
            for (const auto& [name, at] : wayPoints) {
                _WAYPOINT* point = CLibreriaSendaro::IncluyeDato(ruta->wayPoints);
                point->nombre = name;
                place(*point, at);
                point->numero = point->id;
            }
        }
        window.RellenarTabla(0, nullptr);
        // Cleared last, so a flag found set after a command was set by that command and not by the
        // filling of the list.
        window.modificado = false;
    }

    /// A position with its UTM coordinates in zone 30, as a trail of that zone keeps them.
    template <class Point>
    void place(Point& point, Position at)
    {
        point.latitud = at.latitud;
        point.longitud = at.longitud;
        // The zone is given and not worked out from the longitude. The test with two zones needs
        // this: it places a way point at longitude 0.1005, in zone 31 by itself, with the
        // coordinates that a trail of zone 30 keeps for it.
        std::int16_t zone = 30;
        window.lib.utm.GeograficasUTM(at.latitud, at.longitud, point.x, point.y, zone, true);
    }

    TableSendaro& table() { return *window.tablaRutas; }
    GridView& grid() { return table().ultraGrid1; }
    _RUTA* trail(int index) { return window.lib.DameRutaSegunIndice(index); }

    /// Activates a row, alone in the selection, as a click on it does.
    void activate(const GridRow& row)
    {
        // Activating the row also makes the window set rutaActiva and, on a track point's row,
        // tpActivo, which the tests check before they run a command. The false makes this row the
        // whole selection, where a plain SelectRow adds to it.
        grid().SetActiveRow(row);
        grid().SelectRow(row, false);
    }

    void choose(int id) { ASSERT_EQ(window.chooseMenuItem(id), Dialog::MenuChoice::Chosen) << id; }

    QStringList trailNames() const
    {
        QStringList names;
        for (const _RUTA& ruta : window.lib.rutas)
            names << ruta.nombre.toQString();
        return names;
    }

    // The elevations serve as marks of origin: the fixture's points have 100, 200 or 300 and up,
    // imported ones 650 and up. A list of them shows at once which points a trail has and where
    // the imported ones went.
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
        // Runs when the command opens the dialog, so the start folder is compared with the setting
        // as it is then. The import changes that setting afterwards to the folder of the first
        // file.
        EXPECT_CALL(ui, chooseFilesToOpen(_)).WillOnce([=, this](const FileDialogRequest& request) {
            EXPECT_EQ(request.filter, kGpxFilter);
            EXPECT_EQ(request.defaultExtension, "gpx");
            EXPECT_EQ(request.startFolder, window.dft.dirImportar.toQString());
            EXPECT_TRUE(request.multiple);
            EXPECT_TRUE(request.mustExist);
            return files;
        });
    }

    /// An export's file dialog, offering the active trail's name in the export folder; it gives `chosen`.
    void expectExportDialog(const QString& filter, const QString& extension, const QString& chosen)
    {
        EXPECT_CALL(ui, chooseFileToSave(_)).WillOnce([=, this](const FileDialogRequest& request) {
            EXPECT_EQ(request.filter, filter);
            EXPECT_EQ(request.defaultExtension, extension);
            EXPECT_EQ(request.startFolder, window.dft.dirExportar.toQString());
            // Needs an active trail when the dialog opens. The name is offered as it stands, even
            // one like "Alder/North" that has a slash in it.
            EXPECT_EQ(request.fileName, window.rutaActiva->nombre.toQString());
            EXPECT_TRUE(request.confirmOverwrite);
            return chosen;
        });
    }

    /// The imported-trail dialog, offering the modes that the active trail and track point allow; the user
    /// presses the button of `mode`.
    void expectMergeDialog(int mode)
    {
        // The state is read now and copied into the lambda, so the rows have to be activated
        // before this call. What the import does to the pointers later has no effect on the
        // expected buttons.
        const bool activeTrail = window.rutaActiva;
        const bool activePoint = window.tpActivo;
        ui.expectDialog(kImportedTrailDialog, [=](Dialog& dialog) {
            // In the order of the modes: a new trail is possible at any time, the others need an
            // active trail, and the fourth, at the track point, needs an active track point as
            // well.
            const bool enabled[] = {true, activeTrail, activeTrail, activeTrail && activePoint, activeTrail};
            for (int i = 0; i < 5; ++i)
                EXPECT_EQ(dialog.control(kModeButtons[i]).isEnabled(), enabled[i]) << kModeButtons[i];
            click(dialog, kModeButtons[mode]);
        });
    }

    QString status() const { return window.textoEstado->text(); }

    // The table export marks the trails that go out. A mark left over would put a trail into the
    // next export, so the tests look for none after success, refusal and cancel alike.
    bool anyTrailMarked() const
    {
        return std::ranges::any_of(window.lib.rutas, [](const _RUTA& ruta) { return ruta.marcada; });
    }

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
        // The fixture's folder is new for each test, so gpsbabel runs once per test however often
        // the file is asked for.
        if (!QFile::exists(file))
            writeGpx(file, "Ridge", {{40.41, -3.7}, {40.41, -3.6999}, {40.41, -3.6998}, {40.41, -3.6997}},
                     {{"Spring", kSpring}, {"Fountain", {40.42, -3.69}}});
        return file;
    }

    // Shared by the file and by Alder, so that an import into Alder meets a way point at a place
    // that is already taken. Birch and Cedar have nothing there and take "Spring".
    static constexpr Position kSpring{40.3985, -3.6950};

    /// Alder with three track points and a way point where Ridge's "Spring" is, Birch without track points,
    /// Cedar with six.
    void threeTrails()
    {
        // Covers the lengths that matter for joining: three track points are fewer than the four
        // of Ridge, none at all, and six are more.
        trails({{"Alder", 3, 100, {"Alder 0"}, {{"Spring", kSpring}}},
                {"Birch", 0, 200, {"Birch 0"}},
                {"Cedar", 6, 300, {}}});
    }
};

// No imported-trail dialog is expected in any of these cases. Several files become new trails
// without a question, and a single bad one ends with its error before there is anything to join.
TEST_F(Import, SeveralFilesBecomeTrailsOfTheirOwnAndABadOneIsReported)
{
    // The positions in `bad` count from 0, so {1} makes the second of three files bad. A hundred
    // is the greatest number that is accepted; the next test takes one more.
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
    // gpsbabel writes one model, and the files differ from it in the name alone. This spares a
    // hundred runs of the tool.
    writeGpx(path("in/model.gpx"), "Model", {{40.41, -3.7}, {40.41, -3.6999}}, {{"Spring", kSpring}});
    const QByteArray model = readFile(path("in/model.gpx"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        threeTrails();
        QStringList files;
        // Starts from the trails in the list. The good files are added to it in the order of the
        // dialog's answer, so the check covers the order of the new trails too.
        QStringList expected = trailNames();
        for (int i = 0; i < c.files; ++i) {
            const QString name = QString("File %1").arg(i + 1);
            files << path(QString("in/%1/file%2.gpx").arg(c.what).arg(i + 1));
            const bool bad = std::ranges::count(c.bad, i) > 0;
            writeFile(files.back(), bad ? QByteArray() : QByteArray(model).replace("Model", name.toUtf8()));
            if (!bad)
                expected << name;
        }
        // Set to a folder that none of the files is in, so the check below sees a change made by
        // the import.
        window.dft.dirImportar = folder.path();
        window.stringEstado = "Before";
        window.EscribirBarraEstado(false);
        expectImportDialog(files);
        // One message for each bad file: two bad ones have to be reported twice, and reading goes
        // on after the first.
        for (std::size_t i = 0; i < c.bad.size(); ++i)
            ui.expectError(loadString(IDS_INVALID_FILE_FORMAT));
        ASSERT_NO_FATAL_FAILURE(choose(kImport));
        testing::Mock::VerifyAndClearExpectations(&ui);

        EXPECT_EQ(trailNames(), expected);
        EXPECT_EQ(table().ultraDataSource1.Rows().Count(), expected.size());
        // The import folder is the first file's, read or not.
        EXPECT_EQ(window.dft.dirImportar.toQString(), path(QString("in/") + c.what));
        // One good file is enough for the modified flag and the new status text. With none, the
        // text from before the command stays.
        const bool changed = int(c.bad.size()) < c.files;
        EXPECT_EQ(window.modificado, changed);
        EXPECT_EQ(status(), changed ? kImported : QString("Before"));
        if (changed) {
            // In the cases with a change the last file is a good one, so the last trail is an
            // imported one and has the two track points and the way point of the model.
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
    // One file over the limit. The single error expected is the one about their number.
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
    // The empty answer from the dialog stands for Cancel: there is no message, and the trails stay
    // as they are.
    ASSERT_NO_FATAL_FAILURE(choose(kImport));
    EXPECT_EQ(trailNames(), (QStringList{"Alder", "Birch", "Cedar"}));
    EXPECT_FALSE(window.modificado);
}

// Runs the five modes on trails with no, fewer or more track points than the imported one. The
// elevations show where its points went, the ids that each point kept its own, and the names which
// way points were added.
TEST_F(Import, OneFileJoinsTheTrailsAsTheUserChooses)
{
    const std::vector<double> imported{650, 660, 670, 680};
    const struct {
        const char* what;
        // Positions count from 0. With -1 for the trail the two pointers are cleared; with -1 for
        // the point alone the trail's own row is activated.
        int active;      ///< the active trail's position; -1 for none
        int activePoint; ///< the active track point's position in it; -1 for none
        // At the active track point means before it: with point 1 active, 100 stays in front and
        // 101 follows the four imported ones. At the last point of Cedar, 305 therefore remains
        // the last.
        int mode;
        QStringList trails;
        int changed; ///< the trail that takes the track points
        std::vector<double> elevations;
        // The trail's own way points stay in front, and the imported ones whose place is free
        // follow in the order of the file.
        QStringList wayPoints;
        // Points keep their ids when trails are joined, so an id may occur twice in the result.
        // Code that looks for a point by its id cannot rely on finding the only one.
        std::vector<int> ids; ///< of the changed trail's track points
        // One more than the greatest id in the joined trail: Alder with ids 1 to 3 and imported 1
        // to 4 goes on with 5, Cedar with its own 6 goes on with 7.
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
        // Each case starts from fresh trails, since the import before has changed the list.
        threeTrails();
        if (c.active >= 0) {
            activate(c.activePoint >= 0 ? table().TrackPointRow(c.active, c.activePoint)
                                        : table().TrailRow(c.active));
            // A trail's row must leave tpActivo null, and a track point's row must set it. The
            // buttons expected below follow from this.
            ASSERT_EQ(window.tpActivo != nullptr, c.activePoint >= 0);
        } else {
            // The grid still has its active row here. The pointers alone decide that the command
            // finds no active trail.
            window.rutaActiva = nullptr;
            window.tpActivo = nullptr;
        }
        expectImportDialog({file});
        expectMergeDialog(c.mode);
        ASSERT_NO_FATAL_FAILURE(choose(kImport));
        testing::Mock::VerifyAndClearExpectations(&ui);

        EXPECT_EQ(trailNames(), c.trails);
        // Fatal, as the checks below look for the changed trail by its position and would go wrong
        // with a list of another length.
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
        // The row one past the end must not exist. For seven track points, row 6 is valid and row
        // 7 is not, so a grid with rows left over would be noticed too.
        EXPECT_FALSE(table().TrackPointRow(c.changed, int(c.elevations.size())).IsValid());
        EXPECT_TRUE(window.modificado);
        EXPECT_EQ(status(), kImported);
        EXPECT_EQ(window.dft.dirImportar.toQString(), path("in"));
        // Adds a point to the trail to see which id it gets, so it has to stay the last check of
        // the case.
        EXPECT_EQ(CLibreriaSendaro::IncluyeDato(changed.trackPoints)->id, c.nextId);
    }
}

TEST_F(Import, IntoAnEmptyListEveryModeGivesThatOneTrail)
{
    const QString file = ridge();
    // Relies on the constants following each other without a gap, from the new trail to the
    // appending mode.
    for (int mode = IMPORT_NEW_TRAIL; mode <= IMPORT_APPEND_TO_END; ++mode) {
        // An empty list has no active trail, so in the dialog the modes that join to one cannot be
        // pressed.
        trails({});
        expectImportDialog({file});
        ui.expectDialog(kImportedTrailDialog, [mode](Dialog& dialog) {
            // Only the first mode can be pressed; the answer is given as the dialog would give it.
            static_cast<CRutaImportadaDlg&>(dialog).modo = mode;
            // Closes the dialog with the mode set just before. Whatever the mode says, the import
            // has to make a new trail when there is none to join to.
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
    // With an active track point the five modes are all on offer, so cancelling here refuses a
    // join that was possible.
    activate(table().TrackPointRow(0, 1));
    expectImportDialog({ridge()});
    ui.expectDialog(kImportedTrailDialog, [](Dialog& dialog) {
        // Enter does nothing.
        for (const int id : {41150, 41154}) {
            // The first and the last mode button get the focus in turn, so that Enter goes to the
            // button and would press it if the dialog let it through. The dialog has to be open
            // still after both.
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
    // Compares pointers, not names: the cancelled import must leave the very same trail and track
    // point active.
    EXPECT_EQ(window.rutaActiva, trail(0));
    EXPECT_EQ(window.tpActivo, trail(0)->trackPoints.at(1));
    EXPECT_FALSE(window.modificado);
    EXPECT_EQ(status(), "");
}

// Coordinates of different zones cannot be compared, so the import has to convert the points to
// the zone of the trail they join. Both the new x and y and the search for way points at the same
// place depend on it.
TEST_F(Import, PointsFromAnotherZoneTakeTheActiveTrailsZone)
{
    // Alder lies in zone 30; the imported trail, east of Greenwich, in zone 31. Alder already has the
    // imported "Tower", which only the same zone shows to be at the same place.
    const Position tower{40.405, 0.1005};
    const Position mill{40.41, 0.11};
    const std::vector<Position> east{{40.4, 0.1}, {40.401, 0.101}, {40.402, 0.102}};
    writeGpx(path("in/east.gpx"), "East", east, {{"Tower", tower}, {"Mill", mill}});

    // firstMoved is the position of the first imported track point in the joined trail: 0 when
    // they replace or come first, 1 before the active point 1, and 3 after Alder's three.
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
        // "Tower" is stored here with its coordinates in zone 30. In the file it belongs to zone
        // 31, with quite another easting for the same place.
        trails({{"Alder", 3, 100, {}, {{"Tower", tower}}}});
        activate(table().TrackPointRow(0, 1));
        expectImportDialog({path("in/east.gpx")});
        expectMergeDialog(mode);
        ASSERT_NO_FATAL_FAILURE(choose(kImport));
        testing::Mock::VerifyAndClearExpectations(&ui);

        const _RUTA& alder = *trail(0);
        EXPECT_EQ(alder.huso, 30);
        // Fatal, because the loop below takes three points from firstMoved on and needs the trail
        // to have them.
        ASSERT_EQ(elevations(alder), expected);
        for (int i = 0; i < 3; ++i) {
            const _TRACKPOINT& point = *alder.trackPoints.at(firstMoved + i);
            // The expected values come from PROJ with zone 30 named, though a longitude of 0.1
            // belongs to zone 31. The program has to agree to a hundredth of a metre.
            const auto [x, y] = projUtm(point.latitud, point.longitud, 30);
            EXPECT_NEAR(point.x, x, 0.01) << i;
            EXPECT_NEAR(point.y, y, 0.01) << i;
        }
        // "Tower" must appear once: after the conversion it coincides with the one that Alder has.
        // "Mill" is new and joins behind it.
        EXPECT_EQ(wayPointNames(alder), (QStringList{"Tower", "Mill"}));
        const auto [x, y] = projUtm(mill.latitud, mill.longitud, 30);
        EXPECT_NEAR(alder.wayPoints.last()->x, x, 0.01);
        EXPECT_NEAR(alder.wayPoints.last()->y, y, 0.01);
    }
}

// ---- Export of the active trail

class TrailExport : public ImportExport {
protected:
    TrailExport()
    {
        // The slash in the active trail's name has to come through to the dialog, the status line
        // and the KML file. Birch is there to show that just the active trail goes out.
        trails({{"Alder/North", 3, 100, {"Alder 0"}}, {"Birch", 2, 200, {}}});
        // A folder with the suffix of a trail file. A search for the suffix in the whole path
        // would take "x.gpx/alder" for a GPX file.
        QDir().mkpath(path("x.gpx"));
    }

    void expectTrailDialog(const QString& chosen) { expectExportDialog(kTrailFilter, "gpx", chosen); }

    const QString exported = "Trail/s \"Alder/North\" exported...";
};

TEST_F(TrailExport, TheLastSuffixOfTheNameInAnyCaseDecidesTheFormat)
{
    // None stands for a name that the export refuses, with a message and without a file.
    enum Format { Gpx, Kml, None };
    const struct {
        const char* name;
        Format format;
    } cases[] = {
        {"out/alder.gpx", Gpx},
        {"out/TRAIL.GPX", Gpx},
        // A folder named like a file of the other format says nothing.
        {"x.gpx/alder.kml", Kml},
        {"out/Alder.Kml", Kml},
        {"out/alder.kml.gpx", Gpx},
        {"out/alder.gpx.txt", None},
        {"x.gpx/alder", None},
    };
    for (const auto& [name, format] : cases) {
        SCOPED_TRACE(name);
        const QString file = path(name);
        // Goes into the line before the command, so a refused export can be told from one that
        // reports success.
        window.stringEstado = "Before";
        window.EscribirBarraEstado(false);
        expectTrailDialog(file);
        if (format == None)
            ui.expectError(kNothingWritten);
        ASSERT_NO_FATAL_FAILURE(choose(kExportTrail));
        testing::Mock::VerifyAndClearExpectations(&ui);

        if (format == None) {
            EXPECT_FALSE(QFile::exists(file));
            EXPECT_EQ(status(), "Before");
            continue;
        }
        EXPECT_EQ(status(), exported);
        if (format == Gpx) {
            // gpsbabel reads the file back and lists its tracks alone, so the three rows are
            // Alder's track points and way points cannot slip in among them.
            const std::vector<std::vector<double>> points =
                csvColumns(runTool("gpsbabel", {"-t", "-i", "gpx", "-f", file, "-o", "unicsv", "-F", "-"}),
                           {"Latitude", "Longitude", "Altitude"});
            EXPECT_EQ(points, (std::vector<std::vector<double>>{
                                  {40.4, -3.7, 100}, {40.4, -3.6999, 101}, {40.4, -3.6998, 102}}));
        } else {
            const std::string features = runTool("ogrinfo", {"-ro", "-al", "-q", file}).toStdString();
            EXPECT_THAT(features, HasSubstr("Name (String) = Alder/North\n"));
            // The line gives the longitude first, then latitude and elevation. It holds the same
            // three points that the GPX case expects.
            EXPECT_THAT(features,
                        HasSubstr("LINESTRING Z (-3.7 40.4 100,-3.6999 40.4 101,-3.6998 40.4 102)"));
            EXPECT_THAT(features, HasSubstr("Name (String) = Alder 0\n"));
            // The KML writer takes its target from this setting, so the path has to be stored
            // there in full.
            EXPECT_EQ(window.dft.kmlFichero.toQString(), file);
        }
    }
}

TEST_F(TrailExport, ATargetThatCannotBeWrittenIsRefusedAndNothingIsCalledExported)
{
    writeFile(path("out/kept.gpx"), "kept");
    writeFile(path("out/kept.kml"), "kept");
    for (const char* name : {"out/kept.gpx", "out/kept.kml"})
        QFile::setPermissions(path(name), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    // Root could open the read-only files for writing: the permissions must hold for it too.
    const FilePermissionsHold permissions;
    // The KML writer takes its file from the settings, which have room for 256 characters.
    const QString longName = "out/" + QString(240, 'a') + ".kml";
    // A file that exists but cannot be written is reported under its own path as the caption. The
    // other refusals come under "Error!", and a missing folder gives the same message for both
    // formats.
    const struct {
        QString name;
        QString message;
        QString caption;
    } cases[] = {
        {"out/kept.gpx", loadString(IDS_FILE_IN_USE), path("out/kept.gpx")},
        {"out/kept.kml", loadString(IDS_FILE_IN_USE), path("out/kept.kml")},
        {"missing/alder.gpx", loadString(IDS_INVALID_FILE_FORMAT), "Error!"},
        {"missing/alder.kml", loadString(IDS_INVALID_FILE_FORMAT), "Error!"},
        {longName, "The path of that file is too long.", "Error!"},
    };
    for (const auto& [name, message, caption] : cases) {
        SCOPED_TRACE(name.toStdString());
        window.stringEstado = "Before";
        window.EscribirBarraEstado(false);
        expectTrailDialog(path(name));
        ui.expectError(message, caption);
        ASSERT_NO_FATAL_FAILURE(choose(kExportTrail));
        testing::Mock::VerifyAndClearExpectations(&ui);
        EXPECT_EQ(status(), "Before");
    }
    EXPECT_EQ(readFile(path("out/kept.gpx")), "kept");
    EXPECT_EQ(readFile(path("out/kept.kml")), "kept");
    // The export must not make the folder that is missing.
    EXPECT_FALSE(QDir(path("missing")).exists());
    EXPECT_FALSE(QFile::exists(path(longName)));
    // A path cut to the size of the setting would name another file. None may have been written
    // there either.
    EXPECT_FALSE(QFile::exists(path(longName).left(qsizetype(SettingText::capacity))));
}

TEST_F(TrailExport, NothingHappensWithoutAnActiveTrail)
{
    // Takes away the active trail while the list still has two, and then, with trails({}), the
    // list itself. No dialog or message is expected in either state.
    window.rutaActiva = nullptr;
    ASSERT_NO_FATAL_FAILURE(choose(kExportTrail));
    for (const int command : kExportTable)
        ASSERT_NO_FATAL_FAILURE(choose(command));
    trails({});
    ASSERT_NO_FATAL_FAILURE(choose(kExportTrail));
    ASSERT_NO_FATAL_FAILURE(choose(kExportTable[0]));
}

// ---- Export of the table

class TableExport : public ImportExport {
protected:
    TableExport()
    {
        // Cedar, not selected, has other counts of points than the two others, which are selected.
        trails({{"Alder", 3, 100, {"Alder well", "Alder mill"}},
                {"Birch", 3, 200, {"Birch well", "Birch mill"}},
                {"Cedar", 4, 300, {"Cedar well"}}});
        // Selects Alder and Birch together, while Alder stays the active trail from the refill. A
        // selection that starts with a trail's row sends out the selected trails, here these two.
        grid().SelectRows({table().TrailRow(0), table().TrailRow(1)}, false);
    }

    // The folder already ends in a slash, or is empty, and then the bare program name is left for
    // the system to find.
    QString localc() const { return window.dft.dirExcel.toQString() + "localc"; }

    /// Exports the table of type `type` to `file`, and expects the spreadsheet program to open a workbook.
    void exportTable(int type, const QString& file)
    {
        // The dialog offers the active trail's name, even when several trails are going out.
        expectExportDialog(kTableFilter, "xlsx", file);
        // Just a workbook is opened after the export. For PDF and XPS no process is expected.
        if (file.endsWith(".xlsx"))
            EXPECT_CALL(ui, startProcess(localc(), QStringList{file})).WillOnce(Return(true));
        ASSERT_NO_FATAL_FAILURE(choose(kExportTable[type]));
        testing::Mock::VerifyAndClearExpectations(&ui);
        // The type is both the index of the command and the value that the grid keeps, so the
        // order of kExportTable has to match the grid's numbering.
        EXPECT_EQ(table().tipoExportacion, type);
        EXPECT_FALSE(anyTrailMarked());
    }
};

/// What a table export of each type shows, and does not show, of the selected Alder and Birch and of the
/// unselected Cedar.
struct Shown {
    // Texts to be found in the exported table, and texts that must be missing from it.
    QStringList texts;
    QStringList absent;
};

Shown shownByType(int type)
{
    // The names hold for the three types. Cedar's counts differ from those of the selected trails,
    // so "Track Points (4)" or "Way Points (1)" can only come from Cedar's bands.
    Shown shown{{"Name", "Alder", "Birch"}, {"Cedar", "Cedar well", "Track Points (4)", "Way Points (1)"}};
    const QStringList trackPoints{"Track Points (3)", "UTM Z "};
    const QStringList wayPoints{"Way Points (2)", "Alder well", "Birch mill", "Pictograph"};
    // Type 1 goes without track points and type 2 without way points, while type 0 has both. What
    // a type leaves out moves from the texts to the absent ones.
    shown.texts << (type == 1 ? QStringList() : trackPoints) << (type == 2 ? QStringList() : wayPoints);
    shown.absent << (type == 1 ? trackPoints : QStringList()) << (type == 2 ? wayPoints : QStringList());
    return shown;
}

TEST_F(TableExport, TheMarkedTrailsGoOutInEachFormatAndWithoutThePointsTheTypeLeavesOut)
{
    QStringList workbooks;
    for (int type = 0; type < 3; ++type) {
        SCOPED_TRACE(type);
        const Shown shown = shownByType(type);
        // PDF has to come before XPS: the XPS case compares its text with the PDF file of the same
        // type, made in the pass before.
        for (const char* extension : {"xlsx", "pdf", "xps"}) {
            SCOPED_TRACE(extension);
            const QString file = path(QString("out/table-type%1.%2").arg(type).arg(extension));
            window.stringEstado = "Before";
            ASSERT_NO_FATAL_FAILURE(exportTable(type, file));
            // The line names the active trail alone, although two trails went out.
            EXPECT_EQ(status(), "Trail/s \"Alder\" exported...");

            QString text;
            if (QString(extension) == "xlsx") {
                workbooks << file;
                const auto cells = sheetCells(file);
                // Every header cell is kept, the first row being the trails' headers.
                EXPECT_EQ(cells.at("A1"), std::pair(QString("s"), QString("Number")));
                EXPECT_EQ(cells.at("C1"), std::pair(QString("s"), QString("Name")));
                // No cell may be a formula: the texts and numbers of the grid go out as plain
                // values.
                EXPECT_FALSE(
                    std::ranges::any_of(cells, [](const auto& cell) { return cell.second.first == "f"; }));
                // A header such as "UTM Z " ends in a space. It counts as found with or without
                // it.
                for (const QString& shownText : shown.texts)
                    EXPECT_TRUE(textsOf(cells).contains(shownText.trimmed()) ||
                                textsOf(cells).contains(shownText))
                        << qPrintable(shownText);
                for (const QString& absent : shown.absent)
                    EXPECT_FALSE(textsOf(cells).contains(absent)) << qPrintable(absent);
                continue;
            }
            QString pdf = file;
            if (QString(extension) == "xps") {
                pdf = path(QString("out/table-type%1-xps.pdf").arg(type));
                runTool("xpstopdf", {file, pdf});
                // The XPS file is turned into a PDF first, so both formats go through the same
                // checks. Their texts have to be equal.
                EXPECT_EQ(pdfText(pdf), pdfText(path(QString("out/table-type%1.pdf").arg(type))));
            }
            EXPECT_THAT(QString::fromUtf8(runTool("pdfinfo", {pdf})).toStdString(),
                        testing::ContainsRegex(R"(Page size:\s+595(\.\d+)? x 842(\.\d+)? pts \(A4\))"));
            text = pdfText(pdf);
            for (const QString& shownText : shown.texts)
                EXPECT_TRUE(text.contains(shownText.trimmed())) << qPrintable(shownText);
            for (const QString& absent : shown.absent) {
                // This header is left to the workbook check, which compares whole cells. In the
                // text of a page contains() would also match within a longer line.
                if (absent != "UTM Z ") {
                    EXPECT_FALSE(text.contains(absent)) << qPrintable(absent);
                }
            }
            savePictures(pdf, QString("table-type%1-%2").arg(type).arg(extension));
        }
    }

    // The spreadsheet program shows the cells that openpyxl reads, texts as they stand.
    const QString converted = path("out/converted");
    // The three workbooks are converted in one run of the program. The results keep their order,
    // so csvs[type] belongs to workbooks[type].
    const QStringList csvs =
        convertWithSpreadsheetProgram(workbooks, "csv:Text - txt - csv (StarCalc):44,34,76", converted);
    for (int type = 0; type < 3; ++type) {
        SCOPED_TRACE(type);
        const auto cells = sheetCells(workbooks[type]);
        const auto shownCells = sheetCells(csvs[type]);
        std::vector<QString> names;
        std::vector<QString> shownNames;
        for (const auto& [cell, value] : cells)
            names.push_back(cell);
        for (const auto& [cell, value] : shownCells)
            shownNames.push_back(cell);
        // Both lists come from sorted maps, so they are equal when the same cells are filled,
        // whatever order they were written in.
        EXPECT_EQ(shownNames, names);
        for (const auto& [cell, value] : cells) {
            // Only texts are compared by value. The program may write a number in the CSV file in
            // another form than the workbook stores.
            if (value.first == "s" && shownCells.contains(cell)) {
                EXPECT_EQ(shownCells.at(cell).second, value.second) << qPrintable(cell);
            }
        }
    }
    // And prints them, to be looked at.
    const QStringList printed = convertWithSpreadsheetProgram(workbooks, "pdf", converted);
    for (int type = 0; type < 3; ++type)
        savePictures(printed[type], QString("table-type%1-xlsx").arg(type));
}

TEST_F(TableExport, WithoutATrailRowFirstInTheSelectionOnlyTheActiveTrailGoesOut)
{
    const struct {
        const char* what;
        // Kept as a function and called in the loop, since each selection has to be made just
        // before its own export and not when the table is built.
        std::function<void()> select;
    } cases[] = {
        {"a track point row", [this] { activate(table().TrackPointRow(1, 2)); }},
        {"a way point row before a trail row",
         [this] {
             // The plain SelectRow adds Alder's row behind the way point's row. The first row in
             // the selection decides, so Alder does not go out although its row is selected.
             activate(table().WayPointRow(1, 0));
             grid().SelectRow(table().TrailRow(0));
         }},
        {"nothing",
         [this] {
             // Activating also selects the row, so the selection is cleared after it. Birch
             // remains the active trail.
             activate(table().TrailRow(1));
             grid().ClearSelection();
         }},
    };
    for (const auto& [what, select] : cases) {
        SCOPED_TRACE(what);
        select();
        // The three selections all leave Birch active, which is the trail that then has to go out
        // alone.
        ASSERT_EQ(window.rutaActiva, trail(1));
        const QString file = path(QString("out/%1.xlsx").arg(what));
        ASSERT_NO_FATAL_FAILURE(exportTable(0, file));
        const QStringList texts = textsOf(sheetCells(file));
        EXPECT_TRUE(texts.contains("Birch"));
        EXPECT_TRUE(texts.contains("Birch well"));
        for (const char* absent : {"Alder", "Alder well", "Cedar"})
            EXPECT_FALSE(texts.contains(absent)) << absent;
        EXPECT_EQ(status(), "Trail/s \"Birch\" exported...");
    }
}

TEST_F(TableExport, TheSpreadsheetProgramGetsThePathAsOneArgument)
{
    const struct {
        const char* folder; ///< of the program, in the settings
        const char* program;
        bool starts;
    } cases[] = {
        {"Office Suite/program/", "Office Suite/program/localc", true},
        {"missing/", "missing/localc", false},
        {"", "localc", false},
    };
    // Spaces, both kinds of quotes and a semicolon would split or change the path on a shell's
    // command line. It has to arrive whole, as the one element of the argument list.
    const QString file = path("out/Trails \"best\" of 'May'; rm -rf x.xlsx");
    for (const auto& [programFolder, program, starts] : cases) {
        SCOPED_TRACE(program);
        // path() drops the closing slash of the folder, so it is put back for the program's name
        // to be appended. The empty folder stays empty and gives plain "localc".
        window.dft.dirExcel = *programFolder ? path(programFolder) + '/' : QString();
        const QString expectedProgram = *programFolder ? path(program) : QString(program);
        expectExportDialog(kTableFilter, "xlsx", file);
        // The false answer stands for a program that did not start. It brings an error message,
        // but the export itself still counts as done.
        EXPECT_CALL(ui, startProcess(expectedProgram, QStringList{file})).WillOnce(Return(starts));
        if (!starts)
            ui.expectError(loadString(IDS_CANNOT_RUN_EXCEL));
        ASSERT_NO_FATAL_FAILURE(choose(kExportTable[0]));
        testing::Mock::VerifyAndClearExpectations(&ui);
        // The table was written all the same.
        EXPECT_TRUE(textsOf(sheetCells(file)).contains("Alder"));
        EXPECT_EQ(status(), "Trail/s \"Alder\" exported...");
    }
}

TEST_F(TableExport, ATargetThatCannotBeWrittenIsRefusedAndTheMarksAreCleared)
{
    writeFile(path("out/kept.xlsx"), "kept");
    QFile::setPermissions(path("out/kept.xlsx"), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    const FilePermissionsHold permissions;
    // The grid tells which trail it is exporting as it goes, so a write that failed after it has leaves that
    // in the status line.
    const QString walked = "Exporting the trail Birch...";
    // The status tells how far an export came. A cancelled dialog, a file in use and a refused
    // suffix stop it before the grid is walked and leave "Before". A missing folder shows up after
    // the walk, when the text already names Birch, the last of the two selected trails.
    const struct {
        const char* name; ///< none: the dialog is cancelled
        QString message;
        QString caption;
        QString status;
    } cases[] = {
        {"", {}, {}, "Before"},
        {"out/kept.xlsx", loadString(IDS_FILE_IN_USE), path("out/kept.xlsx"), "Before"},
        {"missing/table.xlsx", loadString(IDS_INVALID_FILE_FORMAT), "Error!", walked},
        {"missing/table.pdf", loadString(IDS_INVALID_FILE_FORMAT), "Error!", walked},
        {"missing/table.xps", loadString(IDS_INVALID_FILE_FORMAT), "Error!", walked},
        {"out/table.XLS", kNothingWritten, "Error!", "Before"},
        {"out/table", kNothingWritten, "Error!", "Before"},
    };
    for (const auto& [name, message, caption, expectedStatus] : cases) {
        SCOPED_TRACE(name);
        window.stringEstado = "Before";
        window.EscribirBarraEstado(false);
        expectExportDialog(kTableFilter, "xlsx", *name ? path(name) : QString());
        // The cancelled case has no message, so no error is expected there.
        if (!message.isEmpty())
            ui.expectError(message, caption);
        ASSERT_NO_FATAL_FAILURE(choose(kExportTable[0]));
        testing::Mock::VerifyAndClearExpectations(&ui);
        EXPECT_EQ(status(), expectedStatus);
        // The marks have to go on every way out, cancelled and refused exports included, or the
        // next export would start with them.
        EXPECT_FALSE(anyTrailMarked());
    }
    // The read-only file still has its old content, so the export did not empty it before finding
    // out that it could not write.
    EXPECT_EQ(readFile(path("out/kept.xlsx")), "kept");
    EXPECT_FALSE(QFile::exists(path("out/table.XLS")));
    EXPECT_FALSE(QFile::exists(path("out/table")));
}

} // namespace
