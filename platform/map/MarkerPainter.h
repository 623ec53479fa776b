#pragma once

#include "platform/map/MapMarker.h"
#include "platform/map/MapView.h"

#include <QImage>

class QPainter;

/// Draws the markers of one view.
class MarkerPainter {
public:
    MarkerPainter(QPainter& painter, const MapView& view);

    void paint(const MapMarker& marker);
    void paintToolTip(const MapMarker& marker);

    /// The local pixels that a marker covers, and in which a click hits it.
    static QRect area(const MapMarker& marker, const MapView& view);

private:
    QPainter& painter_;
    const MapView& view_;
    // Drawn once and stamped, for trails with thousands of way points.
    QImage greenPin_;
    QImage redPin_;
};
