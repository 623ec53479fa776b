// CMDT: reading the ".mdt" file.

#include "core/language/LeeString.h"
#include "platform/arx/CommandLine.h"
#include "platform/base/ByteReader.h"
#include "platform/base/NumberText.h"
#include "terrain/alignment/Tolerance.h"
#include "terrain/model/CMDT.h"
#include "terrain/model/MdtLayout.h"
#include "terrain/model/StepProgress.h"

#include <QFile>

#include <array>
#include <span>

namespace {

// Loads a model from an ".mdt" file. LeerArchivoMDT checks the version, empties the model and lets
// ModelReader fill it section by section in the fixed order of the file. Stored records name each
// other by position, so the points must be in memory before the edges, and the edges before the
// triangles; neighbours are linked once all triangles exist. A short read, an impossible count or
// a bad position throws DamagedFile, and every such failure ends with an empty model and false.
struct DamagedFile : std::exception {};

template <class Record>
Record* recordAt(const WorkArray<Record*>& section, std::int32_t position)
{
    // A negative position turns into a huge unsigned number, so one comparison refuses both kinds
    // of bad position.
    if (std::size_t(position) >= section.size())
        throw DamagedFile();
    return section[position];
}

template <class Record>
Record* orThrow(Record* made)
{
    // The factories report failure with null; as an exception it reaches the same handler as every
    // other failed read.
    if (!made)
        throw std::bad_alloc();
    return made;
}

/// A polygon stored with its first point repeated is a closed one.
void closeRepeatedEnd(_CONTORNOS& polygon)
{
    LinkedList<_PUNTOS>& points = polygon.inicio;
    if (!polygon.cerrado && points.size() >= 2 &&
        isWithinInPlan(points.last()->punto, points.first()->punto, 0.0001)) {
        // Points A B C D A become A B C D with the flag set, so the last side is not stored twice.
        points.erase(points.last());
        polygon.cerrado = true;
    }
}

/// Fills an empty model from what follows the version. Throws DamagedFile and std::bad_alloc.
class ModelReader {
public:
    ModelReader(ByteReader& in, CMDTVar& model, Progress* progress)
        : in_(in), model_(model), progress_(progress, text_)
    {
    }

    void readModel(std::int32_t version)
    {
        read(model_);
        readPoints();
        readEdges();
        readTriangles();
        linkNeighbours();
        readBreaklines();
        readPolygons();
        readContourLines();
        // Files of the oldest version end before the configuration, which then keeps what the
        // reset gave it.
        if (version > kOldestMdtVersion)
            read(model_.configuracion);
    }

private:
    template <class T>
    void read(T& value)
    {
        if (!in_.read(value))
            throw DamagedFile();
    }

    /// The count before records of a type, refused unless the rest of the file can hold them.
    template <class Stored>
    int readCount()
    {
        std::int32_t count = 0;
        read(count);
        // Dividing the bytes left avoids the overflow a product could have. With 100 bytes left
        // and records of 24, a count of 5 is refused before memory is reserved for it.
        if (count < 0 || count > in_.remaining() / qint64(storedSize<Stored>))
            throw DamagedFile();
        return count;
    }

    template <class Record>
    Record* readInto(LinkedList<Record>& list)
    {
        // The record joins the list before it is filled. If the read throws, it stays there until
        // LeerArchivoMDT empties the model.
        Record* const record = list.append(std::make_unique_for_overwrite<Record>());
        read(*record);
        return record;
    }

    _LINEAS* makeEdge(LinkedList<_LINEAS>& list, const StoredEdge& stored)
    {
        // Turns the two stored positions into pointers; points_ must be complete by now.
        return orThrow(CMDTVar::IncluyeDato(list, recordAt(points_, stored.p1), recordAt(points_, stored.p2),
                                            stored.error, stored.marcado, nullptr, stored.numero));
    }

    _LINEAS* readEdge(LinkedList<_LINEAS>& list)
    {
        StoredEdge stored;
        read(stored);
        return makeEdge(list, stored);
    }

    void readOwnPoints(LinkedList<_PUNTOS>& list)
    {
        for (int left = readCount<_PUNTOS>(); left > 0; --left) {
            _PUNTOS* const point = readInto(list);
            // Replaces what was read: these points belong to a polygon or contour line alone. They
            // are not entered in points_, so no stored edge can refer to them.
            point->rotura = false;
            point->numero = 0;
        }
    }

    void readPoints()
    {
        addStep("\n       Leyendo los puntos...");
        points_.resize(readCount<_PUNTOS>());
        // Keeps the order of the file, as a point's index here is the position that edges store.
        for (_PUNTOS*& point : points_)
            point = readInto(model_.puntos);
    }

    /// Reads a section's records some at a time, so that the records they point at can be asked from memory
    /// for all of them before any is made. `prepare` sees the stored batch, `make` each stored record.
    template <class Stored, class Prepare, class Make>
    void readInBatches(int count, const char* label, Prepare prepare, Make make)
    {
        constexpr int kBatch = 64;
        std::array<Stored, kBatch> batch;
        for (int first = 0; first < count; first += kBatch) {
            // The last batch may be smaller: 150 records are read as 64, 64 and 22.
            const int size = std::min(kBatch, count - first);
            for (int j = 0; j < size; ++j) {
                if (progress_.isDue(first + j))
                    showCount(label, first + j, count);
                read(batch[j]);
            }
            const std::span<const Stored> stored(batch.data(), size);
            // Runs for the whole batch first, so a bad position found here throws before any
            // record of the batch is made.
            prepare(stored);
            for (const Stored& record : stored)
                make(record);
        }
    }

