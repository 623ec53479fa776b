#pragma once

#include "terrain/alignment/Planta.h"

/// Measures along an alignment. Chainage is the distance from its start.
class libreria {
public:
    /// Frees every element; RTNORM.
    static int LiberarMemoriaPlanta(LinkedList<Planta>& planta);

    /// The total length, rounded to three decimals.
    static double Desarrollo(const LinkedList<Planta>& planta);

    /// Chainage and azimuth of a point on the first straight that holds it. False, with both untouched, when
    /// none does.
    static bool NuevoPKYAzimutSegunCoordenadas(const LinkedList<Planta>& planta, const Point3& punto,
                                               double& pk, double& azimut);
};
