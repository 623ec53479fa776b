// The photo commands of the main window: photos placed on the selected trails by the dates in their names,
// and the photo viewer opened on the active trail. The user is played by ScriptedUiServices, the image
// converter is ImageMagick's or a stand-in of the test's.

#include "controls/PhotoThumbnails.h"
#include "controls/TableSendaro.h"
#include "controls/TableSendaroColumns.h"
#include "core/language/StringTable.h"
#include "core/settings/CDirIni.h"
#include "dialogs/CImagesViewerDlg.h"
#include "mainwindow/CSendaroDlg.h"
#include "mainwindow/ModuleEntry.h"
#include "platform/arx/HostFrame.h"
#include "tests/core/settings/ScopedVariable.h"
#include "tests/mainwindow/SavedFiles.h"
#include "tests/support/HostTest.h"
#include "tests/support/ScriptedUiServices.h"
#include "tests/support/TestPhotos.h"
#include "trail/PhotoPaths.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QSignalSpy>
#include <QTest>

using testing::_;
using testing::Invoke;
using testing::Return;
using namespace std::chrono_literals;

namespace {

// expectDialog() recognises the viewer by this template id. The progress dialog is not awaited
// that way: a test looks for it by its own id among the top-level widgets while the converter
// runs.
constexpr int kViewerTemplate = 18286;
constexpr int kProgressTemplate = 51004;
constexpr int kRotate = 41152;
constexpr int kDelete = 41151;
constexpr int kExit = 41153;
// Compared as a whole with the filter that the command hands to the file dialog, so a changed
// space or bar in either makes expectChoice() fail.
const QString kPhotoFilter = "JPEG file (*.jpg) | *.jpg|All files (*.*) | *.*||";

// Hidden files count too, so a leftover of that kind also shows in a comparison. Without patterns
// every file is listed. A folder that does not exist gives an empty list as well, so a test that
// needs the folder to be there has to check that on its own.
QStringList namesIn(const QString& folder, const QStringList& patterns = {})
{
    return QDir(folder).entryList(patterns, QDir::Files | QDir::Hidden, QDir::Name);
}

// The empty slots are left out, so the result tells which photos are held and in what order, but
// not in which slots: a photo in the second slot alone gives the same list as one in the first.
QStringList slotsOf(std::span<const PhotoSlot> photos)
{
    QStringList used;
    for (const PhotoSlot& slot : photos) {
        if (!slot.empty())
            used << slot.toQString();
    }
    return used;
}

/// The main window on trails of the test's own, with photos in a folder whose name has capitals.
class PhotoCommands : public testing::Test {
protected:
    // The members are built before this body runs, so the settings go when `window` already exists
    // but before open() creates it.
    PhotoCommands() { removeSettings(); }
    // The commands under test leave the trails modified. The flag is cleared first, so that the
    // window goes down as one with nothing to save, and it goes while `ui` and `folder` still
    // live.
    ~PhotoCommands() override
    {
        window.modificado = false;
        window.DestroyWindow();
    }

