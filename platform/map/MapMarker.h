#pragma once

#include "platform/map/MapPen.h"
#include "platform/map/MapRecord.h"
#include "platform/map/projection/LatLng.h"

#include <QString>

enum class MarkerKind { GreenPin, RedPin, Cross };

/// A pin whose tip, or a cross whose middle, marks a position.
struct MapMarker {
    MarkerKind Kind = MarkerKind::GreenPin;
    LatLng Position{};
    QString ToolTipText{};
    /// A tool tip is shown always or never.
    bool ToolTipShown = false;
    /// Draws the cross.
    MapPen Pen{Qt::red, 1};
    MapRecord Record{};
};
