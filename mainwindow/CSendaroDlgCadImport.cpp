// Trails and way points read back from the drawing, points located by a click in it, and the automatic zoom.
//
// All of them work in either system of the drawing commands: map pixels at a zoom level that the layer's
// name carries, or UTM metres in a zone that the user is asked for. None of them runs while a command of the
// host does, since their prompts would cut into its own.

#include "cad/CAutocad.h"
#include "cad/CSeleccion.h"
#include "cad/CTamZoomAutomaticoDlg.h"
#include "cad/MapPixels.h"
#include "cad/WayPointFlags.h"
#include "cad/ZoneAnswer.h"
#include "controls/GMapSendaro.h"
#include "core/language/LeeString.h"
#include "mainwindow/CEditorReactor.h"
#include "mainwindow/CSendaroDlg.h"
#include "mainwindow/ModuleEntry.h"
#include "platform/arx/AcApDocManager.h"
#include "platform/arx/CommandLine.h"
#include "platform/arx/UserInput.h"
#include "platform/base/NumberText.h"
#include "trail/TerrainSampler.h"
#include "trail/TrailPoints.h"

#include <cmath>

namespace {

/// Points of a polyline closer than this in X and in Y are one point.
constexpr double kPuntosIguales = 0.001;
/// A flag whose foot is this close to a way point of the trail stands for that way point: in degrees in map
/// pixels, in metres in UTM.
constexpr double kMismoWayPointGrados = 1e-7;
constexpr double kMismoWayPointMetros = 0.001;
/// Farther than any point of a drawing: the search for the nearest point starts here.
constexpr double kSinPunto = 1e10;

/// True, with the two lines that say so, while a command of the host runs.
bool rechazoPorComandoActivo()
{
    if (!EditorReactor || !EditorReactor->ComandoActivo)
        return false;
    acutPrintf("%s", qUtf8Printable(LeeString("\nThere is a active command. Cancel it to use this option.")));
    acutPrintf("\n ");
    return true;
}

/// While the user picks in the drawing: the main window out of the way, and the host free to keep the
/// focus. However the pick ends, the window comes back, if it was this frame that put it away.
class MarcoDeSeleccion {
public:
    explicit MarcoDeSeleccion(QWidget& window)
        : window_(window), minimizada_(window.isVisible() && !window.isMinimized())
    {
        if (minimizada_)
            window_.showMinimized();
        ConservarFocus = false;
    }

    ~MarcoDeSeleccion()
    {
        ConservarFocus = true;
        if (minimizada_)
            window_.showNormal();
    }

    Q_DISABLE_COPY_MOVE(MarcoDeSeleccion)

private:
    QWidget& window_;
    bool minimizada_;
};

/// A way point of the trail stands within `tolerancia` of (a, b) in both coordinates, as `coordenadas` gives
/// them.
template <class Coordenadas>
bool hayWayPointEn(const _RUTA& ruta, double a, double b, double tolerancia, Coordenadas coordenadas)
{
    return std::ranges::any_of(ruta.wayPoints, [&](const _WAYPOINT& point) {
        const auto [pa, pb] = coordenadas(point);
        return std::fabs(pa - a) < tolerancia && std::fabs(pb - b) < tolerancia;
    });
}

/// The point to zoom on, in the drawing's plan: longitude and latitude, or UTM.
template <class Point>
Point3 centroDe(const Point& point, bool geograficas)
{
    return geograficas ? geographicPosition(point) : planPosition(point);
}

} // namespace

// ---- The zone of a UTM drawing.

