#pragma once

#include <cstddef>
#include <iterator>
#include <memory>
#include <span>
#include <utility>

/// The links of a list record. Copying a record never copies its place in a list.
template <class Record>
struct ListLinks {
    Record* siguiente = nullptr;
    Record* anterior = nullptr;

    ListLinks() = default;
    ListLinks(const ListLinks&) {}
    ListLinks& operator=(const ListLinks&) { return *this; }
};

/// A doubly linked list that owns its records (derived from ListLinks). Records never move in memory, so
/// windows and other records may point at them. Anyone may follow `siguiente` and `anterior`; only the list
/// changes them. As with a pointer, a const list does not make its records const.
template <class Record>
class LinkedList {
public:
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = Record;
        using difference_type = std::ptrdiff_t;
        using pointer = Record*;
        using reference = Record&;

        explicit Iterator(Record* record = nullptr) : record_(record) {}
        Record& operator*() const { return *record_; }
        Record* operator->() const { return record_; }
        Iterator& operator++() { return *this = Iterator(record_->siguiente); }
        Iterator operator++(int) { return std::exchange(*this, Iterator(record_->siguiente)); }
        bool operator==(const Iterator&) const = default;

    private:
        Record* record_;
    };

    LinkedList() = default;
    LinkedList(LinkedList&& other) noexcept { swap(other); }
    LinkedList& operator=(LinkedList&& other) noexcept
    {
        LinkedList(std::move(other)).swap(*this);
        return *this;
    }
    ~LinkedList() { clear(); }

    Record* first() const { return first_; }
    Record* last() const { return last_; }
    int size() const { return size_; }
    bool empty() const { return size_ == 0; }
    Iterator begin() const { return Iterator(first_); }
    Iterator end() const { return Iterator(); }

    /// The record at a 0-based position; null outside the list.
    Record* at(int index) const
    {
        return index < 0 || index >= size_ ? nullptr : &*std::next(begin(), index);
    }

    /// The 0-based position of a record; -1 when it is not in this list.
    int indexOf(const Record* record) const
    {
        int index = 0;
        for (const Record* current = first_; current; current = current->siguiente, ++index) {
            if (current == record)
                return index;
        }
        return -1;
    }

    /// Links `record` before `next`, a record of this list, or at the end when `next` is null.
    Record* insertBefore(Record* next, std::unique_ptr<Record> record)
    {
        Record* const added = record.release();
        Record* const previous = next ? next->anterior : last_;
        join(previous, added);
        join(added, next);
        ++size_;
        return added;
    }

    Record* append(std::unique_ptr<Record> record) { return insertBefore(nullptr, std::move(record)); }

    /// Links `records`, each made by new, in their order at the end; the list takes them over.
    /// `forSlices(size, work)` runs `work(begin, end)` on slices of them that together cover them once,
    /// perhaps on several threads at once: each slice writes only the links of its own records.
    template <class ForSlices>
    void append(std::span<Record* const> records, ForSlices&& forSlices)
    {
        if (records.empty())
            return;
        const std::size_t count = records.size();
        forSlices(count, [&](std::size_t from, std::size_t to) {
            for (std::size_t i = from; i < to; ++i) {
                records[i]->anterior = i > 0 ? records[i - 1] : nullptr;
                records[i]->siguiente = i + 1 < count ? records[i + 1] : nullptr;
            }
        });
        join(last_, records.front());
        last_ = records.back();
        size_ += int(count);
    }

    /// Links every record of `from`, in its order, before `next`, a record of this list, or at the end when
    /// `next` is null. `from` is left empty.
    void splice(Record* next, LinkedList& from)
    {
        if (&from == this || from.empty())
            return;
        Record* const previous = next ? next->anterior : last_;
        join(previous, from.first_);
        join(from.last_, next);
        size_ += std::exchange(from.size_, 0);
        from.first_ = from.last_ = nullptr;
    }

    /// Unlinks a record of this list and hands it over.
    std::unique_ptr<Record> take(Record* record)
    {
        join(record->anterior, record->siguiente);
        record->siguiente = record->anterior = nullptr;
        --size_;
        return std::unique_ptr<Record>(record);
    }

    /// Frees a record of this list and returns the one that followed it; null for a null record or an empty
    /// list.
    Record* erase(Record* record)
    {
        if (!record || empty())
            return nullptr;
        Record* const next = record->siguiente;
        take(record);
        return next;
    }

    void clear()
    {
        while (first_)
            delete std::exchange(first_, first_->siguiente);
        last_ = nullptr;
        size_ = 0;
    }

    void reverse()
    {
        for (Record* record = first_; record; record = record->anterior)
            std::swap(record->siguiente, record->anterior);
        std::swap(first_, last_);
    }

    /// Puts the list in the order of `records`, a range of pointers that names each of its records once.
    template <class Range>
    void reorder(Range&& records)
    {
        Record* previous = nullptr;
        for (Record* record : records)
            join(std::exchange(previous, record), record);
        join(previous, nullptr);
    }

    void swap(LinkedList& other) noexcept
    {
        std::swap(first_, other.first_);
        std::swap(last_, other.last_);
        std::swap(size_, other.size_);
    }

private:
    /// Makes two records neighbours; null stands for the end of the list on that side.
    void join(Record* previous, Record* next)
    {
        (previous ? previous->siguiente : first_) = next;
        (next ? next->anterior : last_) = previous;
    }

    Record* first_ = nullptr;
    Record* last_ = nullptr;
    int size_ = 0;
};

/// The number of records from `record` to the end of its list; 0 for null.
template <class Record>
int countFrom(const Record* record)
{
    int count = 0;
    for (; record; record = record->siguiente)
        ++count;
    return count;
}

/// The last record of the list that holds `record`; null for null.
template <class Record>
Record* lastFrom(Record* record)
{
    while (record && record->siguiente)
        record = record->siguiente;
    return record;
}
