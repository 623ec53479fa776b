// Drawing trails, way points, the map picture and the terrain model into the drawing.
//
// Every command runs in the same frame: its preconditions (nothing happens without them), its option dialog
// between a push and a pop of the resource handle, the records to draw marked and the geometry built, the
// layer erased when asked and created in the command's colour, the entities written, the marks cleared and,
// when asked, a zoom to the drawing's extents.

#include "cad/CCadDibujarImagenMapaDlg.h"
#include "cad/CCadDibujarRutasDlg.h"
#include "cad/CCadDibujarRutasXYZDlg.h"
#include "cad/CCadDibujarWayPointsDlg.h"
#include "cad/CCadMDTDibujarCaras3DDlg.h"
#include "cad/CCadMDTDibujarCurvasDlg.h"
#include "cad/CCadMDTDibujarPuntosDlg.h"
#include "cad/CCadMDTDibujarTriangulosDlg.h"
#include "cad/CCapas.h"
#include "cad/CDibujar.h"
#include "cad/CSeleccion.h"
#include "cad/ImageNames.h"
#include "cad/MapPixels.h"
#include "cad/WayPointFlags.h"
#include "controls/GMapSendaro.h"
#include "core/ui/CLibMensajes.h"
#include "dialogs/CGraficoRutas.h"
#include "mainwindow/CSendaroDlg.h"
#include "platform/arx/AcApDocManager.h"
#include "platform/arx/CommandLine.h"

#include <QFileInfo>

#include <chrono>

