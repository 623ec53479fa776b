#pragma once

#include <QPointer>
#include <QStyledItemDelegate>

/// The editors of a grid's cells, chosen by the column: a list of the column's value list, a date or a time
/// editor, a check box, or a line of text that keeps to the column's maximum length.
class GridCellEditors : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;

    /// The editor made last.
    QWidget* LastEditor() const { return last_; }

private:
    mutable QPointer<QWidget> last_;
};
