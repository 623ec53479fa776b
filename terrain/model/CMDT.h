#pragma once

#include "core/base/Progress.h"
#include "terrain/alignment/CPerfill.h"
#include "terrain/model/CMDTVar.h"

class ByteWriter;

/// A terrain model with its algorithms and its file. A `Progress*` may be null.
///
/// A build is CVoronoi::EmpezarVoronoi, Ordenar of the edges, RellenarTRIANGULOS, BorrarTriangulosIguales,
/// Ordenar of the triangles, BorrarLineasDistanciaMaxima and CalcularCurvasDeNivel2.
class CMDT : public CMDTVar {
public:
    // Box, order and duplicates

    /// Recomputes the box over the points of the given lists. False, with a zero box, when they have none.
    bool MaximosCoordenadas(const LinkedList<_PUNTOS>* listaPuntos,
                            const LinkedList<_CONTORNOS>* listaContornos = nullptr,
                            const LinkedList<_CURVASNIVEL>* listaCurvas = nullptr);

    /// Stable sort by one coordinate; false for fewer than two points. Sorting by X also moves points whose X
    /// agree within a millimetre apart by multiples of 1e-10.
    static bool Ordenar(LinkedList<_PUNTOS>& lista, Axis clave);

    /// Stable sorts by a coordinate of `p1`, of the leftmost vertex, and by level; false for an empty list.
    static bool Ordenar(LinkedList<_LINEAS>& lista, Axis clave);
    static bool Ordenar(LinkedList<_TRIANGULOS>& lista, Axis clave);
    static bool Ordenar(LinkedList<_CURVASNIVEL>& lista);

    /// Keeps one of the points of an X-sorted list that agree within a millimetre in plan, a breakline point
    /// by preference, and returns how many went. Segments that ended at a removed point end at the one kept.
    static int BorrarPuntosIguales(LinkedList<_PUNTOS>& lista, LinkedList<_LINEASROTURA>& roturas);

    /// Removes every point of a polyline that lies within `precision`, in X and in Y, of the one before it.
    static bool BorrarPuntosIguales(LinkedList<_PUNTOS>& lista, double precision);

    // Triangles

    /// Replaces the triangles by those that the edges enclose, linked to their neighbours. Appends its two
    /// steps to `texto`, the first progress text. When the leftmost point has only two edges its triangle
    /// comes out twice. False, with a message on the command line, on failure.
    bool RellenarTRIANGULOS(Progress* progress, QString& texto);

    /// Moves each neighbour into the slot of the shared edge, from `primero` to the end of its list or for
    /// `primero` alone.
    static void Poner_E1E2E3_T1T2T3(_TRIANGULOS* primero, bool soloElPrimero);

    /// Sorts the triangles by X and removes the second copy of those made twice. False without triangles.
    bool BorrarTriangulosIguales();

    /// Peels off border triangles for as long as one has an outer edge that spans more than `limite` in X or
    /// in Y; with `borrarPuntos` also the points left without edges. False without edges or triangles.
    bool BorrarLineasDistanciaMaxima(double limite, bool borrarPuntos);

    // Queries

    // What DameCotaModelo answers where it has no elevation. Callers store them like any other.
    static constexpr double kOutsideModel = -1.0;
    static constexpr double kNoTriangle = -2.0;
    static constexpr double kSearchPassed = -3.0;
    static bool isNoValue(double z) { return z == kOutsideModel || z == kNoTriangle || z == kSearchPassed; }

    /// The elevation at a position; kOutsideModel outside the box or for a null hint, else kNoTriangle.
    /// Start `pista` at triangulos.last() and pass it again for the next position: it follows the triangle
    /// found.
    double DameCotaModelo(double x, double y, _TRIANGULOS*& pista) const;

    /// The same for a single position, searched from the nearer end of the list; any of the three codes.
    double DameCotaModelo(double x, double y) const;

    /// The area of all triangles in plan and in space.
    bool CalculaAreaTriangulacion(double& areaReducida, double& areaGeometrica) const;

    /// One straight for each side of a polyline. Empty when it has none, and without memory.
    static LinkedList<Planta> DamePlantaSegunContorno(const _CONTORNOS& contorno);

    /// Replaces `perfil` by the crossings of an alignment with the edges, element by element, with their
    /// elevation and chainage 0. The start of an element is no crossing. False when there is none.
    bool IntersectaPlantaMDT(const LinkedList<Planta>& planta, LinkedList<_PERFILL>& perfil) const;

    // Contour lines

    /// Replaces the contour lines by those at the multiples of `eq`, sorted by level. Points that lie on a
    /// level are marked and count as `interpolacion` higher, so that the lines pass beside them.
    /// Overwrites the `numero` of the triangles. On failure the lines made so far stay.
    bool CalcularCurvasDeNivel2(double eq, Progress* progress, double interpolacion = -0.0001);

    // The ".mdt" file

    /// Writes the model, numbering its records. On failure the previous file stays as it was.
    bool EscribirArchivoMDT(const QString& path, Progress* progress);
    /// The same bytes into `out`, which the caller commits; false when they could not all be written.
    bool EscribirArchivoMDT(ByteWriter& out, Progress* progress);

    /// Replaces the model by a file's. A file that cannot be opened or is too old leaves the model untouched;
    /// a damaged one leaves it empty.
    bool LeerArchivoMDT(const QString& path, Progress* progress);

private:
    void ComprobarMaximosPunto(const Point3& punto);
    void MarcarErrorLineaRotura(const _LINEAS& linea);
    void removeBorderTriangle(_TRIANGULOS* triangle);
    void removeOrphanPoints();
    void measureTriangles();
    double searchBackward(double x, double y, double eastMargin, _TRIANGULOS*& near) const;
};
