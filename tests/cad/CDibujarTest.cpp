/*
 * Draws through the fixture's writer and checks what is left behind: entities, command line text
 * and progress texts. The first test saves the drawing as DXF and compares what a Python script
 * reads from it, so the file is judged by code other than the writer's; the other tests look into
 * the database directly. Command line text piles up, so tests that compare several cases clear it
 * in between.
 */
#include "host/commands/DrawingCommands.h"
#include "host/dxf/DxfWriter.h"
#include "platform/arx/AcDbHatch.h"
#include "platform/arx/AcDbLine.h"
#include "platform/arx/AcDbRasterImage.h"
#include "platform/arx/AcDbRasterImageDef.h"
#include "tests/cad/WriterFixture.h"

using testing::ElementsAre;
using testing::ElementsAreArray;

namespace {

// Gives one string for each line the script prints. The save is checked with EXPECT because the
// ASSERT macros return without a value and can't be used in a function that returns one.
QStringList readWithEzdxf(const QString& path)
{
    EXPECT_TRUE(saveDxf(path));
    return QString(runTool("/usr/bin/python3", {sourcePath("tests/support/read_dxf.py"), path}))
        .split('\n', Qt::SkipEmptyParts);
}

// Counts model space only, as a signed number so that it compares with plain int literals.
int entityCount()
{
    return static_cast<int>(workingDatabase().modelSpace().entities().size());
}

TEST_F(WriterTest, AnIndependentReaderFindsEveryKindAsWritten)
{
    for (const char* layer :
         {"POINTS", "LINES", "3DFACE", "INTERPOLATED", "DIRECTORS", "TRAILS", "WAYPOINTS"})
        addLayer(layer);
    // With a scale other than 1, a height that was not scaled, or was scaled twice, shows in the
    // output: the point 1,2,3 must come out as 1,2,6, its x and y unchanged.
    constexpr double kZScale = 2.0;

    LinkedList<_PUNTOS> points;
    addPoints(points, {{1, 2, 3}, {4, 5, -0.5}});
    writer.DibujarGrupoPuntos(points, "POINTS", kZScale, nullptr);

    LinkedList<_PUNTOS> ends;
    // The second and third points are equal, and the fourth differs from them only in height. The
    // edge between the equal ones must leave no line, while the upright one must be drawn, from
    // 10,0,4 to 10,0,14 after scaling. Three edges therefore give two lines.
    addPoints(ends, {{0, 0, 1}, {10, 0, 2}, {10, 0, 2}, {10, 0, 7}});
    LinkedList<_LINEAS> edges;
    _PUNTOS* const end = ends.at(1);
    CMDTVar::IncluyeDato(edges, ends.at(0), end);
    CMDTVar::IncluyeDato(edges, end, ends.at(2)); // equal ends
    CMDTVar::IncluyeDato(edges, end, ends.at(3)); // equal in plan only
    writer.DibujarGrupoLineas(edges, "LINES", kZScale, nullptr);

    // In the file the corners appear as first, third, second and then the first again, since a
    // 3DFACE has four corners.
    addTriangle({0, 0, 1}, {10, 0, 2}, {5, 10, 3});
    writer.DibujarGrupoCaras3D(triangles, "3DFACE", kZScale, nullptr);

    LinkedList<_CURVASNIVEL> contours;
    // With 20 and 5 below, multiples of 100 belong on DIRECTORS. This height misses -200 by a
    // rounding error and must still count as one, yet it is written unrounded, as -399.9999998. By
    // contrast 120 / 20 = 6 is no multiple of 5, so that line goes to INTERPOLATED.
    addContour(contours, -199.9999999, {{0, 0, 0}, {1, 0, 0}});
    addContour(contours, -100, {{0, 1, 0}, {1, 1, 0}});
    // The last point lies 0.00009 from the first in x and y, near enough for a ring: it is dropped
    // and the polyline is marked closed with three vertices. In the next contour the gap is 0.001,
    // so all four points stay and it remains open.
    addContour(contours, 0, {{0, 2, 0}, {1, 2, 0}, {1, 3, 0}, {0.00009, 2.00009, 0}}); // a ring
    addContour(contours, 100, {{0, 4, 0}, {1, 4, 0}, {1, 5, 0}, {0.001, 4, 0}});       // open, barely
    addContour(contours, 120, {{0, 6, 0}, {1, 6, 0}});
    // A single point makes no line, so only the second contour at 200 appears in the file.
    addContour(contours, 200, {{0, 7, 0}});
    addContour(contours, 200, {{0, 8, 0}, {1, 8, 0}});
    writer.DibujarCURVASNIVEL(contours, 20.0, 5, "INTERPOLATED", "DIRECTORS", kZScale, nullptr);

    LinkedList<_CONTORNOS> trails;
    addPolyline(trails, {{0, 10, 4}, {5, 10, 5}, {5, 15, 6}}, true);
    addPolyline(trails, {{0, 20, 4}, {5, 20, 5}});
    addPolyline(trails, {{9, 9, 9}});
    // The same trails are drawn in three ways: flat at the given height, 7.5 * 2 = 15; flat at the
    // height of their first point, 4 * 2 = 8; and as 3D polylines, where each vertex keeps its own
    // height and the 7.5 has no effect. The trail of one point is left out each time.
    writer.DibujarCONTORNOS(trails, "TRAILS", false, 7.5, kZScale);
    writer.DibujarCONTORNOS(trails, "TRAILS", false, CDibujar::kCotaPrimerPunto, kZScale);
    writer.DibujarCONTORNOS(trails, "TRAILS", true, 7.5, kZScale);

    LinkedList<_CONTORNOS> flags;
    addPolyline(flags, {{20, 10, 3}, {20, 13, 3}, {21, 12, 3}, {20, 10, 3}});
    addPolyline(flags, {{30, 10, 3}});
    // Each call makes one hatch that holds both outlines, even the one of a single point. Without
    // an origin the coordinates stay as they are.
    writer.DibujarHatch(flags, 0xFFFFFF, "WAYPOINTS", nullptr, 1.0);
    // The origin is taken away before scaling: 21,12 becomes 1,2 and then 2,4, and 30,10 becomes
    // 20,0. Its height of 100 must leave no trace, as the hatch stays at z=0.
    const Point3 origin{20, 10, 100};
    writer.DibujarHatch(flags, 0x0000FF, "WAYPOINTS", &origin, 2.0);

    std::array<double, 2> u{40, 0};
    // A zero v asks for the picture's own aspect: 40 wide at 200 by 100 pixels gives a height of
    // 20, so the corners reach from 50,0 to 90,20.
    std::array<double, 2> v{0, 0};
    const QString path = picture("view.png", 200, 100);
    EXPECT_TRUE(writer.InsertImage(path, "view1", {50, 0, 0}, u, v, "0"));
    // Both sides are set afresh because InsertImage writes the side it worked out back into its
    // arguments. Now both are given, and the picture is stretched to 30 by 60.
    u = {30, 0};
    v = {0, 60};
    EXPECT_TRUE(writer.InsertImage(path, "view2", {100, 0, 0}, u, v, "0"));

    // The lines follow the order of drawing, so moving a call above means moving its lines here. A
    // color of 256 is DXF's value for "by layer"; only the hatches carry a colour of their own.
    EXPECT_THAT(
        readWithEzdxf(artefactPath("cad/every-kind.dxf")),
        ElementsAreArray({
            "AC1015",
            "LAYER <0> color=7 flags=0 CONTINUOUS",
            "LAYER <POINTS> color=7 flags=0 CONTINUOUS",
            "LAYER <LINES> color=7 flags=0 CONTINUOUS",
            "LAYER <3DFACE> color=7 flags=0 CONTINUOUS",
            "LAYER <INTERPOLATED> color=7 flags=0 CONTINUOUS",
            "LAYER <DIRECTORS> color=7 flags=0 CONTINUOUS",
            "LAYER <TRAILS> color=7 flags=0 CONTINUOUS",
            "LAYER <WAYPOINTS> color=7 flags=0 CONTINUOUS",
            "POINT <POINTS> color=256 1,2,6",
            "POINT <POINTS> color=256 4,5,-1",
            "LINE <LINES> color=256 0,0,2 10,0,4",
            "LINE <LINES> color=256 10,0,4 10,0,14",
            "3DFACE <3DFACE> color=256 0,0,2 5,10,6 10,0,4 0,0,2",
            "LWPOLYLINE <DIRECTORS> color=256 flags=0 z=-399.9999998 0,0,0,0,0 1,0,0,0,0",
            "LWPOLYLINE <DIRECTORS> color=256 flags=0 z=-200 0,1,0,0,0 1,1,0,0,0",
            "LWPOLYLINE <DIRECTORS> color=256 flags=1 z=0 0,2,0,0,0 1,2,0,0,0 1,3,0,0,0",
            "LWPOLYLINE <DIRECTORS> color=256 flags=0 z=200 0,4,0,0,0 1,4,0,0,0 1,5,0,0,0 0.001,4,0,0,0",
            "LWPOLYLINE <INTERPOLATED> color=256 flags=0 z=240 0,6,0,0,0 1,6,0,0,0",
            "LWPOLYLINE <DIRECTORS> color=256 flags=0 z=400 0,8,0,0,0 1,8,0,0,0",
            "LWPOLYLINE <TRAILS> color=256 flags=1 z=15 0,10,0,0,0 5,10,0,0,0 5,15,0,0,0",
            "LWPOLYLINE <TRAILS> color=256 flags=0 z=15 0,20,0,0,0 5,20,0,0,0",
            "LWPOLYLINE <TRAILS> color=256 flags=1 z=8 0,10,0,0,0 5,10,0,0,0 5,15,0,0,0",
            "LWPOLYLINE <TRAILS> color=256 flags=0 z=8 0,20,0,0,0 5,20,0,0,0",
            "POLYLINE <TRAILS> color=256 AcDb3dPolyline flags=9 z=0 0,10,8/32 5,10,10/32 5,15,12/32",
            "POLYLINE <TRAILS> color=256 AcDb3dPolyline flags=8 z=0 0,20,8/32 5,20,10/32",
            "HATCH <WAYPOINTS> color=9 SOLID z=0 [20,10 20,13 21,12 20,10] [30,10]",
            "HATCH <WAYPOINTS> color=1 SOLID z=0 [0,0 0,6 2,4 0,0] [20,0]",
            "IMAGE <0> color=256 view1 view.png 200,100 flags=11 50,20 90,20 90,0 50,0",
            "IMAGE <0> color=256 view2 view.png 200,100 flags=11 100,60 130,60 130,0 100,0",
        }));
}

TEST_F(WriterTest, ProgressShowsTheWritersOwnTextsEveryTenThousandEntities)
{
    addLayer("L");
    LinkedList<_PUNTOS> points;
    // The last index is 20000, just enough for a third count after those at 0 and 10000.
    for (int i = 0; i < 20'001; ++i)
        CMDTVar::IncluyeDato(points, i, 0, 0);
    LinkedList<_LINEAS> edges;
    CMDTVar::IncluyeDato(edges, points.at(0), points.at(1));
    addTriangle({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
    LinkedList<_CURVASNIVEL> contours;
    addContour(contours, 100, {{0, 0, 0}, {1, 0, 0}});
    // This contour has one point: it is counted in the progress but not drawn.
    addContour(contours, 110, {{0, 0, 0}});
    addContour(contours, 120.5, {{0, 1, 0}, {1, 1, 0}});

    // The contour lines show this title twice, first alone and then with the lowest and highest
    // heights below it. An empty list shows no text at all.
    const QString contourTitle =
        "Proceso de dibujar las curvas de nivel:\n     Dibujando las curvas de nivel...";
    const struct {
        const char* what;
        std::function<void(Progress*)> draw;
        QStringList texts;
        QStringList counts;
    } cases[] = {
        {"points",
         [&](Progress* p) { writer.DibujarGrupoPuntos(points, "L", 1, p); },
         {"Proceso de dibujar los puntos:\n     Dibujando los puntos seleccionados..."},
         {"Dibujando el punto 0 de 20001", "Dibujando el punto 10000 de 20001",
          "Dibujando el punto 20000 de 20001"}},
        {"edges",
         [&](Progress* p) { writer.DibujarGrupoLineas(edges, "L", 1, p); },
         {"Proceso de dibujar las líneas:\n     Dibujando las lineas seleccionadas..."},
         {"Dibujando la línea 0 de 1"}},
        {"no edges", [&](Progress* p) { writer.DibujarGrupoLineas({}, "L", 1, p); }, {}, {}},
        {"faces",
         [&](Progress* p) { writer.DibujarGrupoCaras3D(triangles, "L", 1, p); },
         {"Proceso de dibujar caras 3D:\n     Dibujando las caras3D seleccionadas..."},
         {"Dibujando la cara3D 0 de 1"}},
        {"contour lines",
         [&](Progress* p) { writer.DibujarCURVASNIVEL(contours, 20, 5, "L", "L", 1, p); },
         {contourTitle, contourTitle + "\n     Z mínima= 100.000   Z máxima= 120.500"},
         {"Dibujando curva de nivel 100.000", "Dibujando curva de nivel 110.000",
          "Dibujando curva de nivel 120.500"}},
        {"no contour lines",
         [&](Progress* p) { writer.DibujarCURVASNIVEL({}, 20, 5, "L", "L", 1, p); },
         {},
         {}},
    };
    for (const auto& [what, draw, texts, counts] : cases) {
        SCOPED_TRACE(what);
        RecordedProgress progress;
        draw(&progress);
        EXPECT_EQ(progress.texts, texts);
        EXPECT_EQ(progress.counts, counts);
        // Drawing once more without a window must work too and write the same entities, which is
        // why the total below is doubled. Its last term is 2 because one of the three contours is
        // not drawn.
        draw(nullptr);
    }
    EXPECT_EQ(entityCount(), 2 * (20'001 + 1 + 1 + 2));
}

TEST_F(WriterTest, AMissingLayerIsToldAndTheEntityIsStillWritten)
{
    LinkedList<_PUNTOS> points;
    addPoints(points, {{0, 0, 0}, {1, 1, 1}});
    LinkedList<_LINEAS> edges;
    CMDTVar::IncluyeDato(edges, points.first(), points.last());
    addTriangle({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
    LinkedList<_CURVASNIVEL> contours;
    addContour(contours, 100, {{0, 0, 0}, {1, 0, 0}});
    LinkedList<_CONTORNOS> polylines;
    addPolyline(polylines, {{0, 0, 0}, {1, 0, 0}});
    const QString path = picture("photo.png", 4, 3);
    std::array<double, 2> u{4, 0};
    std::array<double, 2> v{0, 0};

    // The message comes once for each entity, so the two points give it twice. Contour lines and
    // polylines say nothing, and an image adds the layer's name; these differences are part of
    // what is checked.
    const QString told = "\n\nCapa imposible de encontrar";
    const struct {
        const char* what;
        std::function<void()> draw;
        QString message;
    } cases[] = {
        {"point", [&] { writer.DibujarGrupoPuntos(points, "MISSING", 1, nullptr); }, told + told},
        {"line", [&] { writer.DibujarGrupoLineas(edges, "MISSING", 1, nullptr); }, told},
        {"face", [&] { writer.DibujarGrupoCaras3D(triangles, "MISSING", 1, nullptr); }, told},
        {"hatch", [&] { writer.DibujarHatch(polylines, 0, "MISSING", nullptr, 1); }, told},
        {"contour line",
         [&] { writer.DibujarCURVASNIVEL(contours, 20, 5, "MISSING", "MISSING", 1, nullptr); }, ""},
        {"polyline", [&] { writer.DibujarCONTORNOS(polylines, "MISSING", true, 0, 1); }, ""},
        {"image", [&] { writer.InsertImage(path, "photo", {}, u, v, "MISSING"); }, told + " \"MISSING\""},
    };
    for (const auto& [what, draw, message] : cases) {
        SCOPED_TRACE(what);
        commandLine.text.clear();
        // The count taken beforehand proves that this very case wrote something; otherwise back()
        // could be the entity of the case before. Whatever the message, the entity must end on
        // layer "0".
        const std::size_t before = entities().size();
        draw();
        EXPECT_EQ(commandLine.text, message);
        ASSERT_GT(entities().size(), before);
        EXPECT_EQ(database.openForRead<AcDbEntity>(entities().back())->layer().name(), "0");
    }
}

TEST_F(WriterTest, TheFirstImageMakesTheDictionaryWithoutTypingACommand)
{
    const DrawingCommands commands;
    append(std::make_unique<AcDbLine>(CadPoint{0, 0, 0}, CadPoint{10, 10, 0}));
    const QString path = picture("photo.png", 40, 30);
    std::array<double, 2> u{0, 0};
    // v runs along x, so its y part, from which a missing u would be worked out, is 0 as well. The
    // image is refused before a dictionary is made, and the line stays the only entity.
    std::array<double, 2> v{10, 0};
    EXPECT_FALSE(writer.InsertImage(path, "photo1", {}, u, v, "0")) << "a zero u";
    EXPECT_EQ(commandLine.text, "\nSet Orientation failed.");
    EXPECT_EQ(AcDbRasterImageDef::imageDictionary(), nullptr);
    EXPECT_EQ(entityCount(), 1);

    u = {8, 0};
    v = {0, 0};
    commandLine.text.clear();
    ASSERT_TRUE(writer.InsertImage(path, "photo1", {1, 2, 3}, u, v, "0"));
    // Runs whatever the writer may have typed, so that the empty text below also rules out a
    // command left waiting.
    commandInterpreter().runTypedText();
    EXPECT_EQ(commandLine.text, "") << "nothing typed, nothing printed";
    ASSERT_EQ(entityCount(), 2);
    EXPECT_NE(database.openForRead<AcDbLine>(entities().front()), nullptr) << "the user's line stays";

    const SymbolTable* dictionary = AcDbRasterImageDef::imageDictionary();
    ASSERT_NE(dictionary, nullptr);
    ASSERT_EQ(dictionary->entries().size(), 1u);
    EXPECT_EQ(dictionary->entries()[0].name, "photo1");
    const auto* image = database.openForRead<AcDbRasterImage>(entities().back());
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->definition()->id(), dictionary->entries()[0].id);
    EXPECT_EQ(image->definition()->sourceFileName(), path);
    EXPECT_EQ(image->definition()->size(), QSize(40, 30));
    EXPECT_EQ(image->origin(), (CadPoint{1, 2, 3}));
    // The mask picks out the two options that must be set; other bits may have either value.
    EXPECT_EQ(image->displayOptions & (AcDbRasterImage::kShow | AcDbRasterImage::kTransparent),
              AcDbRasterImage::kShow | AcDbRasterImage::kTransparent);
    // The definition has to list the image's reactor, and no other.
    EXPECT_THAT(image->definition()->persistentReactors(), ElementsAre(image->reactorId()));
}

TEST_F(WriterTest, AMissingSideOfAnImageFollowsThePicturesAspect)
{
    const QString path = picture("wide.png", 200, 100);
    const struct {
        // The picture is twice as wide as high, so a u of 40 gives a v of 20 and a v of 50 gives a
        // u of 100. In the last case only the y part of v is missing: it becomes 40 * 100 / 200 =
        // 20, while the -5 stays and the slant of u plays no part.
        std::array<double, 2> u, v, expectedU, expectedV;
    } cases[] = {
        {{40, 0}, {0, 0}, {40, 0}, {0, 20}},
        {{0, 0}, {0, 50}, {100, 0}, {0, 50}},
        {{30, 0}, {0, 60}, {30, 0}, {0, 60}}, // stretched
        {{40, 10}, {-5, 0}, {40, 10}, {-5, 20}},
    };
    // Each case is copied, since InsertImage changes u and v and the table is const.
    for (auto [u, v, expectedU, expectedV] : cases) {
        ASSERT_TRUE(writer.InsertImage(path, "wide", {}, u, v, "0"));
        EXPECT_EQ(u, expectedU);
        EXPECT_EQ(v, expectedV);
        const auto* image = database.openForRead<AcDbRasterImage>(entities().back());
        EXPECT_EQ(image->u(), (CadPoint{expectedU[0], expectedU[1], 0}));
        EXPECT_EQ(image->v(), (CadPoint{expectedV[0], expectedV[1], 0}));
    }
}

TEST_F(WriterTest, ARefusedImageLeavesTheDrawingAsItWas)
{
    const QString path = picture("photo.png", 40, 30);
    const QString notAPicture = folder.filePath("notes.txt");
    writeFile(notAPicture, "not a picture");
    {
        // The block ends the lock before the cases run; each of them expects a lock count of 0
        // after the refusal. The dictionary is made here with one entry whose file does not exist,
        // so it can be read after every case and must still hold just that entry.
        const DocumentLock lock;
        database.createImageDictionary();
        database.addImageDefinition("lost", std::make_unique<AcDbRasterImageDef>("/gone/lost.png", QSize()));
    }
    const struct {
        const char* what;
        QString path;
        QString name;
        // Sides 4,2 and 2,1 are parallel, as 4 * 1 - 2 * 2 = 0, and span no area. In the last case
        // the file itself is good, but the name already belongs to the lost picture, and that is
        // the one used.
        std::array<double, 2> u, v;
        QString message;
    } cases[] = {
        {"a missing file",
         folder.filePath("missing.png"),
         "a",
         {4, 0},
         {0, 3},
         "\nCould not create setSourceFileName\n"},
        {"a file that is no picture",
         notAPicture,
         "a",
         {4, 0},
         {0, 3},
         "\nCould not create setSourceFileName\n"},
        {"no size", path, "a", {0, 0}, {0, 0}, "\nSet Orientation failed."},
        {"parallel sides", path, "a", {4, 2}, {2, 1}, "\nSet Orientation failed."},
        {"no name", path, "", {4, 0}, {0, 3}, "\nCould not open dictionary\n"},
        {"a name whose picture is lost", path, "lost", {4, 0}, {0, 3}, "\nCould not create setImageDefId\n"},
    };
    for (auto [what, file, name, u, v, message] : cases) {
        SCOPED_TRACE(what);
        commandLine.text.clear();
        EXPECT_FALSE(writer.InsertImage(file, name, {}, u, v, "0"));
        EXPECT_EQ(commandLine.text, message);
        // A refusal must give back the document lock at whichever step it happens.
        EXPECT_EQ(documentManager().lockCount(), 0);
        EXPECT_EQ(entityCount(), 0);
        EXPECT_EQ(AcDbRasterImageDef::imageDictionary()->entries().size(), 1u);
    }
}

TEST_F(WriterTest, AnImageUnderAKnownNameShowsTheKnownPicture)
{
    const QString first = picture("first.png", 40, 30);
    const QString second = picture("second.png", 10, 10);
    std::array<double, 2> u{4, 0};
    std::array<double, 2> v{0, 3};
    ASSERT_TRUE(writer.InsertImage(first, "photo", {}, u, v, "0"));
    // The name matches in spite of its case, so the second file is not used and no second
    // definition is made. Both sides are given in full, so u and v can serve for both calls.
    ASSERT_TRUE(writer.InsertImage(second, "PHOTO", {10, 0, 0}, u, v, "0"));

    ASSERT_EQ(AcDbRasterImageDef::imageDictionary()->entries().size(), 1u);
    const auto* a = database.openForRead<AcDbRasterImage>(entities()[0]);
    const auto* b = database.openForRead<AcDbRasterImage>(entities()[1]);
    EXPECT_EQ(b->definition(), a->definition());
    EXPECT_EQ(b->definition()->sourceFileName(), first);
    // One definition now serves two images and must list the reactors of both, in the order they
    // were inserted.
    EXPECT_THAT(a->definition()->persistentReactors(), ElementsAre(a->reactorId(), b->reactorId()));
}

TEST_F(WriterTest, TypedCommandsRunOnceTheCurrentOneHasReturned)
{
    const DrawingCommands commands;
    append(std::make_unique<AcDbLine>(CadPoint{1000, 0, 0}, CadPoint{1100, 50, 0}));
    // A copy and not a reference, so that the comparison after Orden() is with the earlier view.
    const AcDbViewTableRecord before = currentView();
    // Orden() only leaves the text waiting, so the view must not move until runTypedText(). The
    // space at the end stands for Enter after the last word. The zoom then centres on the line,
    // halfway from 1000,0 to 1100,50.
    EXPECT_TRUE(writer.Orden("_zoom _e "));
    EXPECT_EQ(currentView().centerPoint, before.centerPoint);
    commandInterpreter().runTypedText();
    EXPECT_EQ(currentView().centerPoint, (CadPoint2{1050, 25}));
}

} // namespace
