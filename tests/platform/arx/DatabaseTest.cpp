/*
 * Exercises the drawing database in two ways: through its C++ objects, and through the acdb and
 * aced functions, which give entities back as lists of group codes and values. The Database tests
 * share the HostTest fixture, whose append and addLayer work without a lock taken by the test,
 * while direct writes are made inside a DocumentLock. What was written is then read back by id, by
 * group code or by walking the drawing, so that a refused or lost change shows up. The picture and
 * colour tests need no drawing and use plain TEST.
 */
#include "platform/arx/AcCmEntityColor.h"
#include "platform/arx/AcDb2dPolyline.h"
#include "platform/arx/AcDb3dPolyline.h"
#include "platform/arx/AcDbLine.h"
#include "platform/arx/AcDbPoint.h"
#include "platform/arx/AcDbPolyline.h"
#include "platform/arx/AcDbRasterImage.h"
#include "platform/arx/AcDbRasterImageDef.h"
#include "platform/arx/AcDbRasterImageDefReactor.h"
#include "platform/arx/ClassDictionary.h"
#include "platform/arx/DataList.h"
#include "platform/arx/Picking.h"
#include "platform/arx/ResultCodes.h"
#include "tests/support/HostTest.h"

#include <QImage>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Database = HostTest;

std::unique_ptr<AcDbPoint> point()
{
    return std::make_unique<AcDbPoint>(CadPoint{1, 2, 3});
}

// Seven calls are made with no lock held, from openForWrite to popResourceHandle. Each must add
// one user error and change nothing, so the errors are counted and both the revision and the
// entity list are compared with what they were before.
TEST_F(Database, NothingChangesWithoutTheLock)
{
    const ObjectId existing = append(point());
    BlockRecord* keptModelSpace = nullptr;
    {
        const DocumentLock outer;
        {
            // The inner lock ends first. Locks nest, so its end must not release the outer one,
            // which the next write relies on.
            const DocumentLock inner;
        }
        // The pointer is kept beyond the lock on purpose: append must check for the lock at the
        // time of the call, not only when the model space was opened.
        keptModelSpace = database.openModelSpaceForWrite();
        ASSERT_TRUE(keptModelSpace) << "the outer lock still holds";
    }
    const auto revision = database.revision();

    EXPECT_FALSE(database.openForWrite<AcDbEntity>(existing));
    EXPECT_FALSE(keptModelSpace->append(point()));
    EXPECT_FALSE(database.addLayer(std::make_unique<AcDbLayerTableRecord>("A")));
    EXPECT_FALSE(database.createImageDictionary());
    EXPECT_FALSE(database.clear());
    documentManager().unlockDocument();
    documentManager().popResourceHandle();

    // The seven violations are announced to the fixture as expected, then counted here.
    expectedViolations += 7;
    EXPECT_EQ(user.errors.size(), 7);
    EXPECT_EQ(database.revision(), revision);
    EXPECT_THAT(entities(), ElementsAre(existing));
}

// Layer names are compared without regard to case, also outside ASCII: "cañadas" is refused
// because "CAÑADAS" exists. "0" is refused although the test never added it, because a drawing has
// that layer from the start. The walk gives layers in the order they were added, not by alphabet.
TEST_F(Database, LayerNamesAreUniqueInAnyCaseAndWalkedInOrder)
{
    const ObjectId trails = addLayer("Trails Z15", 1);
    // Colour 0 is read back as 7, and being off turns it into -7 in group 62. Being locked is the
    // 4 in group 70.
    addLayer("CAÑADAS", 0, [](auto& layer) { layer.off = layer.locked = true; });
    for (const char* refused : {"TRAILS z15", "cañadas", "0", "", "a|b", "two\nlines"})
        EXPECT_FALSE(addLayer(refused)) << refused;
    EXPECT_EQ(database.layerTable().find("trails Z15"), trails);

    // The second round shows that passing true starts the walk again after an earlier one has run
    // to its end.
    for (int walk = 0; walk < 2; ++walk) {
        QStringList found;
        for (DataList list = acdbTblNext("LAYER", true); !list.empty(); list = acdbTblNext("LAYER", false)) {
            found << QString("%1 %2 %3 %4")
                         .arg(*findGroup<QString>(list, 2), *findGroup<QString>(list, 6))
                         .arg(*findGroup<int>(list, 62))
                         .arg(*findGroup<int>(list, 70));
        }
        EXPECT_THAT(found,
                    ElementsAre("0 CONTINUOUS 7 0", "Trails Z15 CONTINUOUS 1 0", "CAÑADAS CONTINUOUS -7 4"));
    }
}

