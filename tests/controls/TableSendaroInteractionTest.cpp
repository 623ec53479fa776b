/*
 * Works the trail table through keys, mouse events and direct calls, and checks what it reports to
 * its host, what it writes to the trails and what an export leaves out. Trails are added and the
 * grid refilled before rows are addressed; tests that click also show the window first, because a
 * cell needs a place on the screen. Events gather in one recorder, so forget() comes before the
 * action under test. Several case tables run on one table in order, and a case may start from the
 * state the one before left.
 */
#include "tests/controls/TableFixture.h"
#include "tests/support/ScriptedUiServices.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>

using testing::Return;

namespace {

class TableInteractionTest : public TableFixture {
protected:
    // While inicializando is set the table reports no selections and keeps no row heights, as two
    // tests below check by setting it again.
    TableInteractionTest() { table.inicializando = false; }

    // ASSERT_TRUE needs a function that returns nothing; a failure ends this helper, and the
    // calling test goes on.
    void showTable()
    {
        table.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&table));
    }

    /// The key as the grid hands it over; true when the table marked it handled.
    bool press(int key, Qt::KeyboardModifiers modifiers = {})
    {
        // The event goes straight to the grid's key hook, so it needs neither a shown window nor
        // the focus, and an open editor does not see it.
        QKeyEvent event(QEvent::KeyPress, key, modifiers);
        return grid().OnKeyDown(event);
    }

    QPoint centreOf(const GridCell& shown)
    {
        const QRect place = grid().CellRect(shown);
        EXPECT_TRUE(place.isValid()) << where(shown.Row, "cell laid out");
        return place.center();
    }
    QPoint selectorOf(const GridRow& row)
    {
        const QRect shown = grid().RowRect(row);
        // Rows of a band with child bands have 16 pixels for the expansion indicator before the
        // selector. With the row starting at 0 and a selector 20 wide, x is 0 + 16 + 10 = 26, the
        // middle of the selector.
        const int indicator = row.Band().ChildBandCount() ? 16 : 0;
        return {shown.left() + indicator + row.Band().RowSelectorWidth / 2, shown.center().y()};
    }

    void send(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held)
    {
        // Positions are those of the viewport, so the event is sent to the viewport and not to the
        // grid around it.
        QMouseEvent event(type, at, grid().viewport()->mapToGlobal(at), button, held, {});
        QApplication::sendEvent(grid().viewport(), &event);
    }
    void click(QPoint at, Qt::MouseButton button)
    {
        send(QEvent::MouseButtonPress, at, button, button);
        send(QEvent::MouseButtonRelease, at, button, {});
    }
    void doubleClick(QPoint at, Qt::MouseButton button)
    {
        // Qt replaces the second press by a double-click event, so the order is press, release,
        // double click, release. The first click has its own effect, which is why a right double
        // click on a photo steps it once.
        click(at, button);
        send(QEvent::MouseButtonDblClick, at, button, button);
        send(QEvent::MouseButtonRelease, at, button, {});
    }

    /// What the user did, without the reports of the activation and the selection that came with it.
    std::vector<int> reported() const
    {
        return received.codesBut({TABLE_ROW_ACTIVATED, TABLE_SELECTION_CHANGED, TABLE_SELECTION_NO_DATA});
    }
    // Codes and records belong together by index, so both are emptied at once.
    void forget()
    {
        received.codes.clear();
        received.records.clear();
    }
};

