#include "terrain/model/TracedLines.h"

#include <algorithm>

namespace {

/// Positions to a chunk: one huge page.
constexpr std::size_t kChunkSize = kHugePageSize / (2 * sizeof(double));

} // namespace

void TracedLines::startLine(double level)
{
    if (!lines_.empty())
        store();
    lines_.push_back({level, 0});
}

void TracedLines::reverseLine()
{
    std::ranges::reverse(current_);
}

void TracedLines::store()
{
    for (const PlanPosition& position : current_) {
        if (chunks_.empty() || chunks_.back().size() == kChunkSize)
            chunks_.emplace_back().reserve(kChunkSize);
        chunks_.back().push_back(position);
    }
    lines_.back().size = current_.size();
    current_.clear();
}

void TracedLines::moveInto(LinkedList<_CURVASNIVEL>& lines)
{
    if (lines_.empty())
        return;
    store();
    std::size_t chunk = 0;
    std::size_t next = 0;
    for (const Line& line : lines_) {
        _CURVASNIVEL* const made = lines.append(std::make_unique<_CURVASNIVEL>());
        made->cota = line.level;
        for (std::size_t left = line.size; left > 0; --left) {
            if (next == kChunkSize) {
                WorkArray<PlanPosition>().swap(chunks_[chunk++]);
                next = 0;
            }
            const PlanPosition& position = chunks_[chunk][next++];
            made->inicio.append(std::make_unique_for_overwrite<_PUNTOS>())->punto = {position.x, position.y,
                                                                                     line.level};
        }
    }
    lines_.clear();
    chunks_.clear();
}
