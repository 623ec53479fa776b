#pragma once

#include "platform/grid/GridFilter.h"

#include <QDialog>

class QComboBox;
class QPushButton;
class QVBoxLayout;

/// Conditions on one column, all or any of which a row has to meet. It is shown with open(), so nothing
/// waits for it; accepted() tells that Filter() holds the user's choice.
class GridFilterDialog : public QDialog {
public:
    GridFilterDialog(const QString& columnCaption, const GridColumnFilter& filter, QWidget* parent = nullptr);

    /// The conditions as they stand in the dialog; without any, the column is not filtered.
    GridColumnFilter Filter() const;

    /// Adds an empty condition.
    void AddCondition(const GridFilterCondition& condition = {});
    /// Removes the last condition.
    void DeleteCondition();

private:
    void updateOkText();

    int column_;
    QComboBox* matchAll_;
    QVBoxLayout* conditions_;
    QPushButton* ok_;
};
