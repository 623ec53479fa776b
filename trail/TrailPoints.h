#pragma once

// What track points and way points have in common.

#include "core/base/CFechaHora.h"
#include "core/geometry/CGeometria.h"

#include <cmath>

template <class Point>
Point3 planPosition(const Point& point)
{
    return {point.x, point.y, 0.0};
}

template <class Point>
Point3 geographicPosition(const Point& point)
{
    return {point.longitud, point.latitud, 0.0};
}

template <class A, class B>
double planDistance(const A& a, const B& b)
{
    return CGeometria::distancia_reducida(planPosition(a), planPosition(b));
}

/// Points closer than this, in metres, stand at the same place.
inline constexpr double kSamePlaceTolerance = 0.001;

template <class A, class B>
bool atSamePlace(const A& a, const B& b)
{
    return std::abs(a.x - b.x) < kSamePlaceTolerance && std::abs(a.y - b.y) < kSamePlaceTolerance;
}

template <class Point>
CFechaHora::DateTime dateTimeOf(const Point& point)
{
    return CFechaHora::DameDateTime(point.fecha.view(), point.hora.view());
}

template <class To, class From>
void copyDateTime(To& to, const From& from)
{
    to.fecha = from.fecha;
    to.hora = from.hora;
}

/// Keeps the record offered with the smallest distance below a limit; the first one on a tie.
template <class Record>
struct Nearest {
    double distance = 1e11;
    Record* record = nullptr;

    void offer(Record& candidate, double candidateDistance)
    {
        if (candidateDistance < distance) {
            distance = candidateDistance;
            record = &candidate;
        }
    }
};