// setLayer reports the unknown name, yet the entity stays usable: appending it puts it on layer
// "0" instead of failing.
TEST_F(Database, AnEntityWhoseLayerIsMissingGoesOnLayerZero)
{
    auto entity = point();
    EXPECT_FALSE(entity->setLayer("MISSING"));
    const DocumentLock lock;
    EXPECT_EQ(database.openModelSpaceForWrite()->append(std::move(entity))->layerId(),
              database.layerTable().find("0"));
}

TEST_F(Database, ErasingDuringAWalkSparesLockedLayers)
{
    addLayer("LOCKED", 1, [](auto& layer) { layer.locked = true; });
    const ObjectId first = append(point());
    const ObjectId locked = append(point(), "LOCKED");
    append(point());
    {
        const DocumentLock lock;
        // Entities are erased while this loop runs over their ids, so erasing must not upset the
        // walk. The point on the locked layer opens as null for writing and is skipped, which is
        // why it is the one left.
        for (const ObjectId id : database.modelSpace().entities()) {
            if (auto* entity = database.openForWrite<AcDbEntity>(id)) {
                EXPECT_TRUE(entity->erase());
                // A second erase is refused, but the object itself must live on: the pointer is
                // still used for dxfType on the next line.
                EXPECT_FALSE(entity->erase());
                EXPECT_EQ(entity->dxfType(), "POINT");
            }
        }
        // Still inside the lock, the erased point can no longer be opened by its id; the erasure
        // does not wait for the unlock.
        EXPECT_FALSE(database.openForRead<AcDbEntity>(first));
    }
    EXPECT_THAT(entities(), ElementsAre(locked));
}

// An id opens an object only as a type it really has. A null id, a number not yet given out and
// the id of an erased drawing's object all give null rather than a wrong object.
TEST_F(Database, IdsOpenOnlyTheirOwnObject)
{
    const ObjectId old = append(point());
    EXPECT_TRUE(database.openForRead<AcDbPoint>(old));
    EXPECT_FALSE(database.openForRead<AcDbLine>(old));
    EXPECT_FALSE(database.openForRead<DrawingObject>({}));
    EXPECT_FALSE(database.openForRead<DrawingObject>({old.number + 1}));

    const DocumentLock lock;
    database.clear();
    // A new point is added after the clear so that a number given out again would be noticed: the
    // old id would then open this point.
    append(point());
    EXPECT_FALSE(database.openForRead<DrawingObject>(old));
    EXPECT_THAT(acdbEntGet(acdbGetAdsName(old)), IsEmpty());
}

TEST_F(Database, ALightweightPolylineListsItsVerticesAfterItsElevation)
{
    addLayer("RING");
    auto polyline = std::make_unique<AcDbPolyline>(2);
    // Both vertices go in at index 0, so the later one, (1, 2), ends up first. With two vertices
    // the highest index allowed is 2, which appends; 3 is refused.
    EXPECT_TRUE(polyline->addVertexAt(0, {3, 4}));
    EXPECT_TRUE(polyline->addVertexAt(0, {1, 2}));
    EXPECT_FALSE(polyline->addVertexAt(3, {5, 6}));
    polyline->elevation = 12.5;
    polyline->linetypeGeneration = true;
    polyline->setClosed(true);

    // The layer is asked for as "ring" but reported as "RING", the spelling under which it was
    // added.
    DataList list = acdbEntGet(acdbGetAdsName(append(std::move(polyline), "ring")));
    EXPECT_EQ(findGroup<QString>(list, 0), "LWPOLYLINE");
    EXPECT_EQ(findGroup<QString>(list, 8), "RING");
    // 129 is 1 for closed plus 128 for the linetype running on through the vertices.
    EXPECT_EQ(findGroup<int>(list, 70), 129);
    EXPECT_EQ(findGroup<double>(list, 38), 12.5);
    std::vector<CadPoint> vertices;
    // The search begins at the elevation, group 38, so a vertex listed before it would be missed
    // and the comparison would fail. The vertices have z 0, as the elevation of 12.5 is given once
    // and not repeated in them.
    for (auto item = std::ranges::find(list, 38, &DataItem::code); item != list.end(); ++item) {
        if (item->code == 10)
            vertices.push_back(std::get<CadPoint>(item->value));
    }
    EXPECT_THAT(vertices, ElementsAre(CadPoint{1, 2, 0}, CadPoint{3, 4, 0}));
}

