/*
 * Converts between cell values and what a grid shows and accepts. formatGridValue() makes the
 * shown text and toGridValue() turns a given value into the column's type or refuses it. Both
 * consult the value list first and then go by the column's data type. They share isGridNumber(),
 * so that a number is recognized by the type the QVariant holds, not by whether it could be
 * converted.
 */
#include "platform/grid/GridFormat.h"

#include "platform/base/NumberText.h"
#include "platform/base/Unicode.h"
#include "platform/grid/GridValueList.h"

#include <QDateTime>
#include <QImage>
#include <QLocale>

#include <cmath>
#include <limits>

namespace {

QString formatNumber(double number, const QString& format)
{
    // "F3" shows 1.5 as 1.500, a format that starts with D shows 7.9 as 7, and other formats show
    // up to 15 significant digits, so that 0.1 + 0.2 reads 0.3.
    if (const auto decimals = gridFixedDecimals(format))
        return formatText("%.*f", *decimals, number);
    // The bound keeps the cast within the range of long long, which ends near 9.22e18; NaN fails
    // the comparison as well.
    if (format.startsWith(u'D') && std::abs(number) < 9e18)
        return formatText("%lld", static_cast<long long>(std::trunc(number)));
    return formatText("%.15g", number);
}

QString formatMoment(const QDateTime& moment, const QString& format)
{
    if (!moment.isValid())
        return {};
    if (format.isEmpty() || format == "d")
        return moment.toString(shortDatePattern());
    return moment.toString(format);
}

std::optional<double> numberOf(const QVariant& value)
{
    if (isGridNumber(value))
        return value.toDouble();
    if (value.typeId() == QMetaType::QString)
        return parseDouble(QStringView(value.toString()));
    return std::nullopt;
}

} // namespace

std::optional<int> gridFixedDecimals(const QString& format)
{
    if (!format.startsWith(u'F'))
        return std::nullopt;
    // A bare "F" means 2 decimals, and "F20" is held to 15.
    if (format.size() == 1)
        return 2;
    const auto decimals = parseInt(QStringView(format).mid(1));
    return decimals && *decimals >= 0 ? std::optional(std::min(*decimals, 15)) : std::nullopt;
}

bool isGridNumber(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

QString shortDatePattern()
{
    return QLocale().dateFormat(QLocale::ShortFormat);
}

QString formatGridValue(const QVariant& value, const GridColumn& column, const GridValueList* list)
{
    if (!value.isValid())
        return {};
    // Comes before the data type, so a listed value shows its item's text even in a picture or
    // check box column. A value that isn't in the list is formatted as usual.
    if (list) {
        if (const GridValueListItem* item = list->find(value))
            return item->Text;
    }
    switch (column.DataType) {
    case GridValueType::Picture:
    case GridValueType::Boolean:
        return {};
    case GridValueType::DateTime:
        if (value.typeId() == QMetaType::QDateTime)
            return formatMoment(value.toDateTime(), column.Format);
        // A value that isn't of the column's type is shown as QVariant's own text for it.
        break;
    case GridValueType::Decimal:
    case GridValueType::Double:
    case GridValueType::Int16:
        if (isGridNumber(value))
            return formatNumber(value.toDouble(), column.Format);
        break;
    case GridValueType::Text:
        break;
    }
    return value.toString();
}

std::optional<QVariant> toGridValue(const QVariant& given, const GridColumn& column,
                                    const GridValueList* list)
{
    QVariant value = given;
    if (list) {
        // Only the list's items can be chosen, by value or by text.
        const GridValueListItem* item = list->find(value);
        if (!item && value.typeId() == QMetaType::QString)
            item = list->findText(value.toString());
        if (!item)
            return std::nullopt;
        // The item's value still goes through the conversion below, so it can be refused like a
        // value given directly.
        value = item->Value;
    }
    switch (column.DataType) {
    case GridValueType::Text: {
        QString text = value.toString();
        if (column.MaxLength > 0 && text.size() > column.MaxLength)
            text = QStringView(cutText(toView(text), column.MaxLength)).toString();
        return text;
    }
    case GridValueType::Decimal:
    case GridValueType::Double:
        // A whole number in a Decimal column is stored as an integer: 3.0 becomes 3, while 2.5
        // stays a double. A Double column keeps a double in both cases.
        if (const auto number = numberOf(value))
            return column.DataType == GridValueType::Decimal && *number == std::trunc(*number) &&
                           std::abs(*number) < 9e18
                       ? QVariant(qint64(*number))
                       : QVariant(*number);
        return std::nullopt;
    case GridValueType::Int16:
        // The range is checked before the fraction is cut off: 2.9 becomes 2, but 32767.5 is
        // refused.
        if (const auto number = numberOf(value); number && *number >= std::numeric_limits<qint16>::min() &&
                                                 *number <= std::numeric_limits<qint16>::max())
            return QVariant(int(std::trunc(*number)));
        return std::nullopt;
    case GridValueType::Boolean:
        return value.toBool();
    case GridValueType::DateTime:
        if (value.typeId() == QMetaType::QDateTime && value.toDateTime().isValid())
            return value;
        return std::nullopt;
    case GridValueType::Picture:
        if (value.typeId() == QMetaType::QImage)
            return value;
        return std::nullopt;
    }
    return std::nullopt;
}
