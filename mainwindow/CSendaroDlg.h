#pragma once

#include "controls/ControlEvents.h"
#include "core/base/LinkedList.h"
#include "core/settings/CDefectoSendaro.h"
#include "platform/base/FixedText.h"
#include "platform/win/Dialog.h"
#include "terrain/tiles/CMalla.h"
#include "trail/CLibreriaSendaro.h"

#include <QFont>
#include <QIcon>

#include <memory>

class CColorStaticST;
class CGraficoRutas;
class CToolBarTrailsEditionDlg;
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
/// Until the trail grid is bound to its placeholder, that stays a plain static and its steps of the start-up
/// do nothing.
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

    /// Rebuilds the trail grid from the trail list and activates a row, whose trail becomes `rutaActiva`.
    /// Until the grid exists it only forgets the active records.
    void RellenarTabla(int currentRow, _RUTA* indexLtr);

    /// Saves the grid's layout into `ficheroLayout`. Nothing to do until the grid exists.
    void EscribirLayout();

    /// Saves the trail list into the trail file. Not built yet: it saves nothing and answers false, so a
    /// close that asked to save keeps the window and loses nothing.
    bool ArchivoGrabarMientras();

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
    QWidget* tablaRutas = nullptr;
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
    Dialog* perfilDlg = nullptr;
    bool edicionAbierta = false;
    CToolBarTrailsEditionDlg* edicionDlg = nullptr;
    bool wayPointActivado = false;
    /// Set by the close box and File > Exit; the OnCancel() that follows consumes it.
    bool cierrePedido = false;
    QFont fuenteEstado;
    /// The height-tile loaders that the last terrain model build left.
    LinkedList<CMalla> listaMallas;
    QIcon icono;

protected:
    void OnInitDialog() override;
    /// Enter never closes the window.
    void OnOK() override {}
    /// Escape never closes the window; the close box and File > Exit do, after the save question.
    void OnCancel() override;
    void OnSysCommand(unsigned nID) override;
    void OnDestroy() override;
    bool onAcadKeepFocus() override;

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

    std::unique_ptr<StoredPlacement> placement_;
};
