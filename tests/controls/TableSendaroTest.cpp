/*
 * Checks the grid of trails, track points and way points against the records it shows. The tests
 * share one path: addTrail() puts records into lib, refill() brings the model's rows into line
 * with the list, and text(), value(), edit() or openEditor() then read or change a cell. Rows find
 * their records by position when they are read, so a record changed directly shows at the next
 * read, except in the trail statistics, which wait for a refresh. Elevations and distances are
 * stored in metres and, with enPies set, shown in feet at 3.2808 to the metre.
 */
#include "core/language/CFicheroIdioma.h"
#include "core/language/ProgramTexts.h"
#include "core/settings/CDefectoSendaro.h"
#include "core/settings/CDirIni.h"
#include "tests/controls/TableFixture.h"
#include "tests/support/TestSupport.h"
#include "trail/CLibreriaSendaro.h"

#include <QAbstractItemModelTester>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QLineEdit>
#include <QTest>
#include <QTimeEdit>

#include <functional>

using testing::ElementsAre;

namespace {

/// Dates as a British user sees them, whatever the machine's locale.
struct BritishDates {
    BritishDates() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom)); }
    // The C locale is set as a constant, not saved on construction, so whatever runs next starts
    // from the same default.
    ~BritishDates() { QLocale::setDefault(QLocale::c()); }
};

using TableSendaroTest = TableFixture;

// The tester stays attached while the list grows, is refilled and shrinks, so the signals sent for
// the changes are checked as well as the state at rest.
TEST_F(TableSendaroTest, TheModelPassesTheModelTesterWhateverTheTrails)
{
    // In Warning mode the tester writes its findings as Qt warnings instead of failing the test,
    // so this object is made before both testers and, being destroyed last, covers them to the
    // end.
    const NoQtWarnings quiet;
    const QAbstractItemModelTester tester(&model(), QAbstractItemModelTester::FailureReportingMode::Warning);
    refill();
    addTrail(0);
    addTrail(0);
    refill();
    EXPECT_EQ(model().rowCount(), 2);

    _RUTA* walk = addTrail(40, 3);
    refill();
    table.ultraGrid1.SetActiveRow(table.TrackPointRow(2, 39));
    // Neither this call nor the one before names the trail row, yet it has to be open afterwards,
    // as rows further down cannot be seen under a closed one.
    table.ultraGrid1.Expand(table.WayPointsRow(2));
    EXPECT_TRUE(table.ultraGrid1.IsExpanded(table.TrailRow(2)));
    // A second tester starts with rows already expanded and follows the two deletions below.
    const QAbstractItemModelTester expanded(&model(),
                                            QAbstractItemModelTester::FailureReportingMode::Warning);

    lib.Borrar(walk->trackPoints, walk->trackPoints.last());
    refill();
    EXPECT_EQ(model().rowCount(model().IndexOf(table.TrackPointsRow(2))), 39);
    EXPECT_TRUE(table.ultraGrid1.IsExpanded(table.WayPointsRow(2))) << "rows that stay keep their state";
    // With the first trail gone the walk moves from row 2 to row 1, and its 39 remaining track
    // points must move with it.
    lib.Borrar(lib.rutas, lib.rutas.first());
    refill();
    EXPECT_EQ(model().rowCount(), 2);
    EXPECT_EQ(model().rowCount(model().IndexOf(table.TrackPointsRow(1))), 39);
}

