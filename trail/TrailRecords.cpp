#include "trail/TrailRecords.h"

int usedSlots(std::span<const PhotoSlot> photos)
{
    return static_cast<int>(std::ranges::find_if(photos, &PhotoSlot::empty) - photos.begin());
}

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
