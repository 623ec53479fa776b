/*
 * Drives the real main window on a settings file that the tests control, and compares its
 * geometry, title, data and stored settings with worked-out values. The fixture starts from
 * removed settings; a test that needs stored values writes them with changeSettings before open(),
 * because the window takes them up while it is created. After that the tests act on the window
 * directly and read back its controls or its dft, and where closing is under test they read the
 * settings file again. Message boxes are answered by the scripted services, so an expected
 * question or error has to be registered before the call that raises it. Iniciado and
 * ConservarFocus live outside the window and outlast a single test.
 */
#include "controls/DivisionBar.h"
#include "controls/TableSendaro.h"
#include "core/language/StringTable.h"
#include "core/settings/CDirIni.h"
#include "core/ui/CColorStaticST.h"
#include "mainwindow/CSendaroDlg.h"
#include "mainwindow/ModuleEntry.h"
#include "platform/win/KeepFocusQuery.h"
#include "tests/mainwindow/SavedFiles.h"
#include "tests/support/ScriptedUiServices.h"

#include <QDir>
#include <QTest>

using testing::Return;

namespace {

/// The window alone, as the command opens it, on the settings file of the test.
class MainWindow : public testing::Test {
protected:
    // The members, window included, are already constructed when this body runs. That is early
    // enough, since the settings matter only once open() calls Create.
    MainWindow() { removeSettings(); }