// The tree has a fixed shape: a trail row has two child bands, each with a single header row, and
// the records stand one level below their header.
TEST_F(TableSendaroTest, RowsFollowTheRowContract)
{
    addTrail(3, 2);
    addTrail(0, 1);
    refill();
    GridRowCollection& rows = model().Rows();
    ASSERT_EQ(rows.Count(), 2);
    for (int trail = 0; trail < 2; ++trail) {
        _RUTA* ruta = lib.DameRutaSegunIndice(trail);
        EXPECT_EQ(rows.ChildRows(trail, 0).Count(), 1);
        EXPECT_EQ(rows.ChildRows(trail, 1).Count(), 1);
        // The second index picks the band, 0 for track points and 1 for way points. Trail 0 must
        // count 3 and 2 records, trail 1 must count 0 and 1.
        EXPECT_EQ(rows.ChildRows(trail, 0).ChildRows(0, 0).Count(), ruta->trackPoints.size());
        EXPECT_EQ(rows.ChildRows(trail, 1).ChildRows(0, 0).Count(), ruta->wayPoints.size());
        for (const GridRow& row :
             {table.TrailRow(trail), table.TrackPointsRow(trail), table.WayPointsRow(trail)})
            EXPECT_EQ(table.DameRutaSegunFila(row), ruta);
    }
    EXPECT_EQ(table.BandOf(table.TrailRow(0)), TableSendaro::Band::Rutas);
    EXPECT_EQ(table.BandOf(table.TrackPointsRow(0)), TableSendaro::Band::TrackPoints);
    EXPECT_EQ(table.BandOf(table.TrackPointRow(0, 2)), TableSendaro::Band::Tps);
    EXPECT_EQ(table.BandOf(table.WayPointsRow(0)), TableSendaro::Band::Waypoints);
    EXPECT_EQ(table.BandOf(table.WayPointRow(1, 0)), TableSendaro::Band::Wps);
    EXPECT_EQ(table.TrackPointOf(table.TrackPointRow(0, 2)), lib.rutas.first()->trackPoints.last());
    EXPECT_EQ(table.WayPointOf(table.WayPointRow(1, 0)), lib.rutas.last()->wayPoints.first());
    // Asked for a record of another kind, the lookup answers null rather than the trail's first
    // point.
    EXPECT_EQ(table.TrackPointOf(table.TrailRow(0)), nullptr);
    EXPECT_FALSE(table.TrackPointRow(1, 0).IsValid()) << "the second trail has no track points";

    // A root row the host adds itself, as a command that appends a trail does.
    rows.Insert(2);
    EXPECT_EQ(table.DameRutaSegunFila(table.TrailRow(2)), nullptr) << "past the end of the list";
    _RUTA* third = addTrail(1);
    // There is no refill() in between: the row finds its record at the moment of asking, so adding
    // the record is enough.
    EXPECT_EQ(table.DameRutaSegunFila(table.TrailRow(2)), third);
}

// Deleting the first trail does not remove the first row: refill() takes a row off the end and
// lets the others show the list by position. A view may read cells while that happens, when there
// is one row more than there are records.
TEST_F(TableSendaroTest, CellsReadDuringARefillShowTheListAsItIsNow)
{
    for (const char16_t* name : {u"A", u"B", u"C"})
        addTrail(1)->nombre = name;
    refill();
    // Read before the deletion, so that a record remembered for this row would betray itself later
    // by still showing A.
    EXPECT_EQ(text(table.TrailRow(0), "Name"), "A");
    lib.Borrar(lib.rutas, lib.rutas.first());
    QStringList seen;
    // The signal comes while the model still has three rows and the list two, so row 0 must
    // already read B, and row 2, which has no record left, must read empty.
    QObject::connect(&model(), &QAbstractItemModel::rowsAboutToBeRemoved, [&] {
        for (int row = 0; row < model().rowCount(); ++row)
            seen << text(table.TrailRow(row), "Name");
    });
    refill();
    EXPECT_EQ(seen, QStringList({"B", "C", ""})) << "as the rows stand before the last one goes";
    EXPECT_EQ(text(table.TrailRow(0), "Name"), "B");
}

