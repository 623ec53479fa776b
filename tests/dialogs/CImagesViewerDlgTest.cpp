// The photo viewer on a trail of the test's own, with the user played by ScriptedUiServices.

#include "dialogs/CImagesViewerDlg.h"
#include "controls/ImagesViewer.h"
#include "controls/PhotoThumbnails.h"
#include "core/settings/StoredSettings.h"
#include "tests/support/ScriptedUiServices.h"
#include "tests/support/TestPhotos.h"
#include "trail/CLibreriaSendaro.h"
#include "trail/PhotoPaths.h"

#include <QDir>
#include <QTest>

using testing::_;
using testing::Invoke;

namespace {

constexpr int kTemplate = 18286;
constexpr int kPrevious = 41150;
constexpr int kDelete = 41151;
constexpr int kRotate = 41152;
constexpr int kExit = 41153;
constexpr int kNext = 41154;
constexpr int kViewer = 18287;
constexpr int kCaption = 18293;

/// Where the viewer stands: a way point by its position in the trail's list, or -1 for the trail itself,
/// and a slot.
struct At {
    int wayPoint;
    int slot;

    // Lets whole positions, and vectors of them, be compared in one expectation.
    friend bool operator==(const At&, const At&) = default;
    // GoogleTest finds this function by the argument's type and uses it in failure messages, so
    // {-1, 2} is printed as "trail slot 2" instead of raw bytes.
    friend void PrintTo(const At& at, std::ostream* out)
    {
        *out << (at.wayPoint < 0 ? std::string("trail") : "way point " + std::to_string(at.wayPoint))
             << " slot " << at.slot;
    }
};

// Each run builds a viewer on the fixture's trail, library, settings and `modificado` flag, all
// handed over by pointer. What the user does in the viewer can therefore be read from the fixture
// after it has closed.
class ImagesViewerDialog : public testing::Test {
protected:
    /// A trail with `own` photos of its own and, after them, one way point per count of `wayPoints`, each
    /// with that many photos. The photos are named only: the viewer needs no file to step through them.
    void makeTrail(int own, const std::vector<int>& wayPoints)
    {
        ruta = lib.IncluyeDato(lib.rutas);
        // The names end in "_min" because the viewer closes at once on a thumbnail named
        // otherwise.
        for (int slot = 0; slot < own; ++slot)
            ruta->fotos[slot] = "/fotos/min/t" + QString::number(slot) + "_min.jpg";
        for (std::size_t point = 0; point < wayPoints.size(); ++point) {
            _WAYPOINT* wayPoint = CLibreriaSendaro::IncluyeDato(ruta->wayPoints);
            // Numbers start at 1 while positions in the list start at 0, so the two cannot be
            // mixed up unnoticed.
            wayPoint->numero = int(point) + 1;
            for (int slot = 0; slot < wayPoints[point]; ++slot)
                wayPoint->fotos[slot] = QString("/fotos/min/w%1-%2_min.jpg").arg(point).arg(slot);
        }
    }

    // The viewer takes a null way point to mean the trail's own photos, which At writes as -1.
    _WAYPOINT* wayPointAt(int position) const
    {
        return position < 0 ? nullptr : ruta->wayPoints.at(position);
    }

    // The reverse of wayPointAt(): reads the viewer's current record and slot as a position that
    // can be compared.
    static At where(const CImagesViewerDlg& viewer)
    {
        return {viewer.wayPoint ? viewer.ruta->wayPoints.indexOf(viewer.wayPoint) : -1, viewer.indiceFoto};
    }

    /// Opens the viewer at `start` and lets `user` work it; returns what DoModal() returns.
    int run(At start, const std::function<void(CImagesViewerDlg&)>& user)
    {
        // The viewer lives on this function's stack, so callers copy what they need from it inside
        // the callback.
        CImagesViewerDlg viewer(ruta, wayPointAt(start.wayPoint), start.slot, &dft, &lib, &modificado);
        // The cast holds because the dialog that opens is the viewer built on the line above. The
        // callback has to close it, or DoModal() does not return.
        ui.expectDialog(kTemplate, [&](Dialog& dialog) { user(static_cast<CImagesViewerDlg&>(dialog)); });
        return viewer.DoModal();
    }

