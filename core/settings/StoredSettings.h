#pragma once

#include "core/language/LeeString.h"
#include "core/settings/KmzOptions.h"

#include <array>

struct WindowPlacement {
    std::int32_t left;
    std::int32_t top; ///< -1 until the window has been placed.
    std::int32_t right;
    std::int32_t bottom;

    bool isPlaced() const { return top != -1; }
};

/// The fields that the batch-change dialog can set in many rows at once.
struct BatchItem {
    enum : int {
        TrailNumber,
        User,
        Name,
        Description,
        Difficulty,
        Activity,
        Location,
        Url,
        Loop,
        WayPointNumber,
        Pictograph,
        WayPointName,
        WayPointDescription,
        WayPointUrl,
        TrackPointElevation,
        Count
    };
};

/// Every option and remembered value, with its default, in the order of the settings file (SettingsLayout.h).
/// CDefectoSendaro adds the folders and the file.
///
/// Lengths on the ground and in the drawing are metres; widths and heights on the screen are pixels;
/// opacities run from 0 (transparent) to 255. The `reservado` fields have no meaning and are carried along
/// unchanged.
struct StoredSettings {
    // Folders and tile servers
    SettingText dirDatos; ///< The data folder, until a trail file is opened or saved: then its folder.
    SettingText dirImportar;
    SettingText dirExportar;
    SettingText dirFotos;
    SettingText dirImagenes; ///< Map captures.
    SettingText dirMDT;      ///< The model files of the trails; set before each use.
    SettingText dirSRTM1;
    SettingText dirSRTM3;
    SettingText urlSRTM1 = u"http://localhost/terreno/srtm1";
    SettingText urlSRTM3 = u"http://localhost/terreno/srtm3";

    // Terrain model
    std::int32_t formatoMDT = 1; ///< Source of the heights: 0 user defined, 1 SRTM3, 2 SRTM1.
    bool verDatosMDT = false;
    bool verCurvasInterpoladas = false;
    bool verCurvasDirectoras = false;
    double equidistancia = 20.0;
    std::int32_t cadaMaestra = 5;  ///< Every how many contour lines one is a director line.
    double sobreanchoMDT = 1000.0; ///< The margin around the map view.
    std::int32_t maximoPuntosMDT = 1000000;
    std::int32_t reservado0 = 10000;
    bool fijarMDT = false; ///< One model serves all the trails of the file.

    // Windows and remembered values
    WindowPlacement ventanaPrincipal{200, -1, 400, 400};
    WindowPlacement ventanaFotos{200, -1, 400, 400};
    WindowPlacement ventanaPerfil{200, -1, 400, 400};
    WindowPlacement ventanaEdicion{0, -1, 0, 0};
    SettingText dirExcel;                ///< Ends in a separator.
    SettingText ficheroRutas;            ///< The trail file last opened or saved.
    std::int32_t posicionDivision = 400; ///< Between the map and the grid.
    std::int16_t husoImportacion = 30;   ///< The UTM zone last used to import from the drawing.

    // Program options
    double distanciaCircular = 50.0;      ///< A trail whose ends are closer than this is a loop.
    std::int32_t minutosFotoWayPoint = 5; ///< How far in time a photo may be from its way point,
    std::int32_t minutosFotoRuta = 60;    ///< and from its trail.
    std::int32_t anchoMiniatura = 200;
    double maximoKBFoto = 400.0; ///< Larger photos are resized.
    std::int32_t altoFilaRuta = 20;
    std::int32_t altoFilaWayPoint = 20;
    bool edicionAbierta = false; ///< The edition tool window opens with the main window.
    double radioBusquedaCota = 1.0;
    RgbValue colorFondoEstado = 0xFFFFFF;
    RgbValue colorTextoEstado = 0xFF0000;
    RgbValue colorFondoCoordenadas = 0x000000;
    RgbValue colorTextoCoordenadas = 0xFFFFFF;
    std::array<std::int32_t, 12> reservado1{0,        0xFFFFFF, 1, 0xFF0000, 255, 0xFF0000,
                                            0xFF0000, 0xFF0000, 2, 2,        8,   255};

