#pragma once

#include "platform/map/MapWidget.h"
#include "tests/support/TestSupport.h"

QByteArray encodeImage(const QImage& image, const char* format = "png");
QImage plainImage(QRgb color, int side = 256);

void PrintTo(const QPoint& point, std::ostream* out);

/// A 640 x 480 map of central Spain at zoom 12, over an empty local tile folder, with one empty overlay.
struct MapFixture : testing::Test {
    MapFixture();

    /// The picture once every tile has arrived or failed.
    QImage settledPicture();

    /// Both add to `overlay`, at the positions that local pixels have now.
    std::shared_ptr<MapRoute> addRoute(const std::vector<QPoint>& points, MapPen pen = {});
    std::shared_ptr<MapMarker> addMarker(MarkerKind kind, QPoint local, const QString& toolTip = {});

    /// A window system that may refuse to move the pointer.
    struct Map : MapWidget {
        bool pointerMoves = true;

        void movePointer(QPoint local) override
        {
            if (pointerMoves)
                MapWidget::movePointer(local);
        }
    };

    QTemporaryDir folder;
    Map map;
    std::shared_ptr<MapOverlay> overlay = std::make_shared<MapOverlay>("trails");
    QRgb emptyColor;
};