    // The ASSERT returns from this function only, so callers wrap the call in
    // ASSERT_NO_FATAL_FAILURE to stop the test as well. It can be called again on the same object
    // after a close.
    void open()
    {
        window.Create();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // Asks for the client height plus whatever the window has above it. With 500 wanted, a window
    // of 500 and a client of 478, it requests 522. The new width may change the menu's line count
    // and so the difference, which is why the sum is repeated up to three times before the final
    // check.
    void resizeClient(int width, int height)
    {
        // The menu bar stands above the client area, and a narrow one wraps onto more lines.
        for (int attempt = 0; attempt < 3 && window.GetClientRect().size() != QSize(width, height); ++attempt)
            window.resize(width, height + window.height() - window.GetClientRect().height());
        ASSERT_EQ(window.GetClientRect().size(), QSize(width, height));
    }

    QRect at(int id) const { return window.control(id).geometry(); }

    /// The right and bottom edges, just outside the rectangle, as the layout rules count them.
    static int right(const QRect& place) { return place.x() + place.width(); }
    // Differs by one from QRect::bottom(), which names the last row inside: y 10 with height 20
    // gives 30 here and 29 there. Gaps between controls can then be written as plain sums.
    static int bottom(const QRect& place) { return place.y() + place.height(); }

    // Must precede the close it belongs to. The expected text takes the trail file's path at the
    // time of this call, and WillOnce makes a missing question fail as surely as a second one.
    void expectSaveQuestion(int answer)
    {
        EXPECT_CALL(ui, messageBox(loadString(IDS_SAVE_BEFORE_EXIT), window.dft.ficheroRutas.toQString(),
                                   MB_YESNOCANCEL | MB_ICONQUESTION))
            .WillOnce(Return(answer));
    }

    // Declared ahead of window, so the scripted services and the captured command line exist
    // before the window does and are destroyed after it.
    ScriptedUiServices ui;
    CapturedCommandLine commandLine;
    CSendaroDlg window{nullptr};
};

// The grid's height is the bar's height less the slider's share, plus 85. For a bar of 300, value
// 400 gives 300 - 120 + 85 = 265, value 0 gives 385 and value 1000 gives 85.
TEST_F(MainWindow, TheDivisionValueSharesTheBarBetweenTheGridAndTheMap)
{
    ASSERT_NO_FATAL_FAILURE(open());
    const struct {
        int value;
        int extraGridHeight; ///< over 85 pixels, in thousandths of the bar's height
    } cases[] = {{0, 1000}, {400, 600}, {1000, 0}, {1500, 0}, {-20, 1000}};
    for (const auto& [value, extraGridHeight] : cases) {
        // The track bar keeps its value in its range.
        window.barraDivision->ultraTrackBar1->setValue(value);
        window.RecalcularTamSegunDivBar();
        const int bar = at(IDC_DIVISION_BAR).height();
        const QRect grid = at(IDC_TABLE_SENDARO);
        // The slider's share is what gets rounded down, not the remainder. With a bar of 333 and
        // value 400 the share is 133 and the grid is 285; multiplying by 600 thousandths directly
        // would give 284.
        EXPECT_EQ(grid.height(), bar - (1000 - extraGridHeight) * bar / 1000 + 85) << value;

        const int client = window.GetClientRect().height();
        // Map and chart occupy the same rectangle, 6 below the grid and ending 30 above the
        // client's bottom. With a client of 500 and the grid ending at 300, both start at 306 and
        // are 164 high. The line of text below runs from 476 to 496.
        for (const int id : {IDC_GMAP_SENDARO, IDC_GRAFICO_RUTAS})
            EXPECT_EQ(at(id),
                      QRect(grid.x(), bottom(grid) + 6, grid.width(), client - 30 - bottom(grid) - 6));
        for (const int id : {IDC_TEXTO_ESTADO, IDC_COORDENADAS}) {
            EXPECT_EQ(at(id).y(), client - 24);
            EXPECT_EQ(bottom(at(id)), client - 4);
        }
        // As the two overlap, just one may show; after opening it is the map.
        EXPECT_TRUE(window.control(IDC_GMAP_SENDARO).isVisible());
        EXPECT_FALSE(window.control(IDC_GRAFICO_RUTAS).isVisible());
    }
}

// Both limits are strict and each direction is judged by itself: a client 370 high still follows
// its width, and one 200 wide still follows its height.
TEST_F(MainWindow, ResizingLaysOutOnlyAWindowMoreThan370HighAnd200Wide)
{
    ASSERT_NO_FATAL_FAILURE(open());
    // Both distances are taken from the layout as opened, before any resize, and serve as the
    // constants that later layouts have to keep.
    const int barToBottom = window.GetClientRect().height() - bottom(at(IDC_DIVISION_BAR));
    const int coordinatesWidth = at(IDC_COORDENADAS).width();
    const struct {
        int width, height;
        bool laysOutDown, laysOutAcross;
    } cases[] = {
        {900, 370, false, true},
        {900, 371, true, true},
        {200, 600, true, false},
        {201, 600, true, true},
    };
    for (const auto& [width, height, laysOutDown, laysOutAcross] : cases) {
        // Every case starts from the same laid-out size. Where a direction is not laid out, the
        // controls must still have the edges measured here.
        ASSERT_NO_FATAL_FAILURE(resizeClient(800, 500));
        const QRect bar = at(IDC_DIVISION_BAR);
        const QRect grid = at(IDC_TABLE_SENDARO);
        ASSERT_NO_FATAL_FAILURE(resizeClient(width, height));

        const QRect newBar = at(IDC_DIVISION_BAR);
        const QRect newGrid = at(IDC_TABLE_SENDARO);
        EXPECT_EQ(newBar.topLeft(), bar.topLeft());
        EXPECT_EQ(bottom(newBar), laysOutDown ? height - barToBottom : bottom(bar)) << width << 'x' << height;
        EXPECT_EQ(right(newGrid), laysOutAcross ? width - 6 : right(grid)) << width << 'x' << height;
        if (laysOutAcross) {
            EXPECT_EQ(right(at(IDC_GMAP_SENDARO)), width - 6);
            EXPECT_EQ(right(at(IDC_GRAFICO_RUTAS)), width - 6);
            EXPECT_EQ(at(IDC_COORDENADAS).width(), coordinatesWidth);
            EXPECT_EQ(right(at(IDC_COORDENADAS)), width - 6);
            // In a narrow window the status line has no room left.
            const QRect status = at(IDC_TEXTO_ESTADO);
            // If the coordinates' left edge less 6 falls to the left of where the status line
            // starts, the expected right edge equals its left one: the width stops at zero and
            // does not turn negative.
            EXPECT_EQ(right(status), std::max(status.x(), at(IDC_COORDENADAS).x() - 6));
        }
    }
}

TEST_F(MainWindow, AFirstStartStoresTheTemplatesPlaceAndEveryMoveButNoMinimise)
{
    ASSERT_NO_FATAL_FAILURE(open());
    // Reads the live placement at each call. Placement edges lie just outside the window while
    // QRect's corner points are inclusive, hence the -1: left 60 and right 860 make a width of
    // 800.
    const auto stored = [&] {
        const QRect at = window.geometry();
        const WindowPlacement& placement = window.dft.ventanaPrincipal;
        return QRect(QPoint(placement.left, placement.top),
                     QPoint(placement.right - 1, placement.bottom - 1)) == at;
    };
    EXPECT_TRUE(stored());
    // The template's size is in dialog units, which depend on the font, so the expected pixels are
    // computed with the window's own font.
    EXPECT_EQ(window.GetClientRect().size(), dialogUnitsToPixels({0, 0, 455, 219}, window.font()).size());

    window.move(30, 40);
    EXPECT_TRUE(stored());
    window.resize(700, 450);
    EXPECT_TRUE(stored());
    // A copy, not a reference, because it has to survive the minimising and moving that follow for
    // the comparison at the end.
    const WindowPlacement placed = window.dft.ventanaPrincipal;

    window.showMinimized();
    window.move(300, 300);
    const WindowPlacement& minimised = window.dft.ventanaPrincipal;
    EXPECT_EQ(std::tuple(minimised.left, minimised.top, minimised.right, minimised.bottom),
              std::tuple(placed.left, placed.top, placed.right, placed.bottom));
}

TEST_F(MainWindow, AStoredPlaceIsWhereTheWindowOpens)
{
    // Left, top, right and bottom, not a width and height: 860 - 60 and 570 - 70 give the 800 by
    // 500 expected below.
    changeSettings([](CDefectoSendaro& settings) { settings.ventanaPrincipal = {60, 70, 860, 570}; });
    ASSERT_NO_FATAL_FAILURE(open());
    EXPECT_EQ(window.geometry(), QRect(60, 70, 800, 500));
    // The layout follows the stored size.
    EXPECT_EQ(right(at(IDC_TABLE_SENDARO)), 800 - 6);
    // The stored size includes the menu bar, so the client is shorter than 500 by this much and
    // the bottom controls are placed from the shorter height.
    const int menuBar = 500 - window.GetClientRect().height();
    EXPECT_GT(menuBar, 0);
    EXPECT_EQ(bottom(at(IDC_TEXTO_ESTADO)), 500 - menuBar - 4);
}

TEST_F(MainWindow, EscapeAndEnterNeverCloseTheWindowNorAfterItOpensAgain)
{
    // The second round shows that a completed close leaves nothing behind on the reused window
    // object that would let a key close it.
    for (int opening = 0; opening < 2; ++opening) {
        ASSERT_NO_FATAL_FAILURE(open());
        for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter})
            QTest::keyClick(window.windowHandle(), key);
        EXPECT_TRUE(window.isVisible());
        window.close();
        EXPECT_FALSE(window.isVisible());
    }
}

