/*
 * Drops photos on the cells of a grid of trails and way points by sending drag events straight to
 * its viewport, then checks the photo slots in the data, the cells' values and the files on disk.
 * The fixture shows the table, writes pictures into its folder and turns a cell into the point
 * where a drop lands. Tests add trails, refill the table and expand rows in that order, because a
 * drop needs a cell that is laid out. Where a photo is over the size limit, a scripted service
 * stands in for running the converter or passes the call on to the real one. The fixture's
 * `modificado`, `status` and `received` tell what the table reported, so tests reset them between
 * steps.
 */
#include "controls/PhotoThumbnails.h"
#include "tests/controls/TableFixture.h"
#include "tests/support/ScriptedUiServices.h"
#include "tests/support/TestPhotos.h"
#include "trail/PhotoPaths.h"

#include <QApplication>
#include <QDir>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QScrollBar>
#include <QTest>
#include <QUrl>

using testing::_;
using testing::Invoke;

namespace {

/// The width of a picture as ImageMagick's identify reads it.
QByteArray widthOf(const QString& picture)
{
    return QByteArray::number(identifiedSize(picture).width());
}

// Hidden files are listed too, so a temporary file whose name begins with a dot would not go
// unnoticed.
QStringList partFiles(const QString& folder)
{
    return QDir(folder).entryList({"*.part"}, QDir::Files | QDir::Hidden);
}

class TablePhotosTest : public TableFixture {
protected:
    TablePhotosTest()
    {
        table.inicializando = false;
        table.resize(1500, 800);
        table.show();
        // EXPECT and not ASSERT, since GoogleTest's fatal assertions cannot be used in a
        // constructor.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&table));
    }

    /// A photo of the fixture's folder, `kilobytes` x 1024 bytes long.
    QString photo(const QString& name, double kilobytes, QColor colour = QColor(200, 120, 40))
    {
        const QString path = folder.filePath(name);
        // The product is cut to whole bytes: 401 gives 410624. The size matters because it decides
        // whether a thumbnail is copied or converted.
        writePhoto(path, qint64(kilobytes * 1024), colour);
        return path;
    }

    /// Shows a trail's way points, so that every row of it is laid out.
    void open(int trail)
    {
        // The trail has to be expanded first, as its way points row lies beneath it.
        grid().Expand(table.TrailRow(trail));
        grid().Expand(table.WayPointsRow(trail));
    }

