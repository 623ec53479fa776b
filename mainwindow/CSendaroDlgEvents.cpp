// The reports of the hosted controls and the tool windows, each to the handler of its sender. They arrive
// while the sender waits, and may arrive inside a command of this window: a refill of the grid activates a
// row, which reports here before the refill returns. Every handler reads the state it needs when it runs.

#include "mainwindow/CSendaroDlg.h"

#include "controls/CToolBarTrailsEditionDlg.h"
#include "controls/DivisionBar.h"
#include "controls/GMapSendaro.h"
#include "controls/TableSendaro.h"
#include "controls/TableSendaroColumns.h"
#include "controls/ToolBarEditTrails.h"
#include "controls/ToolBarSendaro.h"
#include "core/language/LeeString.h"
#include "core/ui/CColorStaticST.h"
#include "dialogs/CLongitudinalProfileDlg.h"
#include "platform/base/NumberText.h"
#include "platform/win/UiServices.h"
#include "trail/PhotoPaths.h"

#include <QFileInfo>

namespace {

/// The eight popups of the menu bar, "File" to "Help".
constexpr int kTopMenus = 8;

/// The highlighted point of a profile follows the active track point, and the profile the active trail.
void followInProfile(CLongitudinalProfileDlg* profile, _RUTA* ruta, const _TRACKPOINT* point)
{
    if (!profile)
        return;
    if (point && profile->grafico)
        profile->grafico->indiceResaltado = CLibreriaSendaro::DameIndiceSegunTrackPoint(ruta, point);
    profile->setTrail(ruta);
}

/// A window that closed itself is still running the code that reported it: it goes once that is over.
template <class Window>
void releaseLater(Window*& window)
{
    if (window)
        std::exchange(window, nullptr)->deleteLater();
}

} // namespace

void CSendaroDlg::onControlEvent(unsigned message, int code, void* record)
{
    switch (message) {
    case WM_TABLESENDARO:
        OnTableSendaroGestionarMensajes(code, record);
        break;
    case WM_GMAPSENDARO:
        OnGMapSendaroGestionarMensajes(code, record);
        break;
    case WM_LONGITUDINAL:
        OnLongitudinalGestionarMensajes(code, record);
        break;
    case WM_TOOLBAREDITTRAILS:
        OnToolBarEditTrailsGestionarMensajes(code, record);
        break;
    case WM_TOOLBARSENDARO:
        OnToolBarSendaroGestionarMensajes(code, record);
        break;
    case WM_DIVISIONBAR:
        OnDivisionBarCambiaValor();
        break;
    default:
        break;
    }
}

void CSendaroDlg::showStatus(const QString& text)
{
    stringEstado = text;
    EscribirBarraEstado(false);
}

// ---- The grid

