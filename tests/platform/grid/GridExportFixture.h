#pragma once

#include "tests/platform/grid/GridFixture.h"

#include <QTemporaryDir>

/// The test grid in a view, and a folder for the files exported from it.
struct GridExportFixture : GridFixture {
    GridExportFixture();

    /// The looks of a table like the main window's: coloured headers, caption rows and a link column.
    void dressUp();

    /// A file converted by the spreadsheet program, run without a window and with a profile of its own;
    /// `format` is the new file's extension, followed by the program's options for it after a colon.
    QString convertWithSpreadsheetProgram(const QString& path, const QString& format);

    /// The pages of a PDF file as pictures in build/artefacts/exports/, named `name`-<page>.png, beside a
    /// copy of the file.
    void savePictures(const QString& pdf, const QString& name);

    GridView view;
    QTemporaryDir folder;
};
