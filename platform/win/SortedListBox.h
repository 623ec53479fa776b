#pragma once

#include <QListWidget>

#include <vector>

/// A list box that keeps its items sorted without regard to case and lets the user select several, with
/// Shift and Ctrl. Items are found and selected by their row, from 0.
class SortedListBox : public QListWidget {
public:
    explicit SortedListBox(QWidget* parent = nullptr);

    /// Inserts the text where the order puts it, after the equal ones, and returns its row.
    int AddString(const QString& text);

    /// The row of the first item that is the whole text, letter case aside; -1 when none is.
    int FindStringExact(const QString& text) const;

    void SetSel(int row, bool selected = true);

    /// The selected rows, in list order.
    std::vector<int> GetSelItems() const;

    /// Empty outside the list.
    QString GetText(int row) const;
};
