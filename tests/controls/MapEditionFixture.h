#pragma once

#include "tests/controls/MapControlFixture.h"

/// The map control in its edition mode, driven as the main window drives it: edition codes turn into the
/// fields and operations that its handler sets and calls, and trails stand at pixels of the view.
struct MapEditionFixture : MapControlFixture {
    MapEditionFixture();

    /// A selected trail of the library through these pixels.
    _RUTA* trailAt(const std::vector<QPoint>& pixels, bool selected = true);
    std::vector<LatLng> positions(const std::vector<QPoint>& pixels) const;

    /// What the main window does with an edition code, starting the edition when the map is in the view
    /// state: the active trail and the selected trails are marked and the map is given the active one.
    void press(int code);
    /// A new trail drawn with clicks in the create state.
    void draw(const std::vector<QPoint>& pixels);
    /// Picks a trail at a pixel in the select state; the vertex there becomes active.
    void pick(QPoint pixel);
    /// The end of the edition answered with Yes: the trail edit ends and the map saves into the library.
    void saveTheEdition();

    /// The trail route of "Rutas" with this number, and its cross; null when there is none.
    std::shared_ptr<MapRoute> route(int number) const;
    std::shared_ptr<MapMarker> cross(int number) const;
    /// The numbers of the trail routes of "Rutas", in order.
    std::vector<int> routeNumbers() const;
    void moveTo(QPoint local);

    /// The main window's active trail when the edition starts.
    _RUTA* activeTrail = nullptr;
};
