#pragma once

#include "terrain/model/CMDT.h"

/// The longitudinal profile of an alignment of straights over a terrain model: the ends of its elements and
/// its crossings with the triangle edges, in the order of their chainage.
class CTerrenoInterseccion {
public:
    // The results of DamePerfil.
    static constexpr int kDone = 0;
    static constexpr int kTooFewPoints = 10;
    static constexpr int kNoCrossing = 11;

    /// The model and the alignment stay the caller's and must outlive DamePerfil().
    CTerrenoInterseccion(const CMDT& mdt, const LinkedList<Planta>& alineacion)
        : mdtExterno(mdt), planta(alineacion)
    {
    }

    /// Replaces `perfil`. An element end where the model has no elevation takes one from the profile points
    /// around it, and is left out when they cannot give one.
    int DamePerfil();

    LinkedList<_PERFILL> perfil;

private:
    void addElementEndsAndChainages();
    void fillElevations();
    void removeUselessPoints();

    const CMDT& mdtExterno;
    const LinkedList<Planta>& planta;
};
