#pragma once

#include "controls/ControlEvents.h"
#include "controls/TableSendaro.h"
#include "core/base/CFechaHora.h"
#include "core/base/LinkedList.h"
#include "core/settings/CDefectoSendaro.h"
#include "platform/base/FixedText.h"
#include "platform/base/PendingCommit.h"
#include "platform/map/projection/LatLng.h"
#include "platform/win/Dialog.h"
#include "terrain/tiles/CMalla.h"
#include "trail/CLibreriaSendaro.h"

#include <QFont>
#include <QIcon>

#include <memory>
#include <span>

class CColorStaticST;
class CGraficoRutas;
class CLongitudinalProfileDlg;
class CToolBarTrailsEditionDlg;
class Progress;
class DivisionBar;
class GMapSendaro;
class StoredPlacement;
class ToolBarSendaro;

// The template of the main window and its controls.
inline constexpr int IDD_SENDARO_DIALOG = 18282;
inline constexpr int IDC_TOOLBAR_SENDARO = 18296; ///< the main tool strip
inline constexpr int IDC_TABLE_SENDARO = 18294;   ///< the trail grid
inline constexpr int IDC_DIVISION_BAR = 18298;    ///< the bar that splits the grid from the map
inline constexpr int IDC_GMAP_SENDARO = 18297;    ///< the map
inline constexpr int IDC_GRAFICO_RUTAS = 18295;   ///< hidden, on the map's rectangle: what a capture takes
inline constexpr int IDC_TEXTO_ESTADO = 18300;    ///< the status line
inline constexpr int IDC_COORDENADAS = 18299;     ///< the cursor's coordinates

/// The module's one window. It owns the settings and the trail library from the first run of the command
/// until the module is unloaded; closing the window only hides it, and each new window reads the settings
/// file and the trail file again.
///
/// Every hosted control is bound to its placeholder when the window is made.
class CSendaroDlg : public Dialog, public ControlEventReceiver {
public:
    explicit CSendaroDlg(QWidget* pParent);
    ~CSendaroDlg() override;

    // ---- What other windows and commands use.

    /// Lays out the grid, the map and the status lines after the division value.
    void RecalcularTamSegunDivBar();

    /// The caption: the translated "Caminova - " and the trail file in square brackets.
    void PonerTituloSendaro();

    /// The question before a close; `botones` is MB_YESNOCANCEL or MB_YESNO. False keeps the window.
    bool Salir(int botones);

    /// Rebuilds the trail grid from the trail list and activates the root row of `indexLtr`, or else of
    /// `currentRow` (the last one when that is out of range); the grid's report of that activation makes its
    /// trail `rutaActiva`. A caller whose list has changed empties the grid's rows first, so that the
    /// activation is a change that the grid reports.
    void RellenarTabla(int currentRow, _RUTA* indexLtr);

    /// Saves the grid's layout into `ficheroLayout`, unless the list is empty: the file then keeps the
    /// layout of the last table that had rows.
    void EscribirLayout();

    // ---- The trails a command works on.

    /// The band of the first selected grid row, which decides the kind of every selected row; None
    /// without a selection.
    TableSendaro::Band bandaPrimeraSeleccionada() const;
    /// Marks `rutaActiva` and, when the first selected row is a trail row, the trail of every selected row.
    void marcarRutasSeleccionadas();
    /// More than one row is selected and the first is a trail row: several trails, so no single model file.
    bool variasRutasSeleccionadas() const;
    /// Clears `marcada` of every trail and, with `puntosTambien`, `marcado` of every point.
    void desmarcarTodo(bool puntosTambien = false);

    /// Reads (`leer`) or writes the terrain-model file of `ruta`, in the model folder beside the trail file.
    void FicheroMDT(bool leer, _RUTA* ruta);
    /// Waits until the model file written last is on the disk and in its place, and reports it when that
    /// failed. Whatever reads or writes a model file waits so first.
    void esperarModeloEnDisco();