namespace {

/// How long the map picture waits for the tiles of the view that have not arrived yet.
constexpr std::chrono::seconds kTileWait{10};

/// What a command draws on: its layer, the colour that a new layer takes, and whether to erase first and to
/// zoom afterwards.
struct CapaComando {
    QString capa;
    ColourIndex color;
    bool borrar;
    bool zoom;
};

/// Erases the layer when asked and creates it; a layer that exists keeps its colour.
void prepararCapa(const QString& capa, bool borrar, ColourIndex color)
{
    if (borrar)
        CSeleccion().BorrarCapa(capa);
    CCapas().CrearCapa(capa, color, {});
}

void zoomSiPedido(bool zoom)
{
    if (zoom)
        CDibujar().Orden("_zoom _e ");
}

/// A command-line diagnostic, printed as it stands.
void imposibleDibujarImagen(const QString& path)
{
    acutPrintf("\nImpossible to draw the image %s", qUtf8Printable(path));
}

/// Clears every mark of the trails and their points when it goes, however the command ends.
class MarcasBorradas {
public:
    explicit MarcasBorradas(CSendaroDlg& window) : window_(window) {}
    ~MarcasBorradas() { window_.desmarcarTodo(true); }
    Q_DISABLE_COPY_MOVE(MarcasBorradas)

private:
    CSendaroDlg& window_;
};

/// The status line of a terrain-model command, translated when it shows.
void estado(CSendaroDlg& window, const char* text)
{
    window.stringEstado = text;
    window.EscribirBarraEstado(false);
}

/// The status texts of a terrain-model command: while it writes, and once it has.
struct TextosMDT {
    const char* antes;
    const char* despues;
};

/// Writes a part of the terrain model with the progress window open, between its two status texts.
template <class Write>
void dibujarParteMDT(CSendaroDlg& window, const TextosMDT& textos, Write write)
{
    estado(window, textos.antes);
    {
        CLibMensajes progress(&window);
        progress.Create();
        write(progress);
    }
    estado(window, textos.despues);
}

/// The settings of a command that writes one part of the terrain model on one layer, read once its dialog
/// has ended.
struct OpcionesParteMDT {
    const SettingText& capa;
    const ColourIndex& color;
    const bool& borrar;
    const bool& zoom;
    const double& escalaZ;
};

/// Points, edges or triangles of the model on one layer, after the option dialog, with the writer's batch
/// operation for them.
template <class OptionDialog, class Record>
void dibujarGrupoMDT(CSendaroDlg& window, const LinkedList<Record>& parte, const OpcionesParteMDT& opciones,
                     const TextosMDT& textos,
                     ObjectId (CDibujar::*write)(const LinkedList<Record>&, const QString&, double,
                                                 Progress*))
{
    const ResourceScope resources;
    if (OptionDialog(&window.dft, nullptr).DoModal() != IDOK)
        return;
    const QString capa = opciones.capa.toQString();
    prepararCapa(capa, opciones.borrar, opciones.color);
    dibujarParteMDT(window, textos, [&](Progress& progress) {
        (CDibujar().*write)(parte, capa, opciones.escalaZ, &progress);
    });
    zoomSiPedido(opciones.zoom);
}

/// The contour lines on the two layers of the settings, each created in its colour.
void dibujarCurvas(CSendaroDlg& window, const LinkedList<_CURVASNIVEL>& curvas, const QString& interpoladas,
                   const QString& directoras)
{
    const CDefectoSendaro& dft = window.dft;
    prepararCapa(interpoladas, dft.cadCurvasBorrar, dft.cadInterpoladasColor);
    prepararCapa(directoras, dft.cadCurvasBorrar, dft.cadDirectorasColor);
    dibujarParteMDT(window, {"Drawing the contour lines...", "Contour lines drawn"}, [&](Progress& progress) {
        CDibujar().DibujarCURVASNIVEL(curvas, dft.equidistancia, dft.cadaMaestra, interpoladas, directoras,
                                      dft.cadCurvasEscalaZ, &progress);
    });
    zoomSiPedido(dft.cadCurvasZoom);
}

/// The trails as polylines on their layer: 3D through their points, or level at the 2D elevation.
struct OpcionesRutas {
    CapaComando capa;
    bool en3D;
    double cota2D;
    double escalaZ;
};

void dibujarRutas(const LinkedList<_CONTORNOS>& rutas, const OpcionesRutas& opciones)
{
    prepararCapa(opciones.capa.capa, opciones.capa.borrar, opciones.capa.color);
    CDibujar().DibujarCONTORNOS(rutas, opciones.capa.capa, opciones.en3D, opciones.cota2D, opciones.escalaZ);
    zoomSiPedido(opciones.capa.zoom);
}

/// One polyline record through the points.
template <class Points>
LinkedList<_CONTORNOS> polilinea(const Points& points)
{
    LinkedList<_CONTORNOS> list;
    _CONTORNOS* record = CMDTVar::IncluyeDato(list, "", true, false, false);
    for (const Point3& point : points)
        CMDTVar::IncluyeDato(record->inicio, point);
    return list;
}

} // namespace

// ---- Operations that the commands share.

LinkedList<_CONTORNOS> CSendaroDlg::RutasToContornosPixeles(bool sonTrackPoints) const
{
    if (!mapa)
        return {};
    return ::RutasToContornosPixeles(lib.rutas, sonTrackPoints, mapa->gMapControl1.Zoom(),
                                     dft.sumaCotaCartesianas);
}

double CSendaroDlg::DameMetrosEnUnpixel() const
{
    if (!mapa || !graficoRutas)
        return 0.0;
    return ::DameMetrosEnUnpixel(mapa->gMapControl1.CurrentViewArea(), graficoRutas->size(),
                                 lib.configuracion, dft.medirPixelEnY, lib.utm);
}

void CSendaroDlg::marcarWayPointsSeleccionados()
{
    const auto withAllWayPoints = [](_RUTA& ruta) {
        ruta.marcada = true;
        for (_WAYPOINT& point : ruta.wayPoints)
            point.marcado = true;
    };
    switch (bandaPrimeraSeleccionada()) {
    case TableSendaro::Band::Wps:
        for (const GridRow& row : tablaRutas->ultraGrid1.SelectedRows()) {
            _WAYPOINT* point = tablaRutas->WayPointOf(row);
            _RUTA* ruta = tablaRutas->DameRutaSegunFila(row);
            if (!point || !ruta)
                continue;
            point->marcado = true;
            ruta->marcada = true;
        }
        return;
    case TableSendaro::Band::Rutas:
        for (const GridRow& row : tablaRutas->ultraGrid1.SelectedRows()) {
            if (_RUTA* ruta = tablaRutas->DameRutaSegunFila(row))
                withAllWayPoints(*ruta);
        }
        return;
    default:
        if (rutaActiva)
            withAllWayPoints(*rutaActiva);
        return;
    }
}

