#include "terrain/tiles/TilePatch.h"

#include <QtEndian>

void fillColumn(_MGRID& patch, const TileImage& tile, int column)
{
    constexpr std::ptrdiff_t sampleBytes = sizeof(std::int16_t);
    const std::ptrdiff_t rowBytes = tile.columns * sampleBytes;
    const std::ptrdiff_t northward = -rowBytes * patch.paso;
    const std::ptrdiff_t rows = patch.nfilas;
    const char* const in = tile.bytes + (tile.rows - 1) * rowBytes + column * sampleBytes * patch.paso;
    _MPUNTO* const out = patch.puntos.get() + column * rows;

    // A column takes one cache line from each row, and the next 31 columns find theirs still in the cache.
    for (std::ptrdiff_t j = 0; j < rows; ++j)
        out[j] = {static_cast<float>(qFromBigEndian<std::int16_t>(in + j * northward)), 0};
}
