/*
 * Checks the DXF writer against a separate Python reader, and the reader against the writer's own
 * files, files from another program and damaged ones. Two helpers carry the tests: one saves and
 * returns the Python script's description line by line, the other saves and returns the raw bytes.
 * A failed open or save has to leave the drawing and the earlier file as they were.
 */
#include "host/dxf/DxfReader.h"
#include "host/dxf/DxfWriter.h"
#include "platform/arx/AcDbRasterImage.h"
#include "tests/host/SampleDrawing.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsSupersetOf;

namespace {

class Dxf : public SampleDrawing {
protected:
    QStringList saveAndReadWithEzdxf(const QString& target)
    {
        EXPECT_TRUE(saveDxf(target));
        return QString(runTool("/usr/bin/python3", {sourcePath("tests/support/read_dxf.py"), target}))
            .split('\n', Qt::SkipEmptyParts);
    }

    QByteArray saved()
    {
        EXPECT_TRUE(saveDxf(path));
        return readFile(path);
    }

    const QString path = folder.filePath("drawing.dxf");
};

TEST_F(Dxf, AnIndependentReaderFindsEveryKindOfEntity)
{
    // Under this locale a decimal comma could slip into the numbers; the file needs points, as in
    // -2.5.
    const DecimalCommaLocale locale;
    drawSample();
    // The match covers every line and their order. 0.30000000000000004 and 1e-09 show that
    // coordinates keep full double precision. A negative layer colour means the layer is off, flag
    // 1 that it is frozen and flag 4 that it is locked.
    EXPECT_THAT(
        saveAndReadWithEzdxf(artefactPath("host/every-entity.dxf")),
        ElementsAre(
            "AC1015", "LAYER <0> color=7 flags=0 CONTINUOUS", "LAYER <TRAILS Z15> color=1 flags=0 CONTINUOUS",
            "LAYER <Cañada 山> color=3 flags=4 CONTINUOUS", "LAYER <PHOTOS> color=7 flags=0 CONTINUOUS",
            "LAYER <HIDDEN> color=-6 flags=1 CONTINUOUS",
            "IMAGE <PHOTOS> color=256 view123 view.png 160,80 flags=11 0,40 80,40 80,0 0,0",
            "POINT <0> color=256 100,95,0.30000000000000004",
            "LINE <TRAILS Z15> color=256 0,100,1 80,100,-2.5",
            "LINE <HIDDEN> color=256 0,80,0 4000000,80,1e-09",
            "3DFACE <Cañada 山> color=256 0,50,10 60,50,20 30,90,30 0,50,10",
            "LWPOLYLINE <0> color=31 flags=1 z=120 90,50,0,0,0 120,50,0.5,0.25,1 120,80,0,0,0",
            "POLYLINE <0> color=4 AcDb2dPolyline flags=4 z=7.5 "
            "90,0,7.5/16 90,0,7.5/8 110,30,7.5/8 130,0,7.5/8 130,0,7.5/16",
            "POLYLINE <TRAILS Z15> color=256 AcDb3dPolyline flags=9 z=0 140,0,5/32 160,40,6/32 200,10,7/32",
            "HATCH <TRAILS Z15> color=5 SOLID z=0 [160,60 160,100 200,80 160,60] [150,50]"));
}

TEST_F(Dxf, AnErasedImageLeavesASoundFile)
{
    drawSample();
    {
        // The lock is held for the change alone and released before saving.
        const DocumentLock lock;
        // The image is the first entity of the sample.
        database.openForWrite<AcDbRasterImage>(entities().front())->erase();
    }
    EXPECT_THAT(saveAndReadWithEzdxf(path).filter("IMAGE"), testing::IsEmpty());
    // The reactor object ties an image to its definition, so it must go when the image does.
    EXPECT_FALSE(readFile(path).contains("  0\nIMAGEDEF_REACTOR"));
}

TEST_F(Dxf, SavingOpeningAndSavingAgainGivesTheSameFile)
{
    const DecimalCommaLocale locale;
    // Taken before anything is drawn, as the content for the second round below.
    const QByteArray empty = saved();
    drawSample();
    {
        const DocumentLock lock;
        // The default layer is changed too, so that the full file has to restore its colour and
        // the empty file has to set it back.
        database.openForWrite<AcDbLayerTableRecord>(database.layerTable().find("0"))->setColorIndex(2);
        // A hard name to store: it contains text that looks like a DXF character escape, a line
        // break, and a character beyond 16 bits.
        database.addImageDefinition("odd",
                                    std::make_unique<AcDbRasterImageDef>("c:\\U+0041\n😀", QSize(1, 1)));
    }
    for (const QByteArray& content : {saved(), empty}) {
        // The copy gets Windows line ends, which the reader must accept, while saving must give
        // the original line ends again. Opening the empty file second shows that nothing of the
        // full drawing remains.
        writeFile(path, QByteArray(content).replace("\n", "\r\n"));
        EXPECT_TRUE(openDxf(path).isEmpty());
        EXPECT_TRUE(sameBytes(saved(), content));
    }
}

TEST_F(Dxf, FilesOfOtherProgramsAreReadAsFarAsTheDrawingCanHoldThem)
{
    for (const char* release : {"R12", "R2000", "R2018"}) {
        SCOPED_TRACE(release);
        runTool("/usr/bin/python3", {sourcePath("tests/host/write_foreign_dxf.py"), release, path});
        // Entities that cannot be held are counted by type and not treated as errors. POLYLINE
        // appears both here and among those read, so the type name alone does not decide.
        EXPECT_EQ(openDxf(path),
                  (SkippedEntities{{"CIRCLE", 1}, {"INSERT", 1}, {"POINT", 1}, {"POLYLINE", 2}}));
        EXPECT_EQ(entities().size(), 3u);
        // A subset is enough here, because the releases may bring further layers of their own.
        EXPECT_THAT(
            saveAndReadWithEzdxf(path),
            IsSupersetOf({"LAYER <Río 山> color=-30 flags=0 CONTINUOUS", "LINE <Río 山> color=2 1,2,3 4,5,6",
                          "POLYLINE <Unlisted> color=256 AcDb3dPolyline flags=8 z=0 1,2,3/32 4,5,6/32",
                          "POLYLINE <0> color=256 AcDb2dPolyline flags=1 z=-5 -1,2,-5/0 -3,4,-5/0"}));
    }
}

TEST_F(Dxf, ABadFileIsExplainedAndCostsNothing)
{
    drawSample();
    const QByteArray good = saved();
    const std::pair<QByteArray, const char*> cases[] = {
        {"", "ends too early"},
        {good.chopped(8), "ends too early"},
        {"<html>\n</html>\n", "line 1 is not the group code"},
        {"0\nSECTION\n2\nENTITIES\n0\nPOINT\n10\nnan\n0\nENDSEC\n0\nEOF\n", "line 8 is not a number"},
        {"0\nSECTION\n2\nENTITIES\n0\nPOINT\n1072\n1\n0\nENDSEC\n0\nEOF\n",
         "line 7 holds a group code outside"},
        {"0\nSECTION\n2\nENTITIES\n0\nPOINT\n-1\n1\n0\nENDSEC\n0\nEOF\n",
         "line 7 holds a group code outside"},
    };
    for (const auto& [content, reason] : cases) {
        writeFile(path, content);
        EXPECT_THAT([&] { openDxf(path); }, testing::ThrowsMessage<DxfError>(HasSubstr(reason)));
    }
    EXPECT_THROW(openDxf(folder.filePath("missing.dxf")), DxfError);
    // The file now holds the last bad content, so saving again shows that the drawing in memory
    // came through all the failures unchanged.
    EXPECT_TRUE(sameBytes(saved(), good));
}

TEST_F(Dxf, AFailedSaveKeepsTheEarlierFile)
{
    const QByteArray earlier = saved();
    drawSample();
    // Set after the first save, which must succeed. The sample needs more than 1000 bytes, so the
    // next save fails partway, and the earlier file must not have been cut short by then.
    const FileSizeLimit fullDisk(1000);
    EXPECT_FALSE(saveDxf(path));
    EXPECT_FALSE(saveDxf(folder.filePath("missing/drawing.dxf")));
    EXPECT_TRUE(sameBytes(readFile(path), earlier));
}

} // namespace
