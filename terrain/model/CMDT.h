#pragma once

#include "terrain/model/CMDTVar.h"

/// A terrain model with its algorithms and its file.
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

private:
    void ComprobarMaximosPunto(const Point3& punto);
};
