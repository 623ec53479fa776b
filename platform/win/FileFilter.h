#pragma once

#include <QStringList>

#include <vector>

/// One entry of a file dialog's list of file types.
struct FileFilter {
    QString description;  ///< Without the patterns in brackets that usually close it.
    QStringList patterns; ///< "*" for every file.

    /// The form QFileDialog takes: "Text (*.x *.y)".
    QString toNameFilter() const;

    /// The extension of the first pattern, without its dot; empty when that pattern takes every file.
    QString extension() const;
};

/// Reads "Text (*.x)|*.x;*.y|All files (*.*)|*.*||". Blanks around the pieces do not count.
std::vector<FileFilter> parseFileFilters(const QString& filter);