bool CSendaroDlg::preguntarHusoImportacion()
{
    if (rutaActiva)
        dft.husoImportacion = rutaActiva->huso;
    const QString prompt = formatText(
        "%s <%1d>:",
        qUtf8Printable(LeeString(
            "\n***WARNING!!!***Need the UTM Zone where import the selected polyline or <ENTER> to")),
        dft.husoImportacion);
    QString respuesta;
    if (acedGetString(true, prompt, respuesta) != RTNORM)
        return false;
    if (respuesta.trimmed().isEmpty())
        return true;
    // A zone that does not exist would place the drawing nowhere: such an answer changes nothing.
    if (const std::optional<std::int16_t> huso = husoRespondido(respuesta))
        dft.husoImportacion = *huso;
    else
        acutPrintf("%s %1d.",
                   qUtf8Printable(LeeString("\nThe UTM zone is a whole number from 1 to 60. The zone stays")),
                   dft.husoImportacion);
    return true;
}

// ---- A trail from a polyline.

void CSendaroDlg::OnCadImportarTrailCartesianas()
{
    CadImportarTrail(true);
}

void CSendaroDlg::OnCadImportarTrailUTMXYZ()
{
    CadImportarTrail(false);
}

std::unique_ptr<_RUTA> CSendaroDlg::ContornoToRutaPixeles(const _CONTORNOS* contorno) const
{
    if (!mapa)
        return nullptr;
    return ::ContornoToRutaPixeles(lib, contorno, mapa->gMapControl1.Zoom(), dft.sumaCotaCartesianas);
}

void CSendaroDlg::CadImportarTrail(bool cartesianas)
{
    const ResourceScope resources;
    EscribirLayout();
    if (rechazoPorComandoActivo() || (cartesianas && !mapa))
        return;

    // The reader names the record after the polyline's layer and gives it its closed state.
    _CONTORNOS contorno;
    contorno.cerrado = true;
    {
        const MarcoDeSeleccion marco(*this);
        if (!cartesianas && !preguntarHusoImportacion())
            return;
        EntityName polilinea{};
        CadPoint elegido{};
        // Nothing picked leaves the record without points, which ends the command below.
        if (acedEntSel(LeeString("\nSelect the polyline to import:"), polilinea, elegido) == RTNORM &&
            !CSeleccion().DameContornoSegunPolilinea(&contorno, polilinea))
            return;
    }

    CMDT::BorrarPuntosIguales(contorno.inicio, kPuntosIguales);
    if (contorno.inicio.size() < 2)
        return;
    if (contorno.cerrado && contorno.inicio.size() > 2)
        CMDTVar::IncluyeDato(contorno.inicio, contorno.inicio.first()->punto);

    std::unique_ptr<_RUTA> ruta;
    if (cartesianas) {
        // Read at the zoom it was drawn at, the trail lands where it was drawn.
        if (const std::optional<int> zoom = zoomDeCapa(contorno.descripcion.toQString()))
            mapa->gMapControl1.SetZoom(*zoom);
        ruta = ContornoToRutaPixeles(&contorno);
    } else {
        ruta = lib.ContornoToRutaUTMXYZ(&contorno, dft.husoImportacion);
    }
    CLibreriaSendaro::LiberarMemoria(contorno.inicio);
    if (!ruta || ruta->trackPoints.size() < 2 || !ImportarRutaGeneral(ruta.get()))
        return;
    ruta.release();
    rellenarTablaConRutaActiva();
    modificado = true;
}

// ---- Way points from flags.

void CSendaroDlg::OnCadImportarWayPointsCartesian()
{
    CadImportarWayPoints(true);
}

void CSendaroDlg::OnCadImportarWayPointsUTMXYZ()
{
    CadImportarWayPoints(false);
}