    void readEdges()
    {
        addStep("\n       Leyendo las líneas...");
        const int count = readCount<StoredEdge>();
        edges_.reserve(count);
        readInBatches<StoredEdge>(
            count, "Leyendo la línea",
            [&](std::span<const StoredEdge> batch) {
                for (const StoredEdge& stored : batch) {
                    // The prefetch is only a hint, but recordAt also checks the position.
                    __builtin_prefetch(&recordAt(points_, stored.p1)->punto);
                    __builtin_prefetch(&recordAt(points_, stored.p2)->punto);
                }
            },
            [&](const StoredEdge& stored) { edges_.push_back(makeEdge(model_.lineas, stored)); });
    }

    void readTriangles()
    {
        const int count = readCount<StoredTriangle>();
        addStep("\n       Formando triángulos...");
        triangles_.reserve(count);
        neighbours_.reserve(count);
        readInBatches<StoredTriangle>(
            count, "Formando el triángulo",
            [&](std::span<const StoredTriangle> batch) {
                // The factory compares the west ends of the three edges.
                for (const StoredTriangle& stored : batch) {
                    // This check covers the whole batch, and the plain indexing of edges_ below
                    // depends on it.
                    for (const std::int32_t edge : stored.edges)
                        __builtin_prefetch(recordAt(edges_, edge));
                }
                // A loop of its own, because it has to read each edge to find its point; by now
                // the edges asked for above may have arrived.
                for (const StoredTriangle& stored : batch) {
                    for (const std::int32_t edge : stored.edges)
                        __builtin_prefetch(&edges_[edge]->p1->punto);
                }
            },
            [&](const StoredTriangle& stored) {
                const auto edge = [&](int side) { return edges_[stored.edges[side]]; };
                // The neighbours start as null, since some may not have been read yet. Their
                // positions wait in neighbours_ at the same index as the triangle.
                triangles_.push_back(orThrow(CMDTVar::IncluyeDato(
                    model_.triangulos, edge(0), edge(1), edge(2), nullptr, nullptr, nullptr, stored.numero)));
                neighbours_.push_back(stored.neighbours);
            });
    }

    void linkNeighbours()
    {
        addStep("\n       Buscando triángulos adyacentes...");
        const char* const label = "Buscando adyancentes para el triángulo";
        const int count = int(triangles_.size());
        for (int i = 0; i < count; ++i) {
            if (progress_.isDue(i))
                showCount(label, i, count);
            for (int side = 0; side < 3; ++side) {
                // A side without a neighbour keeps its null, which marks the border of the
                // triangulation.
                if (neighbours_[i][side] != StoredTriangle::kNoNeighbour)
                    triangles_[i]->neighbour(side) = recordAt(triangles_, neighbours_[i][side]);
            }
        }
        showCount(label, count, count);
    }

    void readBreaklines()
    {
        addStep("\n       Leyendo líneas de rotura...");
        for (int left = readCount<_LINEASROTURA>(); left > 0; --left) {
            _LINEASROTURA* const breakline = readInto(model_.lineasRotura);
            // Each breakline is followed by its own count and segments. These go into the
            // breakline's list, not into edges_, so the positions stored in triangles do not count
            // them.
            for (int segments = readCount<StoredEdge>(); segments > 0; --segments)
                readEdge(breakline->inicio)->numero = 0;
        }
    }

    void readPolygons()
    {
        addStep("\n       Leyendo los contornos...");
        for (int left = readCount<_CONTORNOS>(); left > 0; --left) {
            _CONTORNOS* const polygon = readInto(model_.contornos);
            readOwnPoints(polygon->inicio);
            // Has to wait until all points of the polygon are there, as it compares the last with
            // the first.
            closeRepeatedEnd(*polygon);
        }
    }

    void readContourLines()
    {
        addStep("\n       Leyendo las cuvas de nivel...");
        for (int left = readCount<_CURVASNIVEL>(); left > 0; --left)
            readOwnPoints(readInto(model_.curvasNivel)->inicio);
    }

    void addStep(const char* line) const { progress_.addStep(LeeString(line)); }

    void showCount(const char* label, int position, int count) const
    {
        progress_.showCount(LeeString(label) + formatText(" %1d / %1d", position, count));
    }

    ByteReader& in_;
    CMDTVar& model_;
    QString text_ = LeeString("Leyendo fichero del disco:");
    // Declared after text_, since members are initialised in this order and the constructor hands
    // text_ on.
    StepProgress progress_;
    // This and the next two tables turn file positions into records. They only borrow the
    // pointers; the lists of the model own the records.
    WorkArray<_PUNTOS*> points_;
    WorkArray<_LINEAS*> edges_;
    WorkArray<_TRIANGULOS*> triangles_;
    WorkArray<std::array<std::int32_t, 3>> neighbours_;
};

} // namespace

bool CMDT::LeerArchivoMDT(const QString& path, Progress* progress)
{
    QFile file(path);
    ByteReader in(file);
    std::int32_t version = 0;
    // Up to the version check the model is untouched, so a file that cannot be opened or is too
    // old leaves the present one in place.
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly | QIODevice::Unbuffered) || !in.read(version))
        return false;
    if (version < kOldestMdtVersion) {
        acutPrintf("\nSe ha intentado leer un fichero generado con una versión beta del programa");
        return false;
    }

    // The model in use is usually replaced by one of about its size.
    const RecordArena::Reuse reuse;
    InicializarTodaLaMemoria();
    try {
        ModelReader(in, *this, progress).readModel(version);
        // The lookup of elevations uses this width to end its backward walk early.
        measureTriangles();
        return true;
    } catch (const std::exception&) {
        // A partly read model may hold triangles without their links, so nothing of it is kept.
        InicializarTodaLaMemoria();
        return false;
    }
}
