#pragma once

#include "core/base/LinkedList.h"
#include "platform/base/HugePages.h"

#include <algorithm>
#include <numeric>
#include <ranges>

template <class Record>
struct KeyedRecord {
    double key;
    Record* record;
};

/// The records of a list that is not empty, ascending by `keyOf(record)`; equal keys keep their order.
template <class Record, class KeyOf>
WorkArray<KeyedRecord<Record>> sortedByKey(const LinkedList<Record>& list, KeyOf keyOf)
{
    using Entry = KeyedRecord<Record>;
    WorkArray<Entry> entries;
    entries.reserve(list.size());
    double low = keyOf(*list.first());
    double high = low;
    for (Record& record : list) {
        const double key = keyOf(record);
        entries.push_back({key, &record});
        low = std::min(low, key);
        high = std::max(high, key);
    }

    // Coordinates spread evenly, so dealing them into equal ranges leaves the merge sort only short runs.
    const std::size_t lastBucket = entries.size() / 8;
    const double scale = high > low ? double(lastBucket) / (high - low) : 0.0;
    const auto bucketOf = [&](const Entry& entry) {
        const double position = (entry.key - low) * scale;
        return position < double(lastBucket) ? std::size_t(position) : lastBucket;
    };
    WorkArray<int> next(lastBucket + 1);
    for (const Entry& entry : entries)
        ++next[bucketOf(entry)];
    std::exclusive_scan(next.begin(), next.end(), next.begin(), 0);

    WorkArray<Entry> sorted(entries.size());
    for (const Entry& entry : entries)
        sorted[next[bucketOf(entry)]++] = entry;
    for (int begin = 0; const int end : next) {
        std::stable_sort(sorted.begin() + begin, sorted.begin() + end,
                         [](const Entry& a, const Entry& b) { return a.key < b.key; });
        begin = end;
    }
    return sorted;
}

/// Relinks a list in that order. False for an empty list and, with the list untouched, without memory.
template <class Record, class KeyOf>
bool sortByKey(LinkedList<Record>& list, KeyOf keyOf)
try {
    // The stages of a build hand their lists over sorted already.
    if (!std::ranges::is_sorted(list, {}, keyOf)) {
        const auto sorted = sortedByKey(list, keyOf);
        list.reorder(sorted | std::views::transform(&KeyedRecord<Record>::record));
    }
    return !list.empty();
} catch (const std::bad_alloc&) {
    return false;
}
