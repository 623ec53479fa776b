#pragma once

#include "terrain/model/TerrainRecords.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

/// The position line of every point of a list, converted and formatted once for a writer that comes to each
/// point several times, as the triangles do. Found by the point's address.
class PositionLines {
public:
    /// `format` appends the line of a point, with its line end.
    PositionLines(const LinkedList<_PUNTOS>& puntos,
                  const std::function<void(std::string&, const _PUNTOS&)>& format);

    /// Empty for a point of another list, or of a list too long to hold.
    std::string_view find(const _PUNTOS* punto) const;

    /// Starts reading what find() will need for the point, so that it is at hand when asked for.
    void prefetch(const _PUNTOS* punto) const { __builtin_prefetch(&slots_[home(punto)]); }

private:
    struct Slot {
        const _PUNTOS* punto = nullptr;
        std::uint32_t offset = 0;
        std::uint32_t length = 0;
    };

    std::size_t home(const _PUNTOS* punto) const;

    std::string text_;
    std::vector<Slot> slots_;
    std::size_t mask_ = 0;
    int shift_ = 0;
};
