#pragma once

#include "platform/arx/CadPoint.h"
#include "platform/arx/ObjectId.h"

#include <QString>

#include <optional>
#include <variant>
#include <vector>

/// One DXF group. The coordinates of a point are one item, with the code of its X.
struct DataItem {
    int code;
    std::variant<int, double, CadPoint, QString, ObjectId> value;
};

/// The groups that describe an object, in the order of a DXF file. It is a copy and frees itself.
using DataList = std::vector<DataItem>;

/// The value of the first group with that code; empty when there is none or it holds no T.
template <class T>
std::optional<T> findGroup(const DataList& list, int code)
{
    for (const DataItem& item : list) {
        if (const T* value = std::get_if<T>(&item.value); value && item.code == code)
            return *value;
    }
    return std::nullopt;
}

/// Empty when the name is not that of an entity or a part of one. Needs no lock.
DataList acdbEntGet(EntityName name);

/// The entity of model space after `name`, or the first one after the null name. A heavy polyline is followed
/// by its vertices and its SEQEND. RTNORM, or RTERROR at the end.
int acdbEntNext(EntityName name, EntityName& next);

/// The next record of the table "LAYER", or its first one with `rewind`. Empty at the end and for other
/// tables.
DataList acdbTblNext(const QString& table, bool rewind);

/// Frees a list before its scope ends.
void acutRelRb(DataList& list);