TEST_F(TableInteractionTest, KeysAskTheHostToInsertDeleteAndCloseRowsAndEnterEditsCells)
{
    addTrail(3, 1);
    addTrail(2);
    refill();
    const GridCell elevation = cell(table.TrackPointRow(0, 0), "Elevation GPS");
    // The order is that of the entries in sent, handled, editingAfter and places, which are all
    // indexed with it.
    enum Where { Data, Header, None, Edited };
    const auto placeAt = [&](Where place) {
        grid().ExitEditMode(false);
        if (place == Header)
            grid().SetActiveRow(table.TrackPointsRow(0));
        else if (place == None)
            grid().SetActiveRow({});
        else
            grid().SetActiveCell(elevation);
        if (place == Edited) {
            ASSERT_TRUE(grid().EnterEditMode());
        }
        // Placing the cell is reported too, so the list is emptied last.
        forget();
    };

    constexpr auto keypad = Qt::KeypadModifier;
    // In an edited cell the keys that insert or delete rows are left to the editor. With no active
    // row insertion still works, while deletion has nothing to delete. Enter is not marked
    // handled; it opens the editor on a data row and closes it in an edited cell. Modifiers count:
    // Ctrl+plus inserts on the keypad and does nothing on the main keys.
    const struct {
        const char* name;
        int key;
        Qt::KeyboardModifiers modifiers;
        int sent[4]; ///< on a data row, a header row, no row, and a data row being edited; 0 for nothing
        const char* handled;
        const char* editingAfter;
    } cases[] = {
        {"Insert", Qt::Key_Insert, {}, {3, 3, 3, 0}, "HHH.", "...e"},
        {"Ctrl+keypad plus", Qt::Key_Plus, Qt::ControlModifier | keypad, {3, 3, 3, 0}, "HHH.", "...e"},
        {"keypad minus", Qt::Key_Minus, keypad, {2, 2, 0, 0}, "HH..", "...e"},
        {"Delete", Qt::Key_Delete, {}, {1, 1, 0, 0}, "HH..", "...e"},
        {"keypad Delete", Qt::Key_Delete, keypad, {1, 1, 0, 0}, "HH..", "...e"},
        // Enter sends nothing of its own; an ended edit stores its value, whose report follows.
        {"Enter", Qt::Key_Return, {}, {0, 0, 0, 47}, "....", "e..."},
        {"keypad Enter", Qt::Key_Enter, keypad, {0, 0, 0, 47}, "....", "e..."},
        {"Shift+Insert", Qt::Key_Insert, Qt::ShiftModifier, {0, 0, 0, 0}, "....", "...e"},
        {"Ctrl+keypad minus", Qt::Key_Minus, Qt::ControlModifier | keypad, {0, 0, 0, 0}, "....", "...e"},
        {"Ctrl+plus", Qt::Key_Plus, Qt::ControlModifier, {0, 0, 0, 0}, "....", "...e"},
        {"Shift+Delete", Qt::Key_Delete, Qt::ShiftModifier, {0, 0, 0, 0}, "....", "...e"},
    };
    const char* const places[] = {"data row", "header row", "no row", "edited cell"};
    for (const auto& c : cases) {
        for (const Where place : {Data, Header, None, Edited}) {
            placeAt(place);
            const bool handled = press(c.key, c.modifiers);
            const std::string at = std::string(c.name) + " on a " + places[place];
            EXPECT_EQ(handled, c.handled[place] == 'H') << at;
            EXPECT_EQ(reported(), c.sent[place] ? std::vector{c.sent[place]} : std::vector<int>()) << at;
            EXPECT_EQ(grid().IsEditing(), c.editingAfter[place] == 'e') << at;
        }
    }
    placeAt(Edited);
    EXPECT_FALSE(press(Qt::Key_Return));
    EXPECT_EQ(grid().ActiveCell(), cell(table.TrackPointRow(0, 1), "Elevation GPS")) << "the cell below";
}

