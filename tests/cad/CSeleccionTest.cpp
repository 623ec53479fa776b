/*
 * Checks how CSeleccion turns selected polylines into contour records, tells closed entities from
 * open ones and empties a layer. A test fills the host drawing, by hand or from a file that a
 * Python script writes, names entities in a selection set and reads them into the fixture's record
 * list. Records are compared as text, so one form serves results, literals and script output. A
 * successful reading returns the points plus one per polyline and puts an empty record first; -1
 * means failure. The layer tests reuse the fixture and judge by what remains in the database.
 */
#include "cad/CSeleccion.h"
#include "cad/CCurvaDeNivel.h"
#include "host/dxf/DxfReader.h"
#include "host/dxf/DxfWriter.h"
#include "platform/arx/AcDb2dPolyline.h"
#include "platform/arx/AcDb3dPolyline.h"
#include "platform/arx/AcDbFace.h"
#include "platform/arx/AcDbLine.h"
#include "platform/arx/AcDbPoint.h"
#include "platform/arx/AcDbPolyline.h"
#include "platform/arx/ClassDictionary.h"
#include "platform/arx/ResultCodes.h"
#include "tests/support/HostTest.h"

#include <QTemporaryDir>

using testing::ElementsAre;
using testing::ElementsAreArray;

namespace {

/// The host keeps no texts; this one stands for them, and for any entity whose group 70 a test chooses.
struct TaggedEntity : AcDbPoint {
    // The kind is kept as a view, not copied, so the caller's text must outlive the entity. The
    // tests pass string literals, which do.
    explicit TaggedEntity(std::string_view kind, std::optional<int> group70 = {})
        : AcDbPoint({2, 2, 0}), type(kind), flags(group70)
    {
    }
    std::string_view dxfType() const override { return type; }
    void writeGeometry(GroupWriter& out) const override
    {
        // The point's own groups go out first and group 70 follows, left out altogether when no
        // flags were given. An absent group thus differs from a written 0.
        AcDbPoint::writeGeometry(out);
        if (flags)
            out.integer(70, *flags);
    }

