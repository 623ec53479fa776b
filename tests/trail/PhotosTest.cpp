/*
 * Checks how photos are tied to trails: a file name carries a date and a time, and the photo goes
 * to a way point or trail recorded near that moment. The tests build trails in the fixture's
 * library, offer paths to it and then look at the slots, which have a fixed number per record and
 * fill from the front. Stepping and deleting work on those slots together with the record's
 * current index. The last tests need no trail and convert between photo and thumbnail paths.
 */
#include "tests/trail/TrailTest.h"
#include "trail/PhotoPaths.h"
#include "trail/PhotoTimes.h"

#include <climits>

namespace {

class Photos : public TrailTest {
protected:
    /// Gives a record one photo per letter.
    template <class Record>
    static Record* withPhotos(Record* record, std::u16string_view letters, int current = 0)
    {
        // All slots are emptied first, so those past the last letter compare equal to unused ones.
        // The letters must fit the record: the tests fill up to 10 on a way point and 20 on a
        // trail.
        record->fotos = {};
        for (std::size_t i = 0; i < letters.size(); ++i)
            record->fotos[i] = letters.substr(i, 1);
        // Stored unchecked, which lets the cases below start from an index outside the slots.
        record->fotoActiva = current;
        return record;
    }
};

} // namespace

TEST_F(Photos, ArePlacedByTheTimeInTheirName)
{
    // The trails end and begin five minutes apart, so a photo taken between them has two trails
    // and a way point to choose from.
    _RUTA* morning = addTrail({{}, {}});
    dated(morning->trackPoints.first(), u"8:00:00");
    dated(morning->trackPoints.last(), u"10:00:00");
    _WAYPOINT* wayPoint = dated(addWayPoint(morning), u"10:00:00");
    _RUTA* other = addTrail({{}, {}});
    dated(other->trackPoints.first(), u"10:05:00");
    // An end point without date and time must not attract a photo.
    dated(other->trackPoints.last(), u"", u"");
    _RUTA* unmarked = addTrail({{}});
    dated(unmarked->trackPoints.first(), u"15:00:00");
    unmarked->marcada = false;

    // The limits passed are 5 minutes for way points and 60 for trails. At 10:03 the way point of
    // 10:00 wins, although the other trail's 10:05 is nearer. At 10:05 it is a full 5 minutes away
    // and the trail gets the photo; likewise 7:00 is a full 60 minutes before 8:00 and finds no
    // place. A null slot means that the photo lands nowhere, even where the name is accepted.
    const struct {
        const char* path;
        bool accepted;
        PhotoSlot* slot;
    } cases[] = {
        {"/p/min/2011-05-03_10-03-00_min.jpg", true, &wayPoint->fotos[0]},
        {R"(C:\a-b_c\min\2011-5-3_9-58-0 (2)_min.jpg)", true, &wayPoint->fotos[1]},
        {"/p/2011-05-03_10-05-00.jpg", true, &other->fotos[0]},
        {"/p/2011-05-03_08-04-00.jpg", true, &morning->fotos[0]},
        {"/p/2011-05-03_07-30-00.jpg", true, &morning->fotos[1]},
        {"/p/2011-05-03_07-00-00.jpg", true, nullptr},
        {"/p/2011-05-03_15-00-00.jpg", true, nullptr},
        {"/p/2011-05-03-10-00-00.jpg", false, nullptr},
        {"/p/me-and-you_at-the-top.jpg", false, nullptr},
        {"2011-05-03_10-00-00.jpg", false, nullptr},
    };
    int placed = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(lib.CargarFicheroFoto(c.path, 5, 60), c.accepted);
        if (c.slot) {
            EXPECT_EQ(c.slot->toQString(), c.path);
            ++placed;
        }
        // The total over all three trails also catches a photo that landed on a record where it
        // was not expected.
        EXPECT_EQ(lib.CuantasFotosTotal(morning) + lib.CuantasFotosTotal(other) +
                      lib.CuantasFotosTotal(unmarked),
                  placed);
    }
}

