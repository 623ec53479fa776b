#pragma once

#include "core/base/LinkedList.h"
#include "core/geometry/Point3.h"

#include <cstdint>

/// One element of a horizontal alignment, which is a list of them. The program builds only straights.
struct Planta : ListLinks<Planta> {
    static constexpr std::int8_t kStraight = 0;
    static constexpr double kAzimuthNotSet = -1.0;

    std::int8_t tipo = kStraight;
    std::int8_t marca = 0;
    Point3 puntoInicial{};
    Point3 puntoFinal{};
    double radio = 0.0;     ///< 0 for a straight.
    double parametro = 0.0; ///< 0 for a straight.
    double longitudElemento = 0.0;
    double azimutInicial = kAzimuthNotSet; ///< Grads.
    double azimutFinal = kAzimuthNotSet;
};