void CSendaroDlg::OnTableSendaroGestionarMensajes(int code, void* record)
{
    if (!tablaRutas)
        return;
    // A report that does not show a text of its sender leaves no old text behind for the next one.
    if (code != TABLE_STATUS_TEXT)
        stringEstado.clear();
    TableSendaro& table = *tablaRutas;
    switch (code) {
    case TABLE_DELETE_ROWS:
        OnBorrarDatos();
        break;
    case TABLE_COLLAPSE_ROW: {
        const GridRow active = table.ultraGrid1.ActiveRow();
        if (!active.IsValid() || table.BandOf(active) == TableSendaro::Band::Rutas)
            break;
        const GridRow parent = active.ParentRow();
        table.ultraGrid1.SetActiveRow(parent);
        table.ultraGrid1.Collapse(parent, true);
        table.ultraGrid1.SelectRow(parent, false);
        break;
    }
    case TABLE_INSERT_ROW:
        OnInsertarDatos();
        break;
    case TABLE_ROW_ACTIVATED:
        if (rutaActiva != table.rutaActiva) {
            if (rutaActiva)
                rutaActiva->seleccionada = false;
            // A refill after a model was built or used for this trail keeps that model: reading the trail's
            // file again would cost a whole read, and after a failed write bring back an older model.
            if (table.rutaActiva && !dft.fijarMDT && table.rutaActiva != modeloEnMemoriaDe_)
                FicheroMDT(true, table.rutaActiva);
        }
        // A track point of the trail already shown: the next selection change redraws only the selection.
        if (rutaActiva && rutaActiva == table.rutaActiva && table.tpActivo)
            redibujarTramos = true;
        rutaActiva = table.rutaActiva;
        if (!rutaActiva)
            break;
        tpActivo = table.tpActivo;
        if (tpActivo)
            tpActivo->seleccionado = true;
        wpActivo = table.wpActivo;
        if (wpActivo) {
            wpActivo->seleccionado = true;
            wayPointActivado = true;
        }
        rutaActiva->seleccionada = true;
        if (perfilAbierto)
            followInProfile(perfilDlg, rutaActiva, tpActivo);
        break;
    case TABLE_TRAIL_PHOTO_NEXT:
        nextPhoto(nullptr);
        break;
    case TABLE_WAYPOINT_PHOTO_NEXT:
        if (wpActivo)
            nextPhoto(wpActivo);
        break;
    case TABLE_PHOTO_DOUBLECLICK:
        OnToolsImagesViewer();
        break;
    case TABLE_SELECTION_CHANGED:
        if (mapa) {
            if (redibujarTramos)
                mapa->DibujarGMapTramos();
            else
                mapa->DibujarGMapRutas(!wayPointActivado);
        }
        redibujarTramos = false;
        wayPointActivado = false;
        break;
    case TABLE_EXPORTING_TRAIL:
        if (const auto* ruta = static_cast<const _RUTA*>(record)) {
            showStatus(formatText("%s %s...", qUtf8Printable(LeeString("Exporting the trail")),
                                  qUtf8Printable(ruta->nombre.toQString())));
        }
        break;
    case TABLE_SELECTION_NO_DATA:
        redibujarTramos = false;
        wayPointActivado = false;
        break;
    case TABLE_ELEVATION_EDITED:
        if (perfilAbierto && perfilDlg && perfilDlg->grafico) {
            if (tpActivo)
                perfilDlg->grafico->indiceResaltado =
                    CLibreriaSendaro::DameIndiceSegunTrackPoint(rutaActiva, tpActivo);
            perfilDlg->grafico->update();
        }
        break;
    case TABLE_ROW_DOUBLECLICK:
        if (rutaActiva)
            ZoomFilaPinchada();
        break;
    case TABLE_STATUS_TEXT:
        EscribirBarraEstado(false);
        break;
    default:
        break;
    }
}

/// The next photo of the active trail, or of `point`, its active way point. A photo whose file has gone
/// makes the first one current again and leaves the cell as it was; otherwise the cell shows the new one,
/// read into memory so that no file stays open.
void CSendaroDlg::nextPhoto(_WAYPOINT* point)
{
    if (!rutaActiva)
        return;
    const std::span<PhotoSlot> fotos =
        point ? std::span<PhotoSlot>(point->fotos) : std::span<PhotoSlot>(rutaActiva->fotos);
    std::int32_t& fotoActiva = point ? point->fotoActiva : rutaActiva->fotoActiva;
    const auto current = [&] {
        return fotoActiva >= 0 && fotoActiva < std::ssize(fotos) ? fotos[fotoActiva].toQString() : QString();
    };
    if (current().isEmpty())
        return;
    if (!CLibreriaSendaro::DameSiguienteAnteriorFoto(point ? nullptr : rutaActiva, point,
                                                     tablaRutas->botonSiguiente))
        return;
    const QString photo = current();
    if (photo.isEmpty() || !QFileInfo(resolvePhotoPath(photo)).isFile()) {
        fotoActiva = 0;
        return;
    }
    const int trail = lib.DameIndiceSegunRuta(rutaActiva);
    if (point) {
        const GridRow row =
            tablaRutas->WayPointRow(trail, CLibreriaSendaro::DameIndiceSegunWayPoint(rutaActiva, point));
        tablaRutas->ultraDataSource1.RefreshCell(row, wps::Photos);
    } else {
        tablaRutas->ultraDataSource1.RefreshCell(tablaRutas->TrailRow(trail), rutas::Photos);
    }
}