// Four trails are built so that the expected numbers can be worked out by hand: a single point, 30
// steps, a changed end time, and no points at all.
TEST_F(TableSendaroTest, CellsShowTheirRecords)
{
    const BritishDates dates;
    lib.configuracion.enPies = true;
    _RUTA* one = addTrail(1, 1);
    one->trackPoints.first()->zGPS = 100;
    one->numero = 7;
    one->nombre = u"Cuerda Larga";
    // Codes count from 0, so 2 is the third difficulty.
    one->dificultad = 2;
    one->actividad = 72;
    one->fechaGrabacion = u"3/5/2011";
    one->fechaSubida = u"";
    one->huso = -30;
    _WAYPOINT* spring = one->wayPoints.first();
    spring->pictograma = 0;
    spring->zGPS = 10;
    spring->zMDT = 9.5;
    // The 31 points make 30 steps, which come to 30 minutes, 300 m and 60 m of climb in all, shown
    // as 984.240 and 196.848 feet.
    _RUTA* halfHour = addTrail(31);
    _RUTA* longer = addTrail(2);
    // The track starts at 10:00:00, so ending at 12:15:00 gives hours and minutes instead of
    // minutes alone.
    longer->trackPoints.last()->hora = u"12:15:00";
    addTrail(0);
    refill();

    // Built after refill(), as the rows named here have to exist by then. A track point's Number
    // is its position plus 1, so row 30 shows 31.
    const struct {
        GridRow row;
        const char* key;
        QString shown;
    } cases[] = {
        {table.TrailRow(0), "Number", "7"},
        {table.TrailRow(0), "Name", "Cuerda Larga"},
        {table.TrailRow(0), "Technical difficulty", "Difficult"},
        {table.TrailRow(0), "Activity type", "Unspecified"},
        {table.TrailRow(0), "Date recorded", "03/05/2011"},
        {table.TrailRow(0), "Date uploaded", "02/06/1964"}, // an empty date reads as the record's "no date"
        {table.TrailRow(0), "Trackpoints number", "1"},
        {table.TrailRow(0), "Waypoints number", "1"},
        {table.TrailRow(0), "UTM Zone", "-30"},
        {table.TrailRow(0), "Time", "0 minutes"},
        {table.TrailRow(0), "Elevation max.", "328.080"},
        {table.TrailRow(1), "Time", "30 minutes"},
        {table.TrailRow(1), "Distance", "984.240"}, // 300 m in feet
        {table.TrailRow(1), "Elevation gain uphill", "196.848"},
        {table.TrailRow(1), "Elevation gain downhill", "0.000"},
        {table.TrailRow(2), "Time", "2 Hours 15 minutes"},
        {table.TrailRow(3), "Distance", "0.000"},
        {table.TrackPointsRow(0), "Tracks", "Track Points (1)"},
        {table.WayPointsRow(1), "Ways", "Way Points (0)"},
        {table.TrackPointRow(0, 0), "Number", "1"},
        {table.TrackPointRow(0, 0), "Elevation GPS", "328.080"},
        {table.TrackPointRow(0, 0), "Latitude", "40.4000000000"},
        {table.TrackPointRow(0, 0), "UTM X", "440000.000"},
        {table.TrackPointRow(1, 30), "Number", "31"},
        {table.TrackPointRow(1, 30), "Date", "03/05/2011"},
        {table.TrackPointRow(1, 30), "Time", "10:30:00"},
        {table.WayPointRow(0, 0), "Pictograph", "Fountain"},
        {table.WayPointRow(0, 0), "Elevation GPS", "32.808"},
        {table.WayPointRow(0, 0), "UTM Z", "9.500"}, // the model's elevation stays in metres
        {table.WayPointRow(0, 0), "Date", "03/05/2011"},
        {table.WayPointRow(0, 0), "Time", "09:05:07"},
        {table.WayPointRow(0, 0), "Photos count", "0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(text(c.row, c.key), c.shown) << where(c.row, c.key);

    EXPECT_EQ(value(table.TrailRow(0), "Loop"), false) << "one point: no distance between the ends";
    EXPECT_EQ(value(table.TrailRow(3), "Loop"), true)
        << "no points: every statistic is 0, under the loop distance";
    // Moving the last point brings the ends within the limit, but statistics are kept between
    // reads, so RefreshTrailRow() has to follow.
    halfHour->trackPoints.last()->x = halfHour->trackPoints.first()->x + 30;
    table.RefreshTrailRow(1);
    EXPECT_EQ(value(table.TrailRow(1), "Loop"), true) << "ends 30 m apart, under the default 50 m";
    // The value behind the Date cell carries the time of day as well, in UTC, though the cell's
    // text shows the date alone.
    EXPECT_EQ(value(table.TrackPointRow(1, 30), "Date"),
              QDateTime(QDate(2011, 5, 3), QTime(10, 30), Qt::UTC));
}

// Each case edits a cell and then looks at the record itself, not at the cell, so a value that is
// displayed but not stored cannot pass.
TEST_F(TableSendaroTest, EveryStoredEditMarksTheListModified)
{
    const BritishDates dates;
    lib.configuracion.enPies = true;
    _RUTA* ruta = addTrail(2, 1);
    refill();
    _TRACKPOINT* point = ruta->trackPoints.first();
    _WAYPOINT* way = ruta->wayPoints.first();
    const QDateTime christmas(QDate(2012, 12, 24), QTime(17, 45, 30), Qt::UTC);
    // Single digits show that storage does not pad: this moment becomes 3/5/2011 and 8:5:7.
    const QDateTime early(QDate(2011, 5, 3), QTime(8, 5, 7), Qt::UTC);

    // Several values are converted on the way in: the number is taken from the start of "12
    // trails", list items given as numbers count from 1 while codes count from 0 (item 34 is code
    // 33), a list also takes an item's text, and feet become metres (328.08 / 3.2808 = 100).
    const struct {
        GridRow row;
        const char* key;
        QVariant given;
        std::function<bool()> stored;
    } cases[] = {
        {table.TrailRow(0), "Number", "12 trails", [&] { return ruta->numero == 12; }},
        {table.TrailRow(0), "User", "ana", [&] { return ruta->usuario == u"ana"; }},
        {table.TrailRow(0), "Name", "Peñalara", [&] { return ruta->nombre == u"Peñalara"; }},
        {table.TrailRow(0), "Description", QString(499, 'd'),
         [&] { return ruta->descripcion.view().size() == 499; }},
        {table.TrailRow(0), "Technical difficulty", 3, [&] { return ruta->dificultad == 2; }},
        {table.TrailRow(0), "Activity type", "Hiking", [&] { return ruta->actividad == 1; }},
        {table.TrailRow(0), "Location", "Rascafría", [&] { return ruta->localizacion == u"Rascafría"; }},
        {table.TrailRow(0), "Date recorded", christmas,
         [&] { return ruta->fechaGrabacion == u"24/12/2012"; }},
        {table.TrailRow(0), "Date uploaded", early, [&] { return ruta->fechaSubida == u"3/5/2011"; }},
        {table.TrailRow(0), "URL", "http://127.0.0.1/", [&] { return ruta->url == u"http://127.0.0.1/"; }},
        {table.TrackPointRow(0, 0), "Elevation GPS", "328.08",
         [&] { return std::abs(point->zGPS - 100) < 1e-9; }},
        {table.WayPointRow(0, 0), "Number", 4, [&] { return way->numero == 4; }},
        {table.WayPointRow(0, 0), "Pictograph", 34, [&] { return way->pictograma == 33; }},
        {table.WayPointRow(0, 0), "Name", "Fuente", [&] { return way->nombre == u"Fuente"; }},
        {table.WayPointRow(0, 0), "Description", "fresca", [&] { return way->descripcion == u"fresca"; }},
        {table.WayPointRow(0, 0), "Elevation GPS", 32.808, [&] { return std::abs(way->zGPS - 10) < 1e-9; }},
        {table.WayPointRow(0, 0), "URL", "u", [&] { return way->url == u"u"; }},
        {table.WayPointRow(0, 0), "Date", christmas, [&] { return way->fecha == u"24/12/2012"; }},
        {table.WayPointRow(0, 0), "Time", early, [&] { return way->hora == u"8:5:7"; }},
    };
    for (const auto& c : cases) {
        // Both are reset for each case, or the first edit would answer for those after it.
        modificado = false;
        received.codes.clear();
        EXPECT_TRUE(edit(c.row, c.key, c.given)) << where(c.row, c.key);
        EXPECT_TRUE(c.stored()) << where(c.row, c.key);
        EXPECT_TRUE(modificado) << where(c.row, c.key);
        // A track point's elevation feeds the trail's statistics, so among these edits it alone
        // also sends a code to the host; a way point's elevation does not.
        const bool trackPointElevation = table.BandOf(c.row) == TableSendaro::Band::Tps;
        EXPECT_EQ(received.codes,
                  trackPointElevation ? std::vector{TABLE_ELEVATION_EDITED} : std::vector<int>())
            << where(c.row, c.key);
    }
}

TEST_F(TableSendaroTest, EditsThatStoreNothingLeaveTheListUnmodified)
{
    _RUTA* ruta = addTrail(2, 1);
    refill();
    // Copies of the _RUTA32 and _TRACKPOINT32 parts, taken before any edit; the comparisons at the
    // end cover these parts and no more.
    const _RUTA32 before = *ruta;
    const _TRACKPOINT32 point = *ruta->trackPoints.first();
    // Item 6 is refused because the difficulty list has five items, numbered 1 to 5 when given as
    // numbers.
    const struct {
        GridRow row;
        const char* key;
        QVariant given;
    } cases[] = {
        {table.TrackPointRow(0, 0), "Number", 9},       // shows the position, stores nothing
        {table.TrackPointRow(0, 0), "Latitude", 41.0},  // read-only
        {table.TrailRow(0), "Distance", 5.0},           // read-only
        {table.TrailRow(0), "Technical difficulty", 6}, // not an item of the list
        {table.TrailRow(0), "Number", "none"},          // no number
        {table.TrackPointsRow(0), "Tracks", "x"},       // a header row
        {table.WayPointsRow(0), "Ways", "x"},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(edit(c.row, c.key, c.given)) << where(c.row, c.key);
        EXPECT_FALSE(modificado) << where(c.row, c.key);
    }
    EXPECT_EQ(static_cast<const _RUTA32&>(*ruta), before);
    EXPECT_EQ(static_cast<const _TRACKPOINT32&>(*ruta->trackPoints.first()), point);
    EXPECT_TRUE(received.codes.empty());
}

// The bad code is written straight into the record, past the grid. The cell must then come out
// empty, and neither reading nor painting may correct the code or mark the list as modified.
TEST_F(TableSendaroTest, CodesOutOfRangeGiveEmptyCellsAndKeepTheStoredValue)
{
    _RUTA* ruta = addTrail(1, 1);
    _WAYPOINT* way = ruta->wayPoints.first();
    const QString photo = thumbnail("a", Qt::red);
    // Without a picture to show, the Photos cells would be empty from the start and their cases
    // would prove nothing.
    ruta->fotos[0] = photo;
    way->fotos[0] = photo;
    refill();
    // Most values sit just outside the ranges: difficulties run from 0 to 4, activities up to 72,
    // pictographs up to 33, and photo slots up to 19 for a trail and 9 for a way point.
    const struct {
        std::int32_t* code;
        std::int32_t outside;
        GridRow row;
        const char* key;
    } cases[] = {
        {&ruta->dificultad, 5, table.TrailRow(0), "Technical difficulty"},
        {&ruta->dificultad, -1, table.TrailRow(0), "Technical difficulty"},
        {&ruta->actividad, 73, table.TrailRow(0), "Activity type"},
        {&ruta->actividad, std::numeric_limits<std::int32_t>::min(), table.TrailRow(0), "Activity type"},
        {&way->pictograma, 34, table.WayPointRow(0, 0), "Pictograph"},
        {&ruta->fotoActiva, 20, table.TrailRow(0), "Photos"},
        {&ruta->fotoActiva, -1, table.TrailRow(0), "Photos"},
        {&way->fotoActiva, 10, table.WayPointRow(0, 0), "Photos"},
    };
    for (const auto& c : cases) {
        // The good code is kept to be put back, so the next case on the same record starts from a
        // valid cell.
        const std::int32_t inside = *c.code;
        EXPECT_TRUE(value(c.row, c.key).isValid()) << where(c.row, c.key) << " " << inside;
        *c.code = c.outside;
        EXPECT_FALSE(value(c.row, c.key).isValid()) << where(c.row, c.key) << " " << c.outside;
        EXPECT_EQ(text(c.row, c.key), "");
        // Painting reads the cells by the view's own path, which must cope with the bad code as
        // well.
        table.ultraGrid1.grab();
        EXPECT_EQ(*c.code, c.outside) << "kept";
        *c.code = inside;
    }
    EXPECT_FALSE(modificado);
}

// The cell looks at the record and the disk when it is read, so the changes made further down show
// without another refill().
TEST_F(TableSendaroTest, APhotosCellShowsTheCurrentThumbnailWhileItsFileIsThere)
{
    _RUTA* ruta = addTrail(1, 1);
    _WAYPOINT* way = ruta->wayPoints.first();
    const QString red = thumbnail("red", Qt::red);
    const QString blue = thumbnail("blue", Qt::blue);
    ruta->fotos[0] = red;
    ruta->fotos[1] = blue;
    // Slot 1 is the current one, so the picture must be the blue one; the red one in slot 0 would
    // fail the colour check.
    ruta->fotoActiva = 1;
    // A path written on Windows, with the extension in capitals: the file is found all the same.
    way->fotos[0] = QString(red).replace('/', '\\').replace(".jpg", ".JPG");
    refill();

    const QImage trailPicture = value(table.TrailRow(0), "Photos").value<QImage>();
    ASSERT_FALSE(trailPicture.isNull());
    EXPECT_EQ(trailPicture.size(), QSize(120, 80));
    // The centre of 120 by 80. JPEG does not keep colours exactly, so the blue is compared with a
    // lower bound.
    EXPECT_GT(qBlue(trailPicture.pixel(60, 40)), 200);
    EXPECT_FALSE(value(table.WayPointRow(0, 0), "Photos").value<QImage>().isNull());
    // Two photos of the trail's own and one of its way point make three.
    EXPECT_EQ(text(table.TrailRow(0), "Photos count"), "3");
    EXPECT_EQ(text(table.WayPointRow(0, 0), "Photos count"), "1");

    ASSERT_TRUE(QFile::remove(blue));
    EXPECT_FALSE(value(table.TrailRow(0), "Photos").isValid()) << "a removed thumbnail";
    way->fotos[0].clear();
    EXPECT_FALSE(value(table.WayPointRow(0, 0), "Photos").isValid()) << "an empty slot";
    // Same path, other content: the file exists but cannot be decoded, which must end in an empty
    // cell just as a missing file does.
    ASSERT_TRUE(QFile::remove(red));
    QFile rewritten(red);
    ASSERT_TRUE(rewritten.open(QIODevice::WriteOnly));
    rewritten.write("not a picture");
    rewritten.close();
    ruta->fotoActiva = 0;
    EXPECT_FALSE(value(table.TrailRow(0), "Photos").isValid()) << "a file that is no picture";
}

// Goes through the real editor widgets, unlike edit(): open one, change it, and leave with
// ExitEditMode(true) to store the value.
TEST_F(TableSendaroTest, TheEditorsPickAnItemReadTypedNumbersAndCutPastedNames)
{
    lib.configuracion.enPies = true;
    _RUTA* ruta = addTrail(1, 1);
    refill();

    auto* list = qobject_cast<QComboBox*>(openEditor(table.TrailRow(0), "Technical difficulty"));
    ASSERT_TRUE(list);
    EXPECT_EQ(list->count(), 5);
    EXPECT_EQ(list->currentText(), "Easy");
    // List positions are the codes themselves: index 2 is stored as 2, whereas edit() takes the
    // number 3 for the same item.
    list->setCurrentIndex(2);
    table.ultraGrid1.ExitEditMode(true);
    EXPECT_EQ(ruta->dificultad, 2) << "the third item";
    EXPECT_EQ(text(table.TrailRow(0), "Technical difficulty"), "Difficult");

    auto* typed = qobject_cast<QLineEdit*>(openEditor(table.TrackPointRow(0, 0), "Elevation GPS"));
    ASSERT_TRUE(typed);
    // Typed without clearing the editor first: 100 m comes out right only if the keys replace the
    // text that was there.
    QTest::keyClicks(typed, "328.08");
    table.ultraGrid1.ExitEditMode(true);
    EXPECT_DOUBLE_EQ(ruta->trackPoints.first()->zGPS, 100.0);

    // These are 300 UTF-16 units: 254 letters, an emoji that takes two, and 44 more letters. A cut
    // at 255 would leave half of the pair, so the name has to end at 254.
    const QString pasted = QString(254, 'a') + QString::fromUcs4(U"\U0001F600") + QString(44, 'b');
    auto* name = qobject_cast<QLineEdit*>(openEditor(table.TrailRow(0), "Name"));
    ASSERT_TRUE(name);
    name->insert(pasted);
    table.ultraGrid1.ExitEditMode(true);
    EXPECT_EQ(ruta->nombre.toQString(), QString(254, 'a')) << "cut at 255 units without splitting the pair";

    auto* time = qobject_cast<QTimeEdit*>(openEditor(table.WayPointRow(0, 0), "Time"));
    ASSERT_TRUE(time);
    // Date and time are separate strings in the record, so storing 23:0:1 must leave the date
    // alone.
    time->setTime(QTime(23, 0, 1));
    table.ultraGrid1.ExitEditMode(true);
    EXPECT_EQ(ruta->wayPoints.first()->hora, u"23:0:1");
    EXPECT_EQ(ruta->wayPoints.first()->fecha, u"3/5/2011") << "not written by a time edit";
}

// Trail statistics are remembered for the row. An edit made in the grid renews them, whereas a
// change made straight in the record waits for RefreshTrailRow().
TEST_F(TableSendaroTest, TheTrailsRowIsReadAgainAfterAnElevationEdit)
{
    // The points lie at 600, 602 and 604 m, so raising the middle one to 900 makes it the highest.
    _RUTA* ruta = addTrail(3);
    refill();
    EXPECT_EQ(text(table.TrailRow(0), "Elevation max."), "604.000");
    EXPECT_TRUE(edit(table.TrackPointRow(0, 1), "Elevation GPS", 900.0));
    EXPECT_EQ(received.codes, std::vector{TABLE_ELEVATION_EDITED}) << "once";
    EXPECT_EQ(text(table.TrailRow(0), "Elevation max."), "900.000");

    ruta->trackPoints.last()->zGPS = 1000;
    EXPECT_EQ(text(table.TrailRow(0), "Elevation max."), "900.000") << "kept until the row is refreshed";
    table.RefreshTrailRow(0);
    EXPECT_EQ(text(table.TrailRow(0), "Elevation max."), "1000.000");
}

// Of 600, 602, 604, 606 and 608 m the second and third go, which leaves 600, 606 and 608.
TEST_F(TableSendaroTest, RowsRemovedUnderATrailAreReadFromTheListAnew)
{
    _RUTA* ruta = addTrail(5);
    refill();
    // Read first, so that whatever the table remembers about the points is in place before they
    // go.
    EXPECT_EQ(text(table.TrackPointRow(0, 4), "Elevation GPS"), "608.000");
    // As a deletion of track points does: the records go, then the rows.
    lib.Borrar(ruta->trackPoints, ruta->trackPoints.at(1));
    // Position 1 again, since the next point has moved up into it.
    lib.Borrar(ruta->trackPoints, ruta->trackPoints.at(1));
    table.TrackPointRow(0, 0).Collection()->Remove(1, 2);
    EXPECT_EQ(text(table.TrackPointRow(0, 1), "Elevation GPS"), "606.000");
    EXPECT_EQ(text(table.TrackPointRow(0, 2), "Elevation GPS"), "608.000");
    EXPECT_FALSE(table.TrackPointRow(0, 3).IsValid());
    EXPECT_EQ(text(table.TrailRow(0), "Trackpoints number"), "3");
}

// Six points from 600 to 610 m lose positions 0, 2 and 5, so 602, 606 and 608 remain.
TEST_F(TableSendaroTest, ScatteredRowsRemovedWithTheirPointsLeaveTheOthersOnTheirOwnPoints)
{
    _RUTA* ruta = addTrail(6);
    refill();
    EXPECT_EQ(text(table.TrackPointRow(0, 5), "Elevation GPS"), "610.000");
    // As a deletion of scattered track points does: the records go, then their rows in one change.
    for (const int position : {5, 2, 0})
        lib.Borrar(ruta->trackPoints, ruta->trackPoints.at(position));
    // RemoveAt() takes the positions as they were before the change. The records were deleted from
    // the highest position down, so that the lower ones kept theirs.
    table.TrackPointRow(0, 0).Collection()->RemoveAt({0, 2, 5});
    ASSERT_EQ(table.TrackPointsRow(0).ChildRows(0).Count(), 3);
    for (const auto& [row, elevation] : {std::pair{0, "602.000"}, {1, "606.000"}, {2, "608.000"}})
        EXPECT_EQ(text(table.TrackPointRow(0, row), "Elevation GPS"), elevation) << row;
    EXPECT_EQ(text(table.TrailRow(0), "Trackpoints number"), "3");

    // Another point went than the row that goes: the rows are read from the list by position again.
    lib.Borrar(ruta->trackPoints, ruta->trackPoints.first());
    // The record of row 0 went but row 2 is removed, so the rows left no longer match the points
    // they had: they must show 606 and 608, not 602 and 606.
    table.TrackPointRow(0, 0).Collection()->RemoveAt({2});
    EXPECT_EQ(text(table.TrackPointRow(0, 0), "Elevation GPS"), "606.000");
    EXPECT_EQ(text(table.TrackPointRow(0, 1), "Elevation GPS"), "608.000");
}

// Column keys double as the texts to look up in the language file, so a new column without an
// entry there fails here.
TEST_F(TableSendaroTest, EveryColumnsCaptionIsInTheLanguageFile)
{
    CFicheroIdioma spanish;
    ASSERT_EQ(spanish.LeerFicheroIdioma(CDirIni::languageFile(), 2), CFicheroIdioma::Loaded);
    int columns = 0;
    for (const char* key : {"Rutas", "tps", "wps"}) {
        const GridBand& band = *model().FindBand(key);
        for (int column = 0; column < band.ColumnCount(); ++column, ++columns) {
            EXPECT_TRUE(spanish.DameTraduccion(toView(band.Column(column).Key)))
                << "resources/Caminova.lng.txt lacks " << band.Column(column).Key.toStdString();
            EXPECT_EQ(band.Column(column).ToolTip, band.Column(column).Caption);
        }
    }
    // Summed over the three record bands. The number changes with any column added or removed
    // there, and it proves that the loops ran.
    EXPECT_EQ(columns, 46);
}

// Draws a filled table in a real window, saves the picture to be looked at by eye, and checks two
// things by itself: the colour of a thumbnail and that the way points are in view.
TEST_F(TableSendaroTest, ShowsATrailOpenIntoItsTrackPointsAndWayPoints)
{
    const BritishDates dates;
    _RUTA* ruta = addTrail(25, 3);
    ruta->nombre = u"Cuerda Larga";
    ruta->usuario = u"ana";
    ruta->localizacion = u"Sierra de Guadarrama";
    ruta->url = u"http://127.0.0.1/cuerda";
    ruta->fechaGrabacion = u"3/5/2011";
    ruta->fechaSubida = u"4/5/2011";
    ruta->fotos[0] = thumbnail("peak", QColor(40, 120, 200));
    _WAYPOINT* fountain = ruta->wayPoints.first();
    fountain->fotos[0] = thumbnail("fountain", QColor(60, 170, 60));
    fountain->pictograma = 0;
    fountain->descripcion = u"Agua fresca";
    for (int i = 0; i < 3; ++i) {
        _RUTA* other = addTrail(4 + i, i);
        other->nombre = QString("Trail %1").arg(i + 2);
        other->actividad = i;
    }
    refill();
    table.ultraDataSource1.RootBand().DefaultRowHeight = 36;
    table.ultraDataSource1.FindBand("wps")->DefaultRowHeight = 36;
    // At 20 pixels the 25 track points take 500, which leaves room for the way points in a window
    // 900 high.
    table.ultraGrid1.SetDefaultRowHeight(*table.ultraDataSource1.FindBand("tps"), 20);
    table.ultraGrid1.Expand(table.TrailRow(0));
    table.ultraGrid1.Expand(table.TrackPointsRow(0));
    table.ultraGrid1.Expand(table.WayPointsRow(0));
    table.ultraGrid1.SetActiveRow(table.TrailRow(0));
    // The row whose thumbnail is sampled is both active and selected, so the colour check also
    // shows that the highlight does not tint the picture.
    table.ultraGrid1.SelectRow(table.TrailRow(0));
    table.ultraGrid1.SelectRow(table.TrackPointRow(0, 2));
    table.resize(1500, 900);
    table.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&table));
    table.ultraGrid1.ScrollLines(0);

    const QImage shown = table.grab().toImage();
    EXPECT_TRUE(shown.save(artefactPath("grid/trail-grid.png")));
    const QRect photo = table.ultraGrid1.CellRect({table.TrailRow(0), 11});
    ASSERT_TRUE(photo.isValid());
    // CellRect() works in viewport coordinates while the picture is of the whole table, so the
    // point has to be carried over.
    const QPoint middle = table.ultraGrid1.viewport()->mapTo(&table, photo.center());
    const QColor seen = shown.pixelColor(middle);
    // The margin of 8 allows for what JPEG and scaling do to the colour.
    EXPECT_NEAR(seen.red(), 40, 8) << "the thumbnail, in the middle of its cell";
    EXPECT_NEAR(seen.green(), 120, 8);
    EXPECT_NEAR(seen.blue(), 200, 8);
    EXPECT_TRUE(table.ultraGrid1.CellRect({table.WayPointRow(0, 2), 0}).isValid())
        << "the way points are shown";
}

} // namespace