    ScriptedUiServices ui;
    CLibreriaSendaro lib;
    StoredSettings dft;
    // Set by the viewer when it changes the trail; stepping through photos must leave it false.
    bool modificado = false;
    _RUTA* ruta = nullptr;
};

TEST_F(ImagesViewerDialog, NextAndPreviousGoThroughTheTrailsPhotosThenEachWayPointsAndWrapRound)
{
    // Each case starts somewhere, presses one button as often as `visited` has entries, and lists
    // every stop. With {0, 2, 0, 3} the first and third way points are empty, so going forwards
    // from {1, 1} leads to {3, 0}, and after {3, 2} back to {1, 0}. The last two cases fill the
    // slots completely, 20 for the trail and 10 for a way point, so the step onwards has to stop
    // at the end of the array.
    const struct {
        const char* name;
        int own;
        std::vector<int> wayPoints;
        At start;
        int button;
        std::vector<At> visited;
    } cases[] = {
        {"own photos only: from the last to the first", 3, {0, 0}, {-1, 1}, kNext, {{-1, 2}, {-1, 0}}},
        {"own photos only, backwards", 3, {0}, {-1, 0}, kPrevious, {{-1, 2}, {-1, 1}}},
        {"a single photo stays", 1, {0}, {-1, 0}, kNext, {{-1, 0}}},
        {"a single photo stays, backwards", 1, {}, {-1, 0}, kPrevious, {{-1, 0}}},
        {"no own photos: the first way point's first back to the second's last",
         0,
         {0, 2, 0, 3},
         {1, 0},
         kPrevious,
         {{3, 2}, {3, 1}, {3, 0}, {1, 1}, {1, 0}}},
        {"no own photos, forwards past empty way points",
         0,
         {0, 2, 0, 3},
         {1, 1},
         kNext,
         {{3, 0}, {3, 1}, {3, 2}, {1, 0}}},
        {"own photos and way points, forwards",
         2,
         {1, 0, 2},
         {-1, 1},
         kNext,
         {{0, 0}, {2, 0}, {2, 1}, {-1, 0}}},
        {"own photos and way points, backwards",
         2,
         {1, 0, 2},
         {-1, 0},
         kPrevious,
         {{2, 1}, {2, 0}, {0, 0}, {-1, 1}, {-1, 0}}},
        {"past the trail's last slot", 20, {10}, {-1, 19}, kNext, {{0, 0}}},
        {"past a way point's last slot", 20, {10}, {0, 9}, kNext, {{-1, 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the library before the case builds its own trail, and makeTrail() then points
        // `ruta` at the new one.
        lib.InicializarMemoria();
        makeTrail(c.own, c.wayPoints);
        std::vector<At> visited;
        run(c.start, [&](CImagesViewerDlg& viewer) {
            for (std::size_t i = 0; i < c.visited.size(); ++i) {
                click(viewer, c.button);
                visited.push_back(where(viewer));
            }
            // The trail and a way point have arrays of different lengths, so both are viewed as
            // spans to give the conditional one type.
            const std::span<const PhotoSlot> photos =
                viewer.wayPoint ? std::span<const PhotoSlot>(viewer.wayPoint->fotos) : ruta->fotos;
            // The file name shown has to follow the position, not just the counters.
            EXPECT_EQ(viewer.ficheroMiniatura, photos[viewer.indiceFoto].toQString());
            click(viewer, kExit);
        });
        EXPECT_EQ(visited, c.visited);
        EXPECT_FALSE(modificado) << "stepping changes nothing";
    }
}

TEST_F(ImagesViewerDialog, TheCaptionLineCountsThePhotosOfTheRecordAndOfTheWholeTrail)
{
    // The second way point holds the fourth and fifth photo of the trail; the empty one before it
    // adds nothing to the count.
    makeTrail(3, {0, 2});
    _WAYPOINT* fountain = ruta->wayPoints.at(1);
    fountain->numero = 7;
    fountain->nombre = u"Fuente del Cura";
    run({-1, 1}, [&](CImagesViewerDlg& viewer) {
        EXPECT_EQ(viewer.windowTitle(), "Images viewer");
        // Slot 1 is the second of the trail's three photos and the second of all five.
        EXPECT_EQ(viewer.GetDlgItemText(kCaption), "Main photos of the trail (2/3) <-> (2/5)");
        // The first click leads to the trail's third photo, the second past the empty way point to
        // the first photo of the fountain.
        click(viewer, kNext);
        click(viewer, kNext);
        // The caption takes the way point's number, 7, and not its place in the list.
        EXPECT_EQ(viewer.GetDlgItemText(kCaption), "WayPoint 7 Fuente del Cura (1/2) <-> (4/5)");
        click(viewer, kNext);
        EXPECT_EQ(viewer.GetDlgItemText(kCaption), "WayPoint 7 Fuente del Cura (2/2) <-> (5/5)");
        click(viewer, kExit);
    });
}

TEST_F(ImagesViewerDialog, EnterGivesOkWhicheverButtonHasTheFocusAndTheOtherWaysOutCancel)
{
    makeTrail(2, {});
    const struct {
        const char* name;
        std::function<void(CImagesViewerDlg&)> leave;
        int result;
    } cases[] = {
        {"Enter", [](CImagesViewerDlg& v) { QTest::keyClick(v.windowHandle(), Qt::Key_Return); }, IDOK},
        {"Enter on Next",
         [](CImagesViewerDlg& v) {
             // With the focus on Next, Enter could press that button; the slot checked below shows
             // that it did not.
             v.GotoDlgCtrl(kNext);
             QTest::keyClick(v.windowHandle(), Qt::Key_Enter);
         },
         IDOK},
        {"Escape", [](CImagesViewerDlg& v) { QTest::keyClick(v.windowHandle(), Qt::Key_Escape); }, IDCANCEL},
        {"Exit", [](CImagesViewerDlg& v) { click(v, kExit); }, IDCANCEL},
        {"close box", [](CImagesViewerDlg& v) { v.close(); }, IDCANCEL},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts at -1, so the check for 0 also proves that the callback ran.
        int slot = -1;
        EXPECT_EQ(run({-1, 0},
                      [&](CImagesViewerDlg& viewer) {
                          c.leave(viewer);
                          // Readable although the dialog has just been closed, since the viewer
                          // object lives until run() returns.
                          slot = viewer.indiceFoto;
                      }),
                  c.result);
        EXPECT_EQ(slot, 0) << "Enter presses no button";
    }
}

TEST_F(ImagesViewerDialog, AThumbnailNamedAgainstTheRuleClosesTheViewerAtOnce)
{
    makeTrail(2, {});
    // The name lacks the "_min" ending that marks a thumbnail.
    ruta->fotos[1] = u"/fotos/min/holiday.jpg";
    // Slot 1 holds the badly named photo and slot 5 is empty; both end the same way. No dialog is
    // announced to `ui`, because none may open.
    for (const At start : {At{-1, 1}, At{-1, 5}}) {
        CImagesViewerDlg viewer(ruta, nullptr, start.slot, &dft, &lib, &modificado);
        EXPECT_EQ(viewer.DoModal(), IDCANCEL) << "never shown";
    }
    // Stepping onto it closes the viewer too.
    EXPECT_EQ(run({-1, 0}, [](CImagesViewerDlg& viewer) { click(viewer, kNext); }), IDCANCEL);
}

TEST_F(ImagesViewerDialog, DeleteTakesThePhotoOffItsRecordAndShowsTheNextUntilNoneIsLeft)
{
    makeTrail(3, {1, 0, 1});
    // Copied before the deletions, because the photos behind a deleted one move up a slot.
    const QString kept = ruta->fotos[2].toQString();
    int result = run({-1, 1}, [&](CImagesViewerDlg& viewer) {
        // Deletes slot 1 of three. The photo from slot 2 moves into its place, so the position
        // stays while the file name changes.
        click(viewer, kDelete);
        EXPECT_EQ(where(viewer), (At{-1, 1})) << "on the photo that followed";
        EXPECT_EQ(viewer.ficheroMiniatura, kept);
        EXPECT_EQ(ruta->fotoActiva, 1);
        EXPECT_TRUE(modificado);
        // Slot 1 is now the last one filled, so there is nothing to move up and the viewer steps
        // back to slot 0.
        click(viewer, kDelete);
        EXPECT_EQ(where(viewer), (At{-1, 0})) << "the last slot gone, the one before";
        click(viewer, kDelete);
        EXPECT_EQ(where(viewer), (At{0, 0})) << "the trail's own gone, the next record";
        // Removes the first way point's only photo; the second has none and is passed over.
        click(viewer, kDelete);
        EXPECT_EQ(where(viewer), (At{2, 0}));
        EXPECT_EQ(CLibreriaSendaro::CuantasFotosTotal(ruta), 1);
        // Registered just before the last deletion, so the message showing up any earlier would
        // not be expected.
        ui.expectError("There aren't photos in this trail.");
        click(viewer, kDelete);
        // With no photo left the viewer closes by itself, and the result is the same as for Exit.
        EXPECT_FALSE(viewer.isVisible());
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(CLibreriaSendaro::CuantasFotosTotal(ruta), 0);
    EXPECT_TRUE(modificado);

    // From the last way point's only photo back round to the first way point with photos.
    lib.InicializarMemoria();
    makeTrail(0, {2, 0, 1});
    modificado = false;
    // Here the search for the next photo has to pass the end of the list and start again at its
    // beginning.
    result = run({2, 0}, [&](CImagesViewerDlg& viewer) {
        click(viewer, kDelete);
        EXPECT_EQ(where(viewer), (At{0, 0}));
        click(viewer, kExit);
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(CLibreriaSendaro::CuantasFotosRutaWayPoint(ruta, ruta->wayPoints.at(0)), 2);
    EXPECT_TRUE(modificado);
}

TEST_F(ImagesViewerDialog, MarginsOfSixPixelsAreKeptAboveTwoHundredPixels)
{
    makeTrail(1, {});
    run({-1, 0}, [&](CImagesViewerDlg& viewer) {
        QWidget& picture = viewer.control(kViewer);
        QWidget& caption = viewer.control(kCaption);
        // Each direction has its own limit, and 200 itself does not count. At 700 x 500 the
        // picture ends at 694 across and 494 down; at 200 x 500 it still follows down, but its
        // right edge stays where 800 x 600 had put it.
        const struct {
            QSize size;
            bool followsAcross, followsDown;
        } cases[] = {
            {{700, 500}, true, true},
            {{201, 201}, true, true},
            {{200, 500}, false, true},
            {{500, 200}, true, false},
        };
        for (const auto& c : cases) {
            // Every case starts from the same large size, so an edge that does not follow has a
            // known place to be compared with.
            viewer.resize(800, 600);
            const QRect wide = picture.geometry();
            const QRect line = caption.geometry();
            viewer.resize(c.size);
            // Had the window refused the size, the margins below would be measured against the
            // wrong one.
            ASSERT_EQ(viewer.size(), c.size);
            const QRect now = picture.geometry();
            // Written as x plus width because QRect::right() is one less than that.
            EXPECT_EQ(now.x() + now.width(), c.followsAcross ? c.size.width() - 6 : wide.x() + wide.width())
                << c.size.width() << 'x' << c.size.height();
            EXPECT_EQ(caption.geometry().x() + caption.geometry().width(),
                      c.followsAcross ? c.size.width() - 6 : line.x() + line.width());
            EXPECT_EQ(now.y() + now.height(), c.followsDown ? c.size.height() - 6 : wide.y() + wide.height())
                << c.size.width() << 'x' << c.size.height();
            // Resizing moves the right and bottom edges only.
            EXPECT_EQ(now.topLeft(), wide.topLeft());
        }
        click(viewer, kExit);
    });
}

TEST_F(ImagesViewerDialog, TheWindowOpensWhereItWasLastMovedAndSized)
{
    makeTrail(1, {});
    // The first opening must find no stored place, or the check inside the callback would prove
    // nothing.
    ASSERT_FALSE(dft.ventanaFotos.isPlaced());
    QRect first;
    run({-1, 0}, [&](CImagesViewerDlg& viewer) {
        first = viewer.geometry();
        EXPECT_EQ(dft.ventanaFotos.top, first.top()) << "the first opening stores where it is";
        viewer.setGeometry(140, 90, 520, 410);
        click(viewer, kExit);
    });
    // The stored right and bottom are left plus width and top plus height: 140 + 520 = 660 and 90
    // + 410 = 500. QRect::right() would give 659.
    EXPECT_EQ(std::tuple(dft.ventanaFotos.left, dft.ventanaFotos.top, dft.ventanaFotos.right,
                         dft.ventanaFotos.bottom),
              std::tuple(140, 90, 660, 500));
    // This is a new viewer object, so its place can come only from the settings.
    run({-1, 0}, [&](CImagesViewerDlg& viewer) {
        EXPECT_EQ(viewer.geometry(), QRect(140, 90, 520, 410));
        // The move happens while the window is minimised, and 300 must not replace the stored 140.
        viewer.showMinimized();
        viewer.move(300, 300);
        EXPECT_EQ(dft.ventanaFotos.left, 140) << "nothing is stored while minimised";
        viewer.showNormal();
        click(viewer, kExit);
    });
}

/// Real photos and thumbnails, and the converter as the user's machine runs it.
class ImagesViewerOnDisk : public ImagesViewerDialog {
protected:
    /// A photo of `size` in the photos folder and its thumbnail `width` pixels across.
    QString addPhoto(const QString& name, QColor colour, QSize size, int width)
    {
        const QString photo = folder.filePath("Viaje/Fotos/" + name);
        writePhoto(photo, 30'000, colour, size);
        // The thumbnail's path is derived from the photo's, so the viewer can find its way back
        // from one to the other.
        const QString thumbnail = thumbnailPathOf(photo);
        // The height keeps the photo's proportions: 320 x 240 at a width of 200 gives 200 * 240 /
        // 320 = 150.
        writePhoto(thumbnail, 8'000, colour, QSize(width, width * size.height() / size.width()));
        return thumbnail;
    }

    void expectConversion()
    {
        // Checks the program and its time limit, then really runs it, so the files on the disk
        // change. Each expectation allows one call.
        EXPECT_CALL(ui, runProcess(QString(kImageConverter), _, WaitLimit(kImageConverterWait)))
            .WillOnce(Invoke([](const QString& program, const QStringList& arguments, WaitLimit limit) {
                return ChildProcess::run(program, arguments, limit);
            }))
            .RetiresOnSaturation();
    }

    QTemporaryDir folder;
};

TEST_F(ImagesViewerOnDisk, RotateTurnsThePhotoAndItsThumbnailAQuarterRound)
{
    makeTrail(0, {});
    const QString thumbnail = addPhoto("2011-05-03_10-11-12.JPG", QColor(30, 140, 60), {320, 240}, 200);
    // Placed by hand after an empty trail was made, so this real thumbnail is its only photo.
    ruta->fotos[0] = thumbnail;
    QString photo;
    ASSERT_TRUE(photoPathOf(thumbnail, photo));
    EXPECT_TRUE(photo.endsWith(".JPG")) << "found whatever the case of its extension";

    run({-1, 0}, [&](CImagesViewerDlg& viewer) {
        EXPECT_EQ(viewer.ficheroFoto, photo);
        EXPECT_EQ(viewer.visor->pictureBox1->image().size(), QSize(320, 240));
        // Two conversions are expected, one for the photo and one for its thumbnail.
        expectConversion();
        expectConversion();
        click(viewer, kRotate);
        // The viewer has to load the photo again after the turn; the image it held before was
        // still 320 x 240.
        EXPECT_EQ(viewer.visor->pictureBox1->image().size(), QSize(240, 320)) << "shown as it now is";
        EXPECT_TRUE(modificado);
        click(viewer, kExit);
    });
    // Width and height change places in both files: 320 x 240 becomes 240 x 320, and the
    // thumbnail's 200 x 150 becomes 150 x 200.
    EXPECT_EQ(identifiedSize(photo), QSize(240, 320));
    EXPECT_EQ(identifiedSize(thumbnail), QSize(150, 200));
    // No partly written file may stay behind, neither beside the photo nor beside the thumbnail.
    EXPECT_EQ(QDir(folder.filePath("Viaje/Fotos")).entryList({"*.part"}, QDir::Files), QStringList());
    EXPECT_EQ(QDir(folder.filePath("Viaje/Fotos/min")).entryList({"*.part"}, QDir::Files), QStringList());
    EXPECT_EQ(ruta->fotos[0].toQString(), thumbnail) << "the slot stays";
}

TEST_F(ImagesViewerOnDisk, TheViewerShowsAWayPointPhotoWithItsCaptionLine)
{
    makeTrail(1, {0, 1});
    _WAYPOINT* fountain = ruta->wayPoints.at(1);
    fountain->numero = 3;
    fountain->nombre = u"Fuente del Cura";
    // The two photos swap red and blue and share the same green, so the colour in the middle tells
    // which one is shown.
    ruta->fotos[0] = addPhoto("2011-05-03_09-40-00.jpg", QColor(200, 120, 40), {320, 240}, 200);
    fountain->fotos[0] = addPhoto("2011-05-03_10-11-12.JPG", QColor(40, 120, 200), {320, 240}, 200);

    run({1, 0}, [&](CImagesViewerDlg& viewer) {
        viewer.resize(520, 440);
        // The only photo of this way point, and the second of the whole trail after the trail's
        // own.
        EXPECT_EQ(viewer.GetDlgItemText(kCaption), "WayPoint 3 Fuente del Cura (1/1) <-> (2/2)");
        const QImage shown = viewer.grab().toImage();
        EXPECT_TRUE(shown.save(artefactPath("photos/viewer-waypoint.png")));
        // The middle of the picture is the photo's middle.
        const QWidget& picture = viewer.control(kViewer);
        // The geometry is relative to the picture's parent, so its centre is mapped to the
        // viewer's coordinates, which are those of the grabbed image.
        const QColor middle =
            shown.pixelColor(picture.parentWidget()->mapTo(&viewer, picture.geometry().center()));
        // The tolerance leaves room for the small colour shifts of JPEG compression and scaling;
        // the other photo would be off by 160.
        EXPECT_NEAR(middle.blue(), 200, 12);
        EXPECT_NEAR(middle.red(), 40, 12);
        click(viewer, kExit);
    });
}

} // namespace