    /// Saves the trail list into the trail file, asking for a name when there is none yet. False when the
    /// user cancels or the file could not be written (which is reported); the list then stays modified.
    bool ArchivoGrabarMientras();

    /// `borrar`: empties the status text and leaves the status line alone. Otherwise the status text is
    /// translated as a whole and shown in the status line.
    void EscribirBarraEstado(bool borrar);

    /// What the status line says after a save at `moment`: the time in two digits each, with no blanks.
    static QString fileSavedText(CFechaHora::DateTime moment);

    // ---- The menu's commands.

    void OnArchivoArchivonuevo();
    void OnArchivoAbrirarchivo();
    void OnArchivoGuardar();
    void OnArchivoGuardarcomo();
    /// Closes the window as its close box does.
    void OnArchivoSalir();

    // These do nothing yet.
    void OnFileImportTrail();
    void OnFileExporttrail();
    void OnFileDTMExportKMZCurvado();
    void OnFileDTMExportKMZTriangulacion();
    void OnFileDTMExportKMZPuntos();
    void OnExportSelectedTrailsAll();
    void OnExportSelectedTrailsWayPoints();
    void OnExportSelectedTrailsTrackPoints();
    void OnInsertarDatos();
    void OnBorrarDatos();
    void OnEditCambiarDatosSeleccionados();
    void OnHerramientasSeleccionarTodas();
    void OnHerramientasSeleccionarTodosLosTrackPoints();
    void OnHerramientasSeleccionarTodosLosWayPoints();
    void OnCadDibujarImagenCartesianas();
    void OnCadDibujarTrailsSeleccionadosCartesianas();
    void OnCadDibujarWayPointsCartesian();
    void OnDrawDTMContourLinesCartesian();
    void OnCadImportarTrailCartesianas();
    void OnCadImportarWayPointsCartesian();
    void OnCadDibujarTrailsSeleccionadosUTMXYZ();
    void OnCadDrawwaypointsxyzutm();
    void OnDrawDTMContourLines();
    void OnDrawDTMTriangles();
    void OnDrawDTM3dFaces();
    void OnDrawDTMPoints();
    void OnCadImportarTrailUTMXYZ();
    void OnCadImportarWayPointsUTMXYZ();
    void OnCadLocateTrackPointClickingOnCad();
    void OnCadLocateWayPointClickingOnCad();
    void OnCadTamZoomAutomatico();
    void OnViewAutomaticZoomInCartesian();
    void OnViewAutomaticZoomInUTMXYZ();
    void OnDTMView3DElevation();
    void OnDTMViewCurves();
    void OnDTMViewCurvesDirectors();
    void OnDTMReCalculateDTM();
    void OnDTMRecalculateContourLines();
    void OnDTMCalculateLongitudinalProfile();
    void OnDTMCalculateZTrail();
    void OnDrawDTMCopyZMDTtoZGPS();
    void OnToolsCaptureMapGraphic();
    void OnFileCargarFotos();
    void OnToolsImagesViewer();
    void OnToolsInvertTrail();
    void OnToolsLongitudinalprofile();
    void OnMapEditionMode();
    void OnConfigWhereisprogramexcel();
    void OnConfigFolders();
    void OnConfigOptions();
    void OnConfigMapOptions();
    void OnConfigMapEditionModeOptions();
    void OnDTMOptions();
    void OnConfigKmlFileOptions();
    void OnConfigLongitudinalProfileGraphic();
    void OnHelpAcercaDe();

    /// The handler of each command of the menu.
    struct MenuCommand {
        int id;
        void (CSendaroDlg::*handler)();
    };
    static std::span<const MenuCommand> messageMap();

    void onControlEvent(unsigned message, int code, void* record) override;

    // ---- The handlers of the controls' reports, one per sender.

    void OnTableSendaroGestionarMensajes(int code, void* record);
    void OnGMapSendaroGestionarMensajes(int code, void* record);
    void OnLongitudinalGestionarMensajes(int code, void* record);
    void OnToolBarEditTrailsGestionarMensajes(int code, void* record);
    void OnToolBarSendaroGestionarMensajes(int code, void* record);
    void OnDivisionBarCambiaValor();