void CSendaroDlg::selectPointRow(const GridRow& row)
{
    if (!row.IsValid())
        return;
    GridView& grid = tablaRutas->ultraGrid1;
    tablaRutas->ActualizarGMapSendaro = false;
    grid.ClearSelection();
    grid.SetActiveRow(row);
    grid.SelectRow(row, false);
}

// ---- The map

void CSendaroDlg::OnGMapSendaroGestionarMensajes(int code, void* record)
{
    if (!mapa)
        return;
    switch (code) {
    case MAP_MOUSE_MOVE:
        PonerCoordenadas();
        break;
    case MAP_WAYPOINT_CLICK: {
        auto* point = static_cast<_WAYPOINT*>(record);
        _RUTA* ruta = point ? lib.DameRutaSegunWayPoint(point) : nullptr;
        if (!ruta || !tablaRutas)
            break;
        selectPointRow(tablaRutas->WayPointRow(lib.DameIndiceSegunRuta(ruta),
                                               CLibreriaSendaro::DameIndiceSegunWayPoint(ruta, point)));
        mapa->DibujarGMapRutas(false);
        break;
    }
    case MAP_CLICK:
        SeleccionarRutaTrackPointMap();
        break;
    case MAP_WAYPOINT_RIGHT_CLICK:
        OnToolsImagesViewer();
        break;
    case MAP_STATUS_TEXT:
        EscribirBarraEstado(false);
        break;
    default:
        break;
    }
}

void CSendaroDlg::PonerCoordenadas()
{
    if (!mapa || !textoCoordenadas)
        return;
    const int zoom = mapa->gMapControl1.Zoom();
    QString text;
    if (dft.verDatosMDT) {
        // The model's points lie in the zone of its configuration, which need not be the cursor's own: near
        // a zone border, and for a trail whose zone is forced.
        auto huso = std::int16_t(lib.mdt.configuracion.huso);
        double x = 0.0;
        double y = 0.0;
        lib.utm.GeograficasUTM(mapa->ry, mapa->rx, x, y, huso, true);
        mapa->rz = lib.mdt.DameCotaModelo(x, y);
        text = formatText("%1.8lf, %1.8lf, %1.2lf (z%1d)", mapa->ry, mapa->rx, mapa->rz, zoom);
    } else {
        mapa->rz = 0.0;
        text = formatText("%1.8lf, %1.8lf (z%1d)", mapa->ry, mapa->rx, zoom);
    }
    textoCoordenadas->setText(text);
}

// ---- The profile window

void CSendaroDlg::OnLongitudinalGestionarMensajes(int code, void* record)
{
    switch (code) {
    case PROFILE_WAYPOINT_PICKED:
    case PROFILE_TRACKPOINT_PICKED: {
        if (!mapa || mapa->modoEdicion != 0 || !record || !rutaActiva || !tablaRutas)
            break;
        const int trail = lib.DameIndiceSegunRuta(rutaActiva);
        const int point =
            code == PROFILE_WAYPOINT_PICKED
                ? CLibreriaSendaro::DameIndiceSegunWayPoint(rutaActiva, static_cast<_WAYPOINT*>(record))
                : CLibreriaSendaro::DameIndiceSegunTrackPoint(rutaActiva, static_cast<_TRACKPOINT*>(record));
        selectPointRow(code == PROFILE_WAYPOINT_PICKED ? tablaRutas->WayPointRow(trail, point)
                                                       : tablaRutas->TrackPointRow(trail, point));
        break;
    }
    case PROFILE_CLOSED:
        perfilAbierto = false;
        releaseLater(perfilDlg);
        if (barraHerramientas)
            barraHerramientas->buttonProfile->setChecked(false);
        break;
    default:
        break;
    }
}

// ---- The main tool strip