    // Batch change, indexed by BatchItem
    std::array<bool, BatchItem::Count> cambiarCampo{};
    std::array<SettingText, BatchItem::Count> valorCampo{u"", u"", u"",  u"", u"0", u"0",
                                                         u"", u"", u"0", u"", u"0"};

    // Map
    std::int32_t proveedorMapa = 2; ///< Index into the provider table.
    double longitudMapa = -3.0;
    double latitudMapa = 40.0;
    double reservado2 = 0.0;
    std::int32_t zoomMapa = 12;
    bool verRejillaMapa = false;
    std::int32_t anchoRuta = 2;
    std::array<RgbValue, 6> coloresRuta{0x4080FF, 0xFF8040, 0x8080FF, 0x40FF40, 0x00FFFF, 0xFF40FF};
    RgbValue colorCruz = 0x0000FF;
    std::int32_t anchoCruz = 3;
    bool verWayPoints = true;
    std::int32_t anchoSeleccion = 3;
    RgbValue colorSeleccion = 0x0000FF;
    std::int32_t anchoInterpoladas = 1;
    RgbValue colorInterpoladas = 0x00FFFF;
    std::int32_t anchoDirectoras = 3;
    RgbValue colorDirectoras = 0x004080;

    // Map edition mode
    std::int32_t edicionAnchoRuta = 2;
    RgbValue edicionColorRuta = 0xFF0000;
    std::int32_t edicionAnchoArrastre = 5;
    RgbValue edicionColorArrastre = 0x00FFFF;
    std::int32_t edicionAnchoCruz = 2;
    RgbValue edicionColorCruz = 0x00FFFF;
    bool edicionVerEtiqueta = true;             ///< The label of the mark,
    bool edicionEtiquetaLongitud = true;        ///< with the length of the trail
    bool edicionEtiquetaCota = true;            ///< and the model elevation of the active point.
    std::int32_t edicionDistanciaSeleccion = 5; ///< Pixels.
    double edicionLongitudTramo = 10.0;         ///< Of freehand segments.

    // Drawing: the map picture. Here and below, `Borrar` first erases what was drawn on the layer before,
    // and `Zoom` zooms to the extents afterwards.
    SettingText cadMapaCapa = LeeString("IMAGESMAP");
    bool cadMapaBorrar = false;
    bool cadMapaZoom = true;
    bool cadMapaConWayPoints = false;
    bool cadMapaConCurvas = false;
    bool cadMapaConRutas = true;

    // Drawing: trails in map coordinates
    SettingText cadRutasCapa = LeeString("TRAILS");
    ColourIndex cadRutasColor = 1;
    bool cadRutasBorrar = true;
    bool cadRutasZoom = true;
    double cadRutasCota2D = 0.0;
    bool cadRutas3D = false;
    double cadRutasEscalaZ = 1.0;

    // Drawing: trails in UTM
    SettingText cadRutasUTMCapa = LeeString("TRAILSUTMXYZ");
    ColourIndex cadRutasUTMColor = 1;
    bool cadRutasUTMBorrar = true;
    bool cadRutasUTMZoom = true;
    double cadRutasUTMCota2D = 0.0;
    bool cadRutasUTM3D = false;
    double cadRutasUTMEscalaZ = 1.0;

    // Drawing: way points with their flags and photos
    SettingText cadWayPointsCapa = LeeString("WAYPOINTS");
    ColourIndex cadWayPointsColor = 1;
    bool cadWayPointsBorrar = true;
    bool cadWayPointsZoom = true;
    double cadWayPointsCota2D = 0.0;
    bool cadWayPoints3D = false;
    double cadWayPointsEscalaZ = 1.0;
    double cadBanderaAltura = 20.0;
    RgbValue cadBanderaColor = 0xFF0000;
    RgbValue cadBanderaColorInicio = 0x00FF00;
    RgbValue cadBanderaColorFin = 0x0000FF;
    bool cadFotosDibujar = true;
    bool cadFotosBorrar = true;
    SettingText cadFotosCapa = LeeString("PHOTOS");
    double cadFotosSeparacionX = 5.0; ///< From the way point.
    double cadFotosSeparacionY = 20.0;
    double cadFotosAncho = 50.0;
    double cadFotosEntreFotos = 5.0;