TEST_F(MainWindow, TheCloseBoxAsksAboutAModifiedListAndCancelKeepsTheWindow)
{
    const struct {
        bool modified;
        int answer; ///< 0: no question
        bool closes;
    } cases[] = {{false, 0, true}, {true, IDCANCEL, false}, {true, IDNO, true}};
    for (const auto& [modified, answer, closes] : cases) {
        ASSERT_NO_FATAL_FAILURE(open());
        // Set by hand in every round, as a close that goes through leaves it false and a cancelled
        // one has to leave it true.
        Iniciado = true;
        window.modificado = modified;
        if (answer)
            expectSaveQuestion(answer);
        window.close();
        // Checks within the round that the question was asked, and removes the expectation so that
        // it cannot carry over to the next case.
        testing::Mock::VerifyAndClearExpectations(&ui);
        EXPECT_EQ(window.isVisible(), !closes) << answer;
        EXPECT_EQ(Iniciado, !closes);
        // Answering No discards the changes and clears the flag; Cancel keeps both the window and
        // the flag.
        EXPECT_EQ(window.modificado, modified && !closes);
        // A close that was refused is not pending: Escape still does nothing.
        QTest::keyClick(window.windowHandle(), Qt::Key_Escape);
        EXPECT_EQ(window.isVisible(), !closes);
        // The cancelled case is still open with its flag set. Clearing it and destroying the
        // window lets the next case begin with a new open().
        window.modificado = false;
        window.DestroyWindow();
    }
}

