#pragma once

#include "core/base/LinkedList.h"
#include "platform/base/FixedText.h"

#include <cstdint>
#include <memory>

/// One height sample. It is packed and has no initialisers because a single tile holds 13 million of them,
/// and touching their memory is most of the time that reading it takes.
struct [[gnu::packed]] _MPUNTO {
    float z; ///< Metres; -32768 marks a void.
    std::uint8_t marcas;
};

/// The samples taken from one tile.
struct _MGRID : ListLinks<_MGRID> {
    double xMin = 0.0; ///< The edges of the tile's square, in degrees.
    double yMin = 0.0;
    double xMax = 0.0;
    double yMax = 0.0;
    FixedText<256> fichero; ///< The bare file name of a local tile; the path of a fetched one.
    std::int32_t nfilas = 0;
    std::int32_t ncolumnas = 0;
    std::int32_t paso = 1; ///< The step between the tile's samples that were taken.

    /// Column after column from the west, each from south to north.
    std::unique_ptr<_MPUNTO[]> puntos;

    std::int64_t sampleCount() const { return std::int64_t{nfilas} * ncolumnas; }
};

/// Consecutive rows of a ".hgt" file: big-endian 16-bit heights, row after row from the north, each from the
/// west.
struct TileRows {
    const char* bytes; ///< Of row `first`.
    int first;
    int count;
    int tileRows; ///< In the whole file.
    int columns;
};

/// Fills the samples of a patch that lie in some rows of its tile.
void fillFromRows(_MGRID& patch, const TileRows& rows);
