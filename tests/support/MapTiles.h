#pragma once

#include <QImage>
#include <QString>

class MapWidget;

/// Points a provider of the map's provider table at a folder of the test while it lives.
class LocalProvider {
public:
    LocalProvider(const QString& name, const QString& folder);
    ~LocalProvider();

    QString url;
};

/// Makes the tiles of a map's present view that a folder lacks, as a local-folder provider reads them
/// (<folder>/<z>/<x>/<y>.png): pale, so that every line and pin stands out, and marked with their numbers, so
/// that a misplaced tile shows.
void makeTilesOfView(const QString& folder, const MapWidget& map);

/// The map's picture once every tile of its view is in the folder and has arrived; the map must read its
/// tiles from that folder. Fails the test when the tiles do not arrive.
QImage settledMapPicture(const QString& folder, MapWidget& map);
