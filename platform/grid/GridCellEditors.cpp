/*
 * Makes the widget that edits a grid cell, fills it from the model and writes the result back.
 * createEditor chooses the widget from the column's value list, type and editor setting.
 * setEditorData and setModelData then go by the class of the widget alone, so a new kind of editor
 * needs a branch in all three. Each call looks the cell up afresh from its index.
 */
#include "platform/grid/GridCellEditors.h"

#include "platform/base/NumberText.h"
#include "platform/base/Unicode.h"
#include "platform/grid/GridFormat.h"
#include "platform/grid/GridModel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QTimeEdit>

#include <cmath>

namespace {

// Borrowed pointers, all null when the index names no grid cell. A null list alone means a column
// without a value list.
struct CellOf {
    const GridModel* model = nullptr;
    const GridColumn* column = nullptr;
    const GridValueList* list = nullptr;
};

CellOf cellOf(const QModelIndex& index)
{
    const auto* model = dynamic_cast<const GridModel*>(index.model());
    if (!model)
        return {};
    const GridRow row = model->RowOf(index);
    // Bands differ in their number of columns, so the index may lie beyond those of this row's
    // band.
    if (!row.IsValid() || index.column() >= row.Band().ColumnCount())
        return {};
    const GridColumn& column = row.Band().Column(index.column());
    return {model, &column, model->FindValueList(column.ValueList)};
}

QString editText(const QVariant& value, const GridColumn& column)
{
    if (!value.isValid())
        return {};
    if (column.DataType == GridValueType::Text || !isGridNumber(value))
        return value.toString();
    const double number = value.toDouble();
    // Whole numbers below 1e15 show every digit and no exponent. Others get 15 significant digits,
    // which hide binary noise: 0.1 + 0.2 shows as 0.3.
    return number == std::trunc(number) && std::abs(number) < 1e15 ? formatText("%.0f", number)
                                                                   : formatText("%.15g", number);
}

} // namespace

QWidget* GridCellEditors::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                       const QModelIndex& index) const
{
    const CellOf cell = cellOf(index);
    if (!cell.column)
        return nullptr;
    QWidget* editor = nullptr;
    // A value list goes before the data type, so a date or Boolean column that has one gets the
    // combo box too.
    if (cell.list) {
        auto* box = new QComboBox(parent);
        for (const GridValueListItem& item : cell.list->Items)
            box->addItem(item.Text, item.Value);
        editor = box;
    } else if (cell.column->DataType == GridValueType::DateTime) {
        auto* edit = cell.column->Editor == GridEditor::Time
                         ? static_cast<QDateTimeEdit*>(new QTimeEdit(parent))
                         : new QDateEdit(parent);
        if (cell.column->Editor == GridEditor::Time) {
            edit->setDisplayFormat("HH:mm:ss");
        } else {
            edit->setDisplayFormat(shortDatePattern());
            edit->setCalendarPopup(true);
        }
        editor = edit;
    } else if (cell.column->DataType == GridValueType::Boolean) {
        editor = new QCheckBox(parent);
    } else if (cell.column->DataType != GridValueType::Picture) {
        auto* line = new QLineEdit(parent);
        line->setFrame(false);
        // Zero or less means no limit.
        if (const int limit = cell.column->MaxLength; limit > 0) {
            // Not QLineEdit's own limit: that one may cut a pasted text between the halves of a pair.
            QObject::connect(line, &QLineEdit::textEdited, line, [line, limit](const QString& text) {
                if (text.size() > limit) {
                    const int cursor = line->cursorPosition();
                    // setText() does not emit textEdited, so this handler does not call itself. It
                    // does move the cursor to the end, hence the position saved before.
                    line->setText(QStringView(cutText(toView(text), limit)).toString());
                    line->setCursorPosition(std::min(cursor, int(line->text().size())));
                }
            });
        }
        editor = line;
    }
    // Null for a picture column without a list; unchanged when the index named no cell.
    last_ = editor;
    return editor;
}

void GridCellEditors::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    const CellOf cell = cellOf(index);
    if (!cell.column)
        return;
    const QVariant value = index.data(Qt::EditRole);
    if (auto* box = qobject_cast<QComboBox*>(editor)) {
        const GridValueListItem* item = cell.list->find(value);
        if (!item)
            item = cell.list->findText(value.toString());
        // createEditor added the items in list order, so an item's offset is its row in the box.
        // With -1 nothing is selected, and setModelData then leaves the unlisted value as it was.
        box->setCurrentIndex(item ? int(item - cell.list->Items.data()) : -1);
    } else if (auto* edit = qobject_cast<QDateTimeEdit*>(editor)) {
        const QDateTime moment = value.toDateTime();
        edit->setTimeSpec(moment.isValid() ? moment.timeSpec() : Qt::UTC);
        // An empty cell starts at today's date, at midnight UTC.
        edit->setDateTime(moment.isValid() ? moment : QDateTime(QDate::currentDate(), QTime(0, 0), Qt::UTC));
    } else if (auto* tick = qobject_cast<QCheckBox*>(editor)) {
        tick->setChecked(value.toBool());
    } else if (auto* line = qobject_cast<QLineEdit*>(editor)) {
        line->setText(editText(value, *cell.column));
        line->selectAll();
    }
}

void GridCellEditors::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    if (auto* box = qobject_cast<QComboBox*>(editor)) {
        if (box->currentIndex() >= 0)
            model->setData(index, box->currentData());
    } else if (auto* edit = qobject_cast<QDateTimeEdit*>(editor)) {
        // A date editor keeps the time of the value and a time editor its date.
        const QDateTime before = index.data(Qt::EditRole).toDateTime();
        const QDateTime edited = edit->dateTime();
        // Both editors are QDateTimeEdits, so only this cast tells them apart.
        const bool timeOnly = qobject_cast<QTimeEdit*>(editor);
        // If the cell held 14:30 on the 5th and the date editor says the 9th, the result is 14:30
        // on the 9th. An empty cell takes both parts from the editor.
        const QDate date = timeOnly && before.isValid() ? before.date() : edited.date();
        const QTime time = !timeOnly && before.isValid() ? before.time() : edited.time();
        model->setData(index, QDateTime(date, time, before.isValid() ? before.timeSpec() : Qt::UTC));
    } else if (auto* tick = qobject_cast<QCheckBox*>(editor)) {
        model->setData(index, tick->isChecked());
    } else if (auto* line = qobject_cast<QLineEdit*>(editor)) {
        // The text is handed over unparsed, for number columns too.
        model->setData(index, line->text());
    }
}

void GridCellEditors::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                           const QModelIndex&) const
{
    editor->setGeometry(option.rect);
}
