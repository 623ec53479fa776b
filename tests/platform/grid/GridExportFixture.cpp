/*
 * Shows the test grid in a view, gives it coloured looks, and passes exported files to
 * command-line tools. Converted files go into the fixture's temporary folder and are deleted with
 * it, while pictures go to the artefact path and outlast the test. The view holds no rows until a
 * test calls `fill()`.
 */
#include "tests/platform/grid/GridExportFixture.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

GridExportFixture::GridExportFixture()
{
    // The model sits in a base class, so it is built before the view and destroyed after it.
    view.setModel(&model);
    view.resize(700, 400);
}

void GridExportFixture::dressUp()
{
    const auto gradient = [](QColor top, QColor bottom, QColor text = Qt::white) {
        GridLook look;
        look.BackColor = top;
        look.BackColor2 = bottom;
        look.ForeColor = text;
        return look;
    };
    GridLook header = gradient({89, 135, 214}, {7, 59, 150});
    QFont bold("Arial");
    bold.setBold(true);
    header.Font = bold;
    view.SetDefaultHeaderLook(header);
    root.HeaderLook = gradient({0, 192, 192}, {0, 128, 128});
    leafBand.HeaderLook = gradient({255, 192, 128}, {255, 128, 0});
    headBand.RowLook = gradient({255, 192, 128}, {255, 128, 0}, Qt::black);
    headBand.RowLook.Font = bold;
    headBand.RowLook.TextAlign = Qt::AlignCenter;
    QFont link;
    link.setUnderline(true);
    otherBand.Column(0).CellLook.ForeColor = Qt::blue;
    otherBand.Column(0).CellLook.Font = link;
}

QString GridExportFixture::convertWithSpreadsheetProgram(const QString& path, const QString& format)
{
    // Deleted when the function returns, so no call sees the profile of another.
    const QTemporaryDir profile;
    const QString converted = folder.filePath("converted");
    runTool("soffice", {"--headless", "--norestore",
                        "-env:UserInstallation=" + QUrl::fromLocalFile(profile.path()).toString(),
                        "--convert-to", format, "--outdir", converted, path});
    // With "out/table.xlsx" and a format of "pdf:options" this gives "converted/table.pdf".
    return QDir(converted).filePath(QFileInfo(path).completeBaseName() + "." + format.section(':', 0, 0));
}

void GridExportFixture::savePictures(const QString& pdf, const QString& name)
{
    const QString pictures = artefactPath("exports/" + name);
    QDir().mkpath(QFileInfo(pictures).path());
    // A PDF with fewer pages than last time would otherwise leave the old higher-numbered pictures
    // among the new ones.
    for (const QString& old : QDir(QFileInfo(pictures).path()).entryList({name + "-*.png"}))
        QFile::remove(QFileInfo(pictures).path() + "/" + old);
    runTool("pdftoppm", {"-png", "-r", "80", pdf, pictures});
    // QFile::copy does not overwrite, so the earlier copy has to go first.
    QFile::remove(pictures + ".pdf");
    QFile::copy(pdf, pictures + ".pdf");
}
