// The main window's menu: which handler each command runs, the translation of its texts, and what a popup
// shows checked or grey as it opens.

#include "core/language/LeeString.h"
#include "mainwindow/CSendaroDlg.h"
#include "mainwindow/SendaroMenu.h"
#include "platform/arx/CommandLine.h"

namespace {

/// Popups this many levels below the menu bar are translated; those under them are not entered.
constexpr int kDeepestPopup = 3;

// CambiarIdiomaMenu walks the menu bar and swaps the texts it reaches for what LeeString gives for
// them, going down through translateEntries to a fixed depth. OnInitMenuPopup works apart from
// that: as a popup opens, it derives checks and grey states from the settings in dft and the
// window's open flags, so no menu state has to be kept elsewhere. A chosen command reaches
// OnCommand, which finds its id in the table from messageMap and calls the member function paired
// with it.
void translateEntry(Menu& menu, int position)
{
    // The key is whatever text the entry holds at this moment, so the menu must still carry the
    // key texts when this runs.
    menu.SetMenuString(position, LeeString(menu.GetMenuString(position)));
}

/// The commands and popups of a popup `level` levels below the menu bar. A whole text, key hint included,
/// is the key of its translation.
void translateEntries(Menu& popup, int level)
{
    for (int position = 0; position < popup.GetMenuItemCount(); ++position) {
        const int id = popup.GetMenuItemID(position);
        // A separator takes up a position but has no text to look up.
        if (id == Menu::kSeparatorId)
            continue;
        // A command has nothing below it, so its own text is all there is to do. Only entries
        // reporting the popup id go on to the steps below.
        if (id != Menu::kPopupId) {
            translateEntry(popup, position);
            continue;
        }
        // At level 3 an inner popup would be level 4. It is skipped before its title is handled,
        // so the title stays untranslated along with its contents.
        if (level == kDeepestPopup)
            continue;
        std::optional<Menu> inner = popup.GetSubMenu(position);
        // A popup that cannot be read keeps its title untranslated too, and the loop goes on with
        // the next entry.
        if (!inner) {
            // Level 1 here means the unreadable popup is at level 2, and level 2 means it is at
            // level 3. Level 3 never gets this far.
            acutPrintf(level == 1 ? "\nIt's impossible to read the subsubmenu"
                                  : "\nIt's impossible to read the subsubsubmenu");
            continue;
        }
        translateEntry(popup, position);
        // The level passed on is that of the inner popup; the depth check above relies on it to
        // end the recursion.
        translateEntries(*inner, level + 1);
    }
}

} // namespace

void CSendaroDlg::CambiarIdiomaMenu()
{
    std::optional<Menu> bar = GetMenu();
    if (!bar)
        return;
    // No count is asked for: the first position without a popup ends the walk. A plain command
    // placed directly on the bar would therefore leave the entries after it untranslated.
    for (int position = 0;; ++position) {
        std::optional<Menu> popup = bar->GetSubMenu(position);
        if (!popup)
            break;
        translateEntry(*bar, position);
        translateEntries(*popup, 1);
    }
    // The bar is already on show, so its changed titles need a redraw; popups are drawn when they
    // open.
    DrawMenuBar();
}

// The position is the popup's place in its parent menu, so the MENU_ constants must match the
// order of the entries on the bar.
void CSendaroDlg::OnInitMenuPopup(Menu popup, int position)
{
    // A popup inside another comes with its place in that one, and none of those stands at these places.
    switch (position) {
    case MENU_CAD:
        popup.CheckMenuItem(ID_VIEW_AUTOMATICZOOMINCARTESIAN, dft.zoomAutomaticoCartesianas);
        // Both checks come from one flag, the second negated, so exactly one of the two zoom
        // entries is checked.
        popup.CheckMenuItem(ID_VIEW_AUTOMATICZOOMINUTMXYZ, !dft.zoomAutomaticoCartesianas);
        break;
    case MENU_DTM:
        // This entry is left out of the greying below, so it can still be chosen when the data is
        // off. The curve entries keep their own checks even while grey.
        popup.CheckMenuItem(ID_DTM_VIEW3DELEVATION, dft.verDatosMDT);
        popup.CheckMenuItem(ID_DTM_VIEWCURVES, dft.verCurvasInterpoladas);
        popup.CheckMenuItem(ID_DTM_VIEWCURVESDIRECTORS, dft.verCurvasDirectoras);
        // Without the model's data on the map there is no model to work on.
        for (const int id : {ID_DTM_VIEWCURVES, ID_DTM_VIEWCURVESDIRECTORS, ID_DTM_RECALCULATEDTM,
                             ID_DTM_RECALCULATECONTOURLINES, ID_DTM_CALCULATELONGITUDINALPROFILE,
                             ID_DTM_CALCULATEZTRAIL, ID_DRAWDTM_COPYZMDTTOZGPS})
            popup.EnableMenuItem(id, dft.verDatosMDT);
        break;
    case MENU_TOOLS:
        // These follow the flags that opening and closing the tool windows set, so a window closed
        // by other means than the menu is unchecked the next time this popup opens.
        popup.CheckMenuItem(ID_TOOLS_LONGITUDINALPROFILE, perfilAbierto);
        popup.CheckMenuItem(ID_MAP_EDITIONMODE, edicionAbierta);
        break;
    default:
        break;
    }
}

