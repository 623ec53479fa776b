// The main window's members, its start and its close. The layout is in CSendaroDlgLayout.cpp, the controls'
// reports in CSendaroDlgEvents.cpp, the menu in CSendaroDlgMenu.cpp and the file commands in
// CSendaroDlgFile.cpp.

#include "mainwindow/CSendaroDlg.h"

#include "controls/CToolBarTrailsEditionDlg.h"
#include "controls/DivisionBar.h"
#include "controls/GMapSendaro.h"
#include "controls/TableSendaro.h"
#include "controls/ToolBarSendaro.h"
#include "core/language/LeeString.h"
#include "core/settings/CDirIni.h"
#include "core/ui/CColorStaticST.h"
#include "core/ui/Messages.h"
#include "core/ui/ProgramIcon.h"
#include "core/ui/StoredPlacement.h"
#include "core/ui/TraducirVentana.h"
#include "dialogs/CGraficoRutas.h"
#include "dialogs/CLongitudinalProfileDlg.h"
#include "mainwindow/ModuleEntry.h"
#include "mainwindow/SendaroMenu.h"
#include "platform/arx/AcApDocManager.h"
#include "platform/win/UiServices.h"

#include <QDir>
#include <QFileInfo>

namespace {

DialogTemplate sendaroTemplate()
{
    using enum ControlKind;
    return {IDD_SENDARO_DIALOG,
            "Caminova v1.0",
            {455, 219},
            {{Static, IDC_TOOLBAR_SENDARO, {16, 2, 432, 28}},
             {Static, IDC_TABLE_SENDARO, {16, 32, 432, 136}},
             {Static, IDC_DIVISION_BAR, {4, 85, 12, 78}},
             {Static, IDC_GMAP_SENDARO, {16, 172, 432, 28}},
             {Static, IDC_GRAFICO_RUTAS, {16, 172, 432, 28}},
             {Static, IDC_TEXTO_ESTADO, {16, 204, 248, 12}},
             {Static, IDC_COORDENADAS, {266, 204, 182, 12}, "0.000, 0.000"}},
            DialogFrame::Resizable,
            IDI_PROGRAM_ICON,
            sendaroMenu()};
}

} // namespace

CSendaroDlg::CSendaroDlg(QWidget* pParent) : Dialog(sendaroTemplate(), pParent), icono(programIcon())
{
    ConservarFocus = true;
    // Only this window knows where the trails' model files are, so a new trail never takes the id of a
    // file that another trail left.
    lib.modelFileExists = [this](std::int32_t id) {
        esperarModeloEnDisco();
        const QString path = ficheroMDT(id);
        return !path.isEmpty() && QFileInfo::exists(path);
    };
}

CSendaroDlg::~CSendaroDlg()
{
    esperarModeloEnDisco();
    placement_.reset();
    delete edicionDlg;
    delete perfilDlg;
    listaMallas.clear();
    // Then the members go in reverse order: the trail library, and the settings, which write their file.
}

void CSendaroDlg::OnInitDialog()
{
    Dialog::OnInitDialog();
    bindControls();
    TraducirVentana(*this);
    measureDivisionBar();
    showIcon();
    // A missing or short settings file leaves the defaults.
    dft.LeerFicheroDefecto();
    placeWindow();
    CambiarIdiomaMenu();
    readTrailFile();
    startMap();
    startGrid();
    startDivisionBar();
    ficheroLayout = QDir(CDirIni::userProgramFolder()).filePath("TablaRutas.lyt");
    // Each trail loads its own terrain model again.
    dft.fijarMDT = false;
    fillGrid();
    PonerTituloSendaro();
    finishGridStart();
    FicheroMDT(true, rutaActiva);
    showTrailsOnMap();
    reopenEditionWindow();
    startToolStrip();
    startStatusLines();
}