/// "type flags x,y,z" of every entity and sub-entity.
QStringList walkEntities()
{
    QStringList found;
    // The empty name asks for the first entity, and the same variable then receives each next one.
    // The loop ends when acdbEntNext no longer returns RTNORM.
    for (EntityName name; acdbEntNext(name, name) == RTNORM;) {
        const DataList list = acdbEntGet(name);
        found << *findGroup<QString>(list, 0);
        // Flags and position are added only where the list has them, so SEQEND appears as its bare
        // type and a point without flags.
        if (const auto flags = findGroup<int>(list, 70))
            found.back() += QString(" %1").arg(*flags);
        if (const auto at = findGroup<CadPoint>(list, 10))
            found.back() += QString(" %1,%2,%3").arg((*at)[0]).arg((*at)[1]).arg((*at)[2]);
    }
    return found;
}

// A heavy polyline is walked as a header, its vertices and a closing SEQEND. In group 70 the
// header has 4 for a spline fit, or 9 for a 3D polyline (8) that is closed (1); vertices have 16
// for a spline's control point, 8 for a fitted one and 32 for a 3D vertex. The 2D vertices take
// their z from the elevation, 7, and not from their own 0.
TEST_F(Database, HeavyPolylinesAreWalkedThroughTheirVerticesAndCanLoseTheirFit)
{
    auto spline = std::make_unique<AcDb2dPolyline>();
    spline->elevation = 7;
    spline->fit = PolylineFit::kCubicSpline;
    spline->vertices = {{{1, 1, 0}, VertexType::kSplineControl},
                        {{2, 2, 0}, VertexType::kSplineFit},
                        {{3, 1, 0}, VertexType::kSplineControl}};
    const ObjectId splineId = append(std::move(spline));
    auto spatial = std::make_unique<AcDb3dPolyline>(std::vector<CadPoint>{{4, 5, 6}});
    spatial->makeClosed();
    append(std::move(spatial));
    append(point());

    EXPECT_THAT(walkEntities(),
                ElementsAre("POLYLINE 4 0,0,7", "VERTEX 16 1,1,7", "VERTEX 8 2,2,7", "VERTEX 16 3,1,7",
                            "SEQEND", "POLYLINE 9 0,0,0", "VERTEX 32 4,5,6", "SEQEND", "POINT 1,2,3"));

    const DocumentLock lock;
    // Conversion keeps the two control points as plain vertices with flags 0 and drops the fitted
    // point (2, 2).
    database.openForWrite<HeavyPolyline>(splineId)->convertToSimple();
    // Erasing the 3D polyline must take its vertex and SEQEND out of the walk too.
    database.openForWrite<AcDbEntity>(entities()[1])->erase();
    EXPECT_THAT(walkEntities(),
                ElementsAre("POLYLINE 0 0,0,7", "VERTEX 0 1,1,7", "VERTEX 0 3,1,7", "SEQEND", "POINT 1,2,3"));
    // Only two vertices and a SEQEND remain under this polyline, so sub-entity 4 has nothing to
    // list.
    EXPECT_THAT(acdbEntGet({splineId.number, 4}), IsEmpty());
}

