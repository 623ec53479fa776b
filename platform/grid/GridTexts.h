#pragma once

#include <QString>

/// The texts of the grid's own interface (filters, grouping, field chooser), which an application may
/// replace.
class GridTexts {
public:
    /// Replaces the text of one key for every grid created afterwards.
    static void SetCustomizedString(const QString& key, const QString& text);

    /// The replacement of a key; `builtIn` when it has none.
    static QString text(const QString& key, const QString& builtIn = {});
};
