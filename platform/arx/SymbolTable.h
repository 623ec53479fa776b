#pragma once

#include "platform/arx/ObjectId.h"

#include <QHash>
#include <QString>

#include <vector>

/// Objects by name, in the order they were added. Names are unique without regard to case.
class SymbolTable {
public:
    struct Entry {
        QString name;
        ObjectId id;
    };

    /// Null when the table has no such name.
    ObjectId find(const QString& name) const;
    const std::vector<Entry>& entries() const { return entries_; }

    /// The name must be new.
    void add(const QString& name, ObjectId id);

private:
    std::vector<Entry> entries_;
    QHash<QString, ObjectId> byFoldedName_;
};
