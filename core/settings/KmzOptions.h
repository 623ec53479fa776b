#pragma once

// How the terrain model's contour lines, triangles and points are exported as KMZ.
//
// Opacities run from 0 (transparent) to 255 and widths are pixels. `sumaX`, `sumaY` and `sumaZ` are metres
// added to the model's coordinates, `escalaZ` is a factor on its elevations, and `borrarKML` deletes the
// ".kml" once it is packed.

#include "core/settings/SettingTypes.h"

struct _DEFECTOCREARKMLCURVADO {
    SettingText fichero; ///< The KMZ file last written.
    RgbValue colorNormal = 0x00FFFF;
    RgbValue colorDirectora = 0x004080;
    std::int32_t opacidadNormal = 127;
    std::int32_t opacidadDirectora = 127;
    std::int32_t anchoNormal = 1;
    std::int32_t anchoDirectora = 3;
    bool describirNormal = false;
    bool describirDirectora = true;
    double sumaX = 0.0;
    double sumaY = 0.0;
    double sumaZ = 0.0;
    std::int32_t saltarCurvas = 0; ///< Levels left out between two written ones.
    double escalaZ = 1.0;
    bool borrarKML = true;
};

struct _DEFECTOCREARKMLTRIANGULACION {
    SettingText fichero; ///< The KMZ file last written.
    RgbValue colorLinea = 0xFAF5C0;
    RgbValue colorRelleno = 0xACF4F9;
    std::int32_t opacidadLinea = 127;
    std::int32_t opacidadRelleno = 127;
    std::int32_t anchoLinea = 1;
    bool describirTriangulos = false; ///< With their area.
    double sumaX = 0.0;
    double sumaY = 0.0;
    double sumaZ = 0.0;
    double escalaZ = 1.0;
    bool borrarKML = true;
};

struct _DEFECTOCREARKMLPUNTOS {
    SettingText fichero; ///< The KMZ file last written.
    SettingText iconoNormal = u"http://maps.google.com/mapfiles/kml/pal4/icon57.png";
    SettingText iconoResaltado = u"http://maps.google.com/mapfiles/kml/pal4/icon49.png";
    std::int32_t usarColorNormal = 0; ///< Not 0: the style carries its colour.
    std::int32_t usarColorResaltado = 0;
    RgbValue colorNormal = 0xFF0000;
    RgbValue colorResaltado = 0x0000FF;
    std::int32_t opacidadNormal = 127;
    std::int32_t opacidadResaltado = 255;
    double escalaNormal = 0.7;
    double escalaResaltado = 1.0;
    double rumboNormal = 0.0; ///< Degrees.
    double rumboResaltado = 0.0;
    bool describirXYZ = false;
    double sumaX = 0.0;
    double sumaY = 0.0;
    double sumaZ = 0.0;
    double escalaZ = 1.0;
    bool borrarKML = true;
};