    // A failed ASSERT returns from this function only. The tests therefore call it within
    // ASSERT_NO_FATAL_FAILURE, which ends the test too.
    void open()
    {
        window.Create();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    /// A trail with track points at these times of 3 May 2011, and way points at those.
    _RUTA* addTrail(const QString& name, std::initializer_list<const char16_t*> times,
                    std::initializer_list<const char16_t*> wayPointTimes = {})
    {
        // The tests keep several of these pointers while they add further trails, and read through
        // them after the command. They rely on a trail staying at its address as the list grows.
        _RUTA* ruta = window.lib.IncluyeDato(window.lib.rutas);
        ruta->nombre = name;
        for (const char16_t* time : times) {
            _TRACKPOINT* point = CLibreriaSendaro::IncluyeDato(ruta->trackPoints);
            // The day comes before the month, so this is the date of a photo whose name starts
            // with 2011-05-03.
            point->fecha = u"3/5/2011";
            point->hora = time;
        }
        for (const char16_t* time : wayPointTimes) {
            _WAYPOINT* point = CLibreriaSendaro::IncluyeDato(ruta->wayPoints);
            point->fecha = u"3/5/2011";
            point->hora = time;
        }
        return ruta;
    }

    // The tests write into window.lib directly, which the grid does not notice. The rows are
    // dropped and built again from the library, and only then can trails be selected by their
    // position.
    void refill()
    {
        table().ultraDataSource1.Rows().SetCount(0);
        window.RellenarTabla(0, nullptr);
    }

    /// Empties the grid before the trails go, as the file commands do.
    void clearTrails()
    {
        // Both point into window.lib, whose trails go at the end of this function; left as they
        // are, they would point at nothing.
        window.rutaActiva = nullptr;
        window.wpActivo = nullptr;
        table().ultraDataSource1.Rows().SetCount(0);
        window.lib.InicializarMemoria();
    }

    // The numbers are positions in window.lib.rutas: {0, 2} selects the first and the third trail
    // and leaves the second alone. The earlier selection is cleared first, so none of it adds to
    // the new one.
    void selectTrails(std::initializer_list<int> trails)
    {
        table().ultraGrid1.ClearSelection();
        for (const int trail : trails)
            table().ultraGrid1.SelectRow(table().TrailRow(trail));
    }

    QString photosFolder() const { return folder.filePath("Viaje/Fotos"); }

    // The size in bytes matters, not only the picture: it decides whether loading copies the file
    // as its thumbnail or has the converter make a smaller one.
    QString photo(const QString& name, qint64 bytes, QColor colour = QColor(200, 120, 40))
    {
        const QString path = QDir(photosFolder()).filePath(name);
        writePhoto(path, bytes, colour);
        return path;
    }

    /// A photo and a thumbnail of it.
    QString photoWithThumbnail(const QString& name, QColor colour)
    {
        // Both files are written here, without the converter. The path of the thumbnail is
        // returned because that is what a photo slot holds: for "a.jpg" it is "min/a_min.jpg"
        // beside the photo.
        const QString thumbnail = thumbnailPathOf(photo(name, 30'000, colour));
        writePhoto(thumbnail, 8'000, colour, {200, 150});
        return thumbnail;
    }

    /// Yes to the question, and these files from the dialog.
    void expectChoice(const QStringList& chosen)
    {
        // Each of these expectations retires after its one use, so it cannot catch a later call of
        // the same kind. An empty `chosen` plays a file dialog that was cancelled.
        EXPECT_CALL(ui, messageBox(loadString(IDS_REPLACE_PHOTOS), QString("Question"),
                                   MB_YESNOCANCEL | MB_ICONQUESTION))
            .WillOnce(Return(IDYES))
            .RetiresOnSaturation();
        // The action runs long after this function has returned, hence the copy of `chosen`. The
        // start folder is compared with the setting as it is when the dialog opens, not as it was
        // when the expectation was set.
        EXPECT_CALL(ui, chooseFilesToOpen(_))
            .WillOnce([=, this](const FileDialogRequest& request) {
                EXPECT_EQ(request.filter, kPhotoFilter);
                EXPECT_EQ(request.defaultExtension, "jpg");
                EXPECT_EQ(request.startFolder, window.dft.dirFotos.toQString());
                EXPECT_TRUE(request.mustExist);
                EXPECT_TRUE(request.multiple);
                return chosen;
            })
            .RetiresOnSaturation();
    }

    /// The converter run for real; `look` sees what is on the screen meanwhile.
    void expectConversion(const std::function<void()>& look = [] {})
    {
        // Exactly one call is expected, so this also proves that the other photos of the same run
        // were not given to the converter. `look` is called before the process starts, at a moment
        // when the progress dialog already names the photo in work.
        EXPECT_CALL(ui, runProcess(QString(kImageConverter), _, WaitLimit(kImageConverterWait)))
            .WillOnce(Invoke([=](const QString& program, const QStringList& arguments, WaitLimit limit) {
                look();
                return ChildProcess::run(program, arguments, limit);
            }))
            .RetiresOnSaturation();
    }

    TableSendaro& table() { return *window.tablaRutas; }
    QString text(const GridRow& row, int column)
    {
        return table().ultraDataSource1.IndexOf(row, column).data().toString();
    }

    // The order of these members matters: `window` is declared last, so it is built after the
    // scripted services and the folder and destroyed before them.
    ScriptedUiServices ui;
    CapturedCommandLine commandLine;
    QTemporaryDir folder;
    CSendaroDlg window{nullptr};
};

// Five ways to get no photos: nothing selected, only a way point selected, No, Cancel, and a file
// dialog closed without files. The checks at the end hold for all of them together, since none may
// touch the trail, the folder setting or the modified flag.
TEST_F(PhotoCommands, LoadingRefusesWithoutSelectedTrailsAndStopsAtAnyAnswerButYes)
{
    ASSERT_NO_FATAL_FAILURE(open());
    _RUTA* ruta = addTrail("Ridge", {u"10:00:00"}, {u"10:05:00"});
    ruta->fotos[0] = u"/old/min/a_min.jpg";
    refill();
    // A copy, to show later that a file dialog without a choice does not move the photo folder.
    const SettingText folderBefore = window.dft.dirFotos;

    table().ultraGrid1.ClearSelection();
    ui.expectError("There aren't rows selected.");
    window.OnFileCargarFotos();
    // The way point's row is reached by opening its trail and then the band of way points.
    // Selecting it leaves the grid with a selection, but with no trail in it, and the command has
    // to answer as if nothing were selected.
    table().ultraGrid1.Expand(table().TrailRow(0));
    table().ultraGrid1.Expand(table().WayPointsRow(0));
    table().ultraGrid1.SelectRow(table().WayPointRow(0, 0), false);
    ui.expectError("There aren't rows selected.");
    window.OnFileCargarFotos();

    selectTrails({0});
    // No file dialog is expected here: both answers end the command before the files are asked
    // for.
    for (const int answer : {IDNO, IDCANCEL}) {
        EXPECT_CALL(ui, messageBox(loadString(IDS_REPLACE_PHOTOS), _, _)).WillOnce(Return(answer));
        window.OnFileCargarFotos();
    }
    expectChoice({});
    window.OnFileCargarFotos();
    EXPECT_EQ(slotsOf(ruta->fotos), QStringList{"/old/min/a_min.jpg"});
    EXPECT_EQ(window.dft.dirFotos, folderBefore);
    EXPECT_FALSE(window.modificado);
}

// Four photos meet three trails, and each takes another path: copied and matched to a way point,
// resized and matched to a track point, dated but too far from everything, and without a date. The
// command then runs a second time over its own results.
TEST_F(PhotoCommands, PhotosReplaceThoseOfTheSelectedTrailsByTheTimesInTheirNames)
{
    ASSERT_NO_FATAL_FAILURE(open());
    _RUTA* ridge = addTrail("Ridge", {u"10:00:00", u"10:10:00", u"10:20:00"}, {u"10:12:00", u"9:00:00"});
    _RUTA* lake = addTrail("Lake", {u"10:30:00"});
    _RUTA* valley = addTrail("Valley", {u"10:29:00"});
    // Old photos lie on a selected trail, on one of its way points and on a trail that stays
    // unselected, to show how far the removal reaches.
    ridge->fotos[0] = u"/old/min/ridge_min.jpg";
    ridge->fotoActiva = 0;
    ridge->wayPoints.last()->fotos[0] = u"/old/min/spring_min.jpg";
    ridge->wayPoints.last()->fotoActiva = 0;
    lake->fotos[0] = u"/old/min/lake_min.jpg";
    refill();
    // Lake is left out on purpose: its only point has the very time of one of the photos.
    selectTrails({0, 2});

    // Exactly the threshold is copied, a byte more resized.
    const QString copied = photo("2011-05-03_10-11-12.JPG", 400 * 1024, QColor(40, 120, 200));
    // Lake's point of 10:30:00 would fit exactly, but Lake is not selected. Valley's 10:29:00 is
    // one minute away and Ridge's last point, 10:20:00, ten, so Valley gets the photo.
    const QString resized = photo("2011-05-03_10-30-00.JPG", 400 * 1024 + 1);
    // More than four hours after the last point of a selected trail, so it ends on none of them
    // although its name has a valid date.
    const QString far = photo("2011-05-03_15-00-00.jpg", 20'000);
    const QString undated = photo("Sin fecha.jpg", 20'000);
    const QStringList chosen{copied, resized, far, undated};
    expectChoice(chosen);
    // The texts are copied out while the converter is at work, because the dialog can be read only
    // as long as it is on the screen.
    QString steps, counter;
    expectConversion([&] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            // The cast skips the windows that are no Dialog, and the template id then tells the
            // progress dialog from the main window.
            auto* dialog = dynamic_cast<Dialog*>(widget);
            if (dialog && dialog->templateId() == kProgressTemplate && dialog->isVisible()) {
                steps = dialog->GetDlgItemText(51300);
                counter = dialog->GetDlgItemText(51301);
            }
        }
    });
    // One error is expected for the four photos, for the name that holds no date. It does not stop
    // the run, nor does it take away that photo's thumbnail.
    ui.expectError("The format of the file read is not valid.");
    window.OnFileCargarFotos();

    EXPECT_EQ(steps,
              "Process to convert and import photos:\n      Reading from disk...\n      Resize the images "
              "to 200 pixels...\n      Writing in the \"min\" folder...");
    // The resized photo is the second of the four chosen, and the only one during which the
    // converter runs and the texts are read.
    EXPECT_EQ(counter, "2/4 -> 2011-05-03_10-30-00.JPG to \"min\" folder");
    EXPECT_EQ(window.dft.dirFotos.toQString(), photosFolder());
    // Each thumbnail where its photo is, in the case of its photo's name.
    const QString minFolder = QDir(photosFolder()).filePath("min");
    EXPECT_EQ(namesIn(minFolder), (QStringList{"2011-05-03_10-11-12_min.jpg", "2011-05-03_10-30-00_min.jpg",
                                               "2011-05-03_15-00-00_min.jpg", "Sin fecha_min.jpg"}));
    // At the threshold the thumbnail is the photo itself, byte for byte, and so keeps its 320 by
    // 240 pixels. One byte more and the picture is brought to a width of 200, which makes it 200
    // by 150.
    EXPECT_EQ(readFile(thumbnailPathOf(copied)), readFile(copied));
    EXPECT_EQ(identifiedSize(thumbnailPathOf(copied)), QSize(320, 240));
    EXPECT_EQ(identifiedSize(thumbnailPathOf(resized)), QSize(200, 150));

    // The earlier photos of the selected trails went; the photo of 15:00 matched nothing.
    EXPECT_EQ(slotsOf(ridge->fotos), QStringList());
    // The photo of 10:11:12 is 48 seconds from this way point (10:12:00) and 72 from the track
    // point of 10:10:00, so it goes to the way point.
    EXPECT_EQ(slotsOf(ridge->wayPoints.first()->fotos), QStringList{thumbnailPathOf(copied)});
    EXPECT_EQ(slotsOf(ridge->wayPoints.last()->fotos), QStringList());
    EXPECT_EQ(slotsOf(valley->fotos), QStringList{thumbnailPathOf(resized)});
    EXPECT_EQ(slotsOf(lake->fotos), QStringList{"/old/min/lake_min.jpg"}) << "not selected";
    // Whatever the command does with this flag, no trail may be left with it set.
    for (const _RUTA& ruta : window.lib.rutas)
        EXPECT_FALSE(ruta.marcada);
    EXPECT_TRUE(window.modificado);
    EXPECT_EQ(table().ultraDataSource1.Rows().Count(), 3);
    // Ridge itself holds no photo now; the 1 comes from its way point, so the trail's count
    // includes those of its way points.
    EXPECT_EQ(text(table().TrailRow(0), rutas::PhotosCount), "1");
    EXPECT_EQ(text(table().TrailRow(2), rutas::PhotosCount), "1");

    // A second run makes nothing again: the thumbnails are taken as they are.
    const QDateTime earlier =
        QDateTime::currentDateTimeUtc().addDays(-3).addMSecs(-QTime::currentTime().msec());
    // The thumbnails are dated back, so that one written again would show by its newer time.
    for (const QString& name : namesIn(minFolder)) {
        QFile file(QDir(minFolder).filePath(name));
        // setFileTime() needs an open file, and ReadWrite opens it without cutting its content.
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(earlier, QFileDevice::FileModificationTime));
    }
    selectTrails({0, 2});
    // This time no converter run is expected, although the second photo is still over the
    // threshold.
    expectChoice(chosen);
    ui.expectError("The format of the file read is not valid.");
    window.OnFileCargarFotos();
    for (const QString& name : namesIn(minFolder))
        EXPECT_EQ(QFileInfo(QDir(minFolder).filePath(name)).lastModified(), earlier) << name.toStdString();
    EXPECT_EQ(namesIn(minFolder).size(), 4);
    EXPECT_EQ(slotsOf(ridge->wayPoints.first()->fotos), QStringList{thumbnailPathOf(copied)});
    EXPECT_EQ(slotsOf(valley->fotos), QStringList{thumbnailPathOf(resized)});
}

// The limit is tested on both sides, with 1001 and 1000 names. The refusal comes after the folder
// is stored and "min" is made, but before any photo is read and before the old photos are removed.
TEST_F(PhotoCommands, MoreThanAThousandPhotosAreRefusedOnceTheirFolderIsTaken)
{
    ASSERT_NO_FATAL_FAILURE(open());
    _RUTA* ruta = addTrail("Ridge", {u"10:00:00"});
    ruta->fotos[0] = u"/old/min/ridge_min.jpg";
    refill();
    selectTrails({0});
    QStringList chosen{photo("2011-05-03_10-00-00.jpg", 20'000)};
    // Only the first name has a file behind it. These thousand are mere paths, which is enough
    // because the count is checked before the files.
    for (int i = 1; i < 1001; ++i)
        chosen << QDir(photosFolder()).filePath(QString("2011-05-03_10-00-%1.jpg").arg(i));
    expectChoice(chosen);
    ui.expectError("Too many files selected.");
    window.OnFileCargarFotos();
    EXPECT_EQ(window.dft.dirFotos.toQString(), photosFolder());
    // Checked by itself, since the empty list of the next check would also come from a folder that
    // is missing.
    EXPECT_TRUE(QDir(photosFolder()).exists("min"));
    EXPECT_EQ(namesIn(QDir(photosFolder()).filePath("min")), QStringList()) << "no thumbnail made";
    EXPECT_EQ(slotsOf(ruta->fotos), QStringList{"/old/min/ridge_min.jpg"});

    // A thousand are taken.
    chosen.resize(1000);
    selectTrails({0});
    expectChoice(chosen);
    EXPECT_CALL(ui, messageBox(QString("The format of the file read is not valid."), QString("Error!"),
                               MB_OK | MB_ICONERROR))
        .Times(999)
        .WillRepeatedly(Return(IDOK));
    window.OnFileCargarFotos();
    // The photo's time is exactly that of the trail's point, so it takes the place of the old one,
    // untouched by the 999 errors around it.
    EXPECT_EQ(slotsOf(ruta->fotos), QStringList{thumbnailPathOf(chosen.first())});
}

TEST_F(PhotoCommands, AConverterThatFailsOrOutlastsItsWaitLeavesThePhotoAndNoThumbnail)
{
    const QTemporaryDir programFiles;
    // The program folder is looked up under this variable, so it has to be set before
    // programFolder() is called. The converter is then expected by its full path there, and the
    // variable returns to its old value when the test ends.
    const ScopedVariable programs("ProgramFiles", programFiles.path());
    const QString converter = QDir(CDirIni::programFolder()).filePath("convert");
    ASSERT_NO_FATAL_FAILURE(open());

    enum Operation { Thumbnail, Rotation };
    const struct {
        const char* name;
        Operation operation;
        bool late; ///< or else it fails, after it has written the start of its output
    } cases[] = {
        {"a late thumbnail", Thumbnail, true},
        {"a failed thumbnail", Thumbnail, false},
        {"a late rotation", Rotation, true},
        {"a failed rotation", Rotation, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The empty loop leaves the last argument in `last`, which is the output, and the prefix
        // "jpg:" is cut from it. The first 1000 bytes of the input go there. `exec` then makes the
        // sleep the very process that was started, not a child of the shell.
        writeFile(converter,
                  QByteArray("#!/bin/sh\nfor last; do :; done\nhead -c 1000 \"$1\" > \"${last#jpg:}\"\n") +
                      (c.late ? "exec sleep 5\n" : "exit 1\n"));
        // The script is started as a program, so its owner needs the right to execute it.
        QFile::setPermissions(converter, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        window.modificado = false;
        clearTrails();
        // removeRecursively() also returns true for a folder that does not exist, so the first
        // case passes here like the later ones.
        ASSERT_TRUE(QDir(photosFolder()).removeRecursively());
        _RUTA* ruta = addTrail("Ridge", {u"10:11:00"});
        // It waits 10 seconds as the command asks; the test does not.
        EXPECT_CALL(ui, runProcess(converter, _, WaitLimit(kImageConverterWait)))
            .WillOnce(Invoke([](const QString& program, const QStringList& arguments, WaitLimit) {
                // 300 ms are well below the script's sleep of 5 seconds, so a late converter is
                // still running when the wait ends, while a failing one has time to finish.
                return ChildProcess::run(program, arguments, 300ms);
            }))
            .RetiresOnSaturation();

        QString source;
        QString thumbnail;
        QByteArray thumbnailBefore;
        if (c.operation == Thumbnail) {
            // 401 KiB are over the threshold of 400, otherwise the photo would just be copied and
            // the converter never called.
            source = photo("2011-05-03_10-11-12.jpg", 401 * 1024);
            thumbnail = thumbnailPathOf(source);
            refill();
            selectTrails({0});
            expectChoice({source});
            ui.expectError("The format of the file read is not valid.");
        } else {
            thumbnail = photoWithThumbnail("2011-05-03_10-11-12.jpg", Qt::darkGreen);
            // The way back from the thumbnail to its photo, which is written into `source`. The
            // converter is called for that photo, not for the thumbnail.
            ASSERT_TRUE(photoPathOf(thumbnail, source));
            thumbnailBefore = readFile(thumbnail);
            ruta->fotos[0] = thumbnail;
            refill();
            window.rutaActiva = ruta;
            // The rotation needs the converter once, and just one call is expected above: after
            // the failure with the photo, no second one for the thumbnail may follow.
            ui.expectDialog(kViewerTemplate, [](Dialog& viewer) {
                click(viewer, kRotate);
                click(viewer, kExit);
            });
        }
        // Read after the files are made and before the command, to compare the photo byte by byte.
        const QByteArray photoBefore = readFile(source);

        if (c.operation == Thumbnail)
            window.OnFileCargarFotos();
        else
            window.OnToolsImagesViewer();
        // Checked within the loop, so that a call that did not come is reported under its own case
        // and does not carry over to the next one.
        testing::Mock::VerifyAndClearExpectations(&ui);

        EXPECT_EQ(readFile(source), photoBefore);
        if (c.operation == Thumbnail) {
            EXPECT_FALSE(QFileInfo::exists(thumbnail));
            EXPECT_EQ(slotsOf(ruta->fotos), QStringList());
        } else {
            EXPECT_EQ(readFile(thumbnail), thumbnailBefore) << "not turned without its photo";
            EXPECT_EQ(slotsOf(ruta->fotos), QStringList{thumbnail});
        }
        // A converter still at work keeps a file of its own, beside what it was to replace.
        const QString besideTarget = c.operation == Thumbnail ? QFileInfo(thumbnail).path() : photosFolder();
        // After a failure the partial file is gone again. After a late one it is still there,
        // because the process that writes it has not ended.
        EXPECT_EQ(namesIn(besideTarget, {"*.part"}).size(), c.late ? 1 : 0);
    }
}

TEST_F(PhotoCommands, TheViewerOpensOnTheActiveWayPointOrTrailOrTheFirstWayPointWithPhotos)
{
    ASSERT_NO_FATAL_FAILURE(open());
    // Both values lie below zero, so they cannot be mistaken for the position of a way point.
    enum { None = -2, Trail = -1 };
    // An example of the first column: {2, 1, 3} gives two photos to the trail, one to the first
    // way point and three to the second.
    const struct {
        const char* name;
        std::vector<int> ownPhotos; ///< of the trail, then of each way point
        int trailSlot;
        int activeWayPoint; ///< None, or its position
        int opensOn;        ///< Trail, a way point's position, or None for the error
    } cases[] = {
        {"no photo at all", {0, 0, 0}, 0, None, None},
        {"the active way point's photo", {2, 1, 3}, 0, 1, 1},
        {"the active way point without one: the trail's", {2, 1, 0}, 1, 1, Trail},
        {"the active way point and the trail without one", {0, 0, 2}, 0, 0, 1},
        {"the trail's current photo", {2, 1, 1}, 1, None, Trail},
        {"the trail's current slot empty: the first way point with photos", {0, 0, 2, 1}, 0, None, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        clearTrails();
        _RUTA* ruta = addTrail("Ridge", {u"10:00:00"});
        // Starts at 1 because the first number belongs to the trail; the way point of number i is
        // at position i - 1.
        for (std::size_t i = 1; i < c.ownPhotos.size(); ++i)
            CLibreriaSendaro::IncluyeDato(ruta->wayPoints);
        for (std::size_t i = 0; i < c.ownPhotos.size(); ++i) {
            _WAYPOINT* point = i ? ruta->wayPoints.at(int(i) - 1) : nullptr;
            // Trail and way point keep their slots alike, so one loop can fill either. The paths
            // have no files behind them: which photo is opened does not depend on the pictures.
            std::span<PhotoSlot> photos = point ? std::span<PhotoSlot>(point->fotos) : ruta->fotos;
            for (int slot = 0; slot < c.ownPhotos[i]; ++slot)
                photos[slot] = QString("/fotos/min/%1-%2_min.jpg").arg(i).arg(slot);
            // A way point's current slot is its last filled one, so three photos give 2, and the
            // viewer can be seen to start there and not at the first. Without photos it is 0, an
            // empty slot.
            if (point)
                point->fotoActiva = std::max(c.ownPhotos[i] - 1, 0);
        }
        // May be a slot without a photo. In the last case the trail has none, and the viewer goes
        // on to the second way point, the first one with photos.
        ruta->fotoActiva = c.trailSlot;
        refill();
        window.rutaActiva = ruta;
        window.wpActivo = c.activeWayPoint == None ? nullptr : ruta->wayPoints.at(c.activeWayPoint);
        if (c.opensOn == None) {
            ui.expectError("There aren't photos in the selected trail or There isn't selected trail");
        } else {
            ui.expectDialog(kViewerTemplate, [&](Dialog& dialog) {
                // The cast relies on the template id, which expectDialog() was given for this very
                // dialog.
                const auto& viewer = static_cast<const CImagesViewerDlg&>(dialog);
                EXPECT_EQ(viewer.ruta, ruta);
                EXPECT_EQ(viewer.wayPoint, c.opensOn == Trail ? nullptr : ruta->wayPoints.at(c.opensOn));
                EXPECT_EQ(viewer.indiceFoto,
                          viewer.wayPoint ? viewer.wayPoint->fotoActiva : ruta->fotoActiva);
                click(dialog, kExit);
            });
        }
        window.OnToolsImagesViewer();
        testing::Mock::VerifyAndClearExpectations(&ui);
        EXPECT_FALSE(window.modificado);
    }
    // Without an active trail the error is the same as for a trail without photos.
    window.rutaActiva = nullptr;
    window.wpActivo = nullptr;
    ui.expectError("There aren't photos in the selected trail or There isn't selected trail");
    window.OnToolsImagesViewer();
}

// One of three photos is deleted in the viewer. The counts, the picture in the way point's cell
// and the refreshed rows then have to follow the library.
TEST_F(PhotoCommands, AfterTheViewerChangedAPhotoTheTrailAndItsWayPointsShowTheirPhotosAgain)
{
    ASSERT_NO_FATAL_FAILURE(open());
    _RUTA* ruta = addTrail("Ridge", {u"10:00:00"}, {u"10:05:00", u"10:06:00"});
    ruta->fotos[0] = photoWithThumbnail("2011-05-03_09-00-00.jpg", Qt::darkRed);
    _WAYPOINT* spring = ruta->wayPoints.first();
    spring->fotos[0] = photoWithThumbnail("2011-05-03_10-05-00.jpg", Qt::darkBlue);
    spring->fotos[1] = photoWithThumbnail("2011-05-03_10-05-30.jpg", Qt::darkGreen);
    refill();
    // Opened beforehand, so that the refresh is tested with the way points' rows in view.
    table().ultraGrid1.Expand(table().TrailRow(0));
    table().ultraGrid1.Expand(table().WayPointsRow(0));
    window.rutaActiva = ruta;
    // One photo of the trail and two of its first way point.
    ASSERT_EQ(text(table().TrailRow(0), rutas::PhotosCount), "3");

    // Nothing changed: nothing is refreshed.
    ui.expectDialog(kViewerTemplate, [](Dialog& viewer) { click(viewer, kExit); });
    window.VisorDeImagenes(ruta, spring);
    EXPECT_FALSE(window.modificado);

    // Set up only now, so it records nothing of the first visit to the viewer or of the filling of
    // the grid.
    QSignalSpy changed(&table().ultraDataSource1, &QAbstractItemModel::dataChanged);
    ui.expectDialog(kViewerTemplate, [](Dialog& viewer) {
        click(viewer, kDelete);
        click(viewer, kExit);
    });
    window.VisorDeImagenes(ruta, spring);
    EXPECT_TRUE(window.modificado);
    EXPECT_EQ(text(table().TrailRow(0), rutas::PhotosCount), "2");
    EXPECT_EQ(text(table().WayPointRow(0, 0), wps::PhotosCount), "1");
    const QImage shown = table()
                             .ultraDataSource1.IndexOf(table().WayPointRow(0, 0), wps::Photos)
                             .data(Qt::EditRole)
                             .value<QImage>();
    // Qt::darkGreen has 128 of green and the deleted photo's Qt::darkBlue has 0. A bound of 60
    // tells them apart and leaves room for what JPEG changes. The pixel is the middle of a
    // thumbnail of 200 by 150.
    EXPECT_GT(qGreen(shown.pixel(100, 75)), 60) << "the photo after the deleted one";
    std::vector<GridRow> refreshed;
    // The first argument of dataChanged is the top left index of the change, and RowOf() turns it
    // into the row of the grid.
    for (const QList<QVariant>& signal : changed)
        refreshed.push_back(table().ultraDataSource1.RowOf(signal[0].value<QModelIndex>()));
    // The second way point is among them although its photos did not change: the refresh covers
    // the trail with all its way points.
    for (const GridRow& row : {table().TrailRow(0), table().WayPointRow(0, 0), table().WayPointRow(0, 1)})
        EXPECT_NE(std::ranges::find(refreshed, row), refreshed.end()) << row.Index();
}

/// The host's window, which is the parent of the module's.
struct Frame : HostFrame {
    QWidget widget;

    QWidget* frameWidget() override { return &widget; }
    void refreshDrawing() override {}
    void scheduleTypedText() override {}
};

/// The module as the host loads it, with a trail file whose one trail has a photo.
class PhotoViewerInTheModule : public HostTest {
protected:
    // The settings and the trail file have to be there before initApp() and enter(), since the
    // module reads them by itself; the test never hands it a library.
    PhotoViewerInTheModule()
    {
        removeSettings();
        CLibreriaSendaro library;
        library.IncluyeDato(library.rutas)->fotos[0] = QDir(folder.path()).filePath("min/a_min.jpg");
        const QString trails = folder.filePath("trails.trl");
        EXPECT_TRUE(library.EscribirFicheroRutas(trails));
        changeSettings([&](CDefectoSendaro& settings) { settings.ficheroRutas = trails; });
    }
    // Runs before the members go, so the module is unloaded while its parent frame and the
    // scripted services still exist.
    ~PhotoViewerInTheModule() override { unloadApp(); }

    /// The command's window, and the viewer opened on its first trail.
    void openViewer(const std::function<void(Dialog&)>& works)
    {
        enter("CAMINOVA");
        ASSERT_TRUE(IniDlg);
        // The viewer takes the active trail. It is set here, so that the opening does not depend
        // on what the grid has made active.
        IniDlg->rutaActiva = IniDlg->lib.rutas.first();
        ui.expectDialog(kViewerTemplate, works);
        IniDlg->OnToolsImagesViewer();
    }

    QTemporaryDir folder;
    Frame frame;
    ScriptedUiServices ui;
};

TEST_F(PhotoViewerInTheModule, TheViewerReopensWhereItWasMovedAlsoAfterTheModuleIsLoadedAgain)
{
    initApp();
    ASSERT_NO_FATAL_FAILURE(openViewer([](Dialog& viewer) {
        // Moved and resized by the program, as a user would with the mouse; closing the viewer is
        // what has to keep the place.
        viewer.setGeometry(150, 120, 480, 360);
        click(viewer, kExit);
    }));
    ASSERT_NO_FATAL_FAILURE(openViewer([](Dialog& viewer) {
        EXPECT_EQ(viewer.geometry(), QRect(150, 120, 480, 360)) << "while the module stays";
        // Only the position changes now, so the third opening shows that both the new place and
        // the old size were kept.
        viewer.setGeometry(QRect(QPoint(170, 140), viewer.size()));
        click(viewer, kExit);
    }));

    unloadApp();
    readSettings([](const CDefectoSendaro& settings) {
        // The placement is stored as edges, not as a size: 170 + 480 is 650 and 140 + 360 is 500.
        const WindowPlacement& stored = settings.ventanaFotos;
        EXPECT_EQ(std::tuple(stored.left, stored.top, stored.right, stored.bottom),
                  std::tuple(170, 140, 650, 500));
    });
    // Loaded anew, the module can know the place only from the stored settings.
    initApp();
    ASSERT_NO_FATAL_FAILURE(openViewer([](Dialog& viewer) {
        EXPECT_EQ(viewer.geometry(), QRect(170, 140, 480, 360));
        click(viewer, kExit);
    }));
}

} // namespace
