// The table editing commands of the main window on its real trail grid: select all, add a row, delete the
// selected rows, change them at once, invert the active trail. The user is played by ScriptedUiServices.

#include "controls/DivisionBar.h"
#include "controls/GMapSendaro.h"
#include "controls/TableSendaro.h"
#include "controls/TableSendaroColumns.h"
#include "core/language/ProgramTexts.h"
#include "core/ui/CColorStaticST.h"
#include "core/ui/CLibMensajes.h"
#include "dialogs/CLongitudinalProfileDlg.h"
#include "mainwindow/CSendaroDlg.h"
#include "mainwindow/ModuleEntry.h"
#include "platform/base/NumberText.h"
#include "tests/mainwindow/SavedFiles.h"
#include "tests/support/ScriptedUiServices.h"

#include <QApplication>
#include <QTest>

using testing::_;
using testing::Return;

namespace {

// A test here fills the list through trails(), chooses rows, scripts the answer of the message box
// or dialog, runs one window command, and then compares the records in window.lib with the cells
// of the grid. The answer must be scripted before the command is called, because the box or dialog
// opens and closes inside that call.
constexpr int kBatchDialog = 22348;
// The tick of batch item n is control 41201 + n and its edit is control 41240 + n, so item 3 is
// reached through 41204 and 41243. The scripts depend on the BatchItem values following that
// numbering.
constexpr int kFirstCheck = 41201;
constexpr int kFirstEdit = 41240;
const QString kNoRows = "There aren't rows selected.";
// The three questions are compared as whole strings, so the line break and the seven spaces after
// it belong to the expected text.
const char* const kDeleteTrails = "trail/s selected in the table.\n       Do you want delete it/them?";
const char* const kDeleteWayPoints = "waypoint/s selected in the table.\n       Do you want delete it/them?";
const char* const kDeleteTrackPoints =
    "trackpoint/s selected in the table.\n       Do you want delete it/them?";

/// What a trail of the fixture is made of. Its track points lie 10 m apart eastwards, one minute after the
/// other unless `minutes` spreads them otherwise, at elevations 100, 101, 102...; each way point is named
/// after its trail and position.
struct TrailPlan {
    QString name;
    // Tests lean on these defaults: a plan of just {"Two"} gives three track points and two way
    // points, and later counts rely on that.
    int trackPoints = 3;
    int wayPoints = 2;
    int minutes = 0; ///< from the first track point to the last; 0: one minute per step
};

// The fixture drives a real window. Trails and rows are addressed by their position from 0, in the
// order given to trails(), and a record pointer obtained from trail() must be fetched again once
// trails() or a delete has run.
class TableCommands : public testing::Test {
protected:
    TableCommands()
    {
        // The name tables of the lists, as the module fills them when it is loaded.
        TraducirTextosPrograma();
        // Comes before Create(), so that the window starts without settings left by an earlier
        // test.
        removeSettings();
        window.Create();
        // Waits in the event loop until the window is on screen or the wait times out. A
        // constructor can't use the ASSERT macros, which return from the function, so a timeout is
        // recorded as a failure while the test still runs.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    ~TableCommands() override
    {
        // Tests that edit the list end with this flag set. It is cleared before DestroyWindow(),
        // since no answer to a question is scripted at this point.
        window.modificado = false;
        // The profile window is the fixture's to free.
        window.perfilDlg = nullptr;
        window.perfilAbierto = false;
        window.DestroyWindow();
    }

    /// Replaces the list by these trails and refills the grid, with the first trail active.
    void trails(std::initializer_list<TrailPlan> plans)
    {
        // The rows go first and the three active pointers are cleared before the list is emptied,
        // so that neither the grid nor the window still refers to the old records at that moment.
        table().ultraDataSource1.Rows().SetCount(0);
        window.rutaActiva = nullptr;
        window.tpActivo = nullptr;
        window.wpActivo = nullptr;
        window.lib.InicializarMemoria();
        int number = 1;
        for (const TrailPlan& plan : plans) {
            _RUTA* ruta = window.lib.IncluyeDato(window.lib.rutas);
            // The number starts at 1 while positions start at 0: the trail at index 1 has number
            // 2. The delete tests use this difference to see that the remaining trails keep their
            // numbers.
            ruta->nombre = plan.name;
            ruta->numero = number++;
            // At least 1, so that a trail of a single point doesn't divide by zero below.
            const int steps = std::max(plan.trackPoints - 1, 1);
            for (int i = 0; i < plan.trackPoints; ++i) {
                _TRACKPOINT* point = CLibreriaSendaro::IncluyeDato(ruta->trackPoints);
                point->x = 440'000 + 10.0 * i;
                point->y = 4'470'000;
                point->latitud = 40.4;
                // The distances expected further down follow x, at 10 m a step. A step of 0.0001
                // degrees of longitude is only about 8.5 m at this latitude, so the two must not
                // be exchanged.
                point->longitud = -3.7 + 0.0001 * i;
                point->zGPS = 100 + i;
                // Multiplying before the integer division puts the last point exactly on the
                // planned minute. For 135 minutes over five points the values are 0, 33, 67, 101
                // and 135.
                const int minute = plan.minutes ? plan.minutes * i / steps : i;
                point->fecha = u"1/6/2024";
                // The clock starts at 8 and the parts aren't padded: minute 67 becomes "9:7:0".
                point->hora = formatText("%d:%d:0", 8 + minute / 60, minute % 60);
            }
            for (int i = 0; i < plan.wayPoints; ++i) {
                _WAYPOINT* point = CLibreriaSendaro::IncluyeDato(ruta->wayPoints);
                // The name counts from 0 and the number from 1, so "Two 1" is way point number 2.
                point->nombre = formatText("%s %d", qUtf8Printable(plan.name), i);
                point->numero = i + 1;
            }
        }
        window.RellenarTabla(0, nullptr);
        // Cleared last, after the grid has been filled, so that a set flag later on comes from the
        // command under test.
        window.modificado = false;
    }

    TableSendaro& table() { return *window.tablaRutas; }
    GridView& grid() { return table().ultraGrid1; }
    // The index is the position in the list, not the trail's number. The pointer leads to the
    // record itself, and some tests write through it.
    _RUTA* trail(int index) { return window.lib.DameRutaSegunIndice(index); }

    /// Activates a row, alone in the selection, as a click on it does.
    void activate(const GridRow& row)
    {
        // Activating a row also moves window.rutaActiva to the trail it belongs to, for track
        // point and way point rows as well as for trail rows.
        grid().SetActiveRow(row);
        grid().SelectRow(row, false);
    }

    /// Selects rows in this order, keeping the active row.
    void select(const std::vector<GridRow>& rows) { grid().SelectRows(rows, false); }

    // This gives the value of a cell, while text() gives its wording: for a difficulty, text()
    // returns the level's name rather than its index.
    QVariant cell(const GridRow& row, int column) { return table().ultraDataSource1.CellValue(row, column); }
    QString text(const GridRow& row, int column) { return table().ultraDataSource1.CellText(row, column); }

    // Must be called before the command. WillOnce makes the test fail if the question is missing
    // or comes twice. The number of rows is the one the command counts, which can be lower than
    // the number selected when rows of different kinds are mixed.
    void expectDeleteQuestion(int rows, const char* what, int answer)
    {
        EXPECT_CALL(ui, messageBox(QString("There are %1 ").arg(rows) + what, QString("Question"),
                                   MB_YESNO | MB_ICONQUESTION))
            .WillOnce(Return(answer));
    }

    /// The batch dialog: ticks the items, types the texts of those with an edit, and presses "Change".
    void expectBatchChange(std::vector<std::pair<int, QString>> items)
    {
        // The script runs later, when the command opens the dialog, so it takes over the list of
        // items instead of referring to the parameter, which is gone by then.
        ui.expectDialog(kBatchDialog, [items = std::move(items)](Dialog& dialog) {
            for (const auto& [item, value] : items) {
                // A click toggles the tick, and ticks stay in window.dft from one dialog to the
                // next. List an item only if it isn't ticked yet, or this click takes the tick
                // away.
                click(dialog, kFirstCheck + item);
                // A null text, written as {}, means that the item is only ticked. An empty but
                // non-null string would still be typed.
                if (!value.isNull())
                    typeInto(dialog, kFirstEdit + item, value);
            }
            click(dialog, IDOK);
        });
    }

    /// Opens the profile window on the active trail, as Tools > Longitudinal profile does.
    void openProfile()
    {
        // Call this with no profile open: assigning a new one destroys the old one while
        // window.perfilDlg would still point to it.
        profile = std::make_unique<CLongitudinalProfileDlg>(window.rutaActiva, &window.lib, &window.dft,
                                                            &window, ConservarFocus, &window);
        profile->Create();
        // The window merely borrows the profile, which the unique_ptr owns. Both members must be
        // reset before the profile is freed, as the destructor and the delete test do.
        window.perfilDlg = profile.get();
        window.perfilAbierto = true;
    }

    // Since point i is created at elevation 100 + i, the list tells which points are left and in
    // what order: {100, 102, 104} means that the second and the fourth are gone.
    static std::vector<double> elevations(const _RUTA& ruta)
    {
        std::vector<double> z;
        for (const _TRACKPOINT& point : ruta.trackPoints)
            z.push_back(point.zGPS);
        return z;
    }

    static QStringList wayPointNames(const _RUTA& ruta)
    {
        QStringList names;
        for (const _WAYPOINT& point : ruta.wayPoints)
            names << point.nombre.toQString();
        return names;
    }

    QStringList trailNames()
    {
        QStringList names;
        for (const _RUTA& ruta : window.lib.rutas)
            names << ruta.nombre.toQString();
        return names;
    }

    // Looks at the trails and at their points of both kinds. A mark left after a command could
    // make a later delete take records that nobody selected, so the delete tests end by asking for
    // none.
    bool anyMark()
    {
        for (const _RUTA& ruta : window.lib.rutas) {
            if (ruta.marcada)
                return true;
            for (const _TRACKPOINT& point : ruta.trackPoints) {
                if (point.marcado)
                    return true;
            }
            for (const _WAYPOINT& point : ruta.wayPoints) {
                if (point.marcado)
                    return true;
            }
        }
        return false;
    }

    // Members are built in this order and destroyed in reverse. The scripted services therefore
    // exist before the window does and outlive it, and the profile is destroyed before the window
    // it was given.
    ScriptedUiServices ui;
    CapturedCommandLine commandLine;
    CSendaroDlg window{nullptr};
    std::unique_ptr<CLongitudinalProfileDlg> profile;
};

// ---- Select all

TEST_F(TableCommands, SelectAllTakesTheRootRowsThatPassTheFiltersAndThePointRowsOfTheActiveTrail)
{
    trails({{"One", 3, 1}, {"Two", 4, 2}, {"Three", 2, 0}});
    GridColumnFilter filter;
    filter.Column = rutas::Name;
    // The condition states what stays visible: trail "Two" is filtered out, which leaves rows 0
    // and 2.
    filter.Conditions.push_back({GridFilterOperator::NotEquals, QString("Two")});
    grid().SetColumnFilter(filter);
    window.OnHerramientasSeleccionarTodas();
    EXPECT_EQ(grid().SelectedRows(), (std::vector{table().TrailRow(0), table().TrailRow(2)}));

    // The filter has to go first, because the row activated next is the one it hides.
    grid().ClearColumnFilters();
    activate(table().TrailRow(1));
    window.OnHerramientasSeleccionarTodosLosTrackPoints();
    std::vector<GridRow> expected;
    // The active row is the trail's own row, not a point row, so the four rows expected here come
    // from the active trail.
    for (int i = 0; i < 4; ++i)
        expected.push_back(table().TrackPointRow(1, i));
    EXPECT_EQ(grid().SelectedRows(), expected);
    window.OnHerramientasSeleccionarTodosLosWayPoints();
    EXPECT_EQ(grid().SelectedRows(), (std::vector{table().WayPointRow(1, 0), table().WayPointRow(1, 1)}));

    // Without way points, or without an active trail, the selection stays.
    activate(table().TrailRow(2));
    window.OnHerramientasSeleccionarTodosLosWayPoints();
    EXPECT_EQ(grid().SelectedRows(), std::vector{table().TrailRow(2)});
    // Only the window's pointer is cleared and the grid keeps its active row, which shows that the
    // command goes by window.rutaActiva.
    window.rutaActiva = nullptr;
    window.OnHerramientasSeleccionarTodosLosTrackPoints();
    EXPECT_EQ(grid().SelectedRows(), std::vector{table().TrailRow(2)});
    EXPECT_FALSE(window.modificado);
}

// ---- Add a row

TEST_F(TableCommands, AddRowAppendsAWayPointToTheActiveTrailOrElseATrail)
{
    enum class Adds { Nothing, WayPoint, Trail };
    // The active row decides what is added. In the track point branch nothing is added, in the way
    // point branch a way point, and on a trail row or with no active row a trail. The header rows
    // behave like the point rows below them.
    const struct {
        const char* active;
        Adds adds;
    } cases[] = {
        {"track point", Adds::Nothing}, {"TrackPoints", Adds::Nothing}, {"way point", Adds::WayPoint},
        {"Waypoints", Adds::WayPoint},  {"trail", Adds::Trail},         {"none", Adds::Trail},
    };
    for (const auto& [active, adds] : cases) {
        SCOPED_TRACE(active);
        // Refilled for each case, so that the counts below start again from two trails with one
        // and two way points.
        trails({{"One", 3, 1}, {"Two", 2, 2}});
        // Made a std::string because == between two const char pointers would compare addresses
        // instead of letters.
        const std::string row = active;
        if (row == "track point")
            activate(table().TrackPointRow(1, 1));
        else if (row == "TrackPoints")
            activate(table().TrackPointsRow(1));
        else if (row == "way point")
            activate(table().WayPointRow(1, 0));
        else if (row == "Waypoints")
            activate(table().WayPointsRow(1));
        else if (row == "trail")
            activate(table().TrailRow(1));
        else
            grid().SetActiveRow(GridRow());

        window.OnInsertarDatos();
        EXPECT_EQ(window.modificado, adds != Adds::Nothing);
        EXPECT_EQ(window.lib.rutas.size(), adds == Adds::Trail ? 3 : 2);
        EXPECT_EQ(trail(1)->wayPoints.size(), adds == Adds::WayPoint ? 3 : 2);
        // Trail 0 must keep its single way point: the new one belongs to the active trail, not to
        // the first.
        EXPECT_EQ(trail(0)->wayPoints.size(), 1);
        EXPECT_EQ(table().ultraDataSource1.Rows().Count(), window.lib.rutas.size());
        if (adds == Adds::WayPoint) {
            // The trail started with two way points, so the appended one is at index 2. It has to
            // be active and alone in the selection, and the counts in the header row and the trail
            // row have to follow.
            const GridRow added = table().WayPointRow(1, 2);
            EXPECT_EQ(grid().ActiveRow(), added);
            EXPECT_EQ(grid().SelectedRows(), std::vector{added});
            EXPECT_EQ(table().wpActivo, trail(1)->wayPoints.last());
            EXPECT_EQ(text(table().WayPointsRow(1), 0), "Way Points (3)");
            EXPECT_EQ(cell(table().TrailRow(1), rutas::WayPointsNumber).toInt(), 3);
        } else if (adds == Adds::Trail) {
            const GridRow added = table().TrailRow(2);
            EXPECT_EQ(grid().ActiveRow(), added);
            EXPECT_EQ(grid().SelectedRows(), std::vector{added});
            EXPECT_EQ(table().rutaActiva, trail(2));
            EXPECT_EQ(text(table().TrackPointsRow(2), 0), "Track Points (0)");
            EXPECT_EQ(text(table().WayPointsRow(2), 0), "Way Points (0)");
        }
    }
}

// ---- Delete

TEST_F(TableCommands, DeleteWithoutSelectedRowsOrWithoutYesDeletesNothing)
{
    trails({{"One"}, {"Two"}});
    grid().ClearSelection();
    ui.expectError(kNoRows);
    window.OnBorrarDatos();
    // Checks the script at this point and clears it, so that a missing or an extra box is blamed
    // on this step and doesn't mix with the next one.
    testing::Mock::VerifyAndClearExpectations(&ui);

    // The header rows are no data to delete: no question.
    select({table().TrackPointsRow(0)});
    window.OnBorrarDatos();

    select({table().TrailRow(1), table().TrailRow(0)});
    expectDeleteQuestion(2, kDeleteTrails, IDNO);
    window.OnBorrarDatos();
    EXPECT_EQ(trailNames(), (QStringList{"One", "Two"}));
    EXPECT_FALSE(window.modificado);
    // Answering No has to leave the records unmarked too, not just undeleted.
    EXPECT_FALSE(anyMark());
}

// The extreme case of a delete: the trail itself stays, with its way point, while its figures drop
// to zero and its time falls from 150 minutes to "0 minutes". The second trail is there to show
// that its points aren't touched.
TEST_F(TableCommands, DeletingEveryTrackPointLeavesAnEmptyTrailThatIsALoop)
{
    trails({{"One", 4, 1, 150}, {"Two"}});
    window.OnHerramientasSeleccionarTodosLosTrackPoints();
    // A different overlay after the command is taken as the sign that the map was drawn again.
    const auto routesBefore = window.mapa->routeOverlay;
    expectDeleteQuestion(4, kDeleteTrackPoints, IDYES);
    window.OnBorrarDatos();
    // The map is drawn again, and so it is for the next change of the selection.
    const auto routesAfter = window.mapa->routeOverlay;
    EXPECT_NE(routesAfter, routesBefore);
    activate(table().TrailRow(1));
    EXPECT_NE(window.mapa->routeOverlay, routesAfter);

    EXPECT_TRUE(trail(0)->trackPoints.empty());
    EXPECT_EQ(trail(0)->wayPoints.size(), 1);
    EXPECT_EQ(trail(1)->trackPoints.size(), 3);
    EXPECT_TRUE(window.modificado);
    const GridRow row = table().TrailRow(0);
    EXPECT_EQ(text(table().TrackPointsRow(0), 0), "Track Points (0)");
    EXPECT_EQ(table().TrackPointsRow(0).ChildRows(0).Count(), 0);
    EXPECT_EQ(cell(row, rutas::TrackPointsNumber).toInt(), 0);
    EXPECT_EQ(cell(row, rutas::WayPointsNumber).toInt(), 1);
    for (const int column :
         {rutas::Distance, rutas::ElevationMax, rutas::ElevationMin, rutas::Uphill, rutas::Downhill})
        EXPECT_EQ(cell(row, column).toDouble(), 0.0) << column;
    EXPECT_TRUE(cell(row, rutas::Loop).toBool());
    EXPECT_EQ(text(row, rutas::Time), "0 minutes");
    EXPECT_FALSE(anyMark());
}

// Three deletes in a row, one for each kind of record. Trails and way points keep the numbers they
// had, whereas track point rows are numbered by position and have to be counted again.
TEST_F(TableCommands, DeleteRenumbersOnlyTheTrackPointRowsOfTheTrailsConcerned)
{
    trails({{"One", 5, 3}, {"Two", 3, 2}, {"Three", 2, 1}, {"Four", 2, 1}});
    for (int trailRow = 0; trailRow < 4; ++trailRow) {
        grid().Expand(table().TrackPointsRow(trailRow));
        grid().Expand(table().WayPointsRow(trailRow));
    }

    // Trails: the others keep their numbers.
    select({table().TrailRow(2), table().TrailRow(0)});
    expectDeleteQuestion(2, kDeleteTrails, IDYES);
    window.OnBorrarDatos();
    testing::Mock::VerifyAndClearExpectations(&ui);
    EXPECT_EQ(trailNames(), (QStringList{"Two", "Four"}));
    EXPECT_EQ(table().ultraDataSource1.Rows().Count(), 2);
    // The trails left moved to rows 0 and 1 but still carry 2 and 4, the numbers given when the
    // list was filled.
    EXPECT_EQ(cell(table().TrailRow(0), rutas::Number).toInt(), 2);
    EXPECT_EQ(cell(table().TrailRow(1), rutas::Number).toInt(), 4);
    EXPECT_EQ(text(table().TrailRow(1), rutas::Name), "Four");

    // Way points: those left keep their numbers.
    select({table().WayPointRow(0, 0)});
    expectDeleteQuestion(1, kDeleteWayPoints, IDYES);
    window.OnBorrarDatos();
    testing::Mock::VerifyAndClearExpectations(&ui);
    // The row at index 0 is now the former second way point, named "Two 1" and still numbered 2.
    EXPECT_EQ(wayPointNames(*trail(0)), QStringList{"Two 1"});
    EXPECT_EQ(cell(table().WayPointRow(0, 0), wps::Number).toInt(), 2);
    EXPECT_EQ(text(table().WayPointsRow(0), 0), "Way Points (1)");

    // Track points of two trails: the rows left of each are 1, 2, 3...
    trails({{"One", 5, 1}, {"Two", 3, 1}, {"Three", 3, 1}});
    // The rows are out of order and spread over two trails on purpose. If index 1 of the first
    // trail were removed before index 3, the point at 3 would slide to 2 and the wrong one could
    // go.
    select({table().TrackPointRow(0, 3), table().TrackPointRow(1, 0), table().TrackPointRow(0, 1)});
    expectDeleteQuestion(3, kDeleteTrackPoints, IDYES);
    window.OnBorrarDatos();
    EXPECT_EQ(elevations(*trail(0)), (std::vector<double>{100, 102, 104}));
    EXPECT_EQ(elevations(*trail(1)), (std::vector<double>{101, 102}));
    EXPECT_EQ(elevations(*trail(2)), (std::vector<double>{100, 101, 102}));
    for (int trailRow = 0; trailRow < 3; ++trailRow) {
        const _RUTA& ruta = *trail(trailRow);
        // Stops the test on a mismatch, since the loop below reads one grid row for each record.
        ASSERT_EQ(table().TrackPointsRow(trailRow).ChildRows(0).Count(), ruta.trackPoints.size());
        for (int i = 0; i < ruta.trackPoints.size(); ++i) {
            const GridRow row = table().TrackPointRow(trailRow, i);
            // Number and elevation together show that row i stands for record i. In the first
            // trail, row 1 must read number 2 and elevation 102.
            EXPECT_EQ(cell(row, tps::Number).toInt(), i + 1);
            EXPECT_EQ(cell(row, tps::ElevationGps).toDouble(), ruta.trackPoints.at(i)->zGPS);
        }
        EXPECT_EQ(cell(table().TrailRow(trailRow), rutas::TrackPointsNumber).toInt(),
                  ruta.trackPoints.size());
    }
    EXPECT_EQ(text(table().TrackPointsRow(0), 0), "Track Points (3)");
    EXPECT_EQ(text(table().TrackPointsRow(1), 0), "Track Points (2)");
    EXPECT_FALSE(anyMark());
}

// Checks the trail row twice: first as the delete leaves it, then after a refresh, when the grid
// writes the time itself and capitalises "Hours". The order matters, because the refresh replaces
// the first text.
TEST_F(TableCommands, DeleteShowsTheNewStatisticsAndTimeOfTheTrailsConcerned)
{
    const struct {
        int minutes;
        QString time;
        QString gridTime; ///< the grid's own text, once it computes the statistics again
    } cases[] = {
        {30, "30 minutes", "30 minutes"},
        {135, "2 hours 15 minutes", "2 Hours 15 minutes"},
        {60, "1 hours 0 minutes", "1 Hours 0 minutes"},
    };
    for (const auto& [minutes, time, gridTime] : cases) {
        // Five points over the time; the middle one goes, so the first and last stay.
        trails({{"One", 5, 0, minutes}});
        window.lib.configuracion.enPies = true;
        select({table().TrackPointRow(0, 2)});
        expectDeleteQuestion(1, kDeleteTrackPoints, IDYES);
        window.OnBorrarDatos();
        testing::Mock::VerifyAndClearExpectations(&ui);
        const GridRow row = table().TrailRow(0);
        EXPECT_EQ(text(row, rutas::Time), time);
        // Without the middle point the ends are still at 0 and 40 m, so the distance is 40 m, or
        // 131.232 feet. The climb is 1 + 2 + 1 = 4 m over elevations 100, 101, 103 and 104.
        EXPECT_DOUBLE_EQ(cell(row, rutas::Distance).toDouble(), 40 * 3.2808);
        EXPECT_DOUBLE_EQ(cell(row, rutas::ElevationMax).toDouble(), 104 * 3.2808);
        EXPECT_DOUBLE_EQ(cell(row, rutas::Uphill).toDouble(), 4 * 3.2808);
        // Ends that lie 40 m apart still count as a loop.
        EXPECT_TRUE(cell(row, rutas::Loop).toBool());
        EXPECT_EQ(cell(row, rutas::TrackPointsNumber).toInt(), 4);
        table().RefreshTrailRow(0);
        EXPECT_EQ(text(row, rutas::Time), gridTime);
    }
}

// A delete is all or nothing here: one row without a record stops it, and the two valid rows
// selected before it keep their points as well.
TEST_F(TableCommands, ADeleteThatMeetsARowWithoutItsPointLeavesNoMarkBehind)
{
    trails({{"One", 4, 1}});
    // A row that no point stands for, after two that do.
    GridRowCollection& points = table().TrackPointsRow(0).ChildRows(0);
    // Gives the grid a fifth row while the trail still has four points, so index 4 has no record
    // behind it.
    points.SetCount(5);
    select({table().TrackPointRow(0, 0), table().TrackPointRow(0, 1), table().TrackPointRow(0, 4)});
    expectDeleteQuestion(3, kDeleteTrackPoints, IDYES);
    window.OnBorrarDatos();
    testing::Mock::VerifyAndClearExpectations(&ui);
    EXPECT_EQ(elevations(*trail(0)), (std::vector<double>{100, 101, 102, 103}));
    EXPECT_FALSE(anyMark());

    // Rows and points agree again. The second delete selects only elevation 102; marks left from
    // the first attempt would have taken 100 and 101 along with it.
    points.SetCount(4);
    select({table().TrackPointRow(0, 2)});
    expectDeleteQuestion(1, kDeleteTrackPoints, IDYES);
    window.OnBorrarDatos();
    EXPECT_EQ(elevations(*trail(0)), (std::vector<double>{100, 101, 103}));
}

// The first selected row fixes the kind of record to delete. Rows of another kind are ignored and
// not counted, so the question speaks of one trail although two rows are selected.
TEST_F(TableCommands, DeleteActsOnTheRowsOfTheFirstRowsBandOnly)
{
    trails({{"One", 3, 1}, {"Two", 4, 1}});
    grid().Expand(table().TrackPointsRow(1));
    // The point row at index 0 is no trail row: trail 0 stays, and so does that point.
    select({table().TrailRow(1), table().TrackPointRow(1, 0)});
    expectDeleteQuestion(1, kDeleteTrails, IDYES);
    window.OnBorrarDatos();
    EXPECT_EQ(trailNames(), QStringList{"One"});
    EXPECT_EQ(table().ultraDataSource1.Rows().Count(), 1);
    EXPECT_EQ(table().TrackPointsRow(0).ChildRows(0).Count(), 3);
}

// Several objects hold plain pointers to the same records: the window, the table, the map and the
// profile. Each round deletes a different record and checks that the holders of the deleted one
// were cleared, while deleting another trail leaves the active one in place.
TEST_F(TableCommands, DeletingTheActiveRecordsWithTheProfileOpenLeavesNoPointerToThem)
{
    enum class Deletes { ActiveTrail, ActiveTrackPoint, ActiveWayPoint, OtherTrail };
    for (const Deletes deletes :
         {Deletes::ActiveTrail, Deletes::ActiveTrackPoint, Deletes::ActiveWayPoint, Deletes::OtherTrail}) {
        SCOPED_TRACE(int(deletes));
        trails({{"One", 3, 2}, {"Two", 4, 2}, {"Three", 3, 1}});
        switch (deletes) {
        case Deletes::ActiveTrail:
        case Deletes::OtherTrail:
            activate(table().TrailRow(1));
            break;
        case Deletes::ActiveTrackPoint:
            activate(table().TrackPointRow(1, 2));
            break;
        case Deletes::ActiveWayPoint:
            activate(table().WayPointRow(1, 1));
            break;
        }
        // Kept for comparing addresses. Once the trail has been deleted it must not be
        // dereferenced.
        _RUTA* active = window.rutaActiva;
        ASSERT_EQ(active, trail(1));
        openProfile();
        ASSERT_EQ(profile->ruta, active);
        // The drag and map pointers are set by hand, since no drag takes place here and the checks
        // below need something to be cleared.
        table().dragRuta = active;
        table().dragWayPoint = active->wayPoints.last();
        window.mapa->rutaActiva = active;

        // Moves the selection to the third trail while the second stays active. In the other
        // rounds the activated row is also the selected one.
        if (deletes == Deletes::OtherTrail)
            select({table().TrailRow(2)});
        expectDeleteQuestion(1,
                             deletes == Deletes::ActiveTrackPoint ? kDeleteTrackPoints
                             : deletes == Deletes::ActiveWayPoint ? kDeleteWayPoints
                                                                  : kDeleteTrails,
                             IDYES);
        window.OnBorrarDatos();
        testing::Mock::VerifyAndClearExpectations(&ui);

        const bool trailGone = deletes == Deletes::ActiveTrail;
        EXPECT_EQ(window.lib.rutas.size(), trailGone || deletes == Deletes::OtherTrail ? 2 : 3);
        // The profile shows the active trail if there still is one, else nothing; never a freed one.
        EXPECT_EQ(profile->ruta, window.rutaActiva);
        EXPECT_EQ(profile->grafico->ruta, window.rutaActiva);
        if (deletes == Deletes::OtherTrail) {
            EXPECT_EQ(window.rutaActiva, active);
        } else {
            // The deleted row was the active one: no row is active.
            EXPECT_FALSE(grid().ActiveRow().IsValid());
            EXPECT_EQ(window.rutaActiva, nullptr);
            EXPECT_EQ(window.tpActivo, nullptr);
            EXPECT_EQ(window.wpActivo, nullptr);
        }
        // Read the condition as "if the trail was deleted, the pointer is null". In the other
        // rounds it holds by itself. The lines below use the same form for the points.
        for (void* held : {static_cast<void*>(table().rutaActiva), static_cast<void*>(table().dragRuta),
                           static_cast<void*>(window.mapa->rutaActiva)})
            EXPECT_TRUE(!trailGone || held == nullptr);
        EXPECT_TRUE(deletes != Deletes::ActiveTrackPoint || table().tpActivo == nullptr);
        EXPECT_TRUE(deletes != Deletes::ActiveWayPoint || table().dragWayPoint == nullptr);
        EXPECT_TRUE(deletes != Deletes::ActiveWayPoint || table().wpActivo == nullptr);

        // The next activation and a repaint of the profile reach only live records.
        profile->grafico->repaint();
        // Trail "One" is never deleted, so this row exists in each of the four rounds.
        activate(table().TrackPointRow(0, 1));
        profile->setTrail(window.rutaActiva);
        profile->grafico->repaint();
        EXPECT_EQ(window.rutaActiva, trail(0));
        // The pointers set by hand are taken back before trails() empties the list for the next
        // round, and the window lets go of the profile before it is freed.
        window.mapa->rutaActiva = nullptr;
        table().dragRuta = nullptr;
        table().dragWayPoint = nullptr;
        window.perfilDlg = nullptr;
        window.perfilAbierto = false;
        profile.reset();
    }
}

// ---- Change at once

TEST_F(TableCommands, ChangeWithoutSelectedDataRowsOrActiveTrailShowsTheErrorBox)
{
    trails({{"One"}});
    // The three situations end in the same box, even the one where a trail row is selected but no
    // trail is active. The rows can be built once, as the grid isn't refilled between the cases.
    const struct {
        const char* why;
        std::vector<GridRow> selected;
        bool active;
    } cases[] = {
        {"nothing selected", {}, true},
        {"a header row", {table().WayPointsRow(0)}, true},
        {"no active trail", {table().TrailRow(0)}, false},
    };
    for (const auto& [why, selected, active] : cases) {
        select(selected);
        window.rutaActiva = active ? trail(0) : nullptr;
        ui.expectError(kNoRows);
        window.OnEditCambiarDatosSeleccionados();
        testing::Mock::VerifyAndClearExpectations(&ui);
        EXPECT_FALSE(window.modificado) << why;
    }

    // Cancel changes nothing.
    window.rutaActiva = trail(0);
    select({table().TrailRow(0)});
    // The name is both ticked and typed before Cancel, so an unchanged trail shows that the input
    // was dropped rather than absent.
    ui.expectDialog(kBatchDialog, [](Dialog& dialog) {
        click(dialog, kFirstCheck + BatchItem::Name);
        typeInto(dialog, kFirstEdit + BatchItem::Name, "Renamed");
        click(dialog, IDCANCEL);
    });
    window.OnEditCambiarDatosSeleccionados();
    EXPECT_EQ(trail(0)->nombre.toQString(), "One");
    EXPECT_FALSE(window.modificado);
}

// The typed number goes to the row selected first and grows by one for each further row in the
// order of selection, not in the order of the grid. Other values, such as the name, are the same
// for the selected rows.
TEST_F(TableCommands, CountOffNumbersTheRowsInSelectionOrder)
{
    trails({{"One", 2, 4}, {"Two"}, {"Three"}, {"Four"}});
    select({table().TrailRow(2), table().TrailRow(0), table().TrailRow(3)});
    expectBatchChange({{BatchItem::TrailNumber, "10"}, {BatchItem::Name, "Ridge"}});
    window.OnEditCambiarDatosSeleccionados();
    testing::Mock::VerifyAndClearExpectations(&ui);
    EXPECT_TRUE(window.modificado);
    // Selected as 2, 0, 3 with a start of 10, these rows get 10, 11 and 12. Row 1 wasn't selected
    // and keeps number 2 and its name.
    const struct {
        int row;
        int number;
        QString name;
    } trailRows[] = {{0, 11, "Ridge"}, {1, 2, "Two"}, {2, 10, "Ridge"}, {3, 12, "Ridge"}};
    for (const auto& [row, number, name] : trailRows) {
        EXPECT_EQ(trail(row)->numero, number) << row;
        EXPECT_EQ(cell(table().TrailRow(row), rutas::Number).toInt(), number) << row;
        EXPECT_EQ(text(table().TrailRow(row), rutas::Name), name) << row;
    }

    // Way points count off from their own start; the ticks of the trail items are kept, but do not reach
    // way-point rows.
    grid().Expand(table().WayPointsRow(0));
    select({table().WayPointRow(0, 3), table().WayPointRow(0, 1), table().WayPointRow(0, 0)});
    expectBatchChange({{BatchItem::WayPointNumber, "7"}});
    window.OnEditCambiarDatosSeleccionados();
    std::vector<int> numbers;
    for (const _WAYPOINT& point : trail(0)->wayPoints)
        numbers.push_back(point.numero);
    // Selected as 3, 1, 0 with a start of 7, they get 7, 8 and 9. The way point at index 2 keeps
    // its 3.
    EXPECT_EQ(numbers, (std::vector{9, 8, 3, 7}));
    EXPECT_EQ(cell(table().WayPointRow(0, 3), wps::Number).toInt(), 7);
    EXPECT_EQ(trail(0)->nombre.toQString(), "Ridge");
}

// A leading sign makes the text a difference: "+5" turns 101 into 106 and "-5" turns it into 96.
// Without a sign the text is the new elevation, so "120" puts both selected points at 120. It
// follows that a negative elevation can't be typed as a plain value.
TEST_F(TableCommands, TheElevationIsRaisedOrLoweredBySignedTextsAndSetByOthers)
{
    const struct {
        QString text;
        std::vector<double> elevations; ///< of the four points, the second and fourth selected
    } cases[] = {
        {"+5", {100, 106, 102, 108}},
        {"-5", {100, 96, 102, 98}},
        {"120", {100, 120, 102, 120}},
        {"-0.5", {100, 100.5, 102, 102.5}},
        // Not a number: nothing is set.
        {"high", {100, 101, 102, 103}},
    };
    for (const auto& [value, expected] : cases) {
        trails({{"One", 4, 0}});
        grid().Expand(table().TrackPointsRow(0));
        select({table().TrackPointRow(0, 1), table().TrackPointRow(0, 3)});
        // Read once, so that the grid keeps the trail's statistics from before.
        EXPECT_EQ(cell(table().TrailRow(0), rutas::ElevationMax).toDouble(), 103);
        ui.expectDialog(kBatchDialog, [&, value](Dialog& dialog) {
            // The tick is still there from the previous round, and a second click would remove it,
            // so it is clicked only when it is off.
            if (!window.dft.cambiarCampo[BatchItem::TrackPointElevation])
                click(dialog, kFirstCheck + BatchItem::TrackPointElevation);
            typeInto(dialog, kFirstEdit + BatchItem::TrackPointElevation, value);
            click(dialog, IDOK);
        });
        window.OnEditCambiarDatosSeleccionados();
        testing::Mock::VerifyAndClearExpectations(&ui);
        EXPECT_EQ(elevations(*trail(0)), expected) << value.toStdString();
        EXPECT_EQ(cell(table().TrackPointRow(0, 3), tps::ElevationGps).toDouble(), expected[3]);
        // The trail's statistics follow.
        EXPECT_EQ(cell(table().TrailRow(0), rutas::ElevationMax).toDouble(),
                  *std::ranges::max_element(expected));
        // Holds for "high" as well: confirming the dialog marks the list as modified even when no
        // value could be applied.
        EXPECT_TRUE(window.modificado);
    }
}

// Stored list choices reach the records only if they are an index of the matching name table. Here
// -1 and 99 leave the old values, while 2 is taken over.
TEST_F(TableCommands, AListValueThatIsNoIndexOfItsTableIsNotApplied)
{
    const struct {
        QString stored;
        bool applied;
    } cases[] = {{"-1", false}, {"99", false}, {"2", true}};
    for (const auto& [stored, applied] : cases) {
        SCOPED_TRACE(stored.toStdString());
        trails({{"One", 2, 1}, {"Two"}});
        // Ticks and values are written straight into the window's settings. The dialog script then
        // has nothing to click but "Change", hence the empty list passed below.
        for (const int item : {BatchItem::Difficulty, BatchItem::Activity, BatchItem::Pictograph}) {
            window.dft.cambiarCampo[item] = true;
            window.dft.valorCampo[item] = stored;
        }
        // The starting values all differ from 2, so an applied change can be told from an ignored
        // one.
        trail(0)->dificultad = 1;
        trail(0)->actividad = 3;
        trail(0)->wayPoints.first()->pictograma = 4;

        select({table().TrailRow(0)});
        expectBatchChange({});
        window.OnEditCambiarDatosSeleccionados();
        testing::Mock::VerifyAndClearExpectations(&ui);
        EXPECT_EQ(trail(0)->dificultad, applied ? 2 : 1);
        EXPECT_EQ(trail(0)->actividad, applied ? 2 : 3);
        // Makes sure the name table is filled. With empty names the comparisons of the shown texts
        // would say nothing.
        ASSERT_FALSE(rutaLevel[1].empty());
        EXPECT_EQ(text(table().TrailRow(0), rutas::Difficulty), rutaLevel[applied ? 2 : 1].toQString());
        EXPECT_EQ(text(table().TrailRow(0), rutas::Activity), activity[applied ? 2 : 3].toQString());

        // A second run on a way point row, because the pictograph belongs to way points while
        // difficulty and activity belong to trails.
        grid().Expand(table().WayPointsRow(0));
        select({table().WayPointRow(0, 0)});
        expectBatchChange({});
        window.OnEditCambiarDatosSeleccionados();
        testing::Mock::VerifyAndClearExpectations(&ui);
        EXPECT_EQ(trail(0)->wayPoints.first()->pictograma, applied ? 2 : 4);
        EXPECT_EQ(text(table().WayPointRow(0, 0), wps::Pictograph),
                  tipoWaypoints[applied ? 2 : 4].toQString());
    }
}

// Confirming without a tick still sets the modified flag, but the stored values must stay out of
// the records.
TEST_F(TableCommands, AChangeWithNothingTickedChangesNothingButMarksTheListModified)
{
    trails({{"One", 3, 2}, {"Two", 2, 1}});
    // Values without their ticks, and a tick on the hidden "Loop", which is never applied.
    for (int item = 0; item < BatchItem::Count; ++item)
        window.dft.valorCampo[item] = u"3";
    window.dft.cambiarCampo[BatchItem::Loop] = true;
    // Every field that an item could set.
    const auto before = [&] {
        // Reads the records anew at each call: once before the loop for the reference, and again
        // after each command to compare with it.
        QStringList fields;
        for (const _RUTA& ruta : window.lib.rutas) {
            fields << QString::number(ruta.numero) << ruta.usuario.toQString() << ruta.nombre.toQString()
                   << ruta.descripcion.toQString() << QString::number(ruta.dificultad)
                   << QString::number(ruta.actividad) << ruta.localizacion.toQString()
                   << ruta.url.toQString();
            for (const _WAYPOINT& point : ruta.wayPoints)
                fields << QString::number(point.numero) << QString::number(point.pictograma)
                       << point.nombre.toQString() << point.descripcion.toQString() << point.url.toQString();
            for (const _TRACKPOINT& point : ruta.trackPoints)
                fields << QString::number(point.zGPS);
        }
        return fields;
    };
    const QStringList records = before();
    // One row of each kind, since the kind of the selected rows decides which items can be
    // applied.
    for (const GridRow& row : {table().TrailRow(0), table().WayPointRow(0, 0), table().TrackPointRow(1, 0)}) {
        grid().ExpandAncestors(row);
        select({row});
        ui.expectDialog(kBatchDialog, [](Dialog& dialog) { click(dialog, IDOK); });
        // Reset in each round. Otherwise the flag set by the first command would satisfy the check
        // for the next two.
        window.modificado = false;
        window.OnEditCambiarDatosSeleccionados();
        testing::Mock::VerifyAndClearExpectations(&ui);
        EXPECT_TRUE(window.modificado);
        EXPECT_EQ(before(), records);
    }
}

TEST_F(TableCommands, AfterABatchChangeTheGridShowsTheNewValues)
{
    trails({{"One", 3, 1}, {"Two", 4, 2}, {"Three", 2, 1}});
    // The window size and the divider position are fixed for the picture saved at the end of the
    // test.
    window.resize(1600, 600);
    window.barraDivision->ultraTrackBar1->setValue(300);
    window.RecalcularTamSegunDivBar();
    select({table().TrailRow(2), table().TrailRow(0), table().TrailRow(1)});
    // The difficulty is chosen from a list and has no edit to type into, so its value is stored
    // beforehand and the script merely ticks it.
    window.dft.valorCampo[BatchItem::Difficulty] = u"3";
    expectBatchChange({{BatchItem::TrailNumber, "21"},
                       {BatchItem::User, "surveyor"},
                       {BatchItem::Location, "Sierra Norte"},
                       {BatchItem::Difficulty, {}}});
    window.OnEditCambiarDatosSeleccionados();
    testing::Mock::VerifyAndClearExpectations(&ui);
    // The selection order was 2, 0, 1 and the count starts at 21, so the rows in grid order show
    // 22, 23 and 21.
    for (const auto& [row, number] : {std::pair{0, 22}, {1, 23}, {2, 21}}) {
        EXPECT_EQ(text(table().TrailRow(row), rutas::Number), QString::number(number));
        EXPECT_EQ(text(table().TrailRow(row), rutas::User), "surveyor");
        EXPECT_EQ(text(table().TrailRow(row), rutas::Location), "Sierra Norte");
        EXPECT_EQ(text(table().TrailRow(row), rutas::Difficulty), rutaLevel[3].toQString());
    }
    EXPECT_TRUE(window.grab().save(artefactPath("mainwindow/main-window-batch-change.png")));
}

// ---- Many rows

/// What the progress windows showed while it watched: their first line, and their counter lines in order.
class ProgressWatch : public QObject {
public:
    // A filter on the application sees the events of every widget, which is needed because the
    // progress window is created inside the command and can't be reached from the test. It works
    // for as long as this object lives.
    ProgressWatch() { qApp->installEventFilter(this); }
    ~ProgressWatch() override { qApp->removeEventFilter(this); }

