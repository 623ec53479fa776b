#pragma once

#include "host/window/PlanProjection.h"

#include <QCache>
#include <QImage>

class AcDbRasterImage;
class AcDbRasterImageDef;

/// Paints model space as seen from above.
class PlanRenderer {
public:
    static constexpr QRgb kBackground = qRgb(33, 40, 48);

    /// Fills the image with the current view.
    void render(QImage& target);

private:
    void drawPicture(QPainter& painter, const PlanProjection& projection, const AcDbRasterImage& image);
    QImage picture(const AcDbRasterImageDef& definition, double shownWidth);

    /// By definition and number of halvings; the cost is in kilobytes.
    QCache<std::pair<std::uint32_t, int>, QImage> pictures_{256 * 1024};
};