void CSendaroDlg::OnToolBarSendaroGestionarMensajes(int code, void*)
{
    // While the map is edited only the edition window's own button works.
    if (mapa && mapa->modoEdicion != 0 && code != TOOLBAR_MAP_EDITION)
        return;
    switch (code) {
    case TOOLBAR_SAVE:
        ArchivoGrabarMientras();
        break;
    case TOOLBAR_IMPORT:
        OnFileImportTrail();
        break;
    case TOOLBAR_EXPORT:
        OnFileExporttrail();
        break;
    case TOOLBAR_CHANGE_DATA:
        OnEditCambiarDatosSeleccionados();
        break;
    case TOOLBAR_TRAILS:
        OnHerramientasSeleccionarTodas();
        break;
    case TOOLBAR_TRACKPOINTS:
        OnHerramientasSeleccionarTodosLosTrackPoints();
        break;
    case TOOLBAR_WAYPOINTS:
        OnHerramientasSeleccionarTodosLosWayPoints();
        break;
    case TOOLBAR_CAPTURE:
        OnToolsCaptureMapGraphic();
        break;
    case TOOLBAR_VIEWER:
        OnToolsImagesViewer();
        break;
    case TOOLBAR_PROFILE:
        OnToolsLongitudinalprofile();
        break;
    case TOOLBAR_MAP_EDITION:
        OnMapEditionMode();
        break;
    default:
        break;
    }
}

/// The division bar was released: its value is the new share of the map, kept in the settings.
void CSendaroDlg::OnDivisionBarCambiaValor()
{
    dft.posicionDivision = barraDivision->ultraTrackBar1->value();
    RecalcularTamSegunDivBar();
}

// ---- The map edition

void CSendaroDlg::OnToolBarEditTrailsGestionarMensajes(int code, void*)
{
    if (!mapa)
        return;
    GMapSendaro& map = *mapa;
    // A hint that changes nothing begins no edition, which only the end of an edition could undo.
    const bool hintOnly = code == EDIT_WAYPOINT && !dft.verWayPoints;
    if (code >= EDIT_CREATE && code <= EDIT_JOIN && map.modoEdicion == 0 && !hintOnly)
        startEdition();

    const bool editing = map.modoEdicion == 1;
    const bool started = editing && !map.pincharPuntoInicial;
    const QString pointText = "Click in the next point to insert/move vertex...";
    const QString selectText = "Select WayPoint or Trail/TrackPoint to edit...";
    switch (code) {
    case EDIT_CREATE:
        map.FinalizarEdicionRuta();
        map.modoEdicion = 1;
        showStatus("Click in the first point of the new Trail...");
        break;
    case EDIT_SELECT:
        if (editing)
            map.FinalizarEdicionRuta();
        map.modoEdicion = 2;
        showStatus(selectText);
        break;
    case EDIT_MOVE_VERTEX:
        if (!editing)
            return refuseEdition();
        map.moverRuta = map.unirRuta = false;
        map.moverVertice = !map.moverVertice;
        if (edicionAbierta && edicionDlg && edicionDlg->barra) {
            edicionDlg->barra->buttonMoveVertex->setChecked(map.moverVertice);
            showStatus(pointText);
        }
        break;
    case EDIT_WAYPOINT:
        if (hintOnly) {
            showStatus(
                "You must activate \"View WayPoints\" in the \"Configure map control options\" menu...");
            break;
        }
        if (editing)
            map.FinalizarEdicionRuta();
        map.moverRuta = map.unirRuta = false;
        map.modoEdicion = 3;
        showStatus("Select point to insert a new WayPoint...");
        break;
    case EDIT_DELETE_WAYPOINT:
        if (editing)
            map.FinalizarEdicionRuta();
        map.BorrarWaypointsSelected();
        map.modoEdicion = 2;
        showStatus(selectText);
        break;
    case EDIT_DELETE:
        map.moverRuta = map.unirRuta = false;
        if (editing) {
            map.BorrarVertice();
            showStatus(pointText);
        } else {
            map.modoEdicion = 4;
            showStatus("Select the trail to delete...");
        }
        break;
    case EDIT_PREVIOUS:
    case EDIT_NEXT:
        if (!editing)
            return refuseEdition();
        map.moverRuta = map.unirRuta = false;
        map.AnteriorSiguienteVertice(code == EDIT_NEXT);
        showStatus(pointText);
        break;
    case EDIT_MOVE:
        if (started) {
            map.moverRuta = true;
            map.unirRuta = false;
            showStatus("Select point to move the Trail...");
        } else if (map.hayWayPointsSeleccionados()) {
            map.moverRuta = map.unirRuta = false;
            map.modoEdicion = 5;
            showStatus("Select point to move the last WayPoint selected...");
        } else {
            refuseEdition();
        }
        break;
    case EDIT_INVERT:
        if (!editing)
            return refuseEdition();
        map.moverRuta = map.unirRuta = false;
        map.InvertirRuta();
        showStatus(pointText);
        break;
    case EDIT_BREAK:
        if (!started)
            return refuseEdition();
        map.moverRuta = map.unirRuta = false;
        map.romperRuta();
        break;
    case EDIT_JOIN:
        if (!started)
            return refuseEdition();
        map.moverRuta = false;
        map.unirRuta = true;
        showStatus("Select Trail to join with this Trail...");
        break;
    case EDIT_TOOLBAR_CLOSED:
        dft.edicionAbierta = false;
        if (barraHerramientas)
            barraHerramientas->buttonMapEdition->setChecked(false);
        edicionAbierta = false;
        releaseLater(edicionDlg);
        endEdition();
        break;
    case EDIT_EXIT:
        endEdition();
        break;
    default:
        break;
    }
}

