/*
 * Each operator assigns only the base part of a record from a stored one of the `32` type.
 */
#include "core/trail/TrailRecords.h"

_TRACKPOINT& _TRACKPOINT::operator*=(const _TRACKPOINT32& stored)
{
    _TRACKPOINT32::operator=(stored);
    return *this;
}

_WAYPOINT& _WAYPOINT::operator*=(const _WAYPOINT32& stored)
{
    _WAYPOINT32::operator=(stored);
    return *this;
}

_RUTA& _RUTA::operator*=(const _RUTA32& stored)
{
    _RUTA32::operator=(stored);
    return *this;
}