TEST_F(TableInteractionTest, ElevationsAreTypedWithADecimalPointAndEnterStoresThemAndMovesDown)
{
    _RUTA* ruta = addTrail(3);
    refill();
    showTable();
    grid().SetActiveCell(cell(table.TrackPointRow(0, 0), "Elevation GPS"));
    grid().setFocus();
    QTest::keyClick(&grid(), Qt::Key_Return);
    auto* typed = qobject_cast<QLineEdit*>(grid().ActiveEditor());
    ASSERT_TRUE(typed) << "Enter starts the edit";
    typed->clear();
    // The 9 is typed to be deleted again: Home and Delete take the first character, so 9123.5
    // becomes 123.5. If the grid took that Delete, it would ask the host to delete a row.
    QTest::keyClicks(typed, "9123.5");
    QTest::keyClick(typed, Qt::Key_Home);
    QTest::keyClick(typed, Qt::Key_Delete);
    EXPECT_EQ(typed->text(), "123.5") << "Delete works in the cell and sends nothing";
    EXPECT_EQ(reported(), std::vector<int>());

    QTest::keyClick(typed, Qt::Key_Return);
    // Lets events queued by the Enter run, so that the checks see the final state; a late edit
    // started in the cell below would show.
    QCoreApplication::processEvents();
    EXPECT_DOUBLE_EQ(ruta->trackPoints.first()->zGPS, 123.5);
    EXPECT_EQ(reported(), std::vector{TABLE_ELEVATION_EDITED});
    EXPECT_FALSE(grid().IsEditing()) << "the Enter that ended the edit starts none below";
    EXPECT_EQ(grid().ActiveCell(), cell(table.TrackPointRow(0, 1), "Elevation GPS"));
    EXPECT_EQ(table.tpActivo, ruta->trackPoints.at(1));

    QTest::keyClick(&grid(), Qt::Key_Return);
    EXPECT_TRUE(grid().IsEditing()) << "the next Enter edits the cell below";
}

TEST_F(TableInteractionTest, RightClicksOpenWebAddressesAndStepPhotos)
{
    ScriptedUiServices ui;
    _RUTA* ruta = addTrail(2, 3);
    ruta->url = u"http://127.0.0.1/trail";
    ruta->fotos[0] = thumbnail("trail", Qt::red);
    _WAYPOINT* way = ruta->wayPoints.first();
    way->url = u"https://127.0.0.1/way";
    way->fotos[0] = thumbnail("way", Qt::blue);
    ruta->wayPoints.at(1)->url = u"/usr/bin/xterm";
    addTrail(1)->url = u"file:///etc/passwd";
    refill();
    showTable();
    // The way point rows get a place only once the trail row and then the header row under it are
    // expanded.
    grid().Expand(table.TrailRow(0));
    grid().Expand(table.WayPointsRow(0));
    // Each address is expected exactly once, so the left clicks on the same cells, and the program
    // and file addresses, would fail the test if they opened anything.
    EXPECT_CALL(ui, openInBrowser(QUrl("http://127.0.0.1/trail"))).WillOnce(Return(true));
    EXPECT_CALL(ui, openInBrowser(QUrl("https://127.0.0.1/way"))).WillOnce(Return(true));

    const struct {
        GridRow row;
        const char* key;
        Qt::MouseButton button;
        std::vector<int> sent;
        void* record;
    } cases[] = {
        {table.TrailRow(0), "URL", Qt::RightButton, {}, nullptr},
        {table.TrailRow(0), "URL", Qt::LeftButton, {}, nullptr},
        {table.WayPointRow(0, 0), "URL", Qt::RightButton, {}, nullptr},
        {table.WayPointRow(0, 0), "URL", Qt::LeftButton, {}, nullptr},
        {table.WayPointRow(0, 1), "URL", Qt::RightButton, {}, nullptr}, // a program: not opened
        {table.WayPointRow(0, 2), "URL", Qt::RightButton, {}, nullptr}, // empty
        {table.TrailRow(1), "URL", Qt::RightButton, {}, nullptr},       // a file: not opened
        {table.TrailRow(0), "Photos", Qt::RightButton, {TABLE_TRAIL_PHOTO_NEXT}, ruta},
        {table.TrailRow(0), "Photos", Qt::LeftButton, {}, nullptr},
        {table.WayPointRow(0, 0), "Photos", Qt::RightButton, {TABLE_WAYPOINT_PHOTO_NEXT}, way},
        {table.WayPointRow(0, 0), "Photos", Qt::LeftButton, {}, nullptr},
        {table.WayPointRow(0, 0), "Name", Qt::RightButton, {}, nullptr},
        {table.TrailRow(0), "Name", Qt::RightButton, {}, nullptr},
    };
    for (const auto& c : cases) {
        forget();
        click(centreOf(cell(c.row, c.key)), c.button);
        EXPECT_EQ(reported(), c.sent) << where(c.row, c.key) << " " << c.button;
        if (c.record) {
            EXPECT_EQ(received.records.back(), c.record) << where(c.row, c.key);
        }
        // The flag tells the button of the last click on whatever cell: true for the right one,
        // false for the left one.
        EXPECT_EQ(table.botonSiguiente, c.button == Qt::RightButton);
    }
}