// A bulge is the tangent of a quarter of the arc's angle, so 1 is a half circle. On the chord from
// (0, 0) to (10, 0) it has its centre at (5, 0) and radius 5, and it runs below the chord down to
// y -5.
TEST_F(Database, ABulgeBendsTheOutlineToTheRightOfItsChord)
{
    auto polyline = std::make_unique<AcDbPolyline>();
    polyline->addVertexAt(0, {0, 0}, 1.0);
    polyline->addVertexAt(1, {10, 0});
    append(std::move(polyline));

    EXPECT_NEAR(drawingExtents().low[1], -5, 0.01);
    EXPECT_EQ(drawingExtents().high[1], 0);
    // (2, -4) lies on that circle, as 3 and 4 are the legs of a right triangle with hypotenuse 5.
    // It checks the curve between its ends, not just its extents.
    EXPECT_TRUE(entityNear({5 - 3, -4, 0}, 0.01));
}

// Stands in for a class defined by another module: it is found by name in the registered
// dictionary and recognised by comparing descriptor pointers.
TEST_F(Database, AnotherModulesEntityClassIsRecognisedByItsDescriptor)
{
    struct ContourLine : AcDbPolyline {
        std::string_view dxfType() const override { return "CONTOUR"; }
        bool isKindOf(const ClassDescriptor* descriptor) const override
        {
            // The override adds the name again at each call, so add must give back the same
            // descriptor for a name it already has; a new one would never equal the pointer from
            // at.
            return descriptor == classDictionary().add("ContourLine");
        }
    };
    auto* classes = acrxSysRegistry().at<ClassDictionary>("ClassDictionary");
    EXPECT_FALSE(classes->at("Unknown"));
    classes->add("ContourLine");
    const ObjectId id = append(std::make_unique<ContourLine>());

    EXPECT_TRUE(database.openForRead<AcDbPolyline>(id)->isKindOf(classes->at("ContourLine")));
    EXPECT_FALSE(AcDbPolyline().isKindOf(classes->at("ContourLine")));
    EXPECT_EQ(findGroup<QString>(acdbEntGet(acdbGetAdsName(id)), 0), "CONTOUR");
}

// The size must be found in the file's own header for five files of 300 by 17 pixels, while a cut,
// false or missing file, or a folder, is refused as soon as it is named.
TEST(ImageDefinition, TakesTheSizeOfEveryKindOfPictureAndRefusesOtherFiles)
{
    const QTemporaryDir folder;
    QImage picture(300, 17, QImage::Format_RGB32);
    picture.fill(Qt::red);
    for (const char* name : {"a.png", "a.bmp", "a.jpg"})
        ASSERT_TRUE(picture.save(folder.filePath(name)));
    // The width and height follow the signature with the low byte first: 0x2C + 0x01 * 256 is 300,
    // and 0x11 is 17 with its high byte supplied by the zero padding.
    writeFile(folder.filePath("a.gif"), QByteArray("GIF89a\x2C\x01\x11").leftJustified(40, '\0'));
    // A photo carries a thumbnail, with a frame header of its own, before its own header.
    const QByteArray jpeg = readFile(folder.filePath("a.jpg"));
    // The segment's length, 0x000d, counts its own two bytes and the eleven after them. A reader
    // that skips by it passes over the inner frame header, while one that searches for ffc0 would
    // report 8 by 8.
    const QByteArray thumbnail = QByteArray::fromHex("ffe1 000d ffd8 ffc0 0011 08 0008 0008");
    writeFile(folder.filePath("photo.jpg"), QByteArray(jpeg).insert(2, thumbnail));
    writeFile(folder.filePath("cut.jpg"), jpeg.left(40));
    writeFile(folder.filePath("text.jpg"), QByteArray(100, 'x'));

    for (const char* name : {"a.png", "a.bmp", "a.jpg", "a.gif", "photo.jpg"}) {
        AcDbRasterImageDef definition;
        EXPECT_TRUE(definition.setSourceFileName(folder.filePath(name)) && definition.load()) << name;
        EXPECT_EQ(definition.size(), QSize(300, 17)) << name;
    }
    for (const char* name : {"cut.jpg", "text.jpg", "missing.jpg", "."})
        EXPECT_FALSE(AcDbRasterImageDef().setSourceFileName(folder.filePath(name))) << name;
}