    /// Drops files from the file manager at the middle of a cell.
    void drop(const QStringList& files, const GridCell& on)
    {
        // The events only point to this data and do not own it. It can live on the stack because
        // sendEvent returns after the event has been handled.
        QMimeData data;
        QList<QUrl> urls;
        for (const QString& file : files)
            urls << QUrl::fromLocalFile(file);
        data.setUrls(urls);
        dropData(data, on);
    }
    void dropData(const QMimeData& data, const GridCell& on)
    {
        const QRect place = grid().CellRect(on);
        // A failure here leaves only this helper; the calling test goes on and its later checks
        // fail as well.
        ASSERT_TRUE(place.isValid()) << where(on.Row, "laid out");
        // As a drag does: the widget that took the entering drag is the one that the drop goes to.
        QDragEnterEvent enter(place.center(), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(grid().viewport(), &enter);
        QDropEvent event(place.center(), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(grid().viewport(), &event);
    }

    /// The converter run for real, as the user's machine would run it.
    void expectConversion(ScriptedUiServices& ui)
    {
        // Call this once before each drop that should convert a photo. It allows a single run, and
        // gmock reports a run that never came when `ui` is destroyed. The program really starts,
        // so the converter must be installed where the tests run.
        EXPECT_CALL(ui, runProcess(QString(kImageConverter), _, WaitLimit(kImageConverterWait)))
            .WillOnce(Invoke([](const QString& program, const QStringList& arguments, WaitLimit limit) {
                return ChildProcess::run(program, arguments, limit);
            }))
            .RetiresOnSaturation();
    }

    // Lists the filled slots in order and skips the empty ones, so a gap does not show: an empty
    // slot followed by "x" gives the same list as "x" alone. Where the position matters, the tests
    // look at `fotos[i]` itself.
    static QStringList slotsOf(std::span<const PhotoSlot> photos)
    {
        QStringList used;
        for (const PhotoSlot& slot : photos) {
            if (!slot.empty())
                used << slot.toQString();
        }
        return used;
    }
};

TEST_F(TablePhotosTest, DroppedPhotosTakeTheFirstEmptySlotsUntilTheSetIsFull)
{
    _RUTA* full = addTrail(1, 2);
    // Slots 0 to 18 are taken, which leaves index 19 as the one place for the three photos dropped
    // below.
    for (int i = 0; i < 19; ++i)
        full->fotos[i] = thumbnail(QString("old%1").arg(i), Qt::gray);
    _RUTA* other = addTrail(1, 1);
    refill();
    open(0);
    open(1);
    const QString a = photo("a.jpg", 20), b = photo("b.jpg", 20), c = photo("c.JPG", 20);

    drop({a, b, c}, cell(table.TrailRow(0), "Photos"));
    EXPECT_EQ(full->fotos[19].toQString(), thumbnailPathOf(a));
    EXPECT_EQ(full->fotoActiva, 19);
    // One text comes for a.jpg, which fills the last slot, and one for b.jpg, which finds none. A
    // third would mean that c.JPG was still tried.
    EXPECT_EQ(received.codes, (std::vector{TABLE_STATUS_TEXT, TABLE_STATUS_TEXT}))
        << "the drop ends at b.jpg";
    EXPECT_EQ(status, "2/3 -> b.jpg to \"min\" folder");
    EXPECT_TRUE(modificado);
    EXPECT_EQ(text(table.TrailRow(0), "Photos count"), "20");

    // A thumbnail of the file manager is taken as it is; a name that only holds ".jpg" is no photo.
    modificado = false;
    received.codes.clear();
    const QString given = photo("img/Cima_min.JPG", 20, Qt::darkGreen);
    const QString notPhoto = folder.filePath("x.jpg.txt");
    writeFile(notPhoto, "text");
    drop({notPhoto, given}, cell(table.WayPointRow(1, 0), "Photos"));
    _WAYPOINT* way = other->wayPoints.first();
    EXPECT_EQ(slotsOf(way->fotos), QStringList{given});
    EXPECT_EQ(way->fotoActiva, 0);
    EXPECT_FALSE(QDir(folder.filePath("img/min")).exists()) << "no thumbnail of a thumbnail";
    EXPECT_FALSE(QFileInfo::exists(folder.filePath("min/x.jpg_min.jpg")));
    // Two files bring two texts, so the file that is refused is announced like the other.
    EXPECT_EQ(received.codes, (std::vector{TABLE_STATUS_TEXT, TABLE_STATUS_TEXT}));
    EXPECT_EQ(text(table.WayPointRow(1, 0), "Photos count"), "1");
    // The trail has no photo of its own here; its count takes in those of its way points.
    EXPECT_EQ(text(table.TrailRow(1), "Photos count"), "1");
    EXPECT_EQ(value(table.WayPointRow(1, 0), "Photos").value<QImage>().size(), QSize(320, 240));
    EXPECT_TRUE(modificado);

    // Anywhere but on a "Photos" cell nothing is taken.
    modificado = false;
    received.codes.clear();
    for (const GridCell& elsewhere : {cell(table.TrailRow(1), "Name"), cell(table.WayPointRow(1, 0), "Name"),
                                      cell(table.WayPointsRow(1), "Ways")}) {
        // b.jpg is a proper photo and these rows have empty slots, so the cell is the only ground
        // for refusing it.
        drop({b}, elsewhere);
    }
    EXPECT_EQ(slotsOf(other->fotos), QStringList());
    EXPECT_EQ(slotsOf(way->fotos), QStringList{given});
    EXPECT_TRUE(received.codes.empty());
    EXPECT_FALSE(modificado);
}

TEST_F(TablePhotosTest, ThumbnailsAreCopiedResizedOrFoundWhereThePhotoIs)
{
    ScriptedUiServices ui;
    addTrail(1);
    refill();
    open(0);
    ASSERT_TRUE(QDir(folder.path()).mkpath("Viaje/Fotos/min"));
    const QString kept = folder.filePath("Viaje/Fotos/min/Kept_min.jpg");
    writePhoto(kept, 5000, Qt::blue, {90, 60});
    // Three days back, so that a thumbnail written again during the test could not end up with the
    // same time.
    const QDateTime keptTime =
        QDateTime::currentDateTimeUtc().addDays(-3).addMSecs(-QTime::currentTime().msec());
    {
        // The time is set after the picture is written, as writing would change it, and the block
        // closes the file before the drops begin.
        QFile file(kept);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(keptTime, QFileDevice::FileModificationTime));
    }

    enum Made { Copied, Resized, Kept };
    // The limit lies at 400 x 1024 bytes: edge.jpg, with exactly 409600, is still copied and keeps
    // its width of 320, while 401 kilobytes is converted to a width of 200. The "%" and "[1]"
    // names hold characters that ImageMagick can read as part of its own file name syntax.
    // Kept.jpg is over the limit as well, but its thumbnail of width 90 is already there.
    const struct {
        const char* name;
        double kilobytes;
        Made made;
        const char* thumbnail;
        int width;
    } cases[] = {
        {"Viaje/Fotos/Dia1.JPG", 20, Copied, "Viaje/Fotos/min/Dia1_min.jpg", 320},
        {"Viaje/Fotos/small.jpg", 300, Copied, "Viaje/Fotos/min/small_min.jpg", 320},
        {"Viaje/Fotos/edge.jpg", 400, Copied, "Viaje/Fotos/min/edge_min.jpg", 320},
        {"Viaje/Fotos/large.jpg", 401, Resized, "Viaje/Fotos/min/large_min.jpg", 200},
        {"Viaje/100% Fotos/big.jpg", 401, Resized, "Viaje/100% Fotos/min/big_min.jpg", 200},
        {"Viaje/Fotos/big [1].jpg", 401, Resized, "Viaje/Fotos/min/big [1]_min.jpg", 200},
        {"Viaje/Fotos/Kept.jpg", 401, Kept, "Viaje/Fotos/min/Kept_min.jpg", 90},
    };
    _RUTA* ruta = lib.rutas.first();
    for (const auto& c : cases) {
        const QString source = photo(c.name, c.kilobytes);
        if (c.made == Resized)
            expectConversion(ui);
        // Emptying the slots makes each case land in slot 0, which is the one checked below.
        std::ranges::fill(ruta->fotos, PhotoSlot());
        drop({source}, cell(table.TrailRow(0), "Photos"));
        const QString wanted = folder.filePath(c.thumbnail);
        EXPECT_EQ(ruta->fotos[0].toQString(), wanted) << c.name;
        ASSERT_TRUE(QFileInfo::exists(wanted)) << c.name;
        EXPECT_EQ(widthOf(wanted), QByteArray::number(c.width)) << c.name;
        // A copied thumbnail must match its photo byte for byte; the width alone would not show
        // that it had been encoded again.
        if (c.made == Copied) {
            EXPECT_EQ(readFile(wanted), readFile(source)) << c.name;
        }
        EXPECT_EQ(partFiles(QFileInfo(wanted).path()), QStringList()) << c.name;
        EXPECT_EQ(value(table.TrailRow(0), "Photos").value<QImage>().width(), c.width) << c.name;
    }
    EXPECT_EQ(QFileInfo(kept).lastModified(), keptTime) << "an existing thumbnail is used as it is";
    EXPECT_FALSE(QDir(folder.filePath("viaje")).exists()) << "the folders keep their case";
}

// Plays a converter that is still running when the wait is over, then lets it finish late and
// drops the same photo again.
TEST_F(TablePhotosTest, AConverterThatOutlastsItsWaitLeavesNoThumbnail)
{
    ScriptedUiServices ui;
    _RUTA* ruta = addTrail(1);
    ruta->fotos[0] = thumbnail("earlier", Qt::red);
    ruta->fotos[1] = thumbnail("later", Qt::green);
    ruta->fotoActiva = 1;
    refill();
    open(0);
    const QString large = photo("large.jpg", 450);
    const QString minFolder = folder.filePath("min");
    // Filled in by the scripted run below, so that the test can later write to the same file as
    // the late converter would.
    QString written;
    EXPECT_CALL(ui, runProcess(QString(kImageConverter), _, WaitLimit(kImageConverterWait)))
        .WillOnce(Invoke([&](const QString&, const QStringList& arguments, WaitLimit) {
            // Half a picture so far, and still going.
            EXPECT_EQ(arguments.mid(0, 3), (QStringList{large, "-resize", "200"}));
            // The "jpg:" prefix tells ImageMagick the format, which it could not take from a name
            // that ends in ".part".
            EXPECT_TRUE(arguments.last().startsWith("jpg:" + minFolder + "/large_min.jpg."))
                << arguments.last().toStdString();
            // Cuts off the four characters of "jpg:", leaving the plain path.
            written = arguments.last().mid(4);
            writeFile(written, readFile(large).left(1000));
            return ProcessResult{ProcessResult::Status::StillRunning};
        }))
        .RetiresOnSaturation();
    // next.jpg is small enough to be copied without the converter, so its absence afterwards shows
    // that the whole drop ended and not just the one photo.
    drop({large, photo("next.jpg", 10)}, cell(table.TrailRow(0), "Photos"));

    EXPECT_FALSE(QFileInfo::exists(thumbnailPathOf(large)));
    EXPECT_EQ(slotsOf(ruta->fotos),
              (QStringList{folder.filePath("min/earlier_min.jpg"), folder.filePath("min/later_min.jpg")}))
        << "the slot is emptied again and the drop ends";
    // Photo 1 was current before the drop. Giving the slot up makes the first photo current and
    // does not bring back the earlier choice.
    EXPECT_EQ(ruta->fotoActiva, 0);
    EXPECT_TRUE(modificado);
    EXPECT_EQ(partFiles(minFolder), QStringList{QFileInfo(written).fileName()}) << "left to the converter";

    // It ends late: what it wrote is not taken for the thumbnail, and the next drop of the photo makes one.
    writeFile(written, readFile(large));
    expectConversion(ui);
    drop({large}, cell(table.TrailRow(0), "Photos"));
    EXPECT_EQ(ruta->fotos[2].toQString(), thumbnailPathOf(large));
    EXPECT_EQ(ruta->fotoActiva, 2);
    EXPECT_EQ(widthOf(thumbnailPathOf(large)), "200");
    // The file left over from the first drop is gone too, not only the one of this conversion.
    EXPECT_EQ(partFiles(minFolder), QStringList());
}

TEST_F(TablePhotosTest, APhotoIsDraggedFromOneRowToAnother)
{
    _RUTA* ruta = addTrail(2, 2);
    _WAYPOINT* way = ruta->wayPoints.first();
    way->fotos[0] = thumbnail("fountain", Qt::blue);
    way->fotos[1] = thumbnail("spring", Qt::cyan);
    ruta->fotos[0] = thumbnail("peak", Qt::red);
    refill();
    open(0);
    const GridCell wayPhoto = cell(table.WayPointRow(0, 0), "Photos");

    // Only a "Photos" cell with a photo starts a drag; the drag keeps its source while it lasts.
    const struct {
        GridCell active;
        bool starts;
    } starts[] = {
        {wayPhoto, true},
        {cell(table.TrailRow(0), "Photos"), true},
        {cell(table.WayPointRow(0, 1), "Photos"), false},
        {cell(table.WayPointRow(0, 0), "Name"), false},
    };
    for (const auto& s : starts) {
        grid().SetActiveCell(s.active);
        // Set beforehand in every case, so that the null pointer below shows that the call cleared
        // it even where no drag started.
        table.dragRuta = ruta;
        EXPECT_EQ(grid().OnSelectionDrag(), s.starts) << where(s.active.Row, "");
        EXPECT_EQ(table.dragRuta, nullptr) << "over, whether dropped or not";
    }

    QMimeData dragged;
    dragged.setData("application/x-caminova-photo", way->fotos[0].toQString().toUtf8());
    // Marks the way point as the source of the drag. It has to be called before each drop, because
    // a drop clears `dragRuta`.
    const auto dragFrom = [&] {
        table.dragRuta = ruta;
        table.dragWayPoint = way;
    };
    dragFrom();
    dropData(dragged, wayPhoto);
    EXPECT_EQ(slotsOf(way->fotos).size(), 2) << "onto its own row";
    EXPECT_EQ(slotsOf(ruta->fotos).size(), 1);
    EXPECT_EQ(table.dragRuta, nullptr);
    // Dropping a photo on its own row must not count as a change.
    EXPECT_FALSE(modificado);

    modificado = false;
    dragFrom();
    dropData(dragged, cell(table.TrailRow(0), "Photos"));
    EXPECT_EQ(slotsOf(ruta->fotos),
              (QStringList{folder.filePath("min/peak_min.jpg"), folder.filePath("min/fountain_min.jpg")}));
    EXPECT_EQ(ruta->fotoActiva, 1);
    // The remaining photo moves up into slot 0, which is why `way->fotos[0]` names spring_min.jpg
    // from here on.
    EXPECT_EQ(slotsOf(way->fotos), QStringList{folder.filePath("min/spring_min.jpg")});
    EXPECT_EQ(way->fotoActiva, 0) << "the next photo is current";
    EXPECT_TRUE(modificado);
    EXPECT_EQ(text(table.WayPointRow(0, 0), "Photos count"), "1");
    // Two photos of the trail and one left on the way point. The total was 3 before the move as
    // well, since the photo stayed within the trail.
    EXPECT_EQ(text(table.TrailRow(0), "Photos count"), "3");
    // The bounds leave room for JPEG loss. Blue over 200 can only be the fountain, as the peak is
    // red; below, strong green means the cyan spring and not the blue fountain.
    EXPECT_GT(qBlue(value(table.TrailRow(0), "Photos").value<QImage>().pixel(60, 40)), 200);
    EXPECT_GT(qGreen(value(table.WayPointRow(0, 0), "Photos").value<QImage>().pixel(60, 40)), 200);

    // A photo whose file has gone is not moved, and the source keeps it.
    modificado = false;
    ASSERT_TRUE(QFile::remove(way->fotos[0].toQString()));
    dragged.setData("application/x-caminova-photo", way->fotos[0].toQString().toUtf8());
    table.dragRuta = ruta;
    table.dragWayPoint = way;
    dropData(dragged, cell(table.WayPointRow(0, 1), "Photos"));
    EXPECT_EQ(slotsOf(ruta->wayPoints.at(1)->fotos), QStringList());
    EXPECT_EQ(slotsOf(way->fotos).size(), 1);
    // The flag is set although no photo changed its row.
    EXPECT_TRUE(modificado);

    // Without a drag of ours the same data moves nothing.
    dropData(dragged, cell(table.TrailRow(0), "Photos"));
    EXPECT_EQ(slotsOf(ruta->fotos).size(), 2);
}

TEST_F(TablePhotosTest, DraggingNearTheTopOrTheBottomScrollsTheRows)
{
    addTrail(500);
    refill();
    grid().Expand(table.TrailRow(0));
    grid().Expand(table.TrackPointsRow(0));
    // Moves away from the first row, so that the bar has room to go both up and down.
    grid().ScrollLines(100);
    QScrollBar& bar = *grid().verticalScrollBar();
    const int step = bar.singleStep();
    QMimeData files;
    files.setUrls({QUrl::fromLocalFile(folder.filePath("a.jpg"))});
    QMimeData text;
    text.setText("a.jpg");
    // Both edges are those of the grid, given in viewport coordinates. If the viewport began 25
    // pixels below the grid's top, `top` would be -25 and `top + 5` would lie above the viewport,
    // over the grid's own upper part.
    const int bottom = grid().viewport()->mapFrom(&grid(), QPoint(0, grid().height())).y();
    const int top = grid().viewport()->mapFrom(&grid(), QPoint(0, 0)).y();

    // The upper zone is 20 pixels deep: 19 from the edge scrolls up one step and 20 does not. At
    // the bottom, 21 pixels away is outside and 5 is inside. Plain text is refused and does not
    // scroll even within the zone.
    const struct {
        const QMimeData* data;
        int y;
        int moved;
        bool accepted;
    } cases[] = {
        {&files, top + 5, -1, true},   {&files, top + 19, -1, true},   {&files, top + 20, 0, true},
        {&files, bottom / 2, 0, true}, {&files, bottom - 21, 0, true}, {&files, bottom - 5, 1, true},
        {&text, top + 5, 0, false},
    };
    // Qt passes drag moves on to the widget that accepted the entering drag, so the moves below
    // would reach nothing without this.
    QDragEnterEvent enter({300, bottom / 2}, Qt::CopyAction | Qt::MoveAction, &files, Qt::LeftButton, {});
    QApplication::sendEvent(grid().viewport(), &enter);
    ASSERT_TRUE(enter.isAccepted());
    for (const auto& c : cases) {
        // Read anew for each case, because the cases before it have already moved the bar.
        const int before = bar.value();
        QDragMoveEvent move({300, c.y}, Qt::CopyAction | Qt::MoveAction, c.data, Qt::LeftButton, {});
        QApplication::sendEvent(grid().viewport(), &move);
        EXPECT_EQ(bar.value() - before, c.moved * step) << c.y;
        EXPECT_EQ(move.isAccepted(), c.accepted) << c.y;
        if (c.accepted) {
            EXPECT_EQ(move.dropAction(), Qt::CopyAction) << "files are copied, never taken";
        }
    }
}

TEST_F(TablePhotosTest, DroppedThumbnailsShowInTheirRows)
{
    _RUTA* ruta = addTrail(3, 2);
    ruta->nombre = u"Cuerda Larga";
    addTrail(2, 1)->nombre = u"Peñalara";
    refill();
    // Trails and way points belong to different bands, so each needs its own height for the
    // thumbnails to have room.
    model().RootBand().DefaultRowHeight = 48;
    grid().SetDefaultRowHeight(*model().FindBand("wps"), 48);
    open(0);
    open(1);

    drop({photo("Cima.jpg", 30, QColor(40, 120, 200))}, cell(table.TrailRow(0), "Photos"));
    drop({photo("Fuente.jpg", 30, QColor(60, 170, 60))}, cell(table.WayPointRow(0, 1), "Photos"));
    drop({photo("Lago.jpg", 30, QColor(220, 90, 40))}, cell(table.WayPointRow(1, 0), "Photos"));
    grid().ScrollLines(0);
    // The picture covers the whole table, so a cell's place has to be mapped from the viewport to
    // the table before a pixel is read.
    const QImage shown = table.grab().toImage();
    EXPECT_TRUE(shown.save(artefactPath("grid-interaction/dropped-thumbnails.png")));

    const struct {
        GridCell at;
        QColor colour;
    } cases[] = {
        {cell(table.TrailRow(0), "Photos"), QColor(40, 120, 200)},
        {cell(table.WayPointRow(0, 1), "Photos"), QColor(60, 170, 60)},
        {cell(table.WayPointRow(1, 0), "Photos"), QColor(220, 90, 40)},
    };
    for (const auto& c : cases) {
        const QRect place = grid().CellRect(c.at);
        ASSERT_TRUE(place.isValid());
        const QColor seen = shown.pixelColor(grid().viewport()->mapTo(&table, place.center()));
        // The tolerance of 12 takes up JPEG loss and scaling. The three colours differ by at least
        // 20 in each channel, so a thumbnail shown in the wrong row still fails.
        EXPECT_NEAR(seen.red(), c.colour.red(), 12) << where(c.at.Row, "Photos");
        EXPECT_NEAR(seen.green(), c.colour.green(), 12) << where(c.at.Row, "Photos");
        EXPECT_NEAR(seen.blue(), c.colour.blue(), 12) << where(c.at.Row, "Photos");
    }
}

} // namespace
