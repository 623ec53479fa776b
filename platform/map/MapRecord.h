#pragma once

#include <cstdint>

/// Which of the caller's records a route or a marker stands for. The map only carries it.
struct MapRecord {
    enum class Kind { None, Trail, NewTrail, WayPoint, NewWayPoint };

    Kind kind = Kind::None;
    std::int32_t trailId = 0;
    std::int32_t wayPointId = 0;

    bool operator==(const MapRecord&) const = default;
};