void CSendaroDlg::CadImportarWayPoints(bool cartesianas)
{
    if (lib.rutas.empty() || !rutaActiva || (cartesianas && !mapa))
        return;
    const ResourceScope resources;
    int numero = CLibreriaSendaro::DameMaxIdWayPoint(rutaActiva->wayPoints.first()) + 1;
    if (rechazoPorComandoActivo())
        return;
    EscribirLayout();

    LinkedList<_CONTORNOS> banderas;
    {
        SelectionSet seleccion;
        {
            const MarcoDeSeleccion marco(*this);
            if (!cartesianas && !preguntarHusoImportacion())
                return;
            acutPrintf("\n%s", qUtf8Printable(
                                   LeeString("Select the WayPoints to import, (they must be polylines):")));
            if (acedSSGet(seleccion) != RTNORM)
                return;
        }
        if (CSeleccion().DameEntidadesPorSeleccion(banderas, CSeleccion::kDatoContornos,
                                                   CSeleccion::kEntidadPolilineas, seleccion, false) == -1)
            return;
    }
    // The reader's leading record stands for no entity.
    banderas.erase(banderas.first());
    if (banderas.empty())
        return;

    if (cartesianas) {
        if (const std::optional<int> zoom = zoomDeCapa(banderas.first()->descripcion.toQString()))
            mapa->gMapControl1.SetZoom(*zoom);
    }
    const int zoom = cartesianas ? mapa->gMapControl1.Zoom() : 0;
    _RUTA& ruta = *rutaActiva;
    const std::int16_t husoImportacion = dft.husoImportacion;
    TerrainSampler terrain(lib.mdt);
    for (const _CONTORNOS& bandera : banderas) {
        const std::optional<Point3> pie = pieDeBandera(bandera);
        if (!pie)
            continue;
        _WAYPOINT leido;
        if (cartesianas) {
            const LatLng position = mapPixelPosition(*pie, zoom);
            if (hayWayPointEn(
                    ruta, position.lng, position.lat, kMismoWayPointGrados,
                    [](const _WAYPOINT& point) { return std::pair(point.longitud, point.latitud); }))
                continue;
            leido.longitud = position.lng;
            leido.latitud = position.lat;
            std::int16_t huso = ruta.huso;
            lib.utm.GeograficasUTM(leido.latitud, leido.longitud, leido.x, leido.y, huso, true);
            leido.zMDT = terrain.elevationIfModelled(leido.x, leido.y);
        } else {
            leido.x = (*pie)[kX];
            leido.y = (*pie)[kY];
            leido.zMDT = (*pie)[kZ];
            lib.utm.UTMGeograficas(leido.x, leido.y, husoImportacion, leido.latitud, leido.longitud);
            // A trail keeps all its points in its own zone, also when the drawing was in another.
            if (husoImportacion != ruta.huso) {
                std::int16_t huso = ruta.huso;
                lib.utm.GeograficasUTM(leido.latitud, leido.longitud, leido.x, leido.y, huso, true);
            }
            if (hayWayPointEn(ruta, leido.x, leido.y, kMismoWayPointMetros,
                              [](const _WAYPOINT& point) { return std::pair(point.x, point.y); }))
                continue;
        }
        _WAYPOINT& point = *CLibreriaSendaro::IncluyeDato(ruta.wayPoints);
        point.numero = numero++;
        point.longitud = leido.longitud;
        point.latitud = leido.latitud;
        point.x = leido.x;
        point.y = leido.y;
        point.zMDT = leido.zMDT;
        point.zGPS = CLibreriaSendaro::dameCotaSegunWayPoint(&ruta, &point);
    }
    CMDTVar::LiberarMemoria(banderas);
    rellenarTablaConRutaActiva();
    modificado = true;
}

// ---- Locating a point by a click in the drawing.

void CSendaroDlg::OnCadLocateTrackPointClickingOnCad()
{
    OnCadLocatePointClickingOnCad(true);
}

void CSendaroDlg::OnCadLocateWayPointClickingOnCad()
{
    OnCadLocatePointClickingOnCad(false);
}

