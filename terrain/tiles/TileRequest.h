#pragma once

#include "platform/base/FixedText.h"

#include <cstdint>

/// The values of `formato` that have tiles: a sample every 3 seconds of arc, and one every second.
inline constexpr std::int32_t kFormatSRTM3 = 1;
inline constexpr std::int32_t kFormatSRTM1 = 2;

/// Which heights a terrain model is built from.
struct _DEFECTODATOSTOPOGRAFICOS {
    std::int32_t formato = kFormatSRTM3;
    double xMin = 0.0; ///< The box: west, south, east and north, in degrees.
    double yMin = 0.0;
    double xMax = 0.0;
    double yMax = 0.0;
    bool husoForzado = false; ///< Samples are converted to UTM in zone `huso`.
    std::int32_t huso = 0;
    bool decimar = false; ///< Take only every `paso`-th sample.
    std::int32_t paso = 1;
    bool filtrarCotas = false; ///< Keep only samples from `cotaMinima` to `cotaMaxima`, metres.
    std::int32_t cotaMinima = -900;
    std::int32_t cotaMaxima = 15000;
    bool descargarParches = false; ///< Fetch the listed tiles that are not on the disk.

    /// The step between the samples taken; at least 1.
    std::int32_t step() const { return decimar && paso > 1 ? paso : 1; }
};

/// Where the tiles are kept and where they are fetched from.
struct _DEFECTODIRDATOSTOPOGRAFICOS {
    FixedText<256> dirSRTM1;
    FixedText<256> dirSRTM3;
    FixedText<256> urlSRTM1;
    FixedText<256> urlSRTM3;
};

/// The number of samples in the request's box, to be held against the point limit before any tile is read.
/// 0 for an empty box or a format without tiles; it never overflows.
std::int64_t CalcularPuntosTotales(const _DEFECTODATOSTOPOGRAFICOS& request);