// The first row with the id wins, and an id without a row is ignored silently.
void CSendaroDlg::OnCommand(int id)
{
    for (const MenuCommand& command : messageMap()) {
        if (command.id == id) {
            (this->*command.handler)();
            // Nothing of the window is used once the handler has returned.
            return;
        }
    }
}

// A new menu command needs a row here to have any effect. Several ids may share a handler, as
// adding and inserting a row do, but the handler is not told which id called it.
std::span<const CSendaroDlg::MenuCommand> CSendaroDlg::messageMap()
{
    using D = CSendaroDlg;
    // Static storage keeps the returned span valid after the function ends.
    static constexpr MenuCommand map[] = {
        {ID_ARCHIVO_ARCHIVONUEVO, &D::OnArchivoArchivonuevo},
        {ID_ARCHIVO_ABRIRARCHIVO, &D::OnArchivoAbrirarchivo},
        {ID_ARCHIVO_GUARDAR, &D::OnArchivoGuardar},
        {ID_ARCHIVO_GUARDARCOMO, &D::OnArchivoGuardarcomo},
        {ID_FILE_IMPORTTRAIL, &D::OnFileImportTrail},
        {ID_FILE_EXPORTTRAIL, &D::OnFileExporttrail},
        {ID_FILE_DTMEXPORTKMZ_CURVADO, &D::OnFileDTMExportKMZCurvado},
        {ID_FILE_DTMEXPORTKMZ_TRIANGULACION, &D::OnFileDTMExportKMZTriangulacion},
        {ID_FILE_DTMEXPORTKMZ_PUNTOS, &D::OnFileDTMExportKMZPuntos},
        {ID_EXPORTSELECTEDTRAILS_ALL, &D::OnExportSelectedTrailsAll},
        {ID_EXPORTSELECTEDTRAILS_WAYPOINTS, &D::OnExportSelectedTrailsWayPoints},
        {ID_EXPORTSELECTEDTRAILS_TRACKPOINTS, &D::OnExportSelectedTrailsTrackPoints},
        {ID_ARCHIVO_SALIR, &D::OnArchivoSalir},
        {ID_EDIT_ADDROW, &D::OnInsertarDatos},
        {ID_EDIT_INSERTROW, &D::OnInsertarDatos},
        {ID_EDIT_DELETEROWS, &D::OnBorrarDatos},
        {ID_EDIT_CAMBIARDATOSSELECCIONADOS, &D::OnEditCambiarDatosSeleccionados},
        {ID_HERRAMIENTAS_SELECCIONARTODAS, &D::OnHerramientasSeleccionarTodas},
        {ID_HERRAMIENTAS_SELECCIONARTODOSLOSTRACKPOINTS, &D::OnHerramientasSeleccionarTodosLosTrackPoints},
        {ID_HERRAMIENTAS_SELECCIONARTODOSLOSWAYPOINTS, &D::OnHerramientasSeleccionarTodosLosWayPoints},
        {ID_CAD_DIBUJARIMAGENCARTESIANAS, &D::OnCadDibujarImagenCartesianas},
        {ID_CAD_DIBUJARTRAILSSELECCIONADOSCARTESIANAS, &D::OnCadDibujarTrailsSeleccionadosCartesianas},
        {ID_CAD_DIBUJARWAYPOINTSCARTESIAN, &D::OnCadDibujarWayPointsCartesian},
        {ID_DRAWDTM_CONTOURLINESCARTESIAN, &D::OnDrawDTMContourLinesCartesian},
        {ID_CAD_IMPORTARTRAILCARTESIANAS, &D::OnCadImportarTrailCartesianas},
        {ID_CAD_IMPORTARWAYPOINTSCARTESIAN, &D::OnCadImportarWayPointsCartesian},
        {ID_CAD_DIBUJARTRAILSSELECCIONADOSUTMXYZ, &D::OnCadDibujarTrailsSeleccionadosUTMXYZ},
        {ID_CAD_DRAWWAYPOINTSXYZUTM, &D::OnCadDrawwaypointsxyzutm},
        {ID_DRAWDTM_CONTOURLINES, &D::OnDrawDTMContourLines},
        {ID_DRAWDTM_TRIANGLES, &D::OnDrawDTMTriangles},
        {ID_DRAWDTM_3DFACES, &D::OnDrawDTM3dFaces},
        {ID_DRAWDTM_POINTS, &D::OnDrawDTMPoints},
        {ID_CAD_IMPORTARTRAILUTMXYZ, &D::OnCadImportarTrailUTMXYZ},
        {ID_CAD_IMPORTARWAYPOINTSUTMXYZ, &D::OnCadImportarWayPointsUTMXYZ},
        {ID_CAD_LOCATETRACKPOINTCLICKINGONCAD, &D::OnCadLocateTrackPointClickingOnCad},
        {ID_CAD_LOCATEWAYPOINTCLICKINGONCAD, &D::OnCadLocateWayPointClickingOnCad},
        {ID_CAD_TAMZOOMAUTOMATICO, &D::OnCadTamZoomAutomatico},
        {ID_VIEW_AUTOMATICZOOMINCARTESIAN, &D::OnViewAutomaticZoomInCartesian},
        {ID_VIEW_AUTOMATICZOOMINUTMXYZ, &D::OnViewAutomaticZoomInUTMXYZ},
        {ID_DTM_VIEW3DELEVATION, &D::OnDTMView3DElevation},
        {ID_DTM_VIEWCURVES, &D::OnDTMViewCurves},
        {ID_DTM_VIEWCURVESDIRECTORS, &D::OnDTMViewCurvesDirectors},
        {ID_DTM_RECALCULATEDTM, &D::OnDTMReCalculateDTM},
        {ID_DTM_RECALCULATECONTOURLINES, &D::OnDTMRecalculateContourLines},
        {ID_DTM_CALCULATELONGITUDINALPROFILE, &D::OnDTMCalculateLongitudinalProfile},
        {ID_DTM_CALCULATEZTRAIL, &D::OnDTMCalculateZTrail},
        {ID_DRAWDTM_COPYZMDTTOZGPS, &D::OnDrawDTMCopyZMDTtoZGPS},
        {ID_TOOLS_CAPTUREMAPGRAPHIC, &D::OnToolsCaptureMapGraphic},
        {ID_FILE_CARGARFOTOS, &D::OnFileCargarFotos},
        {ID_TOOLS_IMAGESVIEWER, &D::OnToolsImagesViewer},
        {ID_TOOLS_INVERTTRAIL, &D::OnToolsInvertTrail},
        {ID_TOOLS_LONGITUDINALPROFILE, &D::OnToolsLongitudinalprofile},
        {ID_MAP_EDITIONMODE, &D::OnMapEditionMode},
        {ID_CONFIG_WHEREISPROGRAMEXCEL, &D::OnConfigWhereisprogramexcel},
        {ID_CONFIG_FOLDERS, &D::OnConfigFolders},
        {ID_CONFIG_OPTIONS, &D::OnConfigOptions},
        {ID_CONFIG_MAPOPTIONS, &D::OnConfigMapOptions},
        {ID_CONFIG_MAPEDITIONMODEOPTIONS, &D::OnConfigMapEditionModeOptions},
        {ID_DTM_OPTIONS, &D::OnDTMOptions},
        {ID_CONFIG_KMLFILEOPTIONS, &D::OnConfigKmlFileOptions},
        {ID_CONFIG_LONGITUDINALPROFILEGRAPHIC, &D::OnConfigLongitudinalProfileGraphic},
        {ID_HELP_ACERCADE, &D::OnHelpAcercaDe},
    };
    return map;
}

void CSendaroDlg::OnArchivoSalir()
{
    // Set before the call, so that it already holds while OnCancel runs.
    cierrePedido = true;
    OnCancel();
}
