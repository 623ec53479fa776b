/*
 * Checks, as tables of cases, how a cell's value becomes text, how an edit becomes a value of the
 * column's type, and how a filter judges a row. A loop runs each table and prints the failing
 * input. Formatting and editing run with a decimal comma in force, yet expect numbers with a
 * point. An edit that cannot be taken comes back as an empty optional.
 */
#include "platform/grid/GridFormat.h"
#include "platform/grid/GridFilter.h"
#include "platform/grid/GridValueList.h"
#include "tests/support/TestSupport.h"

#include <QDateTime>
#include <QLocale>

namespace {

GridColumn column(GridValueType type, const QString& format = {}, int maxLength = 0)
{
    GridColumn shown;
    shown.DataType = type;
    shown.Format = format;
    shown.MaxLength = maxLength;
    return shown;
}

// QLocale's default is shared by the whole process, so the destructor sets the C locale and later
// tests do not meet British dates.
struct BritishDates {
    BritishDates() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom)); }
    ~BritishDates() { QLocale::setDefault(QLocale::c()); }
};

TEST(GridFormat, CellsShowTheirColumnsFormat)
{
    const BritishDates dates;
    const DecimalCommaLocale commas;
    const QDateTime moment(QDate(2011, 5, 3), QTime(9, 5, 7), Qt::UTC);
    // The less obvious cases: a negative number rounded to zero keeps its sign, a Decimal without
    // a format keeps its fraction, and "d" puts the day first, so 3 May is "03/05/2011". A Boolean
    // gives no text even when true, just like a missing value.
    const struct {
        GridColumn column;
        QVariant value;
        QString shown;
    } cases[] = {
        {column(GridValueType::Double, "F3"), 328.08, "328.080"},
        {column(GridValueType::Double, "F10"), 40.5, "40.5000000000"},
        {column(GridValueType::Double, "F3"), -0.0004, "-0.000"},
        {column(GridValueType::Decimal, "D"), qint64(12), "12"},
        {column(GridValueType::Decimal), 12.5, "12.5"},
        {column(GridValueType::Int16), 30, "30"},
        {column(GridValueType::DateTime, "d"), moment, "03/05/2011"},
        {column(GridValueType::DateTime, "HH:mm:ss"), moment, "09:05:07"},
        {column(GridValueType::Text), "as it is", "as it is"},
        {column(GridValueType::Boolean), true, ""},
        {column(GridValueType::Double, "F3"), QVariant(), ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatGridValue(c.value, c.column, nullptr), c.shown) << qPrintable(c.value.toString());
}

TEST(GridFormat, EditsAreTurnedIntoTheColumnsType)
{
    const DecimalCommaLocale commas;
    // 150 characters outside the basic plane take two UTF-16 units each, so the string is 300
    // units long.
    QString pair300;
    for (int i = 0; i < 150; ++i)
        pair300 += QString::fromUcs4(U"\U0001F600");
    // The pair fills units 254 and 255, so a cut after 255 units would split it.
    const QString longName = QString(254, 'a') + QString::fromUcs4(U"\U0001F600") + QString(44, 'b');
    // A Decimal takes "12" as an integer but keeps "12.5" as a double; 40000 is refused because
    // Int16 ends at 32767. "328,08" yields just the part before the comma. Text is cut to 255
    // units, or to 254 where the limit falls inside a surrogate pair: `pair300` keeps 127 whole
    // characters.
    const struct {
        GridColumn column;
        QVariant given;
        std::optional<QVariant> taken;
    } cases[] = {
        {column(GridValueType::Double), "328.08", 328.08},
        {column(GridValueType::Double), "328,08", 328.0},
        {column(GridValueType::Double), "high", std::nullopt},
        {column(GridValueType::Decimal), "12", qint64(12)},
        {column(GridValueType::Decimal), "12.5", 12.5},
        {column(GridValueType::Int16), "40000", std::nullopt},
        {column(GridValueType::Text, {}, 255), QString(300, 'x'), QString(255, 'x')},
        {column(GridValueType::Text, {}, 255), longName, QString(254, 'a')},
        {column(GridValueType::Text, {}, 255), pair300, pair300.left(254)},
        {column(GridValueType::DateTime), QDateTime(), std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(toGridValue(c.given, c.column, nullptr), c.taken) << qPrintable(c.given.toString());
}

TEST(GridFormat, ADropDownColumnTakesOnlyItsItems)
{
    // Formatting maps an item's value to its text. An edit may give either one, and the result is
    // the item's value in the column's type, here the text "3" or "2".
    GridValueList levels{"levels", {{1, "Easy"}, {2, "Moderate"}, {3, "Difficult"}}};
    const GridColumn text = column(GridValueType::Text);
    EXPECT_EQ(formatGridValue(3, text, &levels), "Difficult");
    EXPECT_EQ(formatGridValue("Experts only", text, &levels), "Experts only") << "not a value of the list";
    EXPECT_EQ(toGridValue(3, text, &levels), QVariant("3"));
    EXPECT_EQ(toGridValue("Moderate", text, &levels), QVariant("2"));
    EXPECT_EQ(toGridValue(4, text, &levels), std::nullopt);
}

TEST(GridFilter, RowsPassTheConditionsOfTheirColumn)
{
    using Op = GridFilterOperator;
    const QDateTime may3(QDate(2011, 5, 3), QTime(0, 0), Qt::UTC);
    const BritishDates dates;
    // An operand that reads as a number or date is compared as one: 12 is greater than 9, though
    // the text "12.000" sorts before "9x". "04/05/2011" is 4 May; read month first it would be 5
    // April, and 3 May would not be less. Text comparisons and patterns ignore case, a broken
    // pattern such as "(" matches nothing, and a lone space counts as blank.
    const struct {
        Op op;
        QString operand;
        QVariant value;
        QString text;
        bool passes;
    } cases[] = {
        {Op::Equals, "12", 12.0, "12.000", true},
        {Op::GreaterThan, "9", 12.0, "12.000", true},
        {Op::GreaterThan, "9x", 12.0, "12.000", false}, // not a number: the texts "12.000" and "9x"
        {Op::LessThanOrEqualTo, "12", 12.0, "12.000", true},
        {Op::NotEquals, "hiking", "Hiking", "Hiking", false},
        {Op::LessThan, "04/05/2011", may3, "03/05/2011", true},
        {Op::Like, "H*g", "Hiking", "Hiking", true},
        {Op::Like, "H?king", "Hiking", "Hiking", true},
        {Op::NotLike, "*ing", "Hiking", "Hiking", false},
        {Op::Match, "^h.k", "Hiking", "Hiking", true},
        {Op::Match, "(", "Hiking", "Hiking", false},
        {Op::StartsWith, "hi", "Hiking", "Hiking", true},
        {Op::DoesNotEndWith, "ING", "Hiking", "Hiking", false},
        {Op::Contains, "kin", "Hiking", "Hiking", true},
        {Op::DoesNotContain, "kin", "Hiking", "Hiking", false},
        {Op::Blanks, "", QVariant(), "", true},
        {Op::NonBlanks, "", " ", " ", false},
    };
    for (const auto& c : cases) {
        // With a single condition the flag makes no difference; the two filters after the loop
        // test it.
        const GridColumnFilter filter{0, true, {{c.op, c.operand}}};
        EXPECT_EQ(passesFilter(filter, c.value, c.text), c.passes)
            << filterOperatorText(c.op).toStdString() << " " << c.operand.toStdString();
    }
    // With false, one passing condition is enough, so "b" gets through on the second. With true it
    // fails on the first.
    const GridColumnFilter any{0, false, {{Op::Equals, "a"}, {Op::Equals, "b"}}};
    EXPECT_TRUE(passesFilter(any, "b", "b"));
    const GridColumnFilter all{0, true, {{Op::Equals, "a"}, {Op::Equals, "b"}}};
    EXPECT_FALSE(passesFilter(all, "b", "b"));
}

} // namespace
