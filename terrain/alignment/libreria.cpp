/*
 * Sums element lengths in list order to get total lengths and chainages. Lengths count by their
 * absolute value throughout, so the sign of an element's length never shortens the alignment.
 */
#include "terrain/alignment/libreria.h"

#include "core/geometry/CGeometria.h"
#include "platform/base/NumberText.h"

int libreria::LiberarMemoriaPlanta(LinkedList<Planta>& planta)
{
    planta.clear();
    return RTNORM;
}

double libreria::Desarrollo(const LinkedList<Planta>& planta)
{
    double length = 0.0;
    for (const Planta& element : planta)
        length += std::abs(element.longitudElemento);
    // Through the text, so that the value is the one a user sees printed.
    return parseDouble(formatUtf8("%1.3lf", length)).value_or(length);
}

bool libreria::NuevoPKYAzimutSegunCoordenadas(const LinkedList<Planta>& planta, const Point3& punto,
                                              double& pk, double& azimut)
{
    double startChainage = 0.0;
    for (const Planta& element : planta) {
        const Point3& start = element.puntoInicial;
        if (element.tipo == Planta::kStraight &&
            CGeometria::PerteneceATramo(start, element.puntoFinal, punto, 0.001)) {
            pk = startChainage + CGeometria::distancia_reducida(start, punto);
            // The sentinel is assigned, never computed, so an exact comparison finds it; the
            // azimuth then comes from the two ends.
            azimut = element.azimutInicial == Planta::kAzimuthNotSet
                         ? CGeometria::azimut(start, element.puntoFinal)
                         : element.azimutInicial;
            return true;
        }
        // Elements that are no straight, or do not hold the point, still move the start on: after
        // one of 100 m, a point 20 m into the second lies at 120.
        startChainage += std::abs(element.longitudElemento);
    }
    return false;
}
