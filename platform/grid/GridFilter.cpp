/*
 * Decides whether a cell passes a column's filter, and names the operators for the interface.
 * passesFilter() puts each condition to meets(), which sends the six ordering operators through
 * compare() and the rest straight to the cell's shown text. compare() tries numbers, then moments,
 * and falls back to text when the operand doesn't read as the cell's type. The operator table at
 * the end supplies both the names and the order in which lists offer them.
 */
#include "platform/grid/GridFilter.h"

#include "platform/base/NumberText.h"
#include "platform/grid/GridFormat.h"
#include "platform/grid/GridTexts.h"

#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <compare>

namespace {

using Op = GridFilterOperator;

// Tries the ISO form, then the locale's short date with time, then its short date alone, and takes
// the first that is valid. The date and clock time are kept as read and given the time spec of the
// cell's moment, not converted to it.
std::optional<QDateTime> operandMoment(const QString& operand, const QDateTime& like)
{
    for (const QDateTime& moment :
         {QDateTime::fromString(operand, Qt::ISODate), QLocale().toDateTime(operand, QLocale::ShortFormat),
          QLocale().toDate(operand, QLocale::ShortFormat).startOfDay()}) {
        if (moment.isValid())
            return QDateTime(moment.date(), moment.time(), like.timeSpec());
    }
    return std::nullopt;
}

/// A number, and nothing else, in the operand.
std::optional<double> wholeNumber(const QString& operand)
{
    // "12", " -.5 " and "1e3" match; "12 kg" and an empty operand don't, and are then compared as
    // texts.
    static const QRegularExpression number(R"(^\s*[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?\s*$)");
    return number.match(operand).hasMatch() ? parseDouble(operand) : std::nullopt;
}

/// How the cell stands against the operand.
std::partial_ordering compare(const QVariant& value, const QString& text, const QString& operand)
{
    // As numbers 10 is greater than 9, whereas as texts "10" would sort before "9".
    if (isGridNumber(value)) {
        if (const auto number = wholeNumber(operand))
            return value.toDouble() <=> *number;
    }
    if (value.typeId() == QMetaType::QDateTime) {
        // The time of day counts: a cell at 10:30 is greater than an operand that gives only the
        // same day, since that stands for the day's start.
        const QDateTime moment = value.toDateTime();
        if (const auto other = operandMoment(operand, moment))
            return moment.toMSecsSinceEpoch() <=> other->toMSecsSinceEpoch();
    }
    return QString::compare(text, operand, Qt::CaseInsensitive) <=> 0;
}

/// '*' stands for any text and '?' for one character; the whole text has to match.
bool matchesWildcard(const QString& text, const QString& pattern)
{
    QString expression;
    // Everything but the two wildcards is escaped, so "a.b*" becomes "a\.b.*" and its dot matches
    // only a dot.
    for (const QChar c : pattern)
        expression += c == u'*' ? QString(".*") : c == u'?' ? QString(".") : QRegularExpression::escape(c);
    return QRegularExpression(QRegularExpression::anchoredPattern(expression),
                              QRegularExpression::CaseInsensitiveOption)
        .match(text)
        .hasMatch();
}

/// An invalid expression matches nothing.
bool matchesExpression(const QString& text, const QString& pattern)
{
    // Nothing is anchored here, unlike in the wildcard match, so it is enough for a part of the
    // text to match.
    const QRegularExpression expression(pattern, QRegularExpression::CaseInsensitiveOption);
    return expression.isValid() && expression.match(text).hasMatch();
}

bool meets(const GridFilterCondition& condition, const QVariant& value, const QString& text)
{
    const QString& operand = condition.Operand;
    const auto cs = Qt::CaseInsensitive;
    switch (condition.Operator) {
    // Equality follows the cell's type too: the number 5 shown as "5.00" equals the operand "5".
    case Op::Equals:
        return compare(value, text, operand) == 0;
    case Op::NotEquals:
        return compare(value, text, operand) != 0;
    case Op::LessThan:
        return compare(value, text, operand) < 0;
    case Op::LessThanOrEqualTo:
        return compare(value, text, operand) <= 0;
    case Op::GreaterThan:
        return compare(value, text, operand) > 0;
    case Op::GreaterThanOrEqualTo:
        return compare(value, text, operand) >= 0;
    case Op::Like:
        return matchesWildcard(text, operand);
    case Op::NotLike:
        return !matchesWildcard(text, operand);
    case Op::Match:
        return matchesExpression(text, operand);
    case Op::DoesNotMatch:
        return !matchesExpression(text, operand);
    case Op::StartsWith:
        return text.startsWith(operand, cs);
    case Op::DoesNotStartWith:
        return !text.startsWith(operand, cs);
    case Op::EndsWith:
        return text.endsWith(operand, cs);
    case Op::DoesNotEndWith:
        return !text.endsWith(operand, cs);
    case Op::Contains:
        return text.contains(operand, cs);
    case Op::DoesNotContain:
        return !text.contains(operand, cs);
    // Blanks and NonBlanks ignore the operand and look at the shown text, so a cell that shows
    // only spaces is blank whatever its value.
    case Op::Blanks:
        return text.trimmed().isEmpty();
    case Op::NonBlanks:
        return !text.trimmed().isEmpty();
    }
    return false;
}

} // namespace