TEST_F(Photos, AFullWayPointPassesThemToTheTrailUntilThatIsFull)
{
    _RUTA* ruta = addTrail({{}});
    dated(ruta->trackPoints.first(), u"10:00:00");
    const _WAYPOINT* full = dated(addWayPoint(ruta), u"10:00:00");
    const _WAYPOINT* last = withPhotos(addWayPoint(ruta), u"ab");
    // Of the 35 photos 10 fit the way point and 20 the trail. The remaining 5 are dropped, yet the
    // call still returns true, since the result tells only that the name was readable.
    for (int i = 0; i < 35; ++i)
        EXPECT_TRUE(lib.CargarFicheroFoto("/p/2011-05-03_10-00-00.jpg", 5, 60));

    EXPECT_EQ(lib.CuantasFotosRutaWayPoint(ruta, full), 10);
    EXPECT_EQ(lib.CuantasFotosRutaWayPoint(ruta, nullptr), 20);
    // Positions count from 1 and run through the trail's own photos, then its way points in list
    // order: index 1 of the last way point gives 20 + 10 + 1 + 1 = 32.
    EXPECT_EQ(lib.IndiceFotosDelTotal(ruta, nullptr, 3), 4);
    EXPECT_EQ(lib.IndiceFotosDelTotal(ruta, last, 1), 32);
}

TEST_F(Photos, ABatchReadsThePointTimesOnceAndPlacesThemAsOneAtATimeDoes)
{
    _RUTA* first = addTrail({{}, {}});
    dated(first->trackPoints.first(), u"8:00:00");
    dated(first->trackPoints.last(), u"10:00:00");
    _WAYPOINT* nearlyFull = withPhotos(dated(addWayPoint(first), u"10:00:30"), u"abcdefghi");
    _RUTA* second = addTrail({{}, {}, {}});
    dated(second->trackPoints.first(), u"10:05:00");
    dated(second->trackPoints.at(1), u"", u"");
    dated(second->trackPoints.last(), u"10:04:00");
    dated(addWayPoint(second), u"12:00:00");
    // A trail without points gives the batch no time to read and must not disturb it.
    addTrail();
    _RUTA* unmarked = addTrail({{}});
    dated(unmarked->trackPoints.first(), u"10:02:00");
    unmarked->marcada = false;
    const QStringList photos{
        "/p/min/2011-05-03_10-01-00_min.jpg",
        "/p/min/2011-05-03_10-01-30_min.jpg",
        "/p/min/2011-05-03_10-03-40_min.jpg",
        "/p/min/2011-05-03_11-58-00_min.jpg",
        "/p/min/2011-05-03_10-50-00_min.jpg",
        "/p/min/2011-05-03_09-30-00_min.jpg",
        "/p/min/no-date_min.jpg",
        "/p/min/2011-05-03_20-00-00_min.jpg",
    };
    // Empty slots are listed too, so two equal lists mean the same photos in the same positions.
    const auto slotsOfAll = [&] {
        QStringList used;
        for (const _RUTA& ruta : lib.rutas) {
            for (const PhotoSlot& slot : ruta.fotos)
                used << slot.toQString();
            for (const _WAYPOINT& point : ruta.wayPoints) {
                for (const PhotoSlot& slot : point.fotos)
                    used << slot.toQString();
            }
        }
        return used;
    };
    const QStringList before = slotsOfAll();
    // Clears the slots in place instead of rebuilding the trails, so the pointers taken above stay
    // valid for the checks at the end.
    const auto resetSlots = [&] {
        for (_RUTA& ruta : lib.rutas) {
            ruta.fotos = {};
            for (_WAYPOINT& point : ruta.wayPoints)
                point.fotos = {};
        }
        withPhotos(nearlyFull, u"abcdefghi");
    };

    std::vector<bool> accepted;
    for (const QString& photo : photos)
        accepted.push_back(lib.CargarFicheroFoto(photo, 5, 60));
    const QStringList oneAtATime = slotsOfAll();
    resetSlots();
    ASSERT_EQ(slotsOfAll(), before);
    const PhotoTimes batch(lib);
    for (qsizetype i = 0; i < photos.size(); ++i)
        EXPECT_EQ(batch.CargarFicheroFoto(photos[i], 5, 60), accepted[std::size_t(i)])
            << photos[i].toStdString();
    EXPECT_EQ(slotsOfAll(), oneAtATime);

    // What the photos were placed on: the way point's last free slot, then its trail, the nearer trail, the
    // nearest trail within the wider tolerance, nothing beyond it.
    EXPECT_EQ(nearlyFull->fotos[9].toQString(), photos[0]);
    EXPECT_EQ(first->fotos[0].toQString(), photos[1]);
    EXPECT_EQ(second->fotos[0].toQString(), photos[2]);
    EXPECT_EQ(second->wayPoints.first()->fotos[0].toQString(), photos[3]);
    EXPECT_EQ(second->fotos[1].toQString(), photos[4]);
    EXPECT_EQ(first->fotos[1].toQString(), photos[5]);
    // Nine letters were there before. Of the eight photos one has no date and the one of 20:00 is
    // too far from any point, which leaves six.
    EXPECT_EQ(lib.CuantasFotosTotal(first) + lib.CuantasFotosTotal(second), 9 + 6);
    EXPECT_EQ(lib.CuantasFotosTotal(unmarked), 0);
    EXPECT_EQ(accepted, (std::vector{true, true, true, true, true, true, false, true}));
}

