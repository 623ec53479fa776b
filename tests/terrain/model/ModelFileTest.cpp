/*
 * Pins the binary .mdt format to a file assembled byte by byte and checks how the model reads and
 * writes it. goldenFile() and fillLikeGoldenFile() describe the same small terrain, once as bytes
 * and once as a model, so a change to one needs the same change in the other. Damaged variants
 * come from patched() or from cutting the file short. The fixture keeps one path and one model, so
 * reads within a case follow one another on the same objects.
 */
#include "tests/support/TestSupport.h"
#include "tests/terrain/model/ModelChecks.h"

#include <QDir>

namespace {

QByteArray int32(std::int32_t value)
{
    return PackedBytes(4).i32(0, value).bytes;
}

QByteArray point(const Point3& p, int index, bool onBreakline = false, bool marked = false)
{
    return PackedBytes(40)
        .f64(0, p[0])
        .f64(8, p[1])
        .f64(16, p[2])
        .i32(24, index)
        .u8(28, onBreakline)
        .u8(29, marked)
        .bytes;
}

QByteArray edge(int p1, int p2, int index, bool marked = false, bool error = false)
{
    return PackedBytes(20).i32(0, p1).i32(4, p2).i32(8, index).u8(12, marked).u8(13, error).bytes;
}

// Takes three edges, three neighbours and the index, 4 bytes each; the int32 added at the end
// brings the record to 32 bytes. A neighbour of -1 means none.
QByteArray triangle(std::initializer_list<int> edgesNeighboursAndIndex)
{
    QByteArray bytes;
    for (const int value : edgesNeighboursAndIndex)
        bytes += int32(value);
    return bytes + int32(0);
}

const Points kCorners{{1, 2, 10}, {3, 1, 20}, {4, 4, 30}, {7, 2, 40}};

/// Where the sections of goldenFile() start, each with its count.
enum Offset {
    // Each start is the previous one plus the counts and records between: 60 + 4 + 4 x 40 = 224,
    // then 224 + 4 + 5 x 20 = 328. Adding or removing bytes in goldenFile() shifts the later ones.
    kPoints = 60,
    kEdges = 224,
    kTriangles = 328,
    kBreaklines = 396,
    kPolygons = 682,
    kContours = 1069
};

QByteArray goldenFile()
{
    QByteArray file = PackedBytes(60)
                          .i32(0, 9)
                          .i32(8, 6)
                          .f64(12, 7)
                          .f64(20, 4)
                          .f64(28, 40)
                          .f64(36, 1)
                          .f64(44, 0.5)
                          .f64(52, 10)
                          .bytes;
    file += int32(4) + point(kCorners[0], 0) + point(kCorners[1], 1, true) + point(kCorners[2], 2, true) +
            point(kCorners[3], 3, false, true);
    file += int32(5) + edge(0, 1, 0) + edge(0, 2, 1, true) + edge(1, 2, 2) + edge(1, 3, 3) + edge(2, 3, 4);
    file += int32(2) + triangle({0, 1, 2, -1, -1, 1, 0}) + triangle({2, 3, 4, 0, -1, -1, 1});
    // A breakline has a 258-byte header, its own edge count and 20-byte edges that refer to points
    // by index, here 1 and 2.
    file += int32(1) + PackedBytes(258).narrow(0, "wall").u8(257, 1).bytes + int32(1) +
            edge(1, 2, 0, false, true);
    file += int32(1) + PackedBytes(259).narrow(0, "plot").u8(256, 1).u8(258, 1).bytes + int32(3) +
            point(kCorners[0], 0, false, true) + point(kCorners[1], 1) + point(kCorners[2], 2);
    file += int32(1) + PackedBytes(8).f64(0, 15).bytes + int32(2) + point({2, 1.5, 15}, 0) +
            point({1.75, 2.5, 15}, 1);
    return file + PackedBytes(536).narrow(0, "note").u8(512, 1).i32(516, 30).i32(520, 2).f64(528, 180).bytes;
}

void fillLikeGoldenFile(CMDT& model)
{
    // Six, though four points follow: the header number is kept apart from the count of the point
    // section.
    model.numeroPuntos = 6;
    model.maximo = {7, 4, 40};
    model.minimo = {1, 0.5, 10};
    addPoints(model, kCorners);
    const auto p = [&](int i) { return model.puntos.at(i); };
    p(1)->rotura = p(2)->rotura = p(3)->marcado = true;
    for (const auto& [from, to] : {std::pair{0, 1}, {0, 2}, {1, 2}, {1, 3}, {2, 3}})
        CMDT::IncluyeDato(model.lineas, p(from), p(to));
    const auto e = [&](int i) { return model.lineas.at(i); };
    e(1)->marcado = true;
    _TRIANGULOS* const west = CMDT::IncluyeDato(model.triangulos, e(0), e(1), e(2));
    // The new triangle becomes t3 of west and has west as its t1, the links written as 1 and 0 in
    // goldenFile().
    west->t3 = CMDT::IncluyeDato(model.triangulos, e(2), e(3), e(4), west);

    CMDT::IncluyeDato(CMDT::IncluyeDato(model.lineasRotura, "wall", false, true)->inicio, p(1), p(2), true);
    auto& outline = CMDT::IncluyeDato(model.contornos, "plot", true, false, true)->inicio;
    for (int i = 0; i < 3; ++i)
        CMDT::IncluyeDato(outline, kCorners[i], true, i == 0);
    auto& line = CMDT::IncluyeDato(model.curvasNivel, 15.0, true)->inicio;
    CMDT::IncluyeDato(line, 2, 1.5, 15);
    CMDT::IncluyeDato(line, 1.75, 2.5, 15);
    model.configuracion = {"note", true, 30, 2, 180};
}

QByteArray patched(qsizetype offset, const QByteArray& bytes)
{
    // Replaces as many bytes as it is given, so the file keeps its length and the offsets stay
    // valid.
    return goldenFile().replace(offset, bytes.size(), bytes);
}

struct ModelFile : testing::Test {
    QTemporaryDir folder;
    // folder must be declared before path, since this initializer uses it.
    QString path = folder.filePath("Añón.trl_7.mdt");
    CVoronoi model;

