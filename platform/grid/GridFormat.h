#pragma once

// Between the values of cells and what a grid shows and takes.

#include "platform/grid/GridColumn.h"

#include <QVariant>

#include <optional>

struct GridValueList;

/// The decimals that a number format "F<n>" shows (0 to 15; 2 for "F"); none for other formats.
std::optional<int> gridFixedDecimals(const QString& format);

/// Whether a QVariant holds an integer or a floating-point number.
bool isGridNumber(const QVariant& value);

/// The text that a cell of the column shows for a value: the item's text for a value of the column's list,
/// numbers and dates by the column's format, nothing for pictures and check boxes.
QString formatGridValue(const QVariant& value, const GridColumn& column, const GridValueList* list);

/// A value given for a cell of the column, turned into the column's type: texts are cut to the maximum
/// length without splitting a surrogate pair, numbers are read from texts in the C locale. A column with a
/// value list takes only an item's value or text, and gets the item's value. Empty when the value cannot be
/// one of the column's.
std::optional<QVariant> toGridValue(const QVariant& value, const GridColumn& column,
                                    const GridValueList* list);

/// The date pattern that the format "d" stands for.
QString shortDatePattern();