TEST_F(TableInteractionTest, DoubleClicksShowPhotosEditCellsAndZoomToRows)
{
    _RUTA* ruta = addTrail(2, 1);
    ruta->fotos[0] = thumbnail("trail", Qt::red);
    refill();
    showTable();
    grid().Expand(table.TrailRow(0));
    grid().Expand(table.WayPointsRow(0));

    const struct {
        QPoint at;
        Qt::MouseButton button;
        std::vector<int> sent;
        bool editing;
        const char* name;
    } cases[] = {
        {centreOf(cell(table.TrailRow(0), "Photos")),
         Qt::LeftButton,
         {TABLE_PHOTO_DOUBLECLICK},
         false,
         "a trail's photo"},
        {centreOf(cell(table.WayPointRow(0, 0), "Photos")),
         Qt::LeftButton,
         {TABLE_PHOTO_DOUBLECLICK},
         false,
         "a way point's empty photo"},
        {centreOf(cell(table.TrailRow(0), "Photos")),
         Qt::RightButton,
         {TABLE_TRAIL_PHOTO_NEXT},
         false,
         "with the right button: its first click steps the photo"},
        {centreOf(cell(table.TrailRow(0), "Name")), Qt::LeftButton, {}, true, "an editable cell"},
        {centreOf(cell(table.TrailRow(0), "Distance")),
         Qt::LeftButton,
         {},
         false,
         "a cell that is never edited"},
        {centreOf(cell(table.WayPointsRow(0), "Ways")), Qt::LeftButton, {}, false, "a header row"},
        {selectorOf(table.TrailRow(0)), Qt::LeftButton, {TABLE_ROW_DOUBLECLICK}, false, "a row selector"},
        {selectorOf(table.WayPointRow(0, 0)),
         Qt::RightButton,
         {TABLE_ROW_DOUBLECLICK},
         false,
         "a way point's row selector"},
    };
    for (const auto& c : cases) {
        grid().ExitEditMode(false);
        forget();
        // A text the table has to overwrite, so that an empty one afterwards shows that the double
        // click on a cell cleared it.
        status = "Ready";
        doubleClick(c.at, c.button);
        EXPECT_EQ(reported(), c.sent) << c.name;
        EXPECT_EQ(grid().IsEditing(), c.editing) << c.name;
        if (grid().HitTest(c.at).area == GridHit::Cell) {
            EXPECT_EQ(status, "") << c.name << ": the status text is emptied first";
        }
    }
    // The last case was on a way point's selector, so the active cell checked here can only come
    // from this double click. It makes the photo cell active though it opens no editor.
    grid().ExitEditMode(false);
    doubleClick(centreOf(cell(table.TrailRow(0), "Photos")), Qt::LeftButton);
    EXPECT_EQ(grid().ActiveCell(), cell(table.TrailRow(0), "Photos"));
}