TEST_F(MainWindow, AClosedWindowHasWrittenTheSettingsEvenWhenThatFails)
{
    ASSERT_NO_FATAL_FAILURE(open());
    window.dft.altoFilaRuta = 33;
    window.close();
    EXPECT_FALSE(window.isVisible());
    readSettings([](const CDefectoSendaro& settings) { EXPECT_EQ(settings.altoFilaRuta, 33); });

    ASSERT_NO_FATAL_FAILURE(open());
    EXPECT_EQ(window.dft.altoFilaRuta, 33);
    window.dft.altoFilaRuta = 44;
    {
        // The limit lasts for this block only, so it hits the save made by close() and is gone
        // before the settings are read again.
        const FileSizeLimit full(16);
        window.close();
    }
    EXPECT_FALSE(window.isVisible());
    EXPECT_THAT(commandLine.text.toStdString(), testing::HasSubstr("The settings could not be saved in " +
                                                                   CDirIni::settingsFile().toStdString()));
    // The failed save leaves the earlier file intact: 33 is still there and 44 is lost, although
    // the window closed.
    readSettings([](const CDefectoSendaro& settings) { EXPECT_EQ(settings.altoFilaRuta, 33); });
}

TEST_F(MainWindow, ATrailFileThatFailsAtTheStartIsReportedAndNotSavedOver)
{
    const QTemporaryDir folder;
    const QByteArray whole = twoTrailFile();
    // Overwrites the first four bytes and keeps the rest and the length, so only the start of the
    // file can cause the rejection.
    const QByteArray oldVersion = QByteArray("\xff\xff\xff\xff", 4) + whole.mid(4);
    const struct {
        const char* name;
        QByteArray content; ///< A folder when empty.
        StringId message;   ///< 0: none
        int trailsKept;
    } cases[] = {
        // The second trail without its way point.
        {"cut.trl", whole.left(whole.size() - 10), IDS_INVALID_FILE_FORMAT, 2},
        {"old.trl", oldVersion, IDS_INVALID_FILE_FORMAT, 0},
        {"folder.trl", {}, IDS_FILE_ERROR, 0},
        {"missing.trl", {}, StringId{}, 0},
        {"whole.trl", whole, StringId{}, 2},
    };
    // An empty content stands for two cases, told apart by the message: with one, a folder is
    // created at the path; without one, nothing is there, and a missing file is no error.
    for (const auto& [name, content, message, trailsKept] : cases) {
        const QString path = folder.filePath(name);
        if (!content.isEmpty())
            writeFile(path, content);
        else if (message)
            QDir().mkpath(path);
        changeSettings([&](CDefectoSendaro& settings) { settings.ficheroRutas = path; });
        if (message)
            ui.expectError(loadString(message));

        ASSERT_NO_FATAL_FAILURE(open());
        testing::Mock::VerifyAndClearExpectations(&ui);
        EXPECT_EQ(window.lib.rutas.size(), trailsKept) << name;
        // Any reported error drops the path, even for the cut file whose two trails stay loaded.
        // Without a path, a later save cannot replace the damaged file by the part that was read.
        // A missing file keeps its path.
        const QString kept = message ? QString() : path;
        EXPECT_EQ(window.dft.ficheroRutas.toQString(), kept) << name;
        EXPECT_EQ(window.windowTitle(), "Caminova - [" + (message ? "No Name" : path) + ']');

        window.close();
        readSettings(
            [&](const CDefectoSendaro& settings) { EXPECT_EQ(settings.ficheroRutas.toQString(), kept); });
        // Closing writes the settings but must leave the trail file byte for byte as it was,
        // whether it loaded or not.
        if (!content.isEmpty()) {
            EXPECT_EQ(readFile(path), content) << name;
        }
        window.DestroyWindow();
    }
}

