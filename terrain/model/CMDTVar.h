#pragma once

#include "terrain/model/TerrainRecords.h"

#include <optional>

/// The lists of a terrain model, and the factory of their records. The record operations are static and work
/// on any list, so code that only carries polylines needs no model.
class CMDTVar {
public:
    CMDTVar() = default;
    virtual ~CMDTVar() = default;
    Q_DISABLE_COPY_MOVE(CMDTVar)

    /// Zeroes `numeroPuntos` and the box.
    void InicializarCabecera();

    /// Empties every list and resets the header and the configuration.
    void InicializarTodaLaMemoria();

    // Each IncluyeDato appends a new record and returns it. When memory runs out it says so on the command
    // line and returns null, with the list unchanged.

    static _PUNTOS* IncluyeDato(LinkedList<_PUNTOS>& lista, const Point3& punto, bool rotura = false,
                                bool marcado = false, std::int32_t numero = 0);
    static _PUNTOS* IncluyeDato(LinkedList<_PUNTOS>& lista, double x, double y, double z, bool rotura = false,
                                bool marcado = false, std::int32_t numero = 0);

    /// Exchanges the ends when `p1` has the greater X.
    static _LINEAS* IncluyeDato(LinkedList<_LINEAS>& lista, _PUNTOS* p1, _PUNTOS* p2, bool error = false,
                                bool marcado = false, _TRIANGULOS* t = nullptr, std::int32_t numero = 0);

    /// Puts the edges, when all three are given, in the order of _TRIANGULOS. The neighbours stay as given.
    static _TRIANGULOS* IncluyeDato(LinkedList<_TRIANGULOS>& lista, _LINEAS* e1, _LINEAS* e2, _LINEAS* e3,
                                    _TRIANGULOS* t1 = nullptr, _TRIANGULOS* t2 = nullptr,
                                    _TRIANGULOS* t3 = nullptr, std::int32_t numero = 0);

    static _LINEASROTURA* IncluyeDato(LinkedList<_LINEASROTURA>& lista,
                                      const FixedNarrowText<256>& descripcion, bool respetar, bool polilinea,
                                      LinkedList<_LINEAS> inicio = {});
    static _CONTORNOS* IncluyeDato(LinkedList<_CONTORNOS>& lista, const FixedNarrowText<256>& descripcion,
                                   bool inclusion, bool cerrado, bool respetar,
                                   LinkedList<_PUNTOS> inicio = {});
    static _CURVASNIVEL* IncluyeDato(LinkedList<_CURVASNIVEL>& lista, double cota, bool unida = false,
                                     LinkedList<_PUNTOS> inicio = {});

    /// As IncluyeDato, but before `antes`; at the end when that is null.
    static _PUNTOS* InsertarDato(LinkedList<_PUNTOS>& lista, _PUNTOS* antes, const Point3& punto,
                                 bool rotura = false, bool marcado = false, std::int32_t numero = 0);

    /// Frees a record and returns the one that followed it. To keep the points of a polyline, move its
    /// `inicio` out first.
    template <class Record>
    static Record* Borrar(LinkedList<Record>& lista, Record* dato)
    {
        return lista.erase(dato);
    }

    /// Frees the points, or with `borrarrotura` off all but the breakline points. Freeing points of the
    /// model's own list resets its header.
    bool LiberarMemoria(LinkedList<_PUNTOS>& lista, bool borrarrotura);

    template <class Record>
    static bool LiberarMemoria(LinkedList<Record>& lista)
    {
        lista.clear();
        return true;
    }

    /// Both walk from `primero` to the end; for a whole list its size() and last() answer at once.
    template <class Record>
    static int CuantasCosas(const Record* primero)
    {
        return countFrom(primero);
    }

    template <class Record>
    static Record* DameUltimo(Record* primero)
    {
        return lastFrom(primero);
    }

    static bool Invertir(LinkedList<_PUNTOS>& lista);

    /// The points that were triangulated; the border clean-up may leave fewer in the list.
    std::int32_t numeroPuntos = 0;
    Point3 maximo{};
    Point3 minimo{};

    // In a built model the points, edges and triangles are sorted by X and the contour lines by level.
    LinkedList<_PUNTOS> puntos;
    LinkedList<_LINEAS> lineas;
    LinkedList<_TRIANGULOS> triangulos;
    LinkedList<_LINEASROTURA> lineasRotura;
    LinkedList<_CONTORNOS> contornos;
    LinkedList<_CURVASNIVEL> curvasNivel;
    _MDTCONFIGURACION configuracion;

protected:
    /// The largest extent in X of a triangle, once the triangles are final. It ends a fruitless search early.
    std::optional<double> widestTriangle_;
};