void CSendaroDlg::startEdition()
{
    EscribirLayout();
    if (tablaRutas) {
        const TableSendaro::Band band = bandaPrimeraSeleccionada();
        if (band == TableSendaro::Band::Wps || band == TableSendaro::Band::Tps) {
            tablaRutas->ActualizarGMapSendaro = false;
            tablaRutas->ultraGrid1.ClearSelection();
        }
        // The edition works on whole trails: the active trail's row stands for its point.
        if ((tpActivo || wpActivo) && rutaActiva) {
            wayPointActivado = true;
            const GridRow row = tablaRutas->TrailRow(lib.DameIndiceSegunRuta(rutaActiva));
            tablaRutas->ultraGrid1.SetActiveRow(row);
            tablaRutas->ultraGrid1.SelectRow(row, false);
        }
    }
    if (rutaActiva)
        mapa->rutaActiva = rutaActiva;
    marcarRutasSeleccionadas();
    enableOutsideEdition(false);
    mapa->beginEdition();
}

void CSendaroDlg::refuseEdition()
{
    if (mapa->modoEdicion == 0)
        mapa->modoEdicion = 2;
    showStatus("You must select the trail first to use this option...");
}

void CSendaroDlg::endEdition()
{
    GMapSendaro& map = *mapa;
    if (map.modoEdicion == 0)
        return;
    stringEstado.clear();
    map.FinalizarEdicionRuta();
    // With its window closed the edition cannot go on: there would be nothing left to end it with.
    const bool canGoOn = edicionAbierta;
    const int answer = uiServices().messageBox(LeeString(IDS_SAVE_CHANGES), LeeString(IDS_QUESTION),
                                               (canGoOn ? MB_YESNOCANCEL : MB_YESNO) | MB_ICONQUESTION);
    if (answer == IDCANCEL && canGoOn) {
        map.modoEdicion = 2;
        showStatus("Select WayPoint or Trail/TrackPoint to edit...");
        return;
    }
    if (answer == IDYES) {
        modificado = true;
        map.saveEdition();
        // The commit has freed the points it replaced and the trails it deleted: nothing may point at them
        // when the refill reports its row activation.
        rutaActiva = map.rutaActiva;
        tpActivo = nullptr;
        wpActivo = nullptr;
        if (tablaRutas) {
            tablaRutas->rutaActiva = rutaActiva;
            tablaRutas->tpActivo = nullptr;
            tablaRutas->wpActivo = nullptr;
            tablaRutas->ultraDataSource1.Rows().SetCount(0);
        }
        if (perfilAbierto && perfilDlg)
            perfilDlg->setTrail(rutaActiva);
        RellenarTabla(0, map.rutaActiva);
    } else {
        map.DibujarGMapRutas(true);
    }
    desmarcarTodo();
    map.rutaActiva = nullptr;
    enableOutsideEdition(true);
}

void CSendaroDlg::enableOutsideEdition(bool enabled)
{
    if (tablaRutas)
        tablaRutas->setEnabled(enabled);
    if (std::optional<Menu> menu = GetMenu()) {
        for (int position = 0; position < kTopMenus; ++position)
            menu->EnableMenuItemAt(position, enabled);
        DrawMenuBar();
    }
}