// Activating a row sets all three pointers, so that no point of an earlier row lingers: a way
// point row clears tpActivo, and a trail or header row clears both points. Having no row is still
// reported but changes nothing; that case follows the header row of the first trail and so expects
// that trail with no point.
TEST_F(TableInteractionTest, ActivatingARowNamesItsTrailAndPoint)
{
    _RUTA* first = addTrail(3, 2);
    _RUTA* second = addTrail(2);
    refill();
    const struct {
        GridRow row;
        _RUTA* ruta;
        _TRACKPOINT* point;
        _WAYPOINT* way;
    } cases[] = {
        {table.TrackPointRow(0, 2), first, first->trackPoints.at(2), nullptr},
        {table.WayPointRow(0, 1), first, nullptr, first->wayPoints.at(1)},
        {table.TrailRow(1), second, nullptr, nullptr},
        {table.TrackPointRow(1, 1), second, second->trackPoints.at(1), nullptr},
        {table.WayPointsRow(0), first, nullptr, nullptr},
        {GridRow(), first, nullptr, nullptr}, // no row: the last ones stay
    };
    for (const auto& c : cases) {
        forget();
        grid().SetActiveRow(c.row);
        EXPECT_EQ(received.codes, std::vector{TABLE_ROW_ACTIVATED}) << where(c.row, "");
        EXPECT_EQ(table.rutaActiva, c.ruta) << where(c.row, "");
        EXPECT_EQ(table.tpActivo, c.point) << where(c.row, "");
        EXPECT_EQ(table.wpActivo, c.way) << where(c.row, "");
    }
}

TEST_F(TableInteractionTest, TheSelectionFlagsFollowTheSelectedRowsOfTheActiveTrail)
{
    _RUTA* active = addTrail(4, 2);
    _RUTA* other = addTrail(6, 1);
    refill();
    // All flags start set, so a false below shows that the table cleared it.
    for (_RUTA* ruta : {active, other}) {
        ruta->seleccionada = true;
        for (_TRACKPOINT& point : ruta->trackPoints)
            point.seleccionado = true;
        for (_WAYPOINT& point : ruta->wayPoints)
            point.seleccionado = true;
    }
    const auto selectedPoints = [](const _RUTA* ruta) {
        std::vector<int> selected;
        int index = 0;
        for (const _TRACKPOINT& point : ruta->trackPoints) {
            if (point.seleccionado)
                selected.push_back(index);
            ++index;
        }
        return selected;
    };

    grid().SetActiveRow(table.TrackPointRow(0, 1));
    grid().SelectRow(table.TrackPointRow(0, 0), false);
    // This adds to the selection: rows 0 and 2 are selected and row 1 is active, which gives
    // points 0, 1 and 2.
    grid().SelectRow(table.TrackPointRow(0, 2));
    EXPECT_EQ(selectedPoints(active), (std::vector{0, 1, 2})) << "the selected rows and the active one";
    EXPECT_EQ(selectedPoints(other), std::vector<int>());
    EXPECT_TRUE(active->seleccionada);
    EXPECT_FALSE(other->seleccionada);
    EXPECT_FALSE(active->wayPoints.first()->seleccionado);
    EXPECT_FALSE(other->wayPoints.first()->seleccionado);

    // Rows of another open trail stand for that trail's points, not for the active trail's at their index.
    grid().SelectRow(table.TrackPointRow(1, 3));
    // The active trail has only four points, so index 5 does not exist there. Rows have to be
    // matched by trail first; by index alone, point 3 would be flagged and point 5 looked for past
    // the end.
    grid().SelectRow(table.TrackPointRow(1, 5));
    EXPECT_EQ(selectedPoints(active), (std::vector{0, 1, 2}));
    EXPECT_EQ(selectedPoints(other), std::vector<int>());

    grid().SetActiveRow(table.TrailRow(0));
    // A selected trail row sets that trail's own flag even when another trail is active. The point
    // flags go, as no point row is selected or active now.
    grid().SelectRows({table.TrailRow(1), table.TrailRow(0)}, false);
    EXPECT_TRUE(active->seleccionada);
    EXPECT_TRUE(other->seleccionada) << "a selected trail row";
    EXPECT_EQ(selectedPoints(active), std::vector<int>());

    grid().SetActiveRow(table.WayPointRow(0, 1));
    // The same rule as for track points: the active row counts as selected, and the way point of
    // the other trail is left out. That trail also loses its own flag, as its row is no longer
    // selected.
    grid().SelectRows({table.WayPointRow(0, 0), table.WayPointRow(1, 0)}, false);
    EXPECT_TRUE(active->wayPoints.at(0)->seleccionado);
    EXPECT_TRUE(active->wayPoints.at(1)->seleccionado) << "the active way point";
    EXPECT_FALSE(other->wayPoints.first()->seleccionado);
    EXPECT_FALSE(other->seleccionada);
}