    std::string_view type;
    std::optional<int> flags;
};

/// The contour line of the companion module, as that module would build it.
struct ContourLine : AcDbPolyline {
    std::string_view dxfType() const override { return "CURVADENIVEL"; }
    bool isKindOf(const ClassDescriptor* descriptor) const override
    {
        // The null check keeps an unregistered class, whose descriptor is null, from matching
        // whatever the lookup gives. The dictionary is asked at each call, so an entity built
        // before the registration is recognised after it. The base class is not consulted.
        return descriptor && descriptor == classDictionary().at("CCurvaDeNivel");
    }
};

QString number(double value)
{
    // The shortest text that reads back as the same double, so 12.5 gives "12.5" and 250.0 gives
    // "250", with no padding that would upset the text comparison.
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

/// As the ezdxf script writes what it expects.
QString describe(const _CONTORNOS& record)
{
    QStringList points;
    for (const _PUNTOS& point : record.inicio)
        points << number(point.punto[0]) + ',' + number(point.punto[1]) + ',' + number(point.punto[2]);
    // The flag prints as 0 or 1. A contour without points keeps the blank after the flag, which is
    // why the expected text for an empty one is "<> closed=0 " with a trailing space.
    return QString("<%1> closed=%2 %3")
        .arg(record.descripcion.toQString())
        .arg(record.cerrado)
        .arg(points.join(' '));
}

QStringList describe(const LinkedList<_CONTORNOS>& records)
{
    QStringList lines;
    for (const _CONTORNOS& record : records)
        lines << describe(record);
    return lines;
}

// Gathers what the reading tests share. GoogleTest builds a new fixture for each test, so records
// and drawing files do not carry over, but loops inside one test must clear the list themselves.
class ReaderTest : public HostTest {
protected:
    void select(SelectionSet& set, std::vector<ObjectId> ids)
    {
        // The cast directs the assignment to the SelectionSetName part, the words that name the
        // set, and leaves the SelectionSet object around it in place.
        static_cast<SelectionSetName&>(set) = createSelectionSet(std::move(ids));
    }

    std::int32_t read(SelectionSetName& set)
    {
        // Fixes the combination that the reader accepts: contour records, polylines and no
        // erasing. The failure test calls the method directly to vary these three.
        return reader.DameEntidadesPorSeleccion(records, CSeleccion::kDatoContornos,
                                                CSeleccion::kEntidadPolilineas, set, false);
    }

    ObjectId lightweight(std::initializer_list<CadPoint2> points, const QString& layer = "0")
    {
        // Vertices are added at the current count, so they keep the order of the list. An empty
        // list gives a polyline without vertices, which the failure test relies on.
        auto polyline = std::make_unique<AcDbPolyline>();
        for (const CadPoint2& point : points)
            polyline->addVertexAt(polyline->numVerts(), point);
        return append(std::move(polyline), layer);
    }

    /// Opens the drawing that ezdxf writes and returns what reading each polyline must give.
    QStringList openEzdxfDrawing()
    {
        // The script writes the drawing at path and prints one expected line per polyline, so it
        // has to run before the file is opened. Dropping empty parts removes the piece after the
        // last line break.
        const QStringList expected =
            QString(runTool("/usr/bin/python3", {sourcePath("tests/cad/write_polylines_dxf.py"), path}))
                .split('\n', Qt::SkipEmptyParts);
        // The one TEXT in the drawing is the sole entity the host may skip. A skipped polyline
        // would show up here rather than as a puzzling mismatch in the records.
        EXPECT_EQ(openDxf(path), (SkippedEntities{{"TEXT", 1}}));
        return expected;
    }

    QStringList savedAsEzdxfReadsIt(const QString& name)
    {
        // Callers give different names for the states before and after a reading, so the second
        // save does not overwrite the first.
        const QString target = folder.filePath(name);
        EXPECT_TRUE(saveDxf(target));
        return QString(runTool("/usr/bin/python3", {sourcePath("tests/support/read_dxf.py"), target}))
            .split('\n', Qt::SkipEmptyParts);
    }

    std::vector<ObjectId> entitiesOf(std::string_view type) const
    {
        // Keeps the order of entities(), and tests pick polylines from the result by index.
        // Reordering what the script writes would therefore change which polyline an index means.
        // The type must match exactly, case included.
        std::vector<ObjectId> found;
        for (const ObjectId id : entities()) {
            if (database.openForRead<AcDbEntity>(id)->dxfType() == type)
                found.push_back(id);
        }
        return found;
    }

    CSeleccion reader;
    LinkedList<_CONTORNOS> records;
    QTemporaryDir folder;
    // Must stay below folder: members are initialised in the order of declaration, and this
    // initialiser calls filePath on it.
    const QString path = folder.filePath("polylines.dxf");
};

// Selects the whole drawing, lines and points included, and compares the reading with the script's
// account. Saving before and after shows that reading writes nothing back.
TEST_F(ReaderTest, EveryPolylineOfAnotherProgramReadsAsItsUnfittedVerticesAndStaysAsItWas)
{
    const QStringList expected = openEzdxfDrawing();
    // Taken after opening, so that changes made by the import itself do not count as changes made
    // by the reading.
    const QStringList before = savedAsEzdxfReadsIt("before.dxf");
    SelectionSet set;
    select(set, entities());

    const std::int32_t result = read(set);

    // One more than the polylines, for the leading record. It is an assertion that stops the test
    // because the next line takes the first element.
    ASSERT_EQ(records.size(), 1 + expected.size());
    EXPECT_EQ(describe(*records.first()), "<> closed=0 ");
    EXPECT_THAT(describe(records).mid(1), ElementsAreArray(expected));
    int points = 0;
    for (const _CONTORNOS& record : records) {
        EXPECT_TRUE(record.inclusion);
        EXPECT_FALSE(record.respetar);
        for (const _PUNTOS& point : record.inicio) {
            EXPECT_TRUE(point.rotura);
            EXPECT_FALSE(point.marcado);
            EXPECT_EQ(point.numero, 0);
        }
        points += record.inicio.size();
    }
    // The line and the point count against their own rejection; each polyline counts as itself.
    EXPECT_EQ(result, points + expected.size());

    const QStringList after = savedAsEzdxfReadsIt("after.dxf");
    EXPECT_EQ(after, before);
    // The reading leaves fit vertices out of its records, so the saved file is searched to show
    // they are still in the drawing. The blank that ends each sought text keeps "/1 " from
    // matching the start of "/16 ".
    const QString vertices = after.filter("POLYLINE").join('\n');
    for (const char* fitVertex : {"1,1,4/1 ", "2.5,4,7.5/8 ", "4,4,2/40 "})
        EXPECT_TRUE(vertices.contains(fitVertex)) << fitVertex;
}

TEST_F(ReaderTest, LinesTextsAndPointsLeaveOnlyTheLeadingRecord)
{
    addLayer("Ρέμα 山");
    SelectionSet set;
    select(set, {append(std::make_unique<AcDbLine>(CadPoint{0, 0, 0}, CadPoint{1, 1, 0})),
                 append(std::make_unique<TaggedEntity>("TEXT")),
                 append(std::make_unique<AcDbPoint>(CadPoint{3, 3, 4}), "Ρέμα 山")});

    // Zero is a success here: nothing in the selection was a polyline, so there are no points to
    // count, yet the leading record is added. A failure would give -1 and no record.
    EXPECT_EQ(read(set), 0);

    EXPECT_THAT(describe(records), ElementsAre("<> closed=0 "));
}

TEST_F(ReaderTest, AFourVertexPolylineCountsFive)
{
    const QStringList expected = openEzdxfDrawing();
    const ObjectId four = entitiesOf("LWPOLYLINE").front();
    SelectionSet set;
    select(set, {four});

    // Four points plus one for the polyline itself. The leading record adds nothing to the count.
    EXPECT_EQ(read(set), 5);

    EXPECT_THAT(describe(records),
                ElementsAre("<> closed=0 ", "<TRAILS> closed=0 0,0,12.5 10,0,12.5 10,10,12.5 0,10,12.5"));
}

// Reads single polylines without a selection set. There is no leading record, and the outcome is a
// bool instead of a count.
TEST_F(ReaderTest, OnePolylineReadsAsItsPlainVertices)
{
    openEzdxfDrawing();
    const std::vector<ObjectId> lightweights = entitiesOf("LWPOLYLINE");
    const std::vector<ObjectId> heavies = entitiesOf("POLYLINE");
    // The table below indexes up to heavies[5], so a shorter list must stop the test here.
    ASSERT_EQ(heavies.size(), 6u);
    const struct {
        ObjectId polyline;
        const char* read;
    } cases[] = {
        {lightweights[0], "<TRAILS> closed=0 0,0,12.5 10,0,12.5 10,10,12.5 0,10,12.5"},
        {lightweights[1], "<Ρέμα 山> closed=1 1,2,0 3,4,0 5,1,0"},
        {heavies[0], "<TRAILS> closed=0 0,0,3 5,5,3 10,0,3"},
        {heavies[1], "<ÁRBOL> closed=1 0,0,4 2,0,4 4,0,4"},
        {heavies[2], "<TRAILS> closed=0 "}, // a spline fit: no plain vertex
        {heavies[3], "<ÁRBOL> closed=1 0,0,1 1,0,2 1,1,3"},
        {heavies[5], "<TRAILS> closed=0 "},
    };
    for (const auto& [polyline, read] : cases) {
        SCOPED_TRACE(read);
        _CONTORNOS record;
        // Preset to true so that closed=0 in the expected text proves the call wrote the flag, not
        // that it was left at its default.
        record.cerrado = true;
        // True even when no plain vertex remains, as for heavies[2], which gives a named contour
        // without points. Reading through a selection set returns -1 for a polyline left without
        // vertices.
        EXPECT_TRUE(reader.DameContornoSegunPolilinea(&record, acdbGetAdsName(polyline)));
        EXPECT_EQ(describe(record), read);
        for (const _PUNTOS& point : record.inicio)
            EXPECT_FALSE(point.rotura);
    }

    // A line, a point and an id that names nothing are refused, and the record stays untouched:
    // the preset flag still reads closed=1 and the description is empty.
    for (const ObjectId other : {entitiesOf("LINE").front(), entitiesOf("POINT").front(), ObjectId{999999}}) {
        _CONTORNOS record;
        record.cerrado = true;
        EXPECT_FALSE(reader.DameContornoSegunPolilinea(&record, acdbGetAdsName(other)));
        EXPECT_EQ(describe(record), "<> closed=1 ");
    }
}

TEST_F(ReaderTest, ClosedIsTheFirstBitOfTheFlags)
{
    // Higher bits must not matter: 129 is 128 + 1 and counts as closed, while 128 and 8 lack the
    // lowest bit and count as open.
    const std::pair<int, bool> flags[] = {{0, false},  {1, true},   {3, true},   {5, true},
                                          {8, false},  {9, true},   {11, true},  {13, true},
                                          {129, true}, {131, true}, {137, true}, {128, false}};
    for (const char* type : {"POLYLINE", "LWPOLYLINE", "CURVADENIVEL", "SPLINE", "LINE", "polyline"}) {
        // The type decides before the flags do. A LINE is open even with an odd value, and the
        // lower-case name shows that types are compared with regard to case.
        const bool closable = type != std::string_view("LINE") && type != std::string_view("polyline");
        for (const auto& [value, closed] : flags) {
            const ObjectId id = append(std::make_unique<TaggedEntity>(type, value));
            EXPECT_EQ(reader.EsCerrada(acdbGetAdsName(id)), closable && closed) << type << ' ' << value;
        }
    }
    EXPECT_FALSE(reader.EsCerrada({}));
}

TEST_F(ReaderTest, WithoutASetTheUserSelects)
{
    lightweight({{0, 0}, {1, 1}});
    user.actions = {QString("All"), QString()};
    SelectionSet set;
    set.second = 7; // only the first word names a set

    // Two points plus one. The first word of the set is still zero, so the reader prompts; the
    // scripted user answers "All" and then an empty line to finish.
    EXPECT_EQ(read(set), 3);

    EXPECT_TRUE(commandLine.text.startsWith("\nSeleccciona entidades(CONTORNO): \nSelect objects:"))
        << qPrintable(commandLine.text);
    int length = 0;
    // The set the user picked comes back through the argument, so the caller can go on using it
    // after the reading.
    EXPECT_EQ(acedSSLength(set, length), RTNORM);
    EXPECT_EQ(length, 1);
}

// Several cases put a good polyline before the bad entity, so records already read when the
// failure is met must not reach the caller's list.
TEST_F(ReaderTest, AFailureGivesMinusOneAndLeavesTheListAsItWas)
{
    const ObjectId line = append(std::make_unique<AcDbLine>(CadPoint{0, 0, 0}, CadPoint{1, 1, 0}));
    const ObjectId polyline = lightweight({{0, 0}, {1, 1}});
    const ObjectId empty = lightweight({});
    auto fitted = std::make_unique<AcDb3dPolyline>();
    fitted->vertices = {{{0, 0, 0}, VertexType::kSplineFit}, {{1, 1, 1}, VertexType::kCurveFit}};
    const ObjectId onlyFit = append(std::move(fitted));
    const ObjectId erased = lightweight({{2, 2}, {3, 3}});
    {
        // Opening for write needs the document locked. The block ends the lock before the reading
        // starts.
        const DocumentLock lock;
        database.openForWrite<AcDbEntity>(erased)->erase();
    }

    const struct {
        const char* name;
        std::vector<ObjectId> selected;
        int queDato = CSeleccion::kDatoContornos;
        int queEntidad = CSeleccion::kEntidadPolilineas;
        bool borrar = false;
    } cases[] = {
        {"a polyline without vertices", {polyline, empty}},
        {"only fit vertices", {line, onlyFit}},
        {"an erased entity", {polyline, erased}},
        {"another kind of record", {polyline}, 2},
        {"another filter", {polyline}, 1, 1},
        {"erasing", {polyline}, 1, 2, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A record placed beforehand shows that a failure neither empties the list nor adds the
        // leading record to it.
        CMDTVar::IncluyeDato(records, "kept", true, false, false);
        SelectionSet set;
        select(set, c.selected);
        EXPECT_EQ(reader.DameEntidadesPorSeleccion(records, c.queDato, c.queEntidad, set, c.borrar), -1);
        EXPECT_THAT(describe(records), ElementsAre("<kept> closed=0 "));
        records.clear();
    }

    user.actions = {Escape{}};
    SelectionSetName none;
    // Escape at the prompt counts as a failure, and the name stays zero, so no set is left for the
    // caller to free.
    EXPECT_EQ(read(none), -1);
    EXPECT_EQ(none.first, 0u);
    // A non-zero first word that names no existing set fails; it does not fall back to asking the
    // user.
    SelectionSetName unknown{12345, 0};
    EXPECT_EQ(read(unknown), -1);
}

// Recognition depends on the class dictionary, not on the C++ type: the same entity goes from
// unknown to known without being rebuilt.
TEST_F(ReaderTest, TheCompanionModulesContourLineIsKnownOnceItIsRegistered)
{
    auto contour = std::make_unique<ContourLine>();
    contour->addVertexAt(0, {1, 2});
    contour->addVertexAt(1, {3, 4});
    // A lightweight polyline has flat vertices, so this one height becomes the third coordinate of
    // both points in the records.
    contour->elevation = 250;
    contour->setClosed(true);
    const ObjectId id = append(std::move(contour));
    EXPECT_EQ(CCurvaDeNivel::desc(), nullptr);
    EXPECT_FALSE(database.openForRead<AcDbEntity>(id)->isKindOf(CCurvaDeNivel::desc()));

    const ClassDescriptor* registered = classDictionary().add("CCurvaDeNivel");
    EXPECT_EQ(CCurvaDeNivel::desc(), registered);
    EXPECT_TRUE(database.openForRead<AcDbEntity>(id)->isKindOf(CCurvaDeNivel::desc()));

    SelectionSet set;
    select(set, {id});
    EXPECT_EQ(read(set), 3);
    EXPECT_THAT(describe(records), ElementsAre("<> closed=0 ", "<0> closed=1 1,2,250 3,4,250"));
    _CONTORNOS record;
    EXPECT_TRUE(reader.DameContornoSegunPolilinea(&record, acdbGetAdsName(id)));
    EXPECT_EQ(describe(record), "<0> closed=1 1,2,250 3,4,250");
}

class LayerEraserTest : public ReaderTest {
protected:
    std::vector<std::string_view> typesLeft() const
    {
        std::vector<std::string_view> types;
        // Erased entities do not appear, and the rest keep database order, which the expected
        // lists below depend on.
        database.forEachEntity([&](const AcDbEntity& entity) { types.push_back(entity.dxfType()); });
        return types;
    }

    // Adds one entity of each kind that the eraser removes, so emptying such a layer counts 3.
    void drawOn(const QString& layer)
    {
        append(std::make_unique<AcDbFace>(CadPoint{0, 0, 0}, CadPoint{1, 0, 0}, CadPoint{1, 1, 0},
                                          CadPoint{0, 0, 0}),
               layer);
        append(std::make_unique<AcDbLine>(CadPoint{0, 0, 0}, CadPoint{1, 1, 0}), layer);
        append(std::make_unique<TaggedEntity>("TEXT"), layer);
    }
};

TEST_F(LayerEraserTest, ErasesFacesLinesAndTextsOfTheLayerOnly)
{
    addLayer("3DFACE");
    addLayer("Ρέμα 山");
    drawOn("3DFACE");
    drawOn("Ρέμα 山");
    lightweight({{0, 0}, {1, 1}});

    // The layer shares its name with an entity type and is asked for in lower case: the match is
    // on the layer, without regard to case. The face on the other layer must survive.
    EXPECT_EQ(reader.BorrarCapa("3dface"), 3);
    EXPECT_THAT(typesLeft(), ElementsAre("3DFACE", "LINE", "TEXT", "LWPOLYLINE"));
    EXPECT_EQ(reader.BorrarCapa("Ρέμα 山"), 3);
    EXPECT_THAT(typesLeft(), ElementsAre("LWPOLYLINE"));
    // The entities erased by the previous call are not counted a second time.
    EXPECT_EQ(reader.BorrarCapa("Ρέμα 山"), 0);
}

TEST_F(LayerEraserTest, NoNameOrAnUnknownOneChangesNothing)
{
    drawOn("0");
    // Comparing revisions is stricter than counting entities: it would also reveal a write that
    // left the same three in place.
    const std::uint64_t revision = database.revision();
    for (const QString& name : {QString(), QString("MISSING"), QString("Ρέμα")}) {
        EXPECT_EQ(reader.BorrarCapa(name), 0) << qPrintable(name);
        EXPECT_EQ(typesLeft().size(), 3u);
    }
    EXPECT_EQ(database.revision(), revision);
}

TEST_F(LayerEraserTest, ALockedLayerKeepsItsEntities)
{
    // The lock does not stop the drawing helper from adding entities, but the eraser passes them
    // over and does not count them.
    addLayer("LOCKED", 7, [](AcDbLayerTableRecord& layer) { layer.locked = true; });
    drawOn("LOCKED");

    EXPECT_EQ(reader.BorrarCapa("LOCKED"), 0);

    EXPECT_EQ(typesLeft().size(), 3u);
}

} // namespace
