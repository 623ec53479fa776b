/*
 * Types built-in commands into a host with a sample drawing and checks the view, the entities, the
 * messages and the loaded modules. The fixture owns the command sets, and its scripted user
 * supplies answers and collects errors. In typed lines a space ends an entry as Enter does, so two
 * in a row also end a command that is still asking for input.
 */
#include "host/commands/DrawingCommands.h"
#include "host/commands/SessionCommands.h"
#include "platform/arx/AcDbRasterImage.h"
#include "tests/host/SampleDrawing.h"

#include <QFileInfo>

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

class BuiltInCommands : public SampleDrawing {
protected:
    int quits = 0;
    DrawingCommands drawingCommands;
    // Quitting is counted instead of ending the program, so a test can tell a completed quit from
    // a declined one.
    SessionCommands sessionCommands{[this] { ++quits; }};
};

TEST_F(BuiltInCommands, ZoomShowsAWindowOrAllThatIsVisible)
{
    // The line has no length, so the extents have no size; the view must still be centred on it.
    enter("line 5,5 5,5  zoom e");
    EXPECT_EQ(currentView().centerPoint, (CadPoint2{5, 5}));

    drawSample();
    enter("_zoom _e ");
    EXPECT_EQ(currentView().centerPoint, (CadPoint2{100, 50}));
    // The sample also holds a line on a hidden layer that runs to x = 4000000. A width near 200
    // shows that it is left out of the extents.
    EXPECT_NEAR(currentView().width, 200, 20);

    // The corners may come in any order: 30,10 and 10,20 give the centre 20,15. The second window
    // has no area, so it is refused and the view stays.
    enter("ZOOM Window 30,10 10,20");
    enter("ZOOM Window 1,1 1,1");
    EXPECT_EQ(currentView().centerPoint, (CadPoint2{20, 15}));
    EXPECT_THAT(user.errors, ElementsAre("That window has no size."));
}

TEST_F(BuiltInCommands, EraseSparesHiddenAndLockedLayers)
{
    drawSample();
    enter("erase all ");
    // The sample has nine entities: seven are erased, one is on a locked layer and one on a hidden
    // layer. The hidden one stays without being mentioned.
    EXPECT_EQ(entities().size(), 2u);
    EXPECT_TRUE(commandLine.text.endsWith("7 erased. 1 on a locked layer."));
}

TEST_F(BuiltInCommands, AttachingAMissingPictureAndErasingTheLastEntityLeavesTheOthers)
{
    drawSample();
    const std::vector<ObjectId> before = entities();
    // The path is escaped twice, for C++ and for the Lisp string, and ends up with a single
    // backslash. The file need not exist for the entity to be attached.
    typeCommand("(command \"_IMAGE\" \"_ATTACH\" \"img1=c:\\\\null.jpg\" '(0 0 0) 1.0 0.0) ");
    typeCommand("_erase _l  ");
    typeCommand("_zoom _e ");
    commandInterpreter().runTypedText();

    EXPECT_EQ(entities(), before);
    EXPECT_THAT(user.errors, IsEmpty());
    EXPECT_EQ(currentView().centerPoint, (CadPoint2{100, 50}));
}

TEST_F(BuiltInCommands, AnAttachedPictureKeepsItsProportions)
{
    drawSample();
    user.actions = {"1,2 10 90"};
    enter("image attach " + folder.filePath("view.png"));
    const auto* image = database.openForRead<AcDbRasterImage>(entities().back());
    ASSERT_TRUE(image);
    // The answers are the insertion point, the width 10 and the angle 90. The picture measures 160
    // by 80 pixels, so its height becomes 5, and the turn takes (10,0) to (0,10) and (0,5) to
    // (-5,0). The tolerance absorbs the rounding of the rotation.
    EXPECT_THAT(image->u(), testing::Pointwise(testing::DoubleNear(1e-12), CadPoint{0, 10, 0}));
    EXPECT_THAT(image->v(), testing::Pointwise(testing::DoubleNear(1e-12), CadPoint{-5, 0, 0}));
}