    bool read(const QByteArray& content)
    {
        writeFile(path, content);
        return model.LeerArchivoMDT(path, nullptr);
    }

    QByteArray written()
    {
        EXPECT_TRUE(model.EscribirArchivoMDT(path, nullptr));
        return readFile(path);
    }

    bool modelIsEmpty() const
    {
        return model.puntos.empty() && model.lineas.empty() && model.triangulos.empty() &&
               model.lineasRotura.empty() && model.contornos.empty() && model.curvasNivel.empty() &&
               model.numeroPuntos == 0 && model.configuracion == _MDTCONFIGURACION();
    }
};

} // namespace

TEST_F(ModelFile, IsWrittenByteForByte)
{
    // An empty model gives the 60-byte header, six zero counts and the 536-byte configuration: 60
    // + 24 + 536 = 620. The configuration starts at 84, so 600 and 612 are its fields at 516 and
    // 528.
    EXPECT_TRUE(sameBytes(written(), PackedBytes(620).i32(0, 9).i32(600, 31).f64(612, 30).bytes));
    fillLikeGoldenFile(model);
    EXPECT_TRUE(sameBytes(written(), goldenFile()));
}

TEST_F(ModelFile, ReadingKeepsEveryFieldAndIgnoresReservedBytes)
{
    // Version 10 is read as well, but writing gives version 9 again.
    QByteArray file = patched(0, int32(10));
    for (const int reserved :
         {5, kPoints + 4 + 30, kEdges + 4 + 14, kTriangles + 4 + 28, kBreaklines + 4 + 99})
        file[reserved] = '\xCD';
    addPoints(model, kCorners);
    ASSERT_TRUE(read(file));
    EXPECT_EQ(model.triangulos.last()->numero, 1);
    // The file has index 1 for this point; the reader leaves 0, and the golden bytes still come
    // out on writing.
    EXPECT_EQ(model.curvasNivel.first()->inicio.last()->numero, 0);
    EXPECT_TRUE(sameBytes(written(), goldenFile()));
}