/// The hosted controls on their placeholders, and the two status lines.
void CSendaroDlg::bindControls()
{
    barraHerramientas = &bindControl<ToolBarSendaro>(IDC_TOOLBAR_SENDARO);
    tablaRutas = &bindControl<TableSendaro>(IDC_TABLE_SENDARO);
    barraDivision = &bindControl<DivisionBar>(IDC_DIVISION_BAR);
    mapa = &bindControl<GMapSendaro>(IDC_GMAP_SENDARO);
    graficoRutas = &bindControl<CGraficoRutas>(IDC_GRAFICO_RUTAS, &dft, &lib);
    // What a capture saves is the map's own picture.
    graficoRutas->mapa = &mapa->gMapControl1;
    textoEstado = &bindControl<CColorStaticST>(IDC_TEXTO_ESTADO);
    textoCoordenadas = &bindControl<CColorStaticST>(IDC_COORDENADAS);
}

/// The division bar keeps this distance to the bottom of the window when the window grows or shrinks.
void CSendaroDlg::measureDivisionBar()
{
    const QRect bar = barraDivision->geometry();
    distanciaBarraFondo = GetClientRect().height() - (bar.y() + bar.height());
}

void CSendaroDlg::showIcon()
{
    setWindowIcon(icono);
    graficoRutas->hide();
}

/// A window placed before comes back there; a first one keeps the template's place and stores it. From then
/// on every move and every resize but a minimise is stored at once.
void CSendaroDlg::placeWindow()
{
    placement_ = std::make_unique<StoredPlacement>(*this, dft.ventanaPrincipal);
}

/// A trail file that cannot be read whole is not ours to save over: what was read stays, but the path is
/// forgotten, so that the next save asks for a name instead of writing a partial list over the file.
void CSendaroDlg::readTrailFile()
{
    TrailFileStatus status = TrailFileStatus::NoPath;
    lib.LeerFicheroRutas(dft.ficheroRutas.toQString(), &status);
    unsigned message = 0;
    switch (status) {
    case TrailFileStatus::CannotOpen:
        message = IDS_FILE_ERROR;
        break;
    case TrailFileStatus::OldVersion:
    case TrailFileStatus::Incomplete:
        message = IDS_INVALID_FILE_FORMAT;
        break;
    case TrailFileStatus::Loaded:
    case TrailFileStatus::NoPath:
    case TrailFileStatus::NotFound:
        return;
    }
    showError(LeeString(message));
    dft.ficheroRutas.clear();
}

/// The map gets the settings, the library, the status string and this window, then its provider and view.
void CSendaroDlg::startMap()
{
    mapa->dft = &dft;
    mapa->lib = &lib;
    mapa->Papa = this;
    mapa->stringEstado = &stringEstado;
    MapWidget& map = mapa->gMapControl1;
    map.SetProvider(mapa->DameProveedor(dft.proveedorMapa));
    map.SetShowTileGridLines(dft.verRejillaMapa);
    map.SetZoom(dft.zoomMapa);
    map.SetPosition({dft.latitudMapa, dft.longitudMapa});
}

/// The grid gets the same and the modified flag. Enter edits a cell as a double click does: the grid's own
/// keys do that.
void CSendaroDlg::startGrid()
{
    tablaRutas->Papa = this;
    tablaRutas->lib = &lib;
    tablaRutas->dft = &dft;
    tablaRutas->modificado = &modificado;
    tablaRutas->stringEstado = &stringEstado;
}

/// The bar takes the stored share, as far as its range goes, and the grid and the map follow it.
void CSendaroDlg::startDivisionBar()
{
    barraDivision->Papa = this;
    barraDivision->ultraTrackBar1->setValue(dft.posicionDivision);
    RecalcularTamSegunDivBar();
}

/// The grid shows the trails with the one active that the file names, and takes its row heights.
void CSendaroDlg::fillGrid()
{
    const _SENDAROCONFIGURACION& header = lib.configuracion;
    RellenarTabla(header.zoomMapa != -1 ? header.indiceRutaActiva : 0, nullptr);
    applyRowHeights();
}

