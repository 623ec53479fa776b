#pragma once

#include "core/ui/OptionField.h"
#include "platform/win/Dialog.h"

/// A dialog that edits settings in place, as a table of fields describes. Most need only a constructor:
///
///     CLineDlg::CLineDlg(CDefectoSendaro* dft, QWidget* pParent)
///         : OptionDialog(lineTemplate(),
///                        {Field::integer(41240, dft->anchoRuta, NumberRange::between(0, 20)),
///                         Field::swatch(41306, dft->colorCruz)},
///                        pParent)
///
/// OK stores the fields in the order of the table, each as soon as it passes. The first that does not shows
/// its error and takes the focus, and the dialog stays open. Cancel undoes nothing.
class OptionDialog : public Dialog {
public:
    OptionDialog(DialogTemplate dialogTemplate, std::vector<OptionField> fields, QWidget* parent = nullptr);

protected:
    /// Translates the dialog and fills its fields.
    void OnInitDialog() override;
    void OnOK() override;

    /// Goes to the first field of the table whose rectangle holds the point, edges included.
    void mousePressEvent(QMouseEvent* event) override;

private:
    std::vector<OptionField> fields_;
};