    // ---- The window's members. Controls hold pointers into them and never free them.

    // The hosted controls, or their placeholders while they are not hosted; null without a window.
    TableSendaro* tablaRutas = nullptr;
    DivisionBar* barraDivision = nullptr;
    CGraficoRutas* graficoRutas = nullptr;
    GMapSendaro* mapa = nullptr;
    CColorStaticST* textoEstado = nullptr;
    CColorStaticST* textoCoordenadas = nullptr;
    ToolBarSendaro* barraHerramientas = nullptr;

    CDefectoSendaro dft;
    CLibreriaSendaro lib;
    _RUTA* rutaActiva = nullptr;
    _TRACKPOINT* tpActivo = nullptr;
    _WAYPOINT* wpActivo = nullptr;
    bool modificado = false;
    bool redimensionando = false;
    /// From the bottom of the division bar to the bottom of the client area, as the template has it.
    int distanciaBarraFondo = 0;
    FixedText<256> ficheroLayout;
    /// The grid and the map write their reports here.
    QString stringEstado;
    bool redibujarTramos = false;
    bool perfilAbierto = false;
    CLongitudinalProfileDlg* perfilDlg = nullptr;
    bool edicionAbierta = false;
    CToolBarTrailsEditionDlg* edicionDlg = nullptr;
    bool wayPointActivado = false;
    /// Set by the close box and File > Exit; the OnCancel() that follows consumes it.
    bool cierrePedido = false;
    QFont fuenteEstado;
    /// The height-tile loaders that the last terrain model build left.
    LinkedList<CMalla> listaMallas;
    QIcon icono;

    // ---- The terrain model: its build from height tiles and the per-trail model file.

    /// The tile request of a build from the map's view: widened by `sobreancho` metres (30 m to the second
    /// of arc) on every side, its west and south edges then moved toward zero onto the sample grid of the
    /// request's `formato`.
    static void cajaDelMDT(_DEFECTODATOSTOPOGRAFICOS& ddt, const LatLngRect& vista, double sobreancho);

    /// Appends the samples of the loader's patches that lie inside the request's box to the model's points,
    /// as UTM points, column by column from the west and each column from the south.
    void PasarMPUNTOaPUNTOS(const CMalla& malla, _DEFECTODATOSTOPOGRAFICOS ddt, bool progreso);

    /// Runs the model pipeline on the model in use, from its points to its contour lines. False, with the
    /// error shown, when a step fails.
    bool CreacionDelMDT(double equidistancia, double longitudMaxima);

    /// The model file of the trail with this id: in the model folder under the trail folder, named after
    /// the trail file. Empty while the trail file has no name.
    QString ficheroMDT(std::int32_t id) const;

    /// The line that tells the user why the height tiles could not be read, for a failed load; also for
    /// one that found no tile at all (`Done` with no patch).
    QString causaErrorMalla(CMalla::Result code, const _DEFECTODIRDATOSTOPOGRAFICOS& dir, int formato) const;

    // ---- Photo commands.

    /// Runs the photo viewer on the current photo of `Wtr`, or of `Rtr` when that is null, and shows the
    /// trail's photos in the grid again when the viewer changed any. Nothing happens without an active trail
    /// or when that current slot is empty.
    void VisorDeImagenes(_RUTA* Rtr, _WAYPOINT* Wtr);

    // ---- Drawing commands.

    /// Draws the map as a picture in map pixels, after its option dialog has ended with OK.
    void CadDibujarImagenCartesianas();
    /// Draws the way points as flags with their photos, in map pixels (`cartesianas`) or in UTM.
    void CadDibujarWayPoints(bool cartesianas);
    /// The marked trails in map pixels at the map's zoom, at their GPS elevations plus the map-pixel offset
    /// (see the free function of cad/MapPixels.h).
    LinkedList<_CONTORNOS> RutasToContornosPixeles(bool sonTrackPoints) const;
    /// The metres that one screen pixel covers at the middle of the map; 0.0 without a map of some size.
    double DameMetrosEnUnpixel() const;
    /// The way points to draw, by the first selected row: the selected way points and their trails, or the
    /// selected trails with all their way points, or else the active trail with all its way points.
    void marcarWayPointsSeleccionados();