/// From here on the grid reports changes of its selection.
void CSendaroDlg::finishGridStart()
{
    tablaRutas->inicializando = false;
}

/// The map shows the trails, in the view saved with the trail file when the file has one, else zoomed to
/// them.
void CSendaroDlg::showTrailsOnMap()
{
    mapa->DibujarGMapRutas(true);
    const _SENDAROCONFIGURACION& header = lib.configuracion;
    if (header.zoomMapa != -1) {
        mapa->gMapControl1.SetZoom(header.zoomMapa);
        mapa->gMapControl1.SetPosition({header.latitudMapa, header.longitudMapa});
    }
    mapa->CalculaUnPixelGeograficas();
}

/// The edition tool window opens again when it was open at the last close.
void CSendaroDlg::reopenEditionWindow()
{
    if (dft.edicionAbierta)
        OnMapEditionMode();
}

/// The "Edition toolbar" button shows whether the edition tool window was open at the last close.
void CSendaroDlg::startToolStrip()
{
    barraHerramientas->Papa = this;
    barraHerramientas->buttonMapEdition->setChecked(dft.edicionAbierta);
}

void CSendaroDlg::startStatusLines()
{
    fuenteEstado = QFont(QString("Verdana"));
    fuenteEstado.setPixelSize(10);
    fuenteEstado.setWeight(QFont::Bold);
    fuenteEstado.setItalic(false);
    fuenteEstado.setUnderline(false);
    fuenteEstado.setStrikeOut(false);

    textoEstado->setFont(fuenteEstado);
    textoCoordenadas->setFont(fuenteEstado);
    applyStatusColours();
}

void CSendaroDlg::PonerTituloSendaro()
{
    const QString path = dft.ficheroRutas.toQString();
    setWindowTitle(LeeString("Caminova - ") + '[' + (path.isEmpty() ? LeeString("No Name") : path) + ']');
}

bool CSendaroDlg::Salir(int botones)
{
    const ResourceScope resources;
    EscribirLayout();
    if (!modificado)
        return true;
    const int answer = uiServices().messageBox(LeeString(IDS_SAVE_BEFORE_EXIT), dft.ficheroRutas.toQString(),
                                               static_cast<unsigned>(botones) | MB_ICONQUESTION);
    if (answer == IDCANCEL)
        return false;
    if (answer == IDYES) {
        if (!ArchivoGrabarMientras())
            return false;
        modificado = false;
    }
    return true;
}

void CSendaroDlg::OnSysCommand(unsigned nID)
{
    if (nID == SC_CLOSE)
        cierrePedido = true;
    Dialog::OnSysCommand(nID);
}

void CSendaroDlg::OnCancel()
{
    // Escape.
    if (!cierrePedido)
        return;
    cierrePedido = false;
    if (!Salir(MB_YESNOCANCEL))
        return;

    modificado = false;
    Iniciado = false;
    dft.edicionAbierta = edicionAbierta;
    closeToolWindows();
    // The next window reads the settings file again, so what changed while this one was open goes into it
    // now. A failure is reported and does not keep the window open.
    dft.saveReportingFailure();
    Dialog::OnCancel();
}

void CSendaroDlg::closeToolWindows()
{
    if (edicionAbierta)
        closeEditionWindow();
    if (perfilAbierto)
        closeProfileWindow();
}

void CSendaroDlg::OnDestroy()
{
    esperarModeloEnDisco();
    if (Salir(MB_YESNO))
        dft.edicionAbierta = edicionAbierta;
    // The tool windows report to this window and show its trails: they do not outlive it.
    closeToolWindows();
    placement_.reset();
    // The controls go with the window.
    tablaRutas = nullptr;
    barraDivision = nullptr;
    graficoRutas = nullptr;
    mapa = nullptr;
    barraHerramientas = nullptr;
    textoEstado = textoCoordenadas = nullptr;
}

bool CSendaroDlg::onAcadKeepFocus()
{
    return ConservarFocus;
}