    QStringList titles;
    QStringList counters;

protected:
    // Takes the texts at paint events, so a text that was set but replaced before a paint isn't
    // recorded. A child's paint counts as well, because the top-level window is looked up, and
    // repeats of the last text are skipped.
    bool eventFilter(QObject* object, QEvent* event) override
    {
        auto* widget = qobject_cast<QWidget*>(object);
        auto* window = widget ? dynamic_cast<CLibMensajes*>(widget->window()) : nullptr;
        if (window && event->type() == QEvent::Paint) {
            const QString title = window->GetDlgItemText(kProgressTitle);
            if (!title.isEmpty() && (titles.isEmpty() || titles.last() != title))
                titles << title;
            const QString counter = window->GetDlgItemText(kProgressCounter);
            if (!counter.isEmpty() && (counters.isEmpty() || counters.last() != counter))
                counters << counter;
        }
        // Returning true would swallow the event, and the windows would no longer be painted.
        return false;
    }

private:
    static constexpr int kProgressTitle = 51300;
    static constexpr int kProgressCounter = 51301;
};

// The limit is strict: 10,000 rows show no window and 10,001 do, for a delete as well as for a
// change.
TEST_F(TableCommands, ADeleteOrChangeOfMoreThanTenThousandRowsShowsItsProgress)
{
    const struct {
        const char* command;
        int rows;
        QString title; ///< none when no window is shown
    } cases[] = {
        {"delete", 10'000, {}},
        {"delete", 10'001, "Deleting the rows selected..."},
        {"change", 10'001, "Changing the data in the rows selected..."},
    };
    for (const auto& [command, rows, title] : cases) {
        SCOPED_TRACE(testing::Message() << command << ' ' << rows);
        // One point more than needed. Dropping the last row from the selection leaves exactly the
        // wanted number of rows, and one point survives the delete.
        trails({{"Long", rows + 1, 0}});
        window.OnHerramientasSeleccionarTodosLosTrackPoints();
        std::vector<GridRow> selected = grid().SelectedRows();
        selected.pop_back();
        select(selected);
        // Created after the selection, so that it records just what the command shows.
        ProgressWatch watch;
        if (std::string(command) == "delete") {
            expectDeleteQuestion(rows, kDeleteTrackPoints, IDYES);
            window.OnBorrarDatos();
            EXPECT_EQ(trail(0)->trackPoints.size(), 1);
        } else {
            expectBatchChange({{BatchItem::TrackPointElevation, "+5"}});
            window.OnEditCambiarDatosSeleccionados();
            EXPECT_EQ(trail(0)->trackPoints.first()->zGPS, 105);
        }
        testing::Mock::VerifyAndClearExpectations(&ui);
        // A null title marks the case in which no window may appear, so neither a title nor a
        // counter was recorded.
        if (title.isNull()) {
            EXPECT_TRUE(watch.titles.isEmpty() && watch.counters.isEmpty());
            continue;
        }
        EXPECT_EQ(watch.titles, QStringList{title});
        QStringList every;
        // One line per thousand rows: for 10,001 they run from "1000 / 10001" to "10000 / 10001",
        // ten in all. The last single row adds no line of its own.
        for (int done = 1'000; done <= rows; done += 1'000)
            every << QString("%1 / %2").arg(done).arg(rows);
        EXPECT_EQ(watch.counters, every);
    }
}

// ---- Invert

TEST_F(TableCommands, InvertReversesTheActiveTrailAndRefusesOneOfASinglePoint)
{
    trails({{"Lone", 1, 1}, {"Loop", 3, 2}});
    // Filling the list made the first trail active, and it has a single point. The command leaves
    // it alone, with no flag set and no message.
    window.OnToolsInvertTrail();
    EXPECT_FALSE(window.modificado);
    EXPECT_EQ(window.stringEstado, "");
    EXPECT_EQ(elevations(*trail(0)), std::vector<double>{100});

    activate(table().TrailRow(1));
    window.OnToolsInvertTrail();
    EXPECT_TRUE(window.modificado);
    EXPECT_EQ(elevations(*trail(1)), (std::vector<double>{102, 101, 100}));
    // The way points are reversed together with the track points, so the two lists still run in
    // the same direction.
    EXPECT_EQ(wayPointNames(*trail(1)), (QStringList{"Loop 1", "Loop 0"}));
    EXPECT_EQ(window.stringEstado, "Trail \"Loop\" inverted...");
    EXPECT_EQ(window.textoEstado->text(), "Trail \"Loop\" inverted...");
    // The grid was filled again, on the inverted trail.
    EXPECT_EQ(grid().ActiveRow(), table().TrailRow(1));
    // The first point row now shows 102, which was the elevation of the last point before.
    EXPECT_EQ(cell(table().TrackPointRow(1, 0), tps::ElevationGps).toDouble(), 102);

    // Without an active trail nothing happens, and the status text is emptied.
    window.rutaActiva = nullptr;
    // Cleared again, as the inversion above had set it.
    window.modificado = false;
    window.OnToolsInvertTrail();
    EXPECT_FALSE(window.modificado);
    EXPECT_EQ(window.stringEstado, "");
}

} // namespace