bool passesFilter(const GridColumnFilter& filter, const QVariant& value, const QString& text)
{
    // Needed for the "any" case: any_of over no conditions is false and would reject every row.
    if (filter.Conditions.empty())
        return true;
    const auto meet = [&](const GridFilterCondition& condition) { return meets(condition, value, text); };
    return filter.MatchAll ? std::ranges::all_of(filter.Conditions, meet)
                           : std::ranges::any_of(filter.Conditions, meet);
}

namespace {

struct OperatorText {
    GridFilterOperator op;
    const char* key;
    const char* builtIn;
};

// filterOperators() offers the operators in the order of these entries. A new operator needs an
// entry here as well as a case in meets(), or it has no name and no list offers it.
constexpr OperatorText kOperatorTexts[] = {
    {Op::Equals, "RowFilterDropDownEquals", "Equals"},
    {Op::NotEquals, "RowFilterDropDownNotEquals", "Does not equal"},
    {Op::LessThan, "RowFilterDropDownLessThan", "Less than"},
    {Op::LessThanOrEqualTo, "RowFilterDropDownLessThanOrEqualTo", "Less than or equal to"},
    {Op::GreaterThan, "RowFilterDropDownGreaterThan", "Greater than"},
    {Op::GreaterThanOrEqualTo, "RowFilterDropDownGreaterThanOrEqualTo", "Greater than or equal to"},
    {Op::Like, "RowFilterDropDownLike", "Like"},
    {Op::NotLike, "RowFilterDropDown_Operator_NotLike", "Not Like"},
    {Op::Match, "RowFilterDropDownMatch", "Matches Regular expression"},
    {Op::DoesNotMatch, "RowFilterDropDown_Operator_DoesNotMatch", "Does not match"},
    {Op::StartsWith, "RowFilterDropDown_Operator_StartsWith", "Starts with"},
    {Op::DoesNotStartWith, "RowFilterDropDown_Operator_DoesNotStartWith", "Does not start with"},
    {Op::EndsWith, "RowFilterDropDown_Operator_EndsWith", "Ends with"},
    {Op::DoesNotEndWith, "RowFilterDropDown_Operator_DoesNotEndWith", "Does not end with"},
    {Op::Contains, "RowFilterDropDown_Operator_Contains", "Contains"},
    {Op::DoesNotContain, "RowFilterDropDown_Operator_DoesNotContain", "Does not contain"},
    {Op::Blanks, "RowFilterDropDownBlanksItem", "(Blanks)"},
    {Op::NonBlanks, "RowFilterDropDownNonBlanksItem", "(NonBlanks)"},
};

} // namespace

QString filterOperatorText(GridFilterOperator op)
{
    for (const OperatorText& text : kOperatorTexts) {
        if (text.op == op)
            return GridTexts::text(text.key, text.builtIn);
    }
    return {};
}

const std::vector<GridFilterOperator>& filterOperators()
{
    // Built from the table on the first call and kept, so the returned reference stays valid for
    // later callers.
    static const std::vector<GridFilterOperator> operators = [] {
        std::vector<GridFilterOperator> all;
        for (const OperatorText& text : kOperatorTexts)
            all.push_back(text.op);
        return all;
    }();
    return operators;
}
