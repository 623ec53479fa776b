#pragma once

#include "core/settings/KmzOptions.h"
#include "platform/base/FixedText.h"
#include "terrain/tiles/TileRequest.h"

#include <cstdint>

/// What one terrain command hands to the terrain module: the tile request and folders for a model build, or
/// the options of one KMZ export. It lives on the command's stack and is filled by the command.
class CDefectoMDT {
public:
    CDefectoMDT();
    virtual ~CDefectoMDT();

    double equidistancia = 0.5;       ///< Metres between contour levels.
    std::int32_t cadaMaestra = 5;     ///< Every how many levels one is a director level.
    double longitudMaximaLado = 30.0; ///< The longest border edge kept, metres.

    // The layer names of the contour lines, which also label their KML descriptions. UTF-8, so that a
    // translated name keeps its letters.
    FixedNarrowText<256> capaCurvado = "CURVADO";
    FixedNarrowText<256> capaMaestras = "MAESTRAS";

    _DEFECTODATOSTOPOGRAFICOS datosTopograficos;
    _DEFECTODIRDATOSTOPOGRAFICOS dirDatosTopograficos;

    _DEFECTOCREARKMLCURVADO crearKMLCurvado;
    _DEFECTOCREARKMLTRIANGULACION crearKMLTriangulacion;
    _DEFECTOCREARKMLPUNTOS crearKMLPuntos;
};
