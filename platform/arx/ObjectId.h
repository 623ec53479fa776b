#pragma once

#include <cstdint>

/// Identifies an object of the drawing. No id is ever given twice, so that of an erased object, or of a
/// drawing closed since, simply opens nothing. The default one is null.
struct ObjectId {
    std::uint32_t number = 0;

    explicit operator bool() const { return number != 0; }
    bool operator==(const ObjectId&) const = default;
};

/// An entity as the input functions and the data lists name it. Unlike an id it can also name the parts of
/// a heavy polyline: `part` is 0 for the entity itself, then counts its vertices and the closing SEQEND.
struct EntityName {
    std::uint32_t entity = 0;
    std::uint32_t part = 0;

    bool operator==(const EntityName&) const = default;
};

/// The id of the entity that `name` is, or is a part of.
inline ObjectId acdbGetObjectId(EntityName name)
{
    return {name.entity};
}

inline EntityName acdbGetAdsName(ObjectId id)
{
    return {id.number, 0};
}