TEST_F(MainWindow, TheKeepFocusQueryGetsTheModulesAnswer)
{
    ASSERT_NO_FATAL_FAILURE(open());
    for (const bool keep : {true, false}) {
        ConservarFocus = keep;
        EXPECT_EQ(wantsToKeepFocus(window), keep);
    }
    // Left at true because the variable is global and would otherwise carry false into later
    // tests.
    ConservarFocus = true;
}

TEST_F(MainWindow, OnTheSampleTrails)
{
    changeSettings([](CDefectoSendaro& settings) { settings.ficheroRutas = QString(SAMPLE_TRAILS); });
    ASSERT_NO_FATAL_FAILURE(open());
    EXPECT_EQ(window.windowTitle(), QString("Caminova - [%1]").arg(SAMPLE_TRAILS));
    // Fatal on a mismatch, since first() below needs a list that is not empty.
    ASSERT_EQ(window.lib.rutas.size(), 3);
    for (const _RUTA& ruta : window.lib.rutas) {
        EXPECT_GT(ruta.trackPoints.size(), 10);
        EXPECT_GE(ruta.wayPoints.size(), 2);
    }
    EXPECT_EQ(window.lib.rutas.first()->nombre.toQString(), "Summit trail");
    EXPECT_EQ(window.textoCoordenadas->text(), "0.000, 0.000");
    EXPECT_TRUE(window.textoEstado->font().bold());
    EXPECT_TRUE(window.grab().save(artefactPath("mainwindow/main-window.png")));
}

// Addresses are compared, not values: the grid works on the window's own list, settings, modified
// flag and status text, so a change on either side is seen by the other without copying.
TEST_F(MainWindow, TheGridIsBoundToTheWindowsDataAndTakesTheStoredRowHeights)
{
    changeSettings([](CDefectoSendaro& settings) {
        settings.altoFilaRuta = 33;
        settings.altoFilaWayPoint = 44;
    });
    ASSERT_NO_FATAL_FAILURE(open());
    const TableSendaro& table = *window.tablaRutas;
    EXPECT_EQ(&window.control(IDC_TABLE_SENDARO), &table);
    EXPECT_EQ(table.Papa, &window);
    EXPECT_EQ(table.lib, &window.lib);
    EXPECT_EQ(table.dft, &window.dft);
    EXPECT_EQ(table.modificado, &window.modificado);
    EXPECT_EQ(table.stringEstado, &window.stringEstado);
    EXPECT_FALSE(table.inicializando);
    const GridModel& rows = table.ultraDataSource1;
    EXPECT_EQ(rows.RootBand().DefaultRowHeight, 33);
    EXPECT_EQ(rows.RootBand().FindBand("wps")->DefaultRowHeight, 44);
}