    // ---- Import and export.

    /// Joins an imported trail, which is in no list, to the trails as the user chooses in the imported-trail
    /// dialog: as a trail of its own, or with its track points in place of, before, inside or after those
    /// of the active trail, its new way points following them. Moved points keep their values, but a trail
    /// keeps all its points in its own zone. Takes `Rtr` over and returns true; false when the user
    /// cancelled, and `Rtr` is then still the caller's. The caller refills the grid.
    bool ImportarRutaGeneral(_RUTA* Rtr);
    /// Copies the way points of `Rtr` into the active trail, in its zone, but for those it already has.
    void InsertarNuevosWayPoints(_RUTA* Rtr);
    /// Writes the grid's rows of the active trail, and of the selected trails when the first selected row
    /// is a trail's, to a spreadsheet, PDF or XPS file: `tipoExportacion` 0 every row, 1 without track
    /// points, 2 without way points.
    void ExportarTablaRutasSeleccionadas(int tipoExportacion);

    // ---- Control events.

    /// The cursor's latitude, longitude and map zoom in the coordinates line, and the terrain model's
    /// elevation there when its data are shown on the map.
    void PonerCoordenadas();
    // Commands that the controls' events run; each is built with its group of commands.
    void ZoomFilaPinchada();

    // ---- Settings commands, tool windows, map pick and capture.

    /// A left click on the map outside the edition: the nearer end of the first segment of the marked trails
    /// (see marcarRutasSeleccionadas()) within the pick distance becomes the active track point, and the map
    /// redraws only its selection. Nothing happens without an active trail or far from every segment.
    void SeleccionarRutaTrackPointMap();

    // ---- Reading trails and way points back from the drawing, locating points in it, the automatic zoom.

    /// A trail from a polyline that the user picks, drawn in map pixels (`cartesianas`) or in UTM, joined to
    /// the trails as the user chooses.
    void CadImportarTrail(bool cartesianas);
    /// Way points of the active trail at the feet of the flags that the user selects, but for those that it
    /// already has there.
    void CadImportarWayPoints(bool cartesianas);
    /// Activates the grid row of the track point (`sonTrackPoints`) or way point nearest to a click.
    void OnCadLocatePointClickingOnCad(bool sonTrackPoints);
    /// The trail, in no list, along a polyline drawn in map pixels at the map's zoom (see the free function
    /// of cad/MapPixels.h).
    std::unique_ptr<_RUTA> ContornoToRutaPixeles(const _CONTORNOS* contorno) const;
    /// Asks for the zone of a UTM drawing, proposing the active trail's: the answer, or Enter for the one
    /// proposed, becomes the import zone. False when the user cancels.
    bool preguntarHusoImportacion();

    // ---- Table editing commands.

    /// Adds a row under the "Way Points" row of root row `indexRuta` for the way point appended last to
    /// `rutaActiva`, which that row shows, and makes it the active row, alone in the selection.
    void TableAddWayPoint(int indexRuta);

protected:
    void OnInitDialog() override;
    /// Enter never closes the window.
    void OnOK() override {}
    /// Escape never closes the window; the close box and File > Exit do, after the save question.
    void OnCancel() override;
    void OnSysCommand(unsigned nID) override;
    void OnDestroy() override;
    bool onAcadKeepFocus() override;
    void OnCommand(int id) override;
    /// Checks and greys the entries of "Cad", "DTM" and "Tools" by the settings and the open tool windows.
    void OnInitMenuPopup(Menu popup, int position) override;

    /// `nType` is SIZE_RESTORED, SIZE_MINIMIZED or SIZE_MAXIMIZED; `cx` and `cy` give the client area. The
    /// placement in the settings follows every move and resize by itself (see placeWindow()).
    void OnSize(unsigned nType, int cx, int cy);

