#pragma once

#include "platform/grid/GridLook.h"

#include <QString>

/// What a cell holds, and so the QVariant that the data provider gives and takes.
enum class GridValueType {
    Text,     ///< QString
    Decimal,  ///< a number shown as it is: qint64 or double
    Double,   ///< double
    Int16,    ///< int within 16 bits
    Boolean,  ///< bool, shown as a check box
    DateTime, ///< QDateTime
    Picture,  ///< QImage, centred in the cell
};

/// How a cell is edited beyond what its type gives: a line of text for texts and numbers, a date editor for
/// dates, nothing for check boxes and pictures.
enum class GridEditor {
    Default,
    Time, ///< a time editor for a date-time value
};

/// One column of a band: what it holds, how it is shown and edited, and where it stands.
struct GridColumn {
    QString Key;
    GridValueType DataType = GridValueType::Text;
    /// The header's text; the key when empty.
    QString Caption;
    QString ToolTip;
    /// "F<n>": n decimals; "D": an integer; "d": the short date of the locale; other texts are date-time
    /// patterns of QDateTime::toString ("HH:mm:ss"). Empty: the value as it is.
    QString Format;
    bool AllowEdit = true;
    /// The longest text, in UTF-16 units, that an edit stores; 0 for no limit. A longer text is cut without
    /// splitting a surrogate pair.
    int MaxLength = 0;
    /// The key of a value list of the model. The cell then shows the text of the item whose value it holds,
    /// and is edited by choosing an item from a list that takes no typed text.
    QString ValueList;
    GridEditor Editor = GridEditor::Default;
    /// Over the row's look; a cell without alignment aligns numbers right and the rest left.
    GridLook CellLook;

    // The layout, which the layout file keeps.
    /// Pixels; when the grid fits its columns to its width, the share of the width.
    int Width = 100;
    bool Hidden = false;

    QString shownCaption() const { return Caption.isEmpty() ? Key : Caption; }
};