    // Drawing: triangle edges
    SettingText cadTriangulosCapa = LeeString("LINES");
    ColourIndex cadTriangulosColor = 7;
    bool cadTriangulosBorrar = true;
    bool cadTriangulosZoom = true;
    double cadTriangulosEscalaZ = 1.0;

    // Drawing: contour lines
    SettingText cadInterpoladasCapa = LeeString("INTERPOLATED");
    ColourIndex cadInterpoladasColor = 31;
    SettingText cadDirectorasCapa = LeeString("DIRECTORS");
    ColourIndex cadDirectorasColor = 54;
    bool cadCurvasBorrar = true;
    bool cadCurvasZoom = true;
    double cadCurvasEscalaZ = 1.0;

    // Drawing: model points
    SettingText cadPuntosCapa = LeeString("POINTS");
    ColourIndex cadPuntosColor = 7;
    bool cadPuntosBorrar = true;
    bool cadPuntosZoom = true;
    double cadPuntosEscalaZ = 1.0;

    // Drawing: 3D faces
    SettingText cadCarasCapa = LeeString("3DFACE");
    ColourIndex cadCarasColor = 7;
    bool cadCarasBorrar = true;
    bool cadCarasZoom = true;
    double cadCarasEscalaZ = 1.0;

    // Drawing: map coordinates and automatic zoom
    bool medirPixelEnY = true; ///< A map pixel is measured along the latitude, not the longitude.
    double reservado3 = -3000000.0;
    double reservado4 = 3000000.0;
    double sumaCotaCartesianas = 0.0;      ///< Added to the elevations drawn in map coordinates.
    bool zoomAutomaticoCartesianas = true; ///< In map coordinates, not in UTM.
    double tamanoZoomAutomatico = 100.0;

    // KMZ exports of the terrain model
    _DEFECTOCREARKMLTRIANGULACION crearKMLTriangulacion;
    _DEFECTOCREARKMLCURVADO crearKMLCurvado;
    _DEFECTOCREARKMLPUNTOS crearKMLPuntos;

    // KML export of a trail. The way-point icon has a normal and a highlighted style.
    SettingText kmlFichero;
    std::int32_t kmlOpacidadLinea = 200;
    RgbValue kmlColorLinea = 0xFF0000;
    std::int32_t kmlAnchoLinea = 5;
    std::int32_t kmlOpacidadNormal = 200;
    std::int32_t kmlOpacidadResaltado = 255;
    RgbValue kmlColorNormal = 0x00FF00;
    RgbValue kmlColorResaltado = 0x0000FF;
    double kmlEscalaNormal = 1.5;
    double kmlEscalaResaltado = 2.0;
    double kmlRumboNormal = 0.0; ///< Degrees.
    double kmlRumboResaltado = 0.0;
    SettingText kmlIconoNormal = u"http://maps.google.com/mapfiles/kml/shapes/flag.png";
    SettingText kmlIconoResaltado = kmlIconoNormal;

    // Profile graph: distances along X, elevations along Y
    double perfilEscalaVertical = 2.0;
    bool perfilEscalaMaxima = true; ///< Use the largest vertical scale that fits.
    RgbValue perfilColorGPS = 0x00FF00;
    std::int32_t perfilAnchoGPS = 2;
    RgbValue perfilColorWayPoints = 0x00FFFF;
    std::int32_t perfilAnchoWayPoints = 1;
    RgbValue perfilColorMDT = 0x0000FF;
    std::int32_t perfilAnchoMDT = 2;
    RgbValue perfilColorTexto = 0xFFFFFF; ///< Also of the point marker.
    RgbValue perfilColorFondo = 0x000000;
    std::int32_t perfilRadioMarca = 4; ///< Pixels.
    bool perfilTextosY = true;
    bool perfilTextosX = true;
    RgbValue perfilColorRejilla = 0x494949;
    RgbValue perfilColorTextoEjes = 0xFFFFFF;
    double perfilIntervaloTextosX = 500.0;
    double perfilIntervaloTextosY = 50.0;
    bool perfilRejillaVertical = true;
    double perfilPasoRejillaVertical = 1000.0;
    bool perfilRejillaHorizontal = true;
    double perfilPasoRejillaHorizontal = 100.0;
    bool perfilVerGPS = true;
    bool perfilVerMDT = true;
};