TEST_F(BuiltInCommands, UnsavedChangesAreOnlyDroppedWithConsent)
{
    const QString path = folder.filePath("one line.dxf");
    enter("line 0,0 1,1  save " + path);
    enter("quit");
    EXPECT_EQ(quits, 1);

    // This save fails, so the second line still counts as unsaved.
    enter("line 2,2 3,3  save " + folder.filePath("missing/folder.dxf"));
    // One answer for each of the three commands below: an empty entry, Escape and "no" all keep
    // the drawing.
    user.actions = {"", Escape{}, "no"};
    enter("quit");
    enter("quit");
    enter("open " + path);
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(entities().size(), 2u);

    user.actions = {"y"};
    enter("open " + path);
    enter("quit");
    EXPECT_EQ(quits, 2);
    EXPECT_EQ(entities().size(), 1u);
}

TEST_F(BuiltInCommands, OpenRefusesWhatIsNoDrawingAndKeepsTheDrawing)
{
    const QString badCode = folder.filePath("bad code.dxf");
    writeFile(badCode, "  0\nSECTION\n  2\nENTITIES\n99999999999\n1\n  0\nENDSEC\n  0\nEOF\n");
    // Sparse: it takes no room on the disk.
    const QString huge = folder.filePath("huge.dxf");
    writeFile(huge, {});
    // 1 << 40 bytes is one tebibyte, more than the reader accepts, so the size has to be checked
    // before the content is read.
    ASSERT_TRUE(QFile(huge).resize(qint64{1} << 40));
    const std::pair<QString, const char*> cases[] = {
        {"/dev/zero", "it is not a regular file."},
        {folder.path(), "it is a folder."},
        {badCode, "line 5 holds a group code outside the DXF range of 0 to 1071."},
        {huge, " MB that this computer can open."},
    };
    drawSample();
    // Saved first, so that open does not stop to ask about unsaved changes.
    enter("save " + folder.filePath("sample.dxf"));
    const std::vector<ObjectId> before = entities();
    const std::uint64_t revision = database.revision();
    for (const auto& [path, reason] : cases) {
        user.errors.clear();
        enter("open " + path);
        ASSERT_EQ(user.errors.size(), 1) << qPrintable(path);
        EXPECT_TRUE(user.errors[0].startsWith("Cannot open " + path + ": ") &&
                    user.errors[0].endsWith(reason))
            << qPrintable(user.errors[0]);
        EXPECT_EQ(entities(), before);
        // An unchanged revision also rules out that the drawing was emptied and then restored.
        EXPECT_EQ(database.revision(), revision);
    }
}

TEST_F(BuiltInCommands, OnlyWillingModulesOfThisVersionAreLoadedAndNoCommandOutlivesOne)
{
    const QString folderOfModules = QFileInfo(HOST_LIBRARY).path();
    const struct {
        const char* mode;
        QString line;
        const char* error;
    } cases[] = {
        {"", "load " + folderOfModules + "/libmissing.so", "Cannot load the module"},
        {"", "load " HOST_LIBRARY, "is not a module"},
        {"", "load outdated", "another version"},
        {"refuses", "load probe", "could not start"},
        {"", "unload probe", "is not loaded"},
        {"untidy", "load probe\nload probe", "already loaded"},
        {"untidy", "unload PROBE\nprobe", "Unknown command"},
    };
    // The rows depend on their order. The refused start must leave nothing loaded for the unload
    // after it, while the first "untidy" row leaves the module loaded for the last one. There it
    // is unloaded under a name in capitals, and its command must be gone.
    for (const auto& [mode, line, error] : cases) {
        qputenv("PROBE_MODE", mode);
        enter(line);
        // Taking the errors out empties the list, so each row is judged by its own messages.
        EXPECT_THAT(std::exchange(user.errors, {}).join('|').toStdString(), HasSubstr(error));
    }
    qunsetenv("PROBE_MODE");
}

} // namespace
