#pragma once

// Explicit little-endian serialisation. A record's byte layout is written down once, as a table:
//
//     template <>
//     struct ByteLayout<Sample> {
//         static constexpr std::size_t size = 16;
//         static constexpr std::tuple fields{fieldAt(0, &Sample::number), fieldAt(8, &Sample::height)};
//     };
//
// and serves both directions. Bytes that no field covers are written as zero and ignored on reading.
// A field is a fixed-width number or enum, a bool (one byte), a fixed text, an array of fields, or another
// record with a ByteLayout.

#include "platform/base/FixedText.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstring>
#include <tuple>
#include <type_traits>

template <class Record>
struct ByteLayout;

/// How one type is stored: its `size`, its `alignment` in a 32-bit Windows structure, `store` and `load`.
template <class T>
struct ByteCodec;

template <class T>
inline constexpr std::size_t storedSize = ByteCodec<T>::size;

/// Writes exactly storedSize<T> bytes.
template <class T>
void storeBytes(const T& value, std::byte* out)
{
    ByteCodec<T>::store(value, out);
}

/// Reads exactly storedSize<T> bytes; any bytes give a valid value.
template <class T>
void loadBytes(T& value, const std::byte* in)
{
    ByteCodec<T>::load(value, in);
}

template <class Record, class T>
struct ByteField {
    using Codec = ByteCodec<T>;
    std::size_t offset;
    T Record::*member;
};

template <class Record, class T>
constexpr ByteField<Record, T> fieldAt(std::size_t offset, T Record::*member)
{
    return {offset, member};
}

template <class T>
requires std::is_arithmetic_v<T> || std::is_enum_v<T>
struct ByteCodec<T> {
    static constexpr std::size_t size = sizeof(T);
    static constexpr std::size_t alignment = size;

    static void store(T value, std::byte* out)
    {
        std::memcpy(out, &value, size);
        if constexpr (std::endian::native == std::endian::big)
            std::reverse(out, out + size);
    }

    static void load(T& value, const std::byte* in)
    {
        if constexpr (std::endian::native == std::endian::big)
            std::reverse_copy(in, in + size, reinterpret_cast<std::byte*>(&value));
        else
            std::memcpy(&value, in, size);
    }
};

template <>
struct ByteCodec<bool> {
    static constexpr std::size_t size = 1;
    static constexpr std::size_t alignment = 1;

    static void store(bool value, std::byte* out) { *out = std::byte{value}; }
    static void load(bool& value, const std::byte* in) { value = *in != std::byte{0}; }
};

template <class T, std::size_t N>
struct ByteCodec<std::array<T, N>> {
    static constexpr std::size_t size = N * storedSize<T>;
    static constexpr std::size_t alignment = ByteCodec<T>::alignment;

    static void store(const std::array<T, N>& values, std::byte* out)
    {
        for (std::size_t i = 0; i < N; ++i)
            storeBytes(values[i], out + i * storedSize<T>);
    }

    static void load(std::array<T, N>& values, const std::byte* in)
    {
        for (std::size_t i = 0; i < N; ++i)
            loadBytes(values[i], in + i * storedSize<T>);
    }
};

template <class Char, std::size_t N>
struct ByteCodec<BasicFixedText<Char, N>> {
    static constexpr std::size_t size = N * sizeof(Char);
    static constexpr std::size_t alignment = sizeof(Char);

    static void store(const BasicFixedText<Char, N>& text, std::byte* out) { storeBytes(text.units(), out); }

    static void load(BasicFixedText<Char, N>& text, const std::byte* in)
    {
        std::array<Char, N> units;
        loadBytes(units, in);
        text.assign({units.data(), N});
    }
};

template <class Record>
requires requires
{
    ByteLayout<Record>::fields;
}
struct ByteCodec<Record> {
private:
    struct Extent {
        std::size_t offset, size, alignment;
    };

    static constexpr auto extents = std::apply(
        []<class... Field>(const Field&... field) {
            return std::array{Extent{field.offset, Field::Codec::size, Field::Codec::alignment}...};
        },
        ByteLayout<Record>::fields);

    static constexpr bool fieldsAreDisjoint = [] {
        std::size_t end = 0;
        for (const Extent& field : extents) {
            if (field.offset < end)
                return false;
            end = field.offset + field.size;
        }
        return end <= ByteLayout<Record>::size;
    }();
    static_assert(fieldsAreDisjoint, "the fields must ascend, not overlap and lie inside the record");

    // Indexing the table at compile time turns each field into a plain move at a constant offset.
    template <class Visit>
    static void forEachField(Visit visit)
    {
        [&]<std::size_t... I>(std::index_sequence<I...>)
        {
            (visit(std::get<I>(ByteLayout<Record>::fields)), ...);
        }
        (std::make_index_sequence<extents.size()>{});
    }

public:
    static constexpr std::size_t size = ByteLayout<Record>::size;
    static constexpr std::size_t alignment = std::ranges::max(extents, {}, &Extent::alignment).alignment;

    /// True when the only gaps are the padding a compiler would leave: no field is missing or misplaced.
    static constexpr bool hasOnlyPadding = [] {
        const auto roundUp = [](std::size_t value, std::size_t step) {
            return (value + step - 1) / step * step;
        };
        std::size_t end = 0;
        for (const Extent& field : extents) {
            if (field.offset != roundUp(end, field.alignment))
                return false;
            end = field.offset + field.size;
        }
        return size == roundUp(end, alignment);
    }();

    static void store(const Record& record, std::byte* out)
    {
        std::memset(out, 0, size);
        forEachField([&](const auto& field) { storeBytes(record.*field.member, out + field.offset); });
    }

    static void load(Record& record, const std::byte* in)
    {
        forEachField([&](const auto& field) { loadBytes(record.*field.member, in + field.offset); });
    }
};