void CSendaroDlg::OnCadLocatePointClickingOnCad(bool sonTrackPoints)
{
    const ResourceScope resources;
    if (rechazoPorComandoActivo() || !tablaRutas)
        return;
    const int zoom = mapa ? mapa->gMapControl1.Zoom() : 0;
    CadPoint elegido{};
    {
        const MarcoDeSeleccion marco(*this);
        const QString prompt =
            formatText("%s %s %s %1d>:", qUtf8Printable(LeeString("\nClick near of")),
                       sonTrackPoints ? "TrackPoint" : "WayPoint",
                       qUtf8Printable(LeeString("to locate it in the table <Map zoom level")), zoom);
        if (acedGetPoint(std::nullopt, prompt, elegido) != RTNORM)
            return;
    }

    // Map-pixel drawings lie south of their origin; those in UTM north of it.
    const bool enPixeles = elegido[kY] < 0.0;
    if (enPixeles && !mapa)
        return;
    Point3 buscado{elegido[kX], elegido[kY], 0.0};
    if (enPixeles) {
        const LatLng position = mapPixelPosition(elegido, zoom);
        buscado = {position.lng, position.lat, 0.0};
    }
    const auto distancia = [&](const auto& point) {
        return CGeometria::distancia_reducida(buscado,
                                              enPixeles ? geographicPosition(point) : planPosition(point));
    };

    // The nearest point of all trails, by its trail's place in the list and its own in the trail.
    double menor = kSinPunto;
    int indiceRuta = -1;
    int indicePunto = -1;
    const auto ofrecer = [&](int enLista, const auto& points) {
        int enRuta = 0;
        for (const auto& point : points) {
            if (const double d = distancia(point); d < menor) {
                menor = d;
                indiceRuta = enLista;
                indicePunto = enRuta;
            }
            ++enRuta;
        }
    };
    int enLista = 0;
    for (const _RUTA& ruta : lib.rutas) {
        if (sonTrackPoints)
            ofrecer(enLista, ruta.trackPoints);
        else
            ofrecer(enLista, ruta.wayPoints);
        ++enLista;
    }
    if (indiceRuta < 0)
        return;

    const GridRow row = sonTrackPoints ? tablaRutas->TrackPointRow(indiceRuta, indicePunto)
                                       : tablaRutas->WayPointRow(indiceRuta, indicePunto);
    if (!row.IsValid())
        return;
    GridView& grid = tablaRutas->ultraGrid1;
    grid.ClearSelection();
    grid.SetActiveRow(row);
    grid.SelectRow(row);
}

// ---- The automatic zoom.

void CSendaroDlg::ZoomFilaPinchada()
{
    if (!rutaActiva || rutaActiva->trackPoints.empty() || rechazoPorComandoActivo())
        return;
    const bool cartesianas = dft.zoomAutomaticoCartesianas;
    if (cartesianas && !mapa)
        return;
    Point3 centro = wpActivo   ? centroDe(*wpActivo, cartesianas)
                    : tpActivo ? centroDe(*tpActivo, cartesianas)
                               : centroDe(*rutaActiva->trackPoints.first(), cartesianas);
    double metrosPorUnidad = 1.0;
    if (cartesianas) {
        centro = mapPixelPoint({centro[kY], centro[kX]}, mapa->gMapControl1.Zoom());
        metrosPorUnidad = DameMetrosEnUnpixel();
        // Without a map of some size there is no size of a pixel either.
        if (!(metrosPorUnidad > 0.0))
            return;
    }
    const double mitad = dft.tamanoZoomAutomatico / (2 * metrosPorUnidad);
    CAutocad().fArxZoom({centro[kX] - mitad, centro[kY] - mitad, 0.0},
                        {centro[kX] + mitad, centro[kY] + mitad, 0.0});
}

void CSendaroDlg::OnCadTamZoomAutomatico()
{
    const ResourceScope resources;
    CTamZoomAutomaticoDlg dialogo(dft.tamanoZoomAutomatico, this);
    const int resultado = dialogo.DoModal();
    EscribirBarraEstado(true);
    if (resultado == IDOK)
        dft.tamanoZoomAutomatico = dialogo.TamZoom;
}

void CSendaroDlg::OnViewAutomaticZoomInCartesian()
{
    dft.zoomAutomaticoCartesianas = true;
}

void CSendaroDlg::OnViewAutomaticZoomInUTMXYZ()
{
    dft.zoomAutomaticoCartesianas = false;
}