// With ActualizarGMapSendaro false, selecting rows sends nothing and sets it true again, so one
// update is skipped. Clearing the selection sends nothing either but leaves it false, still
// waiting for rows to be selected. Without an active row or a library the report is
// TABLE_SELECTION_NO_DATA, in the last case even with the flag off.
TEST_F(TableInteractionTest, ASelectionChangeAsksForAMapUpdateUnlessTheHostSaidNotTo)
{
    addTrail(3);
    addTrail(2);
    refill();
    grid().SetActiveRow(table.TrailRow(0));
    const struct {
        const char* name;
        bool update;
        std::function<void()> change;
        std::vector<int> sent;
        bool updateAfter;
    } cases[] = {
        {"rows selected",
         true,
         [&] { grid().SelectRow(table.TrailRow(1)); },
         {TABLE_SELECTION_CHANGED},
         true},
        {"rows selected, no update", false, [&] { grid().SelectRow(table.TrailRow(0)); }, {}, true},
        {"none selected", true, [&] { grid().ClearSelection(); }, {TABLE_SELECTION_CHANGED}, true},
        {"none selected, no update", false, [&] { grid().ClearSelection(); }, {}, false},
        {"no active row",
         true,
         [&] {
             grid().SetActiveRow({});
             grid().SelectRow(table.TrailRow(1));
         },
         {TABLE_ROW_ACTIVATED, TABLE_SELECTION_NO_DATA},
         true},
        {"no trails",
         false,
         [&] {
             grid().SetActiveRow(table.TrailRow(0));
             // Taken away just for the selection and put back at once, because the steps after it
             // need the library.
             table.lib = nullptr;
             grid().SelectRow(table.TrailRow(0), false);
             table.lib = &lib;
         },
         {TABLE_ROW_ACTIVATED, TABLE_SELECTION_NO_DATA},
         false},
    };
    for (const auto& c : cases) {
        table.ActualizarGMapSendaro = c.update;
        forget();
        c.change();
        // The whole list is compared here, as reported() would drop the very codes under test.
        EXPECT_EQ(received.codes, c.sent) << c.name;
        EXPECT_EQ(table.ActualizarGMapSendaro, c.updateAfter) << c.name;
    }

    table.inicializando = true;
    forget();
    grid().SelectRow(table.TrailRow(1));
    EXPECT_TRUE(received.codes.empty()) << "while the host starts";
}

TEST_F(TableInteractionTest, RowHeightsAreRememberedForTrailAndWayPointRows)
{
    addTrail(1, 1);
    refill();
    // Each case keeps the heights of the ones before. Track point rows have no remembered height,
    // so 40 changes neither value, and 50 is ignored while the host starts.
    const struct {
        GridRow row;
        bool starting;
        int height;
        int trailHeight;
        int wayPointHeight;
    } cases[] = {
        {table.TrailRow(0), false, 31, 31, 20},
        {table.WayPointRow(0, 0), false, 27, 31, 27},
        {table.TrackPointRow(0, 0), false, 40, 31, 27},
        {table.TrailRow(0), true, 50, 31, 27}, // while the host starts
    };
    for (const auto& c : cases) {
        table.inicializando = c.starting;
        // The row gives its band as const, while setting the height needs one that can be changed,
        // hence the cast. The hook called next reports the resize to the table.
        grid().SetDefaultRowHeight(const_cast<GridBand&>(c.row.Band()), c.height);
        grid().OnAfterRowResize(c.row);
        EXPECT_EQ(dft.altoFilaRuta, c.trailHeight) << where(c.row, "");
        EXPECT_EQ(dft.altoFilaWayPoint, c.wayPointHeight) << where(c.row, "");
    }
}

