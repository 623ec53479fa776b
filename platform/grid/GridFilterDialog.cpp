/*
 * Lets the user edit the conditions of one column's filter. Each condition is a line widget in the
 * conditions_ layout, and that layout is the only record of them: AddCondition() and
 * DeleteCondition() change it, and Filter() reads the widgets back. Both changes end in
 * updateOkText(), because the button's text depends on whether a line is left. The filter passed
 * in is only read by the constructor, so the caller has to fetch the result with Filter().
 */
#include "platform/grid/GridFilterDialog.h"

#include "platform/grid/GridTexts.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

/// One condition: its operator and its operand.
class ConditionLine : public QWidget {
public:
    ConditionLine(const GridFilterCondition& condition, QWidget* parent)
        : QWidget(parent), operator_(new QComboBox(this)), operand_(new QLineEdit(condition.Operand, this))
    {
        // Each entry carries its operator as an int, so condition() reads the operator from the
        // entry's data and depends on neither the entry's position nor its translated text.
        for (const GridFilterOperator op : filterOperators())
            operator_->addItem(filterOperatorText(op), int(op));
        operator_->setCurrentIndex(operator_->findData(int(condition.Operator)));
        auto* layout = new QHBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(operator_);
        layout->addWidget(operand_, 1);
    }

    GridFilterCondition condition() const
    {
        return {GridFilterOperator(operator_->currentData().toInt()), operand_->text()};
    }

private:
    QComboBox* operator_;
    QLineEdit* operand_;
};

} // namespace

GridFilterDialog::GridFilterDialog(const QString& columnCaption, const GridColumnFilter& filter,
                                   QWidget* parent)
    : QDialog(parent), column_(filter.Column), matchAll_(new QComboBox(this)), conditions_(new QVBoxLayout),
      ok_(new QPushButton(this))
{
    setWindowTitle(GridTexts::text("FilterDialogTitle", "Custom Filter") + " - " + columnCaption);
    matchAll_->addItem(GridTexts::text("FilterDialogAllComboItem", "All"), true);
    matchAll_->addItem(GridTexts::text("FilterDialogAnyComboItem", "Any"), false);
    // The indexes follow the two addItem() calls above: 0 is all, 1 is any.
    matchAll_->setCurrentIndex(filter.MatchAll ? 0 : 1);

    // The interface text holds "{0}" where the choice of all or any stands.
    const QString apply =
        GridTexts::text("FilterDialogApplyLabelText", "Filter based on {0} of the following conditions:");
    // In the built-in text the slot is at 16: the first label gets the 16 characters before it,
    // the second what follows from 19, past the three characters of "{0}". A text without the slot
    // goes whole into one label, with the choice after it.
    const qsizetype slot = apply.indexOf("{0}");
    auto* applyLine = new QHBoxLayout;
    applyLine->addWidget(new QLabel(slot < 0 ? apply : apply.left(slot), this));
    applyLine->addWidget(matchAll_);
    if (slot >= 0)
        applyLine->addWidget(new QLabel(apply.mid(slot + 3), this));
    applyLine->addStretch();

    auto* add = new QPushButton(GridTexts::text("FilterDialogConditionAddButtonText", "&Add"), this);
    auto* remove = new QPushButton(GridTexts::text("FilterDialogConditionDeleteButtonText", "&Delete"), this);
    remove->setAccessibleDescription(
        GridTexts::text("FilterDialogDeleteButton_AccessibleDescription", "Delete the selected condition."));
    auto* cancel = new QPushButton(GridTexts::text("FilterDialogCancelButtonText", "&Cancel"), this);
    connect(add, &QPushButton::clicked, this, [this] { AddCondition(); });
    connect(remove, &QPushButton::clicked, this, [this] { DeleteCondition(); });
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    ok_->setDefault(true);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(add);
    buttons->addWidget(remove);
    buttons->addStretch();
    buttons->addWidget(ok_);
    buttons->addWidget(cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(applyLine);
    layout->addLayout(conditions_);
    layout->addStretch();
    layout->addLayout(buttons);

    // AddCondition() runs at least once here, with an empty line when the filter has no
    // conditions. That also gives ok_ its first text, as the constructor sets none.
    for (const GridFilterCondition& condition : filter.Conditions)
        AddCondition(condition);
    if (filter.Conditions.empty())
        AddCondition();
}

GridColumnFilter GridFilterDialog::Filter() const
{
    GridColumnFilter filter{column_, matchAll_->currentData().toBool(), {}};
    for (int i = 0; i < conditions_->count(); ++i) {
        // The cast is unchecked, so nothing but a ConditionLine may be added to conditions_.
        const auto* line = static_cast<const ConditionLine*>(conditions_->itemAt(i)->widget());
        const GridFilterCondition condition = line->condition();
        // A line whose operand is still empty is dropped, except for the two operators that take
        // no operand. An untouched new line thus adds no condition.
        const bool needsOperand = condition.Operator != GridFilterOperator::Blanks &&
                                  condition.Operator != GridFilterOperator::NonBlanks;
        if (!needsOperand || !condition.Operand.isEmpty())
            filter.Conditions.push_back(condition);
    }
    return filter;
}

void GridFilterDialog::AddCondition(const GridFilterCondition& condition)
{
    conditions_->addWidget(new ConditionLine(condition, this));
    updateOkText();
}

void GridFilterDialog::DeleteCondition()
{
    // With no lines left the index is -1 and takeAt() returns null, so a further delete does
    // nothing. A layout item doesn't own its widget, so the two are deleted separately.
    if (QLayoutItem* last = conditions_->takeAt(conditions_->count() - 1)) {
        delete last->widget();
        delete last;
    }
    updateOkText();
}

void GridFilterDialog::updateOkText()
{
    ok_->setText(conditions_->count() ? GridTexts::text("FilterDialogOkButtonText", "&OK")
                                      : GridTexts::text("FilterDialogOkButtonNoFiltersText", "N&o filters"));
}
