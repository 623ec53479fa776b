#pragma once

// The records of a terrain model. CMDTVar::IncluyeDato makes them and keeps the rules stated here.

#include "core/base/LinkedList.h"
#include "core/base/RecordArena.h"
#include "core/geometry/Point3.h"
#include "platform/base/FixedText.h"

#include <algorithm>
#include <array>
#include <cstdint>

struct _TRIANGULOS;

/// A point: UTM metres and elevation in a model; other lists may hold other units.
struct _PUNTOS : ListLinks<_PUNTOS>, ArenaRecord {
    Point3 punto{};
    std::int32_t numero = 0; ///< Its index when the model was last written or read.
    bool rotura = false;     ///< Belongs to a breakline.
    bool marcado = false;    ///< Work mark: lies on a contour level, or ends a trail in a polyline.
};

/// An edge of the triangulation, or a segment of a breakline. It does not own its ends.
struct _LINEAS : ListLinks<_LINEAS>, ArenaRecord {
    _PUNTOS* p1 = nullptr; ///< The end with the smaller X.
    _PUNTOS* p2 = nullptr;
    _TRIANGULOS* t = nullptr; ///< The first triangle found on it; valid only while triangles are built.
    std::int32_t numero = 0;  ///< Its index when the model was last written or read.
    bool error = false;       ///< A breakline segment that the triangulation does not respect.
    bool marcado = false;
};

/// A triangle. `e1` and `e2` start at its leftmost vertex and `e3` lies opposite; `t1`, `t2` and `t3` are
/// the neighbours across them, null on the border of the model.
struct _TRIANGULOS : ListLinks<_TRIANGULOS>, ArenaRecord {
    _LINEAS* e1 = nullptr;
    _LINEAS* e2 = nullptr;
    _LINEAS* e3 = nullptr;
    _TRIANGULOS* t1 = nullptr;
    _TRIANGULOS* t2 = nullptr;
    _TRIANGULOS* t3 = nullptr;
    std::int32_t numero = 0; ///< Its index when the model was last written or read.

    /// The leftmost vertex, then the far ends of `e1` and `e2`.
    std::array<_PUNTOS*, 3> vertices() const { return {e1->p1, e1->p2, e2->p2}; }
    double leftmostX() const { return e1->p1->punto[kX]; }
    double rightmostX() const { return std::max(e1->p2->punto[kX], e2->p2->punto[kX]); }

    /// The edge and the neighbour of side 0, 1 or 2.
    _LINEAS* edge(int side) const { return this->*kEdges[side]; }
    _TRIANGULOS* neighbour(int side) const { return this->*kNeighbours[side]; }
    _TRIANGULOS*& neighbour(int side) { return this->*kNeighbours[side]; }

private:
    static constexpr std::array kEdges{&_TRIANGULOS::e1, &_TRIANGULOS::e2, &_TRIANGULOS::e3};
    static constexpr std::array kNeighbours{&_TRIANGULOS::t1, &_TRIANGULOS::t2, &_TRIANGULOS::t3};
};

/// A breakline. Its segments end at points of the model's point list.
struct _LINEASROTURA : ListLinks<_LINEASROTURA> {
    FixedNarrowText<256> descripcion;
    bool respetar = false; ///< The triangulation holds all its segments.
    bool polilinea = false;
    LinkedList<_LINEAS> inicio;
};

/// A named polyline or polygon with points of its own.
struct _CONTORNOS : ListLinks<_CONTORNOS> {
    FixedNarrowText<256> descripcion;
    bool inclusion = false;
    bool cerrado = false; ///< Its last point joins its first.
    bool respetar = false;
    LinkedList<_PUNTOS> inicio;
};

/// A contour line with points of its own. A closed one repeats its first point at its end.
struct _CURVASNIVEL : ListLinks<_CURVASNIVEL>, ArenaRecord {
    double cota = 0.0;
    bool unida = false;
    LinkedList<_PUNTOS> inicio;
};

struct _MDTCONFIGURACION {
    FixedNarrowText<512> texto;
    bool geograficas = false;      ///< Drawn on the simple globe instead of in UTM.
    std::int32_t huso = 31;        ///< The UTM zone of the model's X and Y.
    std::int32_t elipsoide = 0;    ///< 0 is WGS84, anything else International 1924.
    double distanciaMaxima = 30.0; ///< The limit for border edges with which the model was built.

    void InicializaConfigMDT() { *this = {}; }
    bool operator==(const _MDTCONFIGURACION&) const = default;
};
