#pragma once

#include "terrain/alignment/Planta.h"

/// A point of a longitudinal profile.
struct _PERFILL : ListLinks<_PERFILL> {
    Point3 punto{};
    double pk = 0.0; ///< Chainage, metres.

    /// For a crossing with the terrain, the element that made it; valid while the alignment lives.
    const Planta* elemento = nullptr;
};

/// The operations on lists of profile points.
class CPerfill {
public:
    enum class SortKey : std::int16_t { X = kX, Y = kY, Z = kZ, Chainage };

    /// A new point before `after`; at the end when that is null, or is the last point and `insertar` is off.
    /// Null without memory.
    static _PERFILL* IncluyeDato(LinkedList<_PERFILL>& perfil, _PERFILL* after, bool insertar,
                                 const Point3& punto, double pk);

    /// Appends a point. Without memory it says so on the command line and returns null.
    static _PERFILL* IncluyeDatoPERFILL(LinkedList<_PERFILL>& perfil, const Point3& punto, double pk);

    /// Frees a point and returns the one that followed it.
    static _PERFILL* BorrarPERFILL(LinkedList<_PERFILL>& perfil, _PERFILL* punto);

    /// Frees every point; RTNORM.
    static int BorrarBufferPERFILL(LinkedList<_PERFILL>& perfil);

    /// Stable ascending sort; with `quitarDobles` a point that repeats the one before it goes.
    /// RTNORM, or RTERROR for an empty list.
    static int OrdenarPERFILL(LinkedList<_PERFILL>& perfil, bool quitarDobles, SortKey EnBase);
};
