/*
 * Gathers lines in one flat stream of positions, cut into chunks, and finally turns the stream
 * into records. The current line stays apart in `current_`, where it can still be reversed, until
 * the next one starts or moveInto() runs.
 */
#include "terrain/model/TracedLines.h"

#include <algorithm>

namespace {

/// Positions to a chunk: one huge page.
constexpr std::size_t kChunkSize = kHugePageSize / (2 * sizeof(double));

} // namespace

void TracedLines::startLine(double level)
{
    // The previous line is stored only now because its point count goes ahead of its points.
    if (started_)
        store();
    started_ = true;
    level_ = level;
}

void TracedLines::reverseLine()
{
    std::ranges::reverse(current_);
}

void TracedLines::put(const PlanPosition& position)
{
    // A full chunk gets a successor instead of growing, so stored positions are not copied to a
    // larger block.
    if (chunks_.empty() || chunks_.back().size() == kChunkSize)
        chunks_.emplace_back().reserve(kChunkSize);
    chunks_.back().push_back(position);
}

void TracedLines::store()
{
    // A count of points is exact in a double.
    put({level_, double(current_.size())});
    for (const PlanPosition& position : current_)
        put(position);
    current_.clear();
}

void TracedLines::moveInto(LinkedList<_CURVASNIVEL>& lines)
{
    if (!started_)
        return;
    store();
    started_ = false;
    // Swapping with an empty array gives the memory back, which clear() would not.
    WorkArray<PlanPosition>().swap(current_);
    // The last chunk is still mostly empty space, which a copy of its positions leaves behind.
    WorkArray<PlanPosition>(chunks_.back()).swap(chunks_.back());
    releaseFreeHeap();

    std::size_t chunk = 0;
    std::size_t next = 0;
    const auto take = [&] {
        const PlanPosition position = chunks_[chunk][next];
        if (++next == chunks_[chunk].size()) {
            // Each chunk is freed once read, so the stream shrinks while the records grow.
            WorkArray<PlanPosition>().swap(chunks_[chunk++]);
            next = 0;
        }
        return position;
    };
    while (chunk < chunks_.size()) {
        // A head of {20, 3} means that the next three positions are points at level 20.
        const auto [level, size] = take();
        _CURVASNIVEL* const made = lines.append(std::make_unique<_CURVASNIVEL>());
        made->cota = level;
        for (auto left = std::size_t(size); left > 0; --left) {
            const PlanPosition position = take();
            made->inicio.append(std::make_unique_for_overwrite<_PUNTOS>())->punto = {position.x, position.y,
                                                                                     level};
        }
    }
    chunks_.clear();
}
