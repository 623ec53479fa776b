#pragma once

#include "platform/map/MapPen.h"
#include "platform/map/MapView.h"

#include <span>
#include <vector>

class QPainter;

struct UnitBox {
    UnitPoint min{1.0, 1.0};
    UnitPoint max{0.0, 0.0};

    bool isEmpty() const { return min.x > max.x; }
    void add(const UnitBox& other);
};

/// A route projected once and prepared for drawing at any zoom, at a cost that follows the detail that can
/// be seen and not the number of points.
class RouteShape {
public:
    explicit RouteShape(std::span<const LatLng> points);

    const UnitBox& bounds() const { return bounds_; }

    /// Draws at least what falls inside `area`, in local pixels.
    void paint(QPainter& painter, const MapView& view, const QRect& area, const MapPen& pen) const;

private:
    /// A run of points, skipped as a whole when it is out of sight. It shares its ends with its neighbours.
    struct Block {
        std::size_t first;
        std::size_t last;
        UnitBox bounds;
    };

    void rank(std::size_t first, std::size_t last, float ceiling);

    std::vector<UnitPoint> points_;
    /// For each point, the square of the error in the line when it is left out (Douglas-Peucker).
    std::vector<float> importance_;
    std::vector<Block> blocks_;
    UnitBox bounds_;
};
