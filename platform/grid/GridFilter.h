#pragma once

#include <QString>
#include <QVariant>

#include <vector>

enum class GridFilterOperator {
    Equals,
    NotEquals,
    LessThan,
    LessThanOrEqualTo,
    GreaterThan,
    GreaterThanOrEqualTo,
    Like, ///< '*' stands for any text and '?' for one character
    NotLike,
    Match, ///< a regular expression
    DoesNotMatch,
    StartsWith,
    DoesNotStartWith,
    EndsWith,
    DoesNotEndWith,
    Contains,
    DoesNotContain,
    Blanks,
    NonBlanks,
};

struct GridFilterCondition {
    GridFilterOperator Operator = GridFilterOperator::Equals;
    QString Operand;
};

/// The rows whose cell in `Column` meets all (or any) of the conditions pass.
struct GridColumnFilter {
    int Column = 0;
    bool MatchAll = true;
    std::vector<GridFilterCondition> Conditions;
};

/// Whether a cell with this value, shown as `text`, passes a filter. The ordering operators compare numbers
/// when the value is a number and the operand reads as one, moments when the value is a date and the operand
/// reads as a date in the locale's short or ISO form, and otherwise texts. Texts compare ignoring case.
bool passesFilter(const GridColumnFilter& filter, const QVariant& value, const QString& text);

/// The operator's name in the grid's interface texts.
QString filterOperatorText(GridFilterOperator op);

/// The operators in the order a list offers them.
const std::vector<GridFilterOperator>& filterOperators();