// ---- The map picture.

void CSendaroDlg::OnCadDibujarImagenCartesianas()
{
    if (lib.rutas.empty() || !rutaActiva)
        return;
    const ResourceScope resources;
    if (CCadDibujarImagenMapaDlg(&dft, nullptr).DoModal() != IDOK)
        return;
    CadDibujarImagenCartesianas();
}

void CSendaroDlg::CadDibujarImagenCartesianas()
{
    if (lib.rutas.empty() || !rutaActiva || !mapa || !graficoRutas)
        return;
    MapWidget& map = mapa->gMapControl1;

    // The picture shows the trails, the way points and the contour lines as the options say, whatever the
    // map shows; the map's own settings are put back at once.
    const bool verWayPoints = dft.verWayPoints;
    const bool verInterpoladas = dft.verCurvasInterpoladas;
    const bool verDirectoras = dft.verCurvasDirectoras;
    if (dft.verDatosMDT && (verInterpoladas || verDirectoras) && !lib.mdt.triangulos.empty() &&
        !lib.mdt.curvasNivel.empty() && !dft.cadMapaConCurvas) {
        dft.verCurvasInterpoladas = false;
        dft.verCurvasDirectoras = false;
    }
    if (dft.cadMapaConRutas) {
        dft.verWayPoints = dft.cadMapaConWayPoints;
        mapa->DibujarGMapRutas(false);
    } else {
        mapa->DibujarSoloMapa();
    }
    dft.verCurvasInterpoladas = verInterpoladas;
    dft.verCurvasDirectoras = verDirectoras;
    dft.verWayPoints = verWayPoints;

    // Each picture gets a file of its own: the images already in the drawing keep showing theirs.
    const int zoom = map.Zoom();
    const QFileInfo porDefecto(graficoRutas->defaultImagePath());
    const QString nombre = porDefecto.completeBaseName();
    const QString fichero = nuevoFicheroImagenMapa(porDefecto.path(), nombre, zoom);
    map.WaitForTiles(kTileWait);
    graficoRutas->grabarImagenDisco(fichero);
    mapa->DibujarGMapRutas(false);

    const QString capa = mapPixelLayer(dft.cadMapaCapa.toQString(), zoom);
    constexpr ColourIndex kColorImagenes = 7;
    prepararCapa(capa, dft.cadMapaBorrar, kColorImagenes);

    // The exact frame of the picture: one drawing unit for each of its pixels, its top at the view's top.
    const MapView view = map.View();
    const MapPixel topLeft = view.origin;
    const MapPixel bottomRight{topLeft.x + view.size.width(), topLeft.y + view.size.height()};
    const Point3 origen{double(topLeft.x), -double(bottomRight.y), 0.0};
    std::array<double, 2> u{double(bottomRight.x - topLeft.x), 0.0};
    std::array<double, 2> v{0.0, double(bottomRight.y - topLeft.y)};
    if (QFileInfo::exists(fichero))
        CDibujar().InsertImage(fichero, nombreDefinicionLibre(nombre), origen, u, v, capa);
    else
        imposibleDibujarImagen(fichero);
    zoomSiPedido(dft.cadMapaZoom);
}

// ---- Trails.

