#pragma once

#include "terrain/tiles/TileRequest.h"

#include <optional>
#include <vector>

/// The square of one degree that a tile covers, named by its south-west corner.
struct TileSquare {
    int west = 0;
    int south = 0;

    /// The square of a file title such as "N42W004", in either case; nothing for any other text.
    static std::optional<TileSquare> fromTitle(const QString& title);

    /// The squares of the globe under the request's box, row by row from the south-west. A bound that passes
    /// a whole degree only by a rounding error adds none.
    static std::vector<TileSquare> under(const _DEFECTODATOSTOPOGRAFICOS& request);

    /// "N42W004".
    QString title() const;

    /// "N/W": the sub-folder of its quarter of the globe.
    QString quadrant() const;

    /// Whether under() holds this square: touching the request's box only along an edge, or overlapping it
    /// only by a rounding error, is no overlap.
    bool overlaps(const _DEFECTODATOSTOPOGRAFICOS& request) const;

    bool operator==(const TileSquare&) const = default;
};
