#pragma once

/// A position in degrees.
struct LatLng {
    double lat = 0.0;
    double lng = 0.0;

    bool operator==(const LatLng&) const = default;
};

/// A rectangle of longitudes (left to right) and latitudes (top to bottom), in degrees.
struct LatLngRect {
    double left = 0.0;
    double top = 0.0;
    double right = 0.0;
    double bottom = 0.0;

    double width() const { return right - left; }
    double height() const { return top - bottom; }
    LatLng topLeft() const { return {top, left}; }
    LatLng bottomRight() const { return {bottom, right}; }
    LatLng middle() const { return {(top + bottom) / 2, (left + right) / 2}; }

    /// The edges count as inside.
    bool contains(LatLng position) const
    {
        return position.lng >= left && position.lng <= right && position.lat >= bottom && position.lat <= top;
    }
};