void CSendaroDlg::OnCadDibujarTrailsSeleccionadosCartesianas()
{
    if (lib.rutas.empty() || !rutaActiva || !mapa)
        return;
    const ResourceScope resources;
    if (CCadDibujarRutasDlg(&dft, nullptr).DoModal() != IDOK)
        return;
    const MarcasBorradas marcas(*this);
    marcarRutasSeleccionadas();
    const LinkedList<_CONTORNOS> rutas = RutasToContornosPixeles(true);
    if (rutas.empty())
        return;
    const QString capa = mapPixelLayer(dft.cadRutasCapa.toQString(), mapa->gMapControl1.Zoom());
    dibujarRutas(rutas, {{capa, dft.cadRutasColor, dft.cadRutasBorrar, dft.cadRutasZoom},
                         dft.cadRutas3D,
                         dft.cadRutasCota2D,
                         dft.cadRutasEscalaZ});
}

void CSendaroDlg::OnCadDibujarTrailsSeleccionadosUTMXYZ()
{
    if (lib.rutas.empty() || !rutaActiva)
        return;
    const ResourceScope resources;
    if (CCadDibujarRutasXYZDlg(&dft, nullptr).DoModal() != IDOK)
        return;
    const MarcasBorradas marcas(*this);
    marcarRutasSeleccionadas();
    const LinkedList<_CONTORNOS> rutas = lib.RutasToContornos(true);
    if (rutas.empty())
        return;
    dibujarRutas(rutas, {{dft.cadRutasUTMCapa.toQString(), dft.cadRutasUTMColor, dft.cadRutasUTMBorrar,
                          dft.cadRutasUTMZoom},
                         dft.cadRutasUTM3D,
                         dft.cadRutasUTMCota2D,
                         dft.cadRutasUTMEscalaZ});
}

// ---- Way points.

void CSendaroDlg::OnCadDibujarWayPointsCartesian()
{
    CadDibujarWayPoints(true);
}

void CSendaroDlg::OnCadDrawwaypointsxyzutm()
{
    CadDibujarWayPoints(false);
}

void CSendaroDlg::CadDibujarWayPoints(bool cartesianas)
{
    if (lib.rutas.empty() || !rutaActiva || (cartesianas && !mapa))
        return;
    const ResourceScope resources;
    if (CCadDibujarWayPointsDlg(&dft, nullptr).DoModal() != IDOK)
        return;
    const MarcasBorradas marcas(*this);
    marcarWayPointsSeleccionados();

    const int zoom = cartesianas ? mapa->gMapControl1.Zoom() : 0;
    const double metrosPorUnidad = cartesianas ? DameMetrosEnUnpixel() : 1.0;
    const QString capa = cartesianas ? mapPixelLayer(dft.cadWayPointsCapa.toQString(), zoom)
                                     : dft.cadWayPointsCapa.toQString();
    const LinkedList<_CONTORNOS> banderas =
        cartesianas ? RutasToContornosPixeles(false) : lib.RutasToContornos(false);
    // Without a size of the map there is no size for the flags and photos either.
    if (banderas.empty() || !(metrosPorUnidad > 0.0))
        return;
    prepararCapa(capa, dft.cadWayPointsBorrar, dft.cadWayPointsColor);

    CDibujar writer;
    if (dft.cadFotosDibujar) {
        const QString capaFotos = dft.cadFotosCapa.toQString();
        constexpr ColourIndex kColorFotos = 0;
        prepararCapa(capaFotos, dft.cadFotosBorrar, kColorFotos);
        const PhotoSpacing spacing{dft.cadFotosSeparacionX, dft.cadFotosSeparacionY, dft.cadFotosEntreFotos,
                                   dft.cadFotosAncho};
        for (const PhotoPlacement& photo :
             photoRows(lib.rutas, {cartesianas, zoom, metrosPorUnidad}, spacing)) {
            if (!QFileInfo::exists(photo.path)) {
                imposibleDibujarImagen(photo.path);
                continue;
            }
            std::array<double, 2> u{photo.width, 0.0};
            std::array<double, 2> v{0.0, 0.0};
            writer.InsertImage(photo.path, nombreDefinicionLibre(photo.fileName), photo.origin, u, v,
                               capaFotos);
        }
    }

    const LinkedList<_PUNTOS>& puntos = banderas.first()->inicio;
    const std::vector<RgbValue> colores =
        flagColours(puntos, dft.cadBanderaColor, dft.cadBanderaColorInicio, dft.cadBanderaColorFin);
    const double altura = dft.cadBanderaAltura / metrosPorUnidad;
    std::size_t index = 0;
    for (const _PUNTOS& punto : puntos) {
        Point3 at = punto.punto;
        if (!dft.cadWayPoints3D)
            at[kZ] = dft.cadWayPointsCota2D;
        const std::array<Point3, 5> outline = flagOutline(at, altura);
        writer.DibujarHatch(polilinea(std::span(outline).subspan(1)), colores[index++], capa, nullptr, 1.0);
        writer.DibujarCONTORNOS(polilinea(outline), capa, dft.cadWayPoints3D, dft.cadWayPointsCota2D,
                                dft.cadWayPointsEscalaZ);
    }
    zoomSiPedido(dft.cadWayPointsZoom);
}