TEST_F(TableInteractionTest, TheExportFilterKeepsMarkedTrailsWithTheirChosenPoints)
{
    _RUTA* marked = addTrail(1, 1);
    addTrail(1, 1);
    marked->marcada = true;
    refill();
    // For each band, of a marked and of an unmarked trail: whether rows and the headers above them are left
    // out ('x') or kept ('.') with tipoExportacion 0, 1 and 2.
    const struct {
        GridRow row;
        const char* rows;
        const char* headers;
    } cases[] = {
        {table.TrailRow(0), "...", "..."},         {table.TrackPointsRow(0), ".x.", ".x."},
        {table.TrackPointRow(0, 0), ".x.", ".x."}, {table.WayPointsRow(0), "..x", "..x"},
        {table.WayPointRow(0, 0), "..x", "..x"},   {table.TrailRow(1), "xxx", "..."},
        {table.TrackPointsRow(1), "xxx", "..."},   {table.TrackPointRow(1, 0), "xxx", "..."},
        {table.WayPointsRow(1), "xxx", "..."},     {table.WayPointRow(1, 0), "xxx", "..."},
    };
    // For the marked trail ".x." means left out with type 1 only, as for its track points, and
    // "..x" with type 2 only, as for its way points. Rows of the unmarked trail are left out with
    // each type, while their headers are kept.
    for (const auto& c : cases) {
        for (int tipo = 0; tipo < 3; ++tipo) {
            table.tipoExportacion = tipo;
            forget();
            EXPECT_EQ(table.ExportRowExporting(c.row), c.rows[tipo] == 'x') << where(c.row, "") << tipo;
            EXPECT_EQ(table.ExportInitializeRow(c.row), c.rows[tipo] == 'x') << where(c.row, "") << tipo;
            EXPECT_EQ(table.ExportHeaderCellExporting(c.row), c.headers[tipo] == 'x')
                << where(c.row, "") << tipo;
            const bool markedTrailRow = c.row == table.TrailRow(0);
            // Each of the three calls above reports the marked trail's row by itself, hence three
            // codes. The other rows report nothing.
            EXPECT_EQ(received.codes,
                      markedTrailRow ? std::vector(3, TABLE_EXPORTING_TRAIL) : std::vector<int>())
                << where(c.row, "") << tipo;
            if (markedTrailRow) {
                EXPECT_EQ(received.records.front(), marked);
            }
        }
    }
}

TEST_F(TableInteractionTest, AnExporterWalkingTheRowsSeesOnlyWhatTheFilterKeeps)
{
    // Notes each row with the index of its trail and not its own, so "tps 1" stands for a track
    // point of the trail at index 1.
    struct Export : GridRowVisitor {
        void Header(GridRowCollection& rows, int) override { seen << "header " + rows.Band().Key(); }
        bool Row(const GridRow& row, int) override
        {
            seen << QString("%1 %2").arg(row.Band().Key()).arg(row.RootRow().Index());
            return true;
        }
        QStringList seen;
    };
    addTrail(2, 1);
    // The marked trail lies between two unmarked ones, so the walk has to skip a trail and go on,
    // and then skip again. Its one track point and one way point give a line each.
    addTrail(1, 1)->marcada = true;
    addTrail(1, 1);
    refill();
    const QStringList shown[] = {
        {"header Rutas", "Rutas 1", "TrackPoints 1", "header tps", "tps 1", "Waypoints 1", "header wps",
         "wps 1"},
        {"header Rutas", "Rutas 1", "Waypoints 1", "header wps", "wps 1"},
        {"header Rutas", "Rutas 1", "TrackPoints 1", "header tps", "tps 1"},
    };
    for (int tipo = 0; tipo < 3; ++tipo) {
        table.tipoExportacion = tipo;
        forget();
        Export exporter;
        table.WalkExportRows(exporter);
        EXPECT_EQ(exporter.seen, shown[tipo]) << tipo;
        // A whole walk reports the trail once, where the three separate calls of the test before
        // report it three times.
        EXPECT_EQ(received.codes, std::vector{TABLE_EXPORTING_TRAIL}) << "once, for the marked trail's row";
        EXPECT_EQ(received.records, std::vector<void*>{lib.rutas.at(1)});
    }
}

} // namespace
