// CMDT: writing the ".mdt" file.

#include "core/language/LeeString.h"
#include "platform/base/ByteWriter.h"
#include "terrain/model/CMDT.h"
#include "terrain/model/MdtLayout.h"
#include "terrain/model/StepProgress.h"

namespace {

/// Only the model's own points are stored with `rotura`.
void writePoints(ByteWriter& out, const LinkedList<_PUNTOS>& points, bool withBreaklineFlag)
{
    out.write(points.size());
    for (int index = 0; _PUNTOS & point : points) {
        // The number is the position in this list, and edges written later store it in place of a
        // pointer.
        point.numero = index++;
        _PUNTOS stored = point;
        // Masked in the copy, so the model's own point keeps its flag.
        stored.rotura = point.rotura && withBreaklineFlag;
        out.write(stored);
    }
}

void writeEdges(ByteWriter& out, const LinkedList<_LINEAS>& edges)
{
    out.write(edges.size());
    for (int index = 0; _LINEAS & edge : edges) {
        edge.numero = index++;
        // Takes the numbers that the end points got from `writePoints`, so the points have to be
        // written first.
        out.write(StoredEdge{edge.p1->numero, edge.p2->numero, edge.numero, edge.marcado, edge.error});
    }
}

void writeTriangles(ByteWriter& out, const LinkedList<_TRIANGULOS>& triangles)
{
    // A neighbour may come later in the list, so all triangles are numbered before the first is
    // written. If triangle 0 borders triangle 5, the 5 must already be in place.
    for (int index = 0; _TRIANGULOS & triangle : triangles)
        triangle.numero = index++;
    const auto indexOf = [](const _TRIANGULOS* t) { return t ? t->numero : StoredTriangle::kNoNeighbour; };
    out.write(triangles.size());
    for (const _TRIANGULOS& t : triangles) {
        out.write(StoredTriangle{{t.e1->numero, t.e2->numero, t.e3->numero},
                                 {indexOf(t.t1), indexOf(t.t2), indexOf(t.t3)},
                                 t.numero});
    }
}

/// Breaklines, polygons or contour lines: each a head followed by its own list.
template <class Line>
void writeLines(ByteWriter& out, const LinkedList<Line>& lines)
{
    out.write(lines.size());
    for (const Line& line : lines) {
        out.write(line);
        // Numbering starts again at 0 within each line, as every line has a list of its own.
        if constexpr (std::is_same_v<Line, _LINEASROTURA>)
            writeEdges(out, line.inicio);
        else
            writePoints(out, line.inicio, false);
    }
}

} // namespace

bool CMDT::EscribirArchivoMDT(const QString& path, Progress* progress)
try {
    ByteWriter out(path);
    // The commit is reached only when the whole model was written.
    return EscribirArchivoMDT(out, progress) && out.commit();
} catch (const std::bad_alloc&) {
    return false;
}

// Renumbers the model's records as it goes. It does not commit, which is left to whoever opened
// `out`.
bool CMDT::EscribirArchivoMDT(ByteWriter& out, Progress* progress)
try {
    if (!out.isOpen())
        return false;
    out.write(kMdtVersion);
    // The explicit type selects the `CMDTVar` part of the model.
    out.write<CMDTVar>(*this);

    QString text = LeeString("Escribiendo fichero a disco:");
    const StepProgress steps(progress, text);
    steps.addStep(LeeString("\n       Escribiendo los puntos..."));
    // Points, edges, triangles: each step sets the numbers that the next one stores, so the order
    // is fixed.
    writePoints(out, puntos, true);
    steps.addStep(LeeString("\n       Escribiendo las líneas..."));
    writeEdges(out, lineas);
    steps.addStep(LeeString("\n       Escribiendo los triángulos..."));
    writeTriangles(out, triangulos);
    steps.addStep(LeeString("\n       Escribiendo las líneas de rotura..."));
    writeLines(out, lineasRotura);
    steps.addStep(LeeString("\n       Escribiendo los contornos..."));
    writeLines(out, contornos);
    writeLines(out, curvasNivel);
    out.write(configuracion);
    // The single writes are not checked one by one; the result is that of this flush.
    return out.flushBuffer();
} catch (const std::bad_alloc&) {
    return false;
}
