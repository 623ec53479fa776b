/*
 * Gives map tests a provider that reads tiles from a local folder, and draws the tiles it needs. A
 * picture is taken in a fixed order: make the tiles of the view, renew the loader, wait, then
 * grab.
 */
#include "tests/support/MapTiles.h"

#include "platform/map/MapWidget.h"
#include "platform/map/TilePainter.h"
#include "platform/map/tiles/MapProviderTable.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QPainter>

LocalProvider::LocalProvider(const QString& name, const QString& folder)
{
    const MapProvider local = MapProvider::localFolder(folder, 19);
    // The file holds this single provider and replaces any earlier one, so one LocalProvider can
    // be in force at a time.
    writeFile(MapProviderTable::userFile(),
              QString(R"({"%1": {"url": "%2"}})").arg(name, local.urlTemplate).toUtf8());
    url = local.urlTemplate;
}

LocalProvider::~LocalProvider()
{
    QFile::remove(MapProviderTable::userFile());
}

void makeTilesOfView(const QString& folder, const MapWidget& map)
{
    for (const TileId tile : tilesOfView(map.View(), map.Provider().maxZoom)) {
        const QString path =
            QDir(folder).filePath(QString("%1/%2/%3.png").arg(tile.zoom).arg(tile.x).arg(tile.y));
        if (QFile::exists(path))
            continue;
        QImage image(256, 256, QImage::Format_RGB32);
        // Neighbouring tiles differ slightly in shade: x = 3, y = 2 gives (228, 234, 226), and x =
        // 4 gives (236, 234, 226).
        image.fill(QColor(236 - tile.x % 2 * 8, 234 - tile.y % 2 * 8, 226));
        QPainter painter(&image);
        painter.setPen(QColor(200, 200, 190));
        painter.drawRect(0, 0, 255, 255);
        painter.drawText(image.rect(), Qt::AlignCenter,
                         QString("%1 / %2 / %3").arg(tile.zoom).arg(tile.x).arg(tile.y));
        painter.end();
        // The empty file is written for its folders, which QImage::save() does not create.
        writeFile(path, {});
        EXPECT_TRUE(image.save(path, "png"));
    }
}

QImage settledMapPicture(const QString& folder, MapWidget& map)
{
    makeTilesOfView(folder, map);
    // A fresh loader, so that no tile asked for before it was made counts as missing.
    map.SetTileAccess(TileAccess{});
    EXPECT_TRUE(map.WaitForTiles(std::chrono::seconds(60)));
    return map.GrabImage();
}