TEST_F(ModelFile, ABuiltModelComesBackAsItWas)
{
    // Far enough east for edges whose ends have the same X, which the reader must not turn round.
    ASSERT_TRUE(triangulate(model, squareGrid(80, 80, {600'000, 4'400'000}, 90)));
    ASSERT_TRUE(model.CalcularCurvasDeNivel2(10, nullptr));
    RecordedProgress progress;
    ASSERT_TRUE(model.EscribirArchivoMDT(path, &progress));
    EXPECT_TRUE(
        progress.steps.startsWith("Escribiendo fichero a disco:\n       Escribiendo los puntos...\n"));

    QFile::setPermissions(path, QFile::ReadOwner);
    CMDT copy;
    ASSERT_TRUE(copy.LeerArchivoMDT(path, &progress));
    EXPECT_TRUE(sameMesh(copy, model));
    EXPECT_TRUE(sameContours(copy, model));
    EXPECT_EQ(progress.steps.count('\n'), 7);
    EXPECT_EQ(progress.counts.last(),
              QString("Buscando adyancentes para el triángulo %1 / %1").arg(model.triangulos.size()));
}

TEST_F(ModelFile, Version8HasNoConfiguration)
{
    model.configuracion.huso = 12;
    ASSERT_TRUE(read(patched(0, int32(8)).chopped(536)));
    EXPECT_EQ(model.triangulos.size(), 2);
    EXPECT_EQ(model.configuracion, _MDTCONFIGURACION());
}

TEST_F(ModelFile, APolygonThatRepeatsItsFirstPointComesBackClosed)
{
    // Moves the last polygon point to 0.00005 from the first in plan; its height of 99 against 10
    // does not matter. The repeated point is dropped and the polygon counts as closed.
    ASSERT_TRUE(read(patched(kContours - 40, point({1.00005, 2, 99}, 2))));
    EXPECT_TRUE(model.contornos.first()->cerrado);
    EXPECT_EQ(model.contornos.first()->inicio.size(), 2);
}

TEST_F(ModelFile, AMissingOrTooOldFileLeavesTheModelInUse)
{
    fillLikeGoldenFile(model);
    CapturedCommandLine commandLine;
    EXPECT_FALSE(model.LeerArchivoMDT(path, nullptr));
    EXPECT_FALSE(read(patched(0, int32(7))));
    EXPECT_EQ(commandLine.text,
              "\nSe ha intentado leer un fichero generado con una versión beta del programa");
    EXPECT_TRUE(sameBytes(written(), goldenFile()));
}

TEST_F(ModelFile, EveryTruncationFails)
{
    const QByteArray file = goldenFile();
    for (int size = 0; size < file.size(); ++size) {
        addPoints(model, kCorners);
        ASSERT_FALSE(read(file.first(size))) << size;
        // The old contents go only once the 4-byte version can be read: a file of 0 to 3 bytes
        // leaves the points, a longer one that breaks off empties the model.
        ASSERT_EQ(modelIsEmpty(), size >= 4) << size;
    }
}

TEST_F(ModelFile, ForgedCountsAndIndexesFail)
{
    const int counts[] = {kPoints,
                          kEdges,
                          kTriangles,
                          kBreaklines,
                          kBreaklines + 4 + 258,
                          kPolygons,
                          kPolygons + 4 + 259,
                          kContours,
                          kContours + 4 + 8};
    for (const int offset : counts) {
        for (const std::int32_t count : {-1, INT32_MAX})
            EXPECT_TRUE(!read(patched(offset, int32(count))) && modelIsEmpty()) << offset << ' ' << count;
    }
    // Just outside the valid ranges: points 0 to 3, edges 0 to 4, triangles 0 to 1. For a
    // neighbour -1 is valid, so -2 is tried. The last entry is the edge inside the breakline.
    const std::pair<int, int> indexes[] = {{kEdges + 4, 4},       {kEdges + 8, -1},     {kTriangles + 4, 5},
                                           {kTriangles + 12, -1}, {kTriangles + 16, 2}, {kTriangles + 24, -2},
                                           {kPolygons - 20, 4}};
    for (const auto& [offset, index] : indexes)
        EXPECT_TRUE(!read(patched(offset, int32(index))) && modelIsEmpty()) << offset << ' ' << index;
}

TEST_F(ModelFile, AFailedWriteKeepsThePreviousFile)
{
    writeFile(path, goldenFile());
    EXPECT_FALSE(model.EscribirArchivoMDT(folder.filePath("missing/a.mdt"), nullptr));
    {
        // 100 bytes is less than the 620 an empty model takes, so the write cannot finish.
        const FileSizeLimit fullDisk(100);
        EXPECT_FALSE(model.EscribirArchivoMDT(path, nullptr));
    }
    EXPECT_TRUE(sameBytes(readFile(path), goldenFile()));
    // No partial or temporary file may stay behind.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 1);
}
