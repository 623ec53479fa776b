#pragma once

#include <QString>
#include <QVariant>

#include <vector>

struct GridValueListItem {
    QVariant Value;
    QString Text;
};

/// The choices of a drop-down column, in the order shown.
struct GridValueList {
    QString Key;
    std::vector<GridValueListItem> Items;

    /// The item whose value equals a cell's value, compared as numbers when both are numbers; null for none.
    const GridValueListItem* find(const QVariant& value) const;
    /// The item with this text; null for none.
    const GridValueListItem* findText(const QString& text) const;
};