// ---- The terrain model.

void CSendaroDlg::OnDrawDTMContourLines()
{
    if (lib.mdt.curvasNivel.empty())
        return;
    const ResourceScope resources;
    if (CCadMDTDibujarCurvasDlg(&dft, nullptr).DoModal() != IDOK)
        return;
    dibujarCurvas(*this, lib.mdt.curvasNivel, dft.cadInterpoladasCapa.toQString(),
                  dft.cadDirectorasCapa.toQString());
}

void CSendaroDlg::OnDrawDTMContourLinesCartesian()
{
    if (lib.mdt.curvasNivel.empty() || !mapa)
        return;
    const ResourceScope resources;
    if (CCadMDTDibujarCurvasDlg(&dft, nullptr).DoModal() != IDOK)
        return;
    const int zoom = mapa->gMapControl1.Zoom();
    // Converted copies in the model's zone, as the map shows them; they go at the end of the command.
    const LinkedList<_CURVASNIVEL> curvas =
        curvasEnPixeles(lib.mdt.curvasNivel, std::int16_t(lib.mdt.configuracion.huso), zoom, lib.utm);
    dibujarCurvas(*this, curvas, mapPixelLayer(dft.cadInterpoladasCapa.toQString(), zoom),
                  mapPixelLayer(dft.cadDirectorasCapa.toQString(), zoom));
}

void CSendaroDlg::OnDrawDTMTriangles()
{
    // The edges, of a model that has triangles.
    if (lib.mdt.triangulos.empty())
        return;
    dibujarGrupoMDT<CCadMDTDibujarTriangulosDlg>(
        *this, lib.mdt.lineas,
        {dft.cadTriangulosCapa, dft.cadTriangulosColor, dft.cadTriangulosBorrar, dft.cadTriangulosZoom,
         dft.cadTriangulosEscalaZ},
        {"Drawing the triangulation...", "Triangulation drawn"}, &CDibujar::DibujarGrupoLineas);
}

void CSendaroDlg::OnDrawDTM3dFaces()
{
    if (lib.mdt.triangulos.empty())
        return;
    dibujarGrupoMDT<CCadMDTDibujarCaras3DDlg>(
        *this, lib.mdt.triangulos,
        {dft.cadCarasCapa, dft.cadCarasColor, dft.cadCarasBorrar, dft.cadCarasZoom, dft.cadCarasEscalaZ},
        {"Drawing the 3DFACEs...", "3DFACEs Drawn"}, &CDibujar::DibujarGrupoCaras3D);
}

void CSendaroDlg::OnDrawDTMPoints()
{
    if (lib.mdt.puntos.empty())
        return;
    dibujarGrupoMDT<CCadMDTDibujarPuntosDlg>(
        *this, lib.mdt.puntos,
        {dft.cadPuntosCapa, dft.cadPuntosColor, dft.cadPuntosBorrar, dft.cadPuntosZoom, dft.cadPuntosEscalaZ},
        {"Drawing the DTM points...", "Points drawn"}, &CDibujar::DibujarGrupoPuntos);
}