    void resizeEvent(QResizeEvent* event) override;

private:
    // The start of a window, in order.
    void bindControls();
    void measureDivisionBar();
    void showIcon();
    void placeWindow();
    void CambiarIdiomaMenu();
    void readTrailFile();
    void startMap();
    void startGrid();
    void startDivisionBar();
    void fillGrid();
    void finishGridStart();
    void showTrailsOnMap();
    void reopenEditionWindow();
    void startToolStrip();
    void startStatusLines();

    /// The share of the division bar, in thousandths, that goes to the map: its track bar's value.
    int divisionValue() const;
    void closeToolWindows();
    void showMovingControls(bool shown);

    // The file commands.
    /// The question before a new list replaces a modified one; false stops the command.
    bool askToSaveFirst();
    /// Takes a chosen trail file as the current one; false, with an error shown, for a path that does not
    /// fit into the settings.
    bool rememberTrailFile(const QString& path);
    /// Empties the grid before the trails that its rows show go.
    void emptyGrid();
    void activateRow(int currentRow, _RUTA* indexLtr);
    void storeMapView();

    std::unique_ptr<StoredPlacement> placement_;

    // ---- The terrain model.
    /// The loader of that source in `listaMallas`, made and appended the first time it is needed.
    CMalla& mallaDelFormato(int formato);
    /// Empties the grid and fills it again with the active trail active again. The model in memory is that
    /// trail's, just built or used: the activation keeps it rather than reading the trail's model file.
    void rellenarTablaConRutaActiva();
    /// The trail whose model stays in memory when its row becomes active during such a refill.
    _RUTA* modeloEnMemoriaDe_ = nullptr;
    /// The model file written last, while the disk finishes it.
    PendingCommit escrituraMDT_;
    /// Recalculate contour lines, with the equidistance of the settings.
    bool calcularCurvas();

    // ---- Control events.

    /// `stringEstado` = `text`, shown in the status line.
    void showStatus(const QString& text);
    /// Steps the active trail, or `point`, its active way point, on to the next photo in its "Photos" cell.
    void nextPhoto(_WAYPOINT* point);
    /// Makes the grid row of a point of the active trail the only selected row, and the active one, without
    /// a map redraw for that selection.
    void selectPointRow(const GridRow& row);
    /// The active trail and the trails of the selected rows are marked for the map edition, and everything
    /// but the map and the tool strips waits until it ends.
    void startEdition();
    /// An edition code that needs an edited trail, without one.
    void refuseEdition();
    /// The question whether to keep the edition, and what follows the answer.
    void endEdition();
    /// The grid and the top-level menus, disabled while the map is edited.
    void enableOutsideEdition(bool enabled);

    // ---- Settings commands and tool windows.

    /// The grid's default row heights of trails and way points, from the settings.
    void applyRowHeights();
    /// The colours of the status and coordinates lines, from the settings, repainted.
    void applyStatusColours();
    /// Each makes its tool window and opens it, or says why it cannot; the caller sets the button's check.
    void openProfileWindow();
    void openEditionWindow();
    /// Each destroys and deletes its open window and unchecks its tool-strip button.
    void closeProfileWindow();
    void closeEditionWindow();

    // ---- Table editing commands.

    /// Selects every point row under the header row (`TrackPoints` or `Waypoints`) of `rutaActiva`.
    void seleccionarPuntos(TableSendaro::Band cabecera);
    /// Marks and frees the records of the rows, all of `band`; the trails that lose points stay marked.
    /// False, with nothing freed, at a row whose record is not there.
    bool borrarRegistros(TableSendaro::Band band, const std::vector<GridRow>& rows, Progress* progress);
    /// Clears every pointer that the window and its controls hold to a marked record of `band` (a marked
    /// trail with its points for "Rutas"), before that record is freed.
    void soltarRegistrosMarcados(TableSendaro::Band band);
};
