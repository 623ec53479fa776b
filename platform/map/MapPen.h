#pragma once

#include <QPen>

/// An opaque solid line with round ends.
struct MapPen {
    QColor color = Qt::blue;
    /// In pixels; less than 1 draws as 1.
    int width = 2;

    QPen toQPen() const
    {
        return {QColor(color.rgb()), qreal(std::max(width, 1)), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin};
    }

    bool operator==(const MapPen&) const = default;
};
