// CMDT: contour lines.

#include "platform/arx/CommandLine.h"
#include "terrain/model/CMDT.h"
#include "terrain/model/ContourTracer.h"

#include <cmath>

namespace {

// Rebuilds the contour lines of a model from its triangulation. The tracer fills a separate set of
// lines, which is then moved into curvasNivel and sorted by elevation, and lines of three points
// get their middle point spread out last. Lack of memory ends in a message and false.
bool coincide(const _PUNTOS* a, const _PUNTOS* b)
{
    return std::abs(a->punto[kX] - b->punto[kX]) <= 0.001 && std::abs(a->punto[kY] - b->punto[kY]) <= 0.001;
}

/// Replaces a repeated point of a three-point line by the middle of the other two.
void spreadThreePoints(LinkedList<_PUNTOS>& points)
{
    // With (0,0), (0,0), (4,2) the second point goes and (2,1) is put between the two left. If all
    // three coincide, one point remains and nothing is inserted.
    if (coincide(points.at(1), points.first()))
        points.erase(points.at(1));
    if (coincide(points.last(), points.last()->anterior))
        points.erase(points.last());
    if (points.size() != 2)
        return;
    const Point3& a = points.first()->punto;
    const Point3& b = points.last()->punto;
    points.insertBefore(points.last(), std::make_unique<_PUNTOS>())->punto = {(a[kX] + b[kX]) / 2.0,
                                                                              (a[kY] + b[kY]) / 2.0, a[kZ]};
}

} // namespace

bool CMDT::CalcularCurvasDeNivel2(double eq, Progress* progress, double interpolacion)
try {
    QString text;
    const StepProgress steps(progress, text);
    steps.addStep("Proceso de creación de las curvas de nivel:\n     Preparando la triangulación...");
    const RecordArena::Reuse reuse;
    curvasNivel.clear();

    TracedLines traced;
    bool done = false;
    try {
        ContourTracer tracer(*this, eq, steps, traced);
        if (!tracer.prepare(interpolacion))
            return false;
        steps.addStep("\n     Calculando curvas de nivel...");
        done = tracer.trace();
    } catch (const std::bad_alloc&) {
        // The lines traced so far stay, as far as memory allows.
        traced.moveInto(curvasNivel);
        throw;
    }
    // Moved before `done` is looked at, so a trace that returns false still leaves its lines,
    // unsorted.
    traced.moveInto(curvasNivel);
    if (!done)
        return false;

    // A false from the sort is treated as lack of memory; an empty list skips it.
    if (!curvasNivel.empty() && !Ordenar(curvasNivel))
        throw std::bad_alloc();
    for (_CURVASNIVEL& line : curvasNivel) {
        if (line.inicio.size() == 3)
            spreadThreePoints(line.inicio);
    }
    return true;
} catch (const std::bad_alloc&) {
    acutPrintf("\nERROR - No hay memoria");
    return false;
}
