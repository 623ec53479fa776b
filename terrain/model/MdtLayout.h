#pragma once

// The bytes of a ".mdt" file. Files in use depend on every offset here.
//
// After the version and the header come the points, edges, triangles, breaklines, polygons and contour lines,
// each section behind its int32 count, and from version 9 on the configuration. A breakline is its head and
// its counted segments, a polygon its head and its counted points, a contour line its level and its counted
// points. Records refer to each other by their position in their section.

#include "platform/base/ByteLayout.h"
#include "terrain/model/CMDTVar.h"

inline constexpr std::int32_t kMdtVersion = 9;
inline constexpr std::int32_t kOldestMdtVersion = 8;

struct StoredEdge {
    std::int32_t p1, p2, numero;
    bool marcado, error;
};

struct StoredTriangle {
    static constexpr std::int32_t kNoNeighbour = -1;

    std::array<std::int32_t, 3> edges, neighbours;
    std::int32_t numero;
};

// clang-format off
/// The header. Its first byte is a flag that is always 0.
template <>
struct ByteLayout<CMDTVar> {
    using R = CMDTVar;
    static constexpr std::size_t size = 56;
    static constexpr std::tuple fields{
        fieldAt(4, &R::numeroPuntos),
        fieldAt(8, &R::maximo),
        fieldAt(32, &R::minimo),
    };
};

template <>
struct ByteLayout<_PUNTOS> {
    using R = _PUNTOS;
    static constexpr std::size_t size = 40;
    static constexpr std::tuple fields{
        fieldAt(0, &R::punto),
        fieldAt(24, &R::numero),
        fieldAt(28, &R::rotura),
        fieldAt(29, &R::marcado),
    };
};

template <>
struct ByteLayout<StoredEdge> {
    using R = StoredEdge;
    static constexpr std::size_t size = 20;
    static constexpr std::tuple fields{
        fieldAt(0, &R::p1),
        fieldAt(4, &R::p2),
        fieldAt(8, &R::numero),
        fieldAt(12, &R::marcado),
        fieldAt(13, &R::error),
    };
};

template <>
struct ByteLayout<StoredTriangle> {
    using R = StoredTriangle;
    static constexpr std::size_t size = 32;
    static constexpr std::tuple fields{
        fieldAt(0, &R::edges),
        fieldAt(12, &R::neighbours),
        fieldAt(24, &R::numero),
    };
};

template <>
struct ByteLayout<_LINEASROTURA> {
    using R = _LINEASROTURA;
    static constexpr std::size_t size = 258;
    static constexpr std::tuple fields{
        fieldAt(0, &R::descripcion),
        fieldAt(256, &R::respetar),
        fieldAt(257, &R::polilinea),
    };
};

template <>
struct ByteLayout<_CONTORNOS> {
    using R = _CONTORNOS;
    static constexpr std::size_t size = 259;
    static constexpr std::tuple fields{
        fieldAt(0, &R::descripcion),
        fieldAt(256, &R::inclusion),
        fieldAt(257, &R::cerrado),
        fieldAt(258, &R::respetar),
    };
};

template <>
struct ByteLayout<_CURVASNIVEL> {
    static constexpr std::size_t size = 8;
    static constexpr std::tuple fields{fieldAt(0, &_CURVASNIVEL::cota)};
};

template <>
struct ByteLayout<_MDTCONFIGURACION> {
    using R = _MDTCONFIGURACION;
    static constexpr std::size_t size = 536;
    static constexpr std::tuple fields{
        fieldAt(0, &R::texto),
        fieldAt(512, &R::geograficas),
        fieldAt(516, &R::huso),
        fieldAt(520, &R::elipsoide),
        fieldAt(528, &R::distanciaMaxima),
    };
};
// clang-format on

static_assert(ByteCodec<_LINEASROTURA>::hasOnlyPadding && ByteCodec<_CONTORNOS>::hasOnlyPadding &&
              ByteCodec<_MDTCONFIGURACION>::hasOnlyPadding);
