#include "terrain/tiles/TilePatch.h"

#include <QtEndian>

void fillFromRows(_MGRID& patch, const TileRows& rows)
{
    constexpr std::ptrdiff_t sampleBytes = sizeof(std::int16_t);
    const std::ptrdiff_t rowBytes = rows.columns * sampleBytes;
    const int step = patch.paso;

    // The patch takes every step-th row counted from the south; here the taken ones from north to south.
    const int southFirst = rows.tileRows - 1 - rows.first;
    const int firstTaken = rows.first + southFirst % step;
    const int end = rows.first + rows.count;
    if (firstTaken >= end)
        return;
    const std::ptrdiff_t northmost = (rows.tileRows - 1 - firstTaken) / step;
    const std::ptrdiff_t taken = (end - 1 - firstTaken) / step + 1;
    const char* const in = rows.bytes + std::ptrdiff_t{firstTaken - rows.first} * rowBytes;
    const std::ptrdiff_t southward = rowBytes * step;

    // A column takes one cache line from each row, and the next 31 columns find theirs still in the cache,
    // as the rows are few enough to stay there.
    for (std::ptrdiff_t column = 0; column < patch.ncolumnas; ++column) {
        const char* const top = in + column * sampleBytes * step;
        _MPUNTO* const out = patch.puntos.get() + column * patch.nfilas + northmost;
        for (std::ptrdiff_t k = 0; k < taken; ++k)
            out[-k] = {static_cast<float>(qFromBigEndian<std::int16_t>(top + k * southward)), 0};
    }
}