TEST_F(Photos, SteppingWrapsAround)
{
    // With a single photo, a step forward counts as a move back to index 0, while a step back
    // reports none. An index outside the photos is left alone, and INT_MAX must be rejected before
    // one is added to it, as the sum would overflow.
    const struct {
        const char16_t* photos;
        int from;
        bool forward, moved;
        int to;
    } cases[] = {
        {u"abc", 0, true, true, 1},        {u"abc", 2, true, true, 0},
        {u"abc", 1, false, true, 0},       {u"abc", 0, false, true, 2},
        {u"abcdefghij", 9, true, true, 0}, {u"a", 0, true, true, 0},
        {u"a", 0, false, false, 0},        {u"", 0, true, false, 0},
        {u"ab", -1, true, false, -1},      {u"ab", INT_MAX, true, false, INT_MAX},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(toUtf8(c.photos) + std::to_string(c.from));
        _WAYPOINT* point = withPhotos(addWayPoint(addTrail()), c.photos, c.from);
        EXPECT_EQ(lib.DameSiguienteAnteriorFoto(nullptr, point, c.forward), c.moved);
        EXPECT_EQ(point->fotoActiva, c.to);
    }
}

TEST_F(Photos, DeletingClosesTheGap)
{
    // The index stays where it is and so shows the photo that moved up, unless the last one was
    // deleted: 19 of 20 becomes 18. Index 20 lies past a trail's slots, so nothing changes and the
    // call returns false.
    const struct {
        const char16_t* before;
        int current;
        const char16_t* after;
        int next;
    } cases[] = {{u"a", 0, u"", 0},
                 {u"abc", 1, u"ac", 1},
                 {u"abc", 2, u"ab", 1},
                 {u"abcdefghijklmnopqrst", 0, u"bcdefghijklmnopqrst", 0},
                 {u"abcdefghijklmnopqrst", 19, u"abcdefghijklmnopqrs", 18},
                 {u"ab", 20, u"ab", 20}};
    for (const auto& c : cases) {
        SCOPED_TRACE(toUtf8(c.before) + std::to_string(c.current));
        _RUTA* ruta = withPhotos(addTrail(), c.before, c.current);
        EXPECT_EQ(lib.BorrarFoto(ruta, nullptr), c.current < 20);
        // Compares all slots, so the one freed at the end must have been emptied as well.
        EXPECT_EQ(ruta->fotos, withPhotos(addTrail(), c.after)->fotos);
        EXPECT_EQ(ruta->fotoActiva, c.next);
    }
    EXPECT_FALSE(lib.BorrarFoto(nullptr, nullptr));
}

TEST_F(Photos, ThumbnailNames)
{
    EXPECT_EQ(thumbnailPathOf("/p.d/IMG.1.PNG"), "/p.d/min/IMG.1_min.jpg");
    EXPECT_EQ(thumbnailPathOf(R"(C:\fotos\a.jpg)"), R"(C:\fotos\min\a_min.jpg)");

    // Only the last folder and the end of the file name count, which leaves "/minas" and "x_min.d"
    // intact. The photo path is filled in even when the name does not follow the pattern and the
    // result is false.
    const struct {
        const char* thumbnail;
        bool follows;
        const char* photo;
    } cases[] = {
        {R"(C:\fotos\min\a_min.jpg)", true, R"(C:\fotos\a.jpg)"},
        {"/minas/x_min.d/min/a_min.jpg", true, "/minas/x_min.d/a.jpg"},
        {"/fotos/min/a.jpg", false, "/fotos/min/a.jpg"},
        {"/fotos/admin/a_min.png", false, "/fotos/admin/a.jpg"},
    };
    for (const auto& c : cases) {
        QString photo;
        EXPECT_EQ(photoPathOf(c.thumbnail, photo), c.follows) << c.thumbnail;
        EXPECT_EQ(photo, c.photo);
    }
}

TEST_F(Photos, AreFoundWhateverTheSeparatorAndTheCaseOfTheExtension)
{
    // The two names differ in the case of the letter as well as of the extension. Only the
    // extension may vary, so "a" must not find "A.jpg". This needs a file system that tells case
    // apart.
    writeFile(folder.filePath("A.jpg"), "");
    writeFile(folder.filePath("a.JPG"), "");
    QString photo;
    EXPECT_TRUE(photoPathOf(folder.path() + R"(\min\a_min.jpg)", photo));
    EXPECT_EQ(photo, folder.filePath("a.JPG"));
}