TEST_F(MainWindow, ShowsATrailOpenIntoItsTrackPointsAndWayPointsWithAPhoto)
{
    changeSettings([](CDefectoSendaro& settings) { settings.ficheroRutas = QString(SAMPLE_TRAILS); });
    ASSERT_NO_FATAL_FAILURE(open());
    // Large enough for the opened trail to show its track points and its way points at once, which
    // the checks at the end rely on.
    window.resize(1500, 1150);
    // All the height to the grid.
    window.barraDivision->ultraTrackBar1->setValue(0);
    window.RecalcularTamSegunDivBar();
    TableSendaro& table = *window.tablaRutas;
    ASSERT_EQ(table.ultraGrid1.ActiveRow(), table.TrailRow(0));

    // A way point with a thumbnail, in a folder of the test.
    const QTemporaryDir folder;
    QImage photo(160, 120, QImage::Format_RGB32);
    photo.fill(QColor(200, 60, 40));
    const QString thumbnail = folder.filePath("min/fountain_min.jpg");
    QDir().mkpath(folder.filePath("min"));
    ASSERT_TRUE(photo.save(thumbnail));
    _WAYPOINT* flagged = window.lib.rutas.first()->wayPoints.first();
    // The grid does not learn of these direct changes to the data until RefreshTrailRow is called.
    flagged->fotos[0] = thumbnail;
    flagged->fotoActiva = 0;
    table.RefreshTrailRow(0);

    GridModel& rows = table.ultraDataSource1;
    rows.FindBand("tps")->DefaultRowHeight = 20;
    table.ultraGrid1.SetDefaultRowHeight(*rows.FindBand("wps"), 48);
    for (const GridRow& row : {table.TrailRow(0), table.TrackPointsRow(0), table.WayPointsRow(0)})
        table.ultraGrid1.Expand(row);
    table.ultraGrid1.SetActiveRow(table.WayPointRow(0, 0));
    table.ultraGrid1.SelectRow(table.TrackPointRow(0, 3), false);
    // Goes down to the third way point and back up to the trail, so the picture is taken after
    // real scrolling with the trail's row in view.
    table.ultraGrid1.ScrollRowIntoView(table.WayPointRow(0, 2));
    table.ultraGrid1.ScrollRowIntoView(table.TrailRow(0));

    const QImage shown = window.grab().toImage();
    EXPECT_TRUE(shown.save(artefactPath("mainwindow/main-window-trail-open.png")));
    const QRect cell = table.ultraGrid1.CellRect({table.WayPointRow(0, 0), 5});
    ASSERT_TRUE(cell.isValid()) << "the way point's photo is on the screen";
    // The cell is measured in the grid's viewport while the picture covers the whole window, so
    // the point is mapped first. The thumbnail is a JPEG, which is lossy, hence the tolerance of
    // 10 per channel.
    const QColor seen = shown.pixelColor(table.ultraGrid1.viewport()->mapTo(&window, cell.center()));
    EXPECT_NEAR(seen.red(), 200, 10);
    EXPECT_NEAR(seen.green(), 60, 10);
    EXPECT_NEAR(seen.blue(), 40, 10);
    EXPECT_TRUE(table.ultraGrid1.RowRect(table.TrackPointRow(0, 0)).isValid()) << "the track points show";
}

} // namespace

// The active trail is always among the marked ones here. Selected trail rows join it only when the
// first selected row is itself a trail.
TEST_F(MainWindow, ACommandWorksOnTheActiveTrailAndTheSelectedTrailRows)
{
    changeSettings([](CDefectoSendaro& settings) { settings.ficheroRutas = QString(SAMPLE_TRAILS); });
    ASSERT_NO_FATAL_FAILURE(open());
    TableSendaro& table = *window.tablaRutas;
    GridView& grid = table.ultraGrid1;
    std::vector<_RUTA*> trails;
    for (_RUTA& ruta : window.lib.rutas)
        trails.push_back(&ruta);
    ASSERT_EQ(trails.size(), 3u);
    // Takes the marks and then clears them, so each call reports only what was marked since the
    // previous one.
    const auto marked = [&] {
        std::vector<bool> flags;
        for (const _RUTA* ruta : trails)
            flags.push_back(ruta->marcada);
        window.desmarcarTodo();
        return flags;
    };
    window.rutaActiva = trails[1];

    grid.ClearSelection();
    window.marcarRutasSeleccionadas();
    EXPECT_EQ(marked(), (std::vector<bool>{false, true, false}));
    EXPECT_FALSE(window.variasRutasSeleccionadas());

    // Trails 2 and 0 are selected and trail 1 is active, so all three end up marked.
    grid.SelectRows({table.TrailRow(2), table.TrailRow(0)}, false);
    EXPECT_EQ(window.bandaPrimeraSeleccionada(), TableSendaro::Band::Rutas);
    window.marcarRutasSeleccionadas();
    EXPECT_EQ(marked(), (std::vector<bool>{true, true, true}));
    // marked() has already cleared the marks, so this answer has to come from the selection.
    EXPECT_TRUE(window.variasRutasSeleccionadas());

    grid.Expand(table.TrailRow(0));
    grid.Expand(table.TrackPointsRow(0));
    // A track point comes first, so the selected trail 2 is left out: just the active trail is
    // marked, and the selection does not count as several trails.
    grid.SelectRows({table.TrackPointRow(0, 1), table.TrailRow(2)}, false);
    EXPECT_EQ(window.bandaPrimeraSeleccionada(), TableSendaro::Band::Tps);
    window.marcarRutasSeleccionadas();
    EXPECT_EQ(marked(), (std::vector<bool>{false, true, false}));
    EXPECT_FALSE(window.variasRutasSeleccionadas());
}
