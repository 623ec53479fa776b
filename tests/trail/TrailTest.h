#pragma once

#include "trail/CLibreriaSendaro.h"
#include "tests/support/TestSupport.h"

#include <vector>

/// A library and a folder for the files of one test.
class TrailTest : public testing::Test {
protected:
    /// A marked trail through the given (x, y, zGPS), which serve as longitude and latitude too.
    _RUTA* addTrail(const std::vector<Point3>& positions = {})
    {
        _RUTA* ruta = lib.IncluyeDato(lib.rutas);
        ruta->marcada = true;
        ruta->huso = 30;
        for (const Point3& position : positions)
            place(lib.IncluyeDato(ruta->trackPoints), position);
        return ruta;
    }

    _WAYPOINT* addWayPoint(_RUTA* ruta, const Point3& position = {})
    {
        return place(lib.IncluyeDato(ruta->wayPoints), position);
    }

    template <class Point>
    static Point* dated(Point* point, const char16_t* hora, const char16_t* fecha = u"3/5/2011")
    {
        point->fecha = fecha;
        point->hora = hora;
        return point;
    }

    CLibreriaSendaro lib;
    QTemporaryDir folder;

private:
    template <class Point>
    static Point* place(Point* point, const Point3& position)
    {
        point->x = point->longitud = position[kX];
        point->y = point->latitud = position[kY];
        point->zGPS = position[kZ];
        return point;
    }
};

/// One field of every record of a list.
template <class List, class Stored, class Field>
std::vector<Field> column(const List& list, Field Stored::*field)
{
    std::vector<Field> values;
    for (const auto& record : list)
        values.push_back(record.*field);
    return values;
}
