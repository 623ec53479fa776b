#include "terrain/kml/PositionLines.h"

#include <bit>
#include <cstdint>
#include <limits>

namespace {
/// About the length of a line of 16 decimals.
constexpr std::size_t kTypicalLine = 52;
constexpr int kPrefetchAhead = 4;
} // namespace

PositionLines::PositionLines(const LinkedList<_PUNTOS>& puntos,
                             const std::function<void(std::string&, const _PUNTOS&)>& format)
{
    // Open addressing with linear probing, never more than half full.
    slots_.resize(std::bit_ceil(2 * std::size_t(puntos.size()) + 2));
    mask_ = slots_.size() - 1;
    shift_ = 64 - std::countr_zero(slots_.size());
    text_.reserve(kTypicalLine * std::size_t(puntos.size()));
    for (const _PUNTOS& punto : puntos) {
        // The slot of a point some way ahead is fetched while this one is converted.
        const _PUNTOS* ahead = &punto;
        for (int step = 0; step < kPrefetchAhead && ahead; ++step)
            ahead = ahead->siguiente;
        if (ahead)
            prefetch(ahead);
        // Offsets are 32-bit; the points beyond are left to the caller.
        if (text_.size() > std::numeric_limits<std::uint32_t>::max() - 1024)
            break;
        std::size_t index = home(&punto);
        while (slots_[index].punto && slots_[index].punto != &punto)
            index = (index + 1) & mask_;
        const std::size_t offset = text_.size();
        format(text_, punto);
        slots_[index] = {&punto, std::uint32_t(offset), std::uint32_t(text_.size() - offset)};
    }
}

std::string_view PositionLines::find(const _PUNTOS* punto) const
{
    for (std::size_t index = home(punto);; index = (index + 1) & mask_) {
        const Slot& slot = slots_[index];
        if (slot.punto == punto)
            return std::string_view(text_).substr(slot.offset, slot.length);
        if (!slot.punto)
            return {};
    }
}

std::size_t PositionLines::home(const _PUNTOS* punto) const
{
    // Fibonacci hashing: the high bits of the product depend on every bit of the address.
    const auto address = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(punto));
    return std::size_t((address * 0x9E3779B97F4A7C15ull) >> shift_);
}