// The steps depend on each other: the dictionary comes before a definition, the definition before
// the reactor. Each is first tried too early and must be refused without spoiling the later,
// proper attempt.
TEST_F(Database, AnImageNeedsADefinitionAndAnAreaAndTakesItsReactorWithIt)
{
    const auto definition = [] { return std::make_unique<AcDbRasterImageDef>("map.jpg", QSize(4, 2)); };
    const DocumentLock lock;
    EXPECT_FALSE(AcDbRasterImageDef::imageDictionary());
    EXPECT_FALSE(database.addImageDefinition("map", definition()));
    ASSERT_TRUE(AcDbRasterImageDef::createImageDictionary());
    const ObjectId map = database.addImageDefinition("map", definition());
    EXPECT_FALSE(database.addImageDefinition("MAP", definition()));

    auto* image = database.openModelSpaceForWrite()->append(std::make_unique<AcDbRasterImage>());
    // The image's own id is valid but does not name a definition, so the type is checked and not
    // merely that the object exists.
    EXPECT_FALSE(image->setImageDefId(image->id()));
    EXPECT_FALSE(image->createReactor());
    EXPECT_TRUE(image->setImageDefId(map));
    // A side of zero length spans no area, and NAN is refused as well, although comparisons with
    // it are false and a plain test for zero would let it through.
    EXPECT_FALSE(image->setOrientation({}, {4, 0, 0}, {0, 0, 0}));
    EXPECT_FALSE(image->setOrientation({}, {4, 0, 0}, {0, NAN, 0}));
    ASSERT_TRUE(image->createReactor());
    EXPECT_THAT(image->definition()->persistentReactors(), ElementsAre(image->reactorId()));

    // Erasing the image removes the reactor that belongs to it. The definition stays, since it is
    // an object of the dictionary and not of one image.
    image->erase();
    EXPECT_FALSE(database.openForRead<AcDbRasterImageDefReactor>(image->reactorId()));
    EXPECT_TRUE(database.openForRead<AcDbRasterImageDef>(map));
}

// A colour that is not in the palette gets the nearest entry, as 190, 195, 190 gets 9. Pure red
// stands in the palette both as 1 and as 10, and the low index must win.
TEST(ColorIndex, TheNearestEntryIsFoundAndBasicColoursWinTies)
{
    const std::pair<IndexedColor, int> cases[] = {
        {{255, 0, 0}, 1},     {{0, 255, 0}, 3},    {{0, 0, 255}, 5},      {{255, 255, 255}, 7},
        {{190, 195, 190}, 9}, {{255, 127, 0}, 30}, {{250, 190, 130}, 31}, {{127, 127, 0}, 54},
        {{0, 124, 165}, 142}, {{255, 0, 63}, 240}, {{50, 50, 50}, 250},   {{0, 0, 0}, 18}};
    for (const auto& [color, index] : cases)
        EXPECT_EQ(AcCmEntityColor::lookUpACI(color.red, color.green, color.blue), index);
}

// A view is accepted with one side of zero, here the width, but not with both. The refused ones
// have no size, a negative or undefined side, a slanted direction or a twist.
TEST_F(Database, OnlyPlanViewsWithASizeBecomeCurrent)
{
    ASSERT_EQ(acedSetCurrentView({.centerPoint = {1, 2}, .height = 3, .width = 0, .target = {100, 200, 0}}),
              RTNORM);
    EXPECT_EQ(viewVariables().TARGET, (CadPoint{100, 200, 0}));
    // Display coordinates count from the target: (101, 202) less (100, 200) is (1, 2), the centre
    // given above.
    EXPECT_EQ(acedTrans({101, 202, 0}, CoordinateSystem::kUser, CoordinateSystem::kDisplay),
              (CadPoint{1, 2, 0}));
    EXPECT_EQ(acedTrans({0, 0, 1}, CoordinateSystem::kUser, CoordinateSystem::kWorld), (CadPoint{0, 0, 1}));

    const AcDbViewTableRecord refused[] = {{.height = 0, .width = 0},
                                           {.height = -1},
                                           {.width = NAN},
                                           {.viewDirection = {1, 1, 1}},
                                           {.viewTwist = 1}};
    for (const AcDbViewTableRecord& view : refused)
        EXPECT_EQ(acedSetCurrentView(view), RTERROR);
    // The height is still 3, so none of the refused views was applied even in part.
    EXPECT_EQ(currentView().height, 3);
}

} // namespace
