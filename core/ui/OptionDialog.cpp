/*
 * Runs a dialog from its table of fields: opening calls the open steps, OK the store steps and a
 * left press a press step, skipping empty ones. Table order decides which refusal is reported
 * first.
 */
#include "core/ui/OptionDialog.h"

#include "core/ui/Messages.h"
#include "core/ui/TraducirVentana.h"

#include <QMouseEvent>

OptionDialog::OptionDialog(DialogTemplate dialogTemplate, std::vector<OptionField> fields, QWidget* parent)
    : Dialog(std::move(dialogTemplate), parent), fields_(std::move(fields))
{
}

void OptionDialog::OnInitDialog()
{
    // Translating first keeps the texts that the fields fill in out of the translation.
    TraducirVentana(*this);
    for (const OptionField& field : fields_) {
        if (field.open)
            field.open(*this);
    }
}

void OptionDialog::OnOK()
{
    for (const OptionField& field : fields_) {
        if (!field.store)
            continue;
        // With rows A, B and C and B refused, A has already been stored and C is not tried.
        if (const std::optional<QString> refusal = field.store(*this)) {
            showError(*refusal);
            GotoDlgCtrl(field.id);
            return;
        }
    }
    Dialog::OnOK();
}

void OptionDialog::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    for (const OptionField& field : fields_) {
        // The right and bottom edges lie just beyond the last pixel.
        if (field.press && control(field.id).geometry().adjusted(0, 0, 1, 1).contains(event->pos())) {
            field.press(*this);
            return;
        }
    }
}
