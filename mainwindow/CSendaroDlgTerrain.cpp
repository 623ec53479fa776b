// The terrain model of the main window: its build from height tiles, the per-trail model file and the DTM
// commands.

#include "mainwindow/CSendaroDlg.h"

#include "controls/GMapSendaro.h"
#include "core/language/LeeString.h"
#include "core/ui/CLibMensajes.h"
#include "core/ui/Messages.h"
#include "dialogs/CConfigDTMDlg.h"
#include "mainwindow/ModuleEntry.h"
#include "platform/arx/AcApDocManager.h"
#include "platform/arx/CommandLine.h"
#include "platform/base/NumberText.h"
#include "platform/win/UiServices.h"
#include "terrain/kml/CDefectoMDT.h"
#include "terrain/kml/CEscribirKML.h"
#include "terrain/ui/CCrearKMLCurvadoDlg.h"
#include "terrain/ui/CCrearKMLPuntosDlg.h"
#include "terrain/ui/CCrearKMLTriangulacionDlg.h"

#include <QDir>
#include <QFileInfo>

#include <cmath>

namespace {

/// A progress window, open while it lives.
class ProgressWindow {
public:
    // The window exists exactly as long as the object. Callers put it in an inner block, or reset
    // it, so that it is gone before a message box appears.
    explicit ProgressWindow(QWidget* parent) : window_(parent) { window_.Create(); }
    ~ProgressWindow() { window_.DestroyWindow(); }
    Q_DISABLE_COPY_MOVE(ProgressWindow)

    Progress* progress() { return &window_; }
    // The terrain calls report through the pointer that progress() gives, which is good only while
    // this object lives.
    void EscribirTexto(const QString& text) { window_.EscribirTexto(text); }
    void EscribirTexto1(const QString& text) { window_.EscribirTexto1(text); }

private:
    CLibMensajes window_;
};

/// What the point searches over: the second text of the windows that give trail points their elevations.
QString searchCounts(const CMDT& mdt)
{
    // The point count comes from numeroPuntos, not from the list itself, so whoever changes the
    // points must set that field again before this text is built.
    return formatText("%s %1d %s %1d %s...", qUtf8Printable(LeeString("Searching over")), mdt.numeroPuntos,
                      qUtf8Printable(LeeString("points in")), mdt.triangulos.size(),
                      qUtf8Printable(LeeString("triangles")));
}

QString twoLines(const char* first, const char* second)
{
    return formatText("%s\n      %s", qUtf8Printable(LeeString(first)), qUtf8Printable(LeeString(second)));
}

/// The first two distinct contour levels give the interval of a model read from a file.
std::optional<double> equidistanciaDeCurvas(const CMDT& mdt)
{
    // An empty list, or one whose lines all share a level, gives no interval, and the caller then
    // keeps the one it has. Levels 100, 100, 105 give 5; the absolute value makes a descending
    // list work as well.
    const _CURVASNIVEL* first = mdt.curvasNivel.first();
    if (!first)
        return std::nullopt;
    for (const _CURVASNIVEL* line = first->siguiente; line; line = line->siguiente) {
        if (line->cota != first->cota)
            return std::abs(line->cota - first->cota);
    }
    return std::nullopt;
}

/// The longest border edge a build keeps: a little over two sample spacings of the source's tiles, or
/// the terrain module's default for a source without tiles.
double longitudMaximaDe(const CDefectoMDT& cdm)
{
    // The result is in metres. It reads the format from the record, so the caller must have set
    // datosTopograficos.formato first.
    switch (cdm.datosTopograficos.formato) {
    case kFormatSRTM3:
        return 180.0;
    case kFormatSRTM1:
        return 60.0;
    default:
        return cdm.longitudMaximaLado;
    }
}

/// One of the three KMZ exports of the model: what it needs, the message when the model lacks it, the
/// suffix of the name offered, its options in the settings and in the terrain module's record, its writer.
template <class Dialogo, class Opciones>
void exportarKMZ(CSendaroDlg& dlg, bool hayDatos, const char* faltan, const char* sufijo,
                 Opciones StoredSettings::*opciones, Opciones CDefectoMDT::*opcionesMDT,
                 bool (CEscribirKML::*escribir)(const CDefectoMDT*, Progress*))
{
    const ResourceScope resources;
    dlg.EscribirBarraEstado(true);
    // The caller tests the model before the dialog opens, so a model without the needed data costs
    // the user one line on the command line and no dialog.
    if (!hayDatos) {
        acutPrintf("\n%s", qUtf8Printable(LeeString(faltan)));
        return;
    }
    // The dialog works directly on the settings, so the options are read from them after it
    // closes, not before.
    Dialogo dialogo(&dlg.dft, &dlg);
    if (dialogo.DoModal() != IDOK)
        return;

    // This is a reference into the settings, not a copy: the file name written below stays there.
    // With an active trail "Ridge" and the suffix "Points", the name offered is "Ridge_Points",
    // before any translation of the suffix.
    Opciones& registro = dlg.dft.*opciones;
    const QString nombre = dlg.rutaActiva ? dlg.rutaActiva->nombre.toQString() : LeeString("NoName");
    registro.fichero = nombre + '_' + LeeString(sufijo);
    FileDialogRequest request;
    request.filter = LeeString("KMZ files (*.kmz) | *.kmz|All files (*.*) | *.*||");
    request.defaultExtension = "kmz";
    request.startFolder = dlg.dft.dirExportar.toQString();
    request.fileName = registro.fichero.toQString();
    request.confirmOverwrite = true;
    const QString elegido = uiServices().chooseFileToSave(request);
    if (elegido.isEmpty())
        return;
    registro.fichero = elegido;

    // The writer gets a fresh terrain record holding just the chosen options and the contour
    // intervals; the rest keeps its defaults. A setting the writer should obey has to be copied
    // here.
    CDefectoMDT cdm;
    cdm.*opcionesMDT = registro;
    cdm.equidistancia = dlg.dft.equidistancia;
    cdm.cadaMaestra = dlg.dft.cadaMaestra;
    // Chosen at compile time by the type of the options: the contour export alone names its two
    // layers.
    if constexpr (std::is_same_v<Opciones, _DEFECTOCREARKMLCURVADO>) {
        cdm.capaCurvado = qUtf8Printable(LeeString("INTERPOLATED"));
        cdm.capaMaestras = qUtf8Printable(LeeString("DIRECTORS"));
    }
    dlg.stringEstado = "Exporting file to KMZ...";
    dlg.EscribirBarraEstado(false);

    CVoronoi& mdt = dlg.lib.mdt;
    // Bounds and point count are taken again from the lists just before writing, so that they
    // match the model whether it was built here or read from a file.
    mdt.MaximosCoordenadas(&mdt.puntos, &mdt.contornos, &mdt.curvasNivel);
    mdt.numeroPuntos = mdt.puntos.size();
    bool escrito = false;
    {
        ProgressWindow window(&dlg);
        CEscribirKML kml(&mdt);
        // The writer method arrives as a member pointer, which lets the three exports share all
        // the steps around it.
        escrito = (kml.*escribir)(&cdm, window.progress());
    }
    if (!escrito) {
        showError(LeeString(IDS_FILE_ERROR));
        dlg.EscribirBarraEstado(true);
        return;
    }
    dlg.stringEstado = "File exported";
    dlg.EscribirBarraEstado(false);
}

} // namespace

// ---- The build

void CSendaroDlg::cajaDelMDT(_DEFECTODATOSTOPOGRAFICOS& ddt, const LatLngRect& vista, double sobreancho)
{
    // Dividing by 3600 turns arc seconds into degrees, so sobreancho / 30 is a margin in arc
    // seconds: 900 gives 30 seconds, or about 0.00833 degrees. The same angle is added on all four
    // sides.
    const double margen = sobreancho / 30.0 / 3600.0;
    ddt.xMin = vista.left - margen;
    ddt.xMax = vista.right + margen;
    ddt.yMin = vista.bottom - margen;
    ddt.yMax = vista.top + margen;
    // Toward zero: in the western and southern hemispheres the edge moves east or north.
    if (ddt.formato == kFormatSRTM3) {
        // Puts the lower corner on a multiple of 3 arc seconds, where the samples lie: 40.0013 *
        // 1200 = 48001.56 becomes 48001, or 40.000833 degrees. The upper edges need no such step,
        // because the walk starts from the lower corner and merely stops at them.
        ddt.xMin = std::trunc(ddt.xMin * 1200.0) * 3.0 / 3600.0;
        ddt.yMin = std::trunc(ddt.yMin * 1200.0) * 3.0 / 3600.0;
    } else if (ddt.formato == kFormatSRTM1) {
        ddt.xMin = std::trunc(ddt.xMin * 3600.0) / 3600.0;
        ddt.yMin = std::trunc(ddt.yMin * 3600.0) / 3600.0;
    }
}

CMalla& CSendaroDlg::mallaDelFormato(int formato)
{
    // One loader serves each format and is made at its first use, so later builds find the same
    // object again.
    for (CMalla& malla : listaMallas) {
        if (malla.formato == formato)
            return malla;
    }
    std::unique_ptr<CMalla> malla;
    switch (formato) {
    case kFormatSRTM3:
        // A tile covers one degree and includes both its edges: 3600 / 3 + 1 = 1201 samples a side
        // here, and 3600 / 1 + 1 = 3601 for the finer format.
        malla = std::make_unique<CMalla>(formato, true, 2, 3.0, 1201, 1201);
        break;
    case kFormatSRTM1:
        malla = std::make_unique<CMalla>(formato, true, 2, 1.0, 3601, 3601);
        break;
    default:
        // Another format also gets a loader, so the function can always return a reference, but
        // PasarMPUNTOaPUNTOS takes no points from it.
        malla = std::make_unique<CMalla>(formato, true, 2, 25.0, 0, 0);
        break;
    }
    // The list takes ownership; the caller receives a reference to the loader it holds and must
    // not delete it.
    return *listaMallas.append(std::move(malla));
}

QString CSendaroDlg::causaErrorMalla(CMalla::Result code, const _DEFECTODIRDATOSTOPOGRAFICOS& dir,
                                     int formato) const
{
    // Every format other than SRTM1 is reported with the SRTM3 folder and server.
    const bool srtm1 = formato == kFormatSRTM1;
    const QString folder = QDir::toNativeSeparators((srtm1 ? dir.dirSRTM1 : dir.dirSRTM3).toQString());
    const QString server = (srtm1 ? dir.urlSRTM1 : dir.urlSRTM3).toQString();
    switch (code) {
    // Done is a cause only when the read succeeded but found no tile; the caller checks for that
    // before it asks.
    case CMalla::Done:
        return LeeString("No height tile covers the area. Copy the \".hgt\" tiles of the area into the tile "
                         "folder %1.")
            .arg(folder);
    case CMalla::NoWorkingFolder:
        return LeeString("The tile folder %1 is not a full path, and there is no working folder.")
            .arg(folder);
    case CMalla::NoTileFolder:
        return LeeString(
                   "The tile folder %1 does not exist. Create it and copy the \".hgt\" tiles of the area "
                   "into it.")
            .arg(folder);
    case CMalla::NoMemoryForBuffer:
    case CMalla::NoMemoryForPatch:
    case CMalla::NoMemoryForSamples:
        return LeeString("There is not enough memory to read the height tiles.");
    case CMalla::CannotOpenTile:
        return LeeString(
                   "A height tile in the tile folder %1 cannot be read, or a downloaded archive held no "
                   "tile.")
            .arg(folder);
    case CMalla::TileTooShort:
        return LeeString("A height tile in the tile folder %1 is shorter than a whole tile. Replace it.")
            .arg(folder);
    case CMalla::DownloadFailed:
        return LeeString(
                   "A missing tile could not be downloaded from %1. Copy the \".hgt\" tiles of the area "
                   "into the tile folder %2.")
            .arg(server, folder);
    }
    // Reached only by a code without a case above. With no default in the switch, a compiler can
    // warn when a new result is added and not handled.
    return {};
}

void CSendaroDlg::OnDTMReCalculateDTM()
{
    // Without a map there is no view to take the area from, and the model in use is left alone.
    if (!mapa)
        return;
    CVoronoi& mdt = lib.mdt;
    // From here on the old model is gone, whatever happens later.
    mdt.InicializarTodaLaMemoria();

    CDefectoMDT cdm;
    // A reference into cdm, so what is set through ddt is what longitudMaximaDe(cdm) reads further
    // down.
    _DEFECTODATOSTOPOGRAFICOS& ddt = cdm.datosTopograficos;
    ddt.formato = dft.formatoMDT;
    const MapWidget& map = mapa->gMapControl1;
    cajaDelMDT(ddt, map.CurrentViewArea(), dft.sobreanchoMDT);
    // The zone is the active trail's, so that model and trail share one plane; without a trail,
    // the zone of the map centre is used.
    const std::int32_t huso = rutaActiva ? rutaActiva->huso : CGeoUTM::DameHuso(map.Position().lng);
    ddt.huso = huso;
    // An area that crosses a zone boundary is still projected into this single zone. Coordinates
    // of two zones side by side could not be triangulated together.
    ddt.husoForzado = true;
    ddt.descargarParches = true;
    ddt.decimar = false;
    ddt.filtrarCotas = false;
    mdt.configuracion.huso = huso;
    // Must follow the assignment of ddt.formato, since the length depends on it.
    const double longitudMaxima = longitudMaximaDe(cdm);
    if (ddt.formato == kFormatSRTM3 || ddt.formato == kFormatSRTM1)
        mdt.configuracion.distanciaMaxima = longitudMaxima;

    // Counted from the box alone, before any tile is read, so an area that is too large costs
    // neither a download nor memory. A count equal to the limit is still accepted.
    const std::int64_t puntos = CalcularPuntosTotales(ddt);
    if (puntos > dft.maximoPuntosMDT) {
        showError(LeeString(
            formatText("%s, %lld %s %1d %s", qUtf8Printable(LeeString("The number of points to read")),
                       static_cast<long long>(puntos),
                       qUtf8Printable(LeeString("points, is greater than the configurated limit of")),
                       dft.maximoPuntosMDT, qUtf8Printable(LeeString("points")))));
        // The map no longer shows the model that was cleared.
        mapa->DibujarGMapRutas(false);
        return;
    }

    // Tiles of an earlier read, of whatever format, are released first, so that two sets are not
    // held at once.
    for (CMalla& malla : listaMallas)
        malla.LiberarMemoria();
    CMalla& malla = mallaDelFormato(ddt.formato);
    _DEFECTODIRDATOSTOPOGRAFICOS& dir = cdm.dirDatosTopograficos;
    dir = {dft.dirSRTM1, dft.dirSRTM3, dft.urlSRTM1, dft.urlSRTM3};
    CMalla::Result code;
    {
        ProgressWindow window(this);
        code = malla.LeerDatos(ddt, dir, window.progress());
    }
    // A successful read may still hold no patch. The reason is then printed, and
    // PasarMPUNTOaPUNTOS returns without adding a point.
    if (code == CMalla::Done) {
        if (!malla.primero() && (ddt.formato == kFormatSRTM3 || ddt.formato == kFormatSRTM1))
            acutPrintf("\n%s", qUtf8Printable(causaErrorMalla(code, dir, ddt.formato)));
        PasarMPUNTOaPUNTOS(malla, ddt, true);
    } else {
        // A failed read does not end the command here: the loaders are still released, and
        // CreacionDelMDT runs on a model that received no points.
        acutPrintf("\nerror= %1d", static_cast<int>(code));
        acutPrintf("\n%s", qUtf8Printable(causaErrorMalla(code, dir, ddt.formato)));
    }
    // The points have been copied into the model by now, so the tiles can go before the
    // triangulation asks for memory of its own.
    for (CMalla& loader : listaMallas)
        loader.LiberarMemoria();

    // Comes after the last point is added and before the triangulation; searchCounts also relies
    // on this count.
    mdt.MaximosCoordenadas(&mdt.puntos, &mdt.contornos, &mdt.curvasNivel);
    mdt.numeroPuntos = mdt.puntos.size();

    // A failed build leaves the trail's model file and its elevations as they were: the file holds the last
    // good model, which the trail may load again.
    if (!CreacionDelMDT(dft.equidistancia, longitudMaxima)) {
        mapa->DibujarGMapRutas(false);
        return;
    }
    // Reached only after a complete build. FicheroMDT itself decides whether there is a file to
    // write, and does nothing without an active trail.
    FicheroMDT(false, rutaActiva);
    if (rutaActiva) {
        ProgressWindow window(this);
        window.EscribirTexto(twoLines("Process to calculate Z DTM for all points in the Trail active:",
                                      "Searching elevations..."));
        window.EscribirTexto1(searchCounts(mdt));
        // The new model makes the trail's earlier model elevations out of date, so they are
        // computed again, the document is marked as changed and the table is refilled.
        lib.PonerCotaUTMRuta(rutaActiva);
        modificado = true;
        rellenarTablaConRutaActiva();
    } else {
        mapa->DibujarGMapRutas(false);
    }
    stringEstado = "DTM calculated...";
    EscribirBarraEstado(false);
}

// Walks the box on a regular grid, column by column from the south-west corner, and adds to the
// model one projected point for each position that has a usable height. The record is passed by
// value, so the caller's zone stays as it was.
void CSendaroDlg::PasarMPUNTOaPUNTOS(const CMalla& malla, _DEFECTODATOSTOPOGRAFICOS ddt, bool progreso)
{
    if (malla.formato != kFormatSRTM3 && malla.formato != kFormatSRTM1)
        return;
    const _MGRID* primero = malla.primero();
    if (!primero)
        return;

    std::int16_t huso = static_cast<std::int16_t>(ddt.huso);
    bool forzar = ddt.husoForzado;
    // The step in arc seconds, taken from the first patch and used for all of them. A paso of 1
    // with an interval of 3 gives s = 3 and limite = 1200; a paso of 2 gives 6 and 600.
    const double s = primero->paso * malla.intervalo;
    const double d = s / 3600.0;
    const int limite = static_cast<int>(3600.0 / s);

    // Optional, because a caller may ask for no progress; later steps test it before writing to
    // it.
    std::optional<ProgressWindow> window;
    const std::int64_t total = CalcularPuntosTotales(ddt);
    if (progreso) {
        window.emplace(this);
        window->EscribirTexto(LeeString("Converting to XY UTM ocoordinates:") +
                              formatText("\n    %1d %s %lld %s", malla.Cuantos(),
                                         qUtf8Printable(LeeString("files with")),
                                         static_cast<long long>(malla.CuantosPuntosTotal()),
                                         qUtf8Printable(LeeString("points, in total"))));
    }
    // Written as a negated comparison so that a NaN edge is turned away together with an empty or
    // reversed box.
    if (!(ddt.xMin < ddt.xMax))
        return;
    const QString recorded = LeeString("Point recorded");
    const QString ofTotal = LeeString("of total points");

    LinkedList<_PUNTOS>& puntos = lib.mdt.puntos;
    const _MGRID* ultimo = primero;
    // The lower edges belong to a patch and the upper ones do not, so a position on a shared
    // border has one owner: longitude -3.0 falls in the patch that starts at -3, not in the one
    // that starts at -4.
    const auto contiene = [](const _MGRID* patch, double lon, double lat) {
        return patch->xMin <= lon && lon < patch->xMin + 1.0 && patch->yMin <= lat && lat < patch->yMin + 1.0;
    };
    std::int64_t k = 0;
    // Each position from its index, so that a long walk does not drift off the sample grid.
    for (std::int64_t columna = 0;; ++columna) {
        const double lon = ddt.xMin + double(columna) * d;
        if (!(lon < ddt.xMax))
            break;
        for (std::int64_t fila = 0;; ++fila) {
            const double lat = ddt.yMin + double(fila) * d;
            if (!(lat < ddt.yMax))
                break;
            // Counted before any of the skips below, so the progress figure is positions visited,
            // not points stored.
            const std::int64_t visitado = k++;

            // Consecutive samples lie in the patch found last.
            const _MGRID* patch = nullptr;
            // The search runs from the last patch to the end of the list, and the next loop covers
            // the start up to that patch. Together they try each patch once, and usually the first
            // try succeeds.
            for (const _MGRID* p = ultimo; p && !patch; p = p->siguiente) {
                if (contiene(p, lon, lat))
                    patch = p;
            }
            for (const _MGRID* p = primero; p != ultimo && !patch; p = p->siguiente) {
                if (contiene(p, lon, lat))
                    patch = p;
            }
            // A position without a tile leaves a gap in the points, and the last patch found stays
            // the starting place for the next search.
            if (!patch)
                continue;
            ultimo = patch;

            if (window && visitado % 1000 == 0) {
                window->EscribirTexto1(formatText("%s %lld. %s %lld", qUtf8Printable(recorded),
                                                  static_cast<long long>(visitado), qUtf8Printable(ofTotal),
                                                  static_cast<long long>(total)));
            }

            // The nearest sample; an exact half goes up.
            const int i = static_cast<int>(std::floor((lon - patch->xMin) * 3600.0 / s + 0.5));
            // With s = 3, a latitude 0.0013 degrees above the patch edge gives 1.56, plus 0.5 is
            // 2.06, so row 2.
            const int j = static_cast<int>(std::floor((lat - patch->yMin) * 3600.0 / s + 0.5));
            // An index equal to limite is valid: 0.9999 degrees at s = 3 rounds to 1200, the last
            // row of 1201. Anything beyond the patch's own size is printed and skipped, because
            // MPunto must not be asked for it.
            if (i > limite || j > limite || i >= patch->ncolumnas || j >= patch->nfilas) {
                acutPrintf("\ni= %1d  j= %1d  k = %lld", i, j, static_cast<long long>(visitado));
                acutPrintf("\nM= %1.16lf  L= %1.16lf\nXmin= %1.16lf  Ymin= %1.16lf\nxMin= %1.16lf  "
                           "yMin= %1.16lf\nxMax= %1.16lf  yMax= %1.16lf\nIntervalo= %1.16lf",
                           lon, lat, patch->xMin, patch->yMin, ddt.xMin, ddt.yMin, ddt.xMax, ddt.yMax, s);
                continue;
            }

            const double z = CMalla::MPunto(patch, i, j).z;
            // The marker for a missing height in \".hgt\" tiles, -32768, falls outside this range,
            // so voids do not become deep pits in the model.
            if (z > 20000.0 || z < -20000.0)
                continue;
            // Both limits are themselves accepted. The build command switches this filter off.
            if (ddt.filtrarCotas && (z < ddt.cotaMinima || z > ddt.cotaMaxima))
                continue;

            double x = 0.0;
            double y = 0.0;
            // Latitude goes in first and longitude second, while the result comes back as x, then
            // y.
            lib.utm.GeograficasUTM(lat, lon, x, y, huso, forzar);
            // Without a forced zone, the zone of the first point serves for all.
            forzar = true;
            if (!CMDTVar::IncluyeDato(puntos, x, y, z)) {
                acutPrintf("\nThere's not memory");
                break;
            }
        }
    }
}

bool CSendaroDlg::CreacionDelMDT(double equidistancia, double longitudMaxima)
{
    const ResourceScope resources;
    CVoronoi& mdt = lib.mdt;
    // Held in an optional so that fail() can close it early; on success it closes when the
    // function returns.
    std::optional<ProgressWindow> window(std::in_place, this);
    QString texto = LeeString("Process to create the DTM:");
    // Each step is added to the same text, so the window shows the whole list of steps so far
    // rather than just the current one.
    const auto step = [&](const char* text) {
        texto += "\n     " + LeeString(text);
        window->EscribirTexto(texto);
    };
    // Closes the window before the message box opens, then gives the false that every failing step
    // returns. The caller therefore shows no message of its own.
    const auto fail = [&] {
        window.reset();
        showError(LeeString(IDS_CANNOT_CREATE_DTM));
        return false;
    };

    window->EscribirTexto(texto);
    step("Calculating the Delaunay triangulation...");
    // The steps depend on one another: the triangulation supplies the lines, the sorted lines
    // supply the triangles, and the contours are traced last, over what remains after the
    // trimming.
    if (!mdt.EmpezarVoronoi())
        return fail();
    step("Sorting the triangulation lines...");
    if (!CMDT::Ordenar(mdt.lineas, kX))
        return fail();
    if (!mdt.RellenarTRIANGULOS(window->progress(), texto))
        return fail();
    mdt.BorrarTriangulosIguales();
    step("Sorting the triangles...");
    if (!CMDT::Ordenar(mdt.triangulos, kX))
        return fail();
    // Built by hand instead of through step(), because the line contains a number and step() looks
    // up its whole text as a translatable string.
    texto +=
        "\n     " + formatText("%s %1.3lf %s...", qUtf8Printable(LeeString("Erasing the lines greater than")),
                               longitudMaxima, qUtf8Printable(LeeString("meters")));
    window->EscribirTexto(texto);
    // Comes before the contours, so that none are drawn across the long triangles that close the
    // outline or span a gap in the tiles.
    mdt.BorrarLineasDistanciaMaxima(longitudMaxima, true);
    if (!mdt.CalcularCurvasDeNivel2(equidistancia, window->progress(), -0.0001))
        return fail();
    return true;
}

// ---- The model file of a trail

QString CSendaroDlg::ficheroMDT(std::int32_t id) const
{
    // A trail file that has not been saved has no name to derive the path from; the empty result
    // says so.
    const QString trailFile = dft.ficheroRutas.toQString();
    if (trailFile.isEmpty())
        return {};
    const QDir folder(QDir(dft.dirDatos.toQString()).filePath(LeeString("DTMs")));
    // The extension of the trail file is kept: trail 7 of \"routes.trl\" has the model file
    // \"routes.trl_7.mdt\".
    return folder.filePath(QString("%1_%2.mdt").arg(QFileInfo(trailFile).fileName()).arg(id));
}

void CSendaroDlg::FicheroMDT(bool leer, _RUTA* ruta)
{
    EscribirBarraEstado(true);
    // With the model display switched off, nothing is read or written. OnDTMView3DElevation counts
    // on this when it turns the display off.
    if (!dft.verDatosMDT || !ruta)
        return;
    // Several trails have no single model.
    if (variasRutasSeleccionadas())
        return;
    if (dft.ficheroRutas.empty()) {
        stringEstado =
            "The DTM is not saved to disk because the Trail file, \".trl\", hasn't name. You must save "
            "the Trail file first...";
        EscribirBarraEstado(false);
        return;
    }
    // An earlier write may still be under way, perhaps on this very file. It has to finish before
    // the file is read or a second write starts.
    esperarModeloEnDisco();
    const QString path = ficheroMDT(ruta->id);
    const QString folder = QFileInfo(path).path();
    dft.dirMDT = folder;
    QDir().mkpath(folder);

    if (leer) {
        ProgressWindow window(this);
        // A missing file leaves the model in use, and so its interval.
        if (lib.mdt.LeerArchivoMDT(path, window.progress())) {
            // The setting follows the file, so that recalculating the contours later keeps their
            // spacing. A model with fewer than two levels leaves the setting unchanged.
            if (const std::optional<double> equidistancia = equidistanciaDeCurvas(lib.mdt))
                dft.equidistancia = *equidistancia;
        }
    } else {
        // On the heap because it must outlive this call: once the model is written into it,
        // ownership passes to escrituraMDT_.
        auto writer = std::make_unique<ByteWriter>(path);
        bool written = false;
        {
            ProgressWindow window(this);
            written = lib.mdt.EscribirArchivoMDT(*writer, window.progress());
        }
        if (written) {
            // The disk finishes the file while the user goes on; the older file stays in its place until
            // then, and a failure is reported when it comes.
            escrituraMDT_.start(std::move(writer), [this] {
                // The queued call runs later from this window's event loop, not inside the
                // callback, so a message box opens where the user interface runs. Qt drops the
                // call if the window is destroyed first.
                QMetaObject::invokeMethod(
                    this, [this] { esperarModeloEnDisco(); }, Qt::QueuedConnection);
            });
            stringEstado =
                formatText("%s %s %s...", qUtf8Printable(LeeString("The DTM is been")),
                           qUtf8Printable(LeeString("written")), qUtf8Printable(LeeString("to disk")));
            EscribirBarraEstado(false);
        } else {
            // The writer is released before the message box holds up the function.
            writer.reset();
            showError(LeeString(IDS_FILE_ERROR));
        }
    }
    ConservarFocus = true;
    if (hasWindow())
        setFocus();
}

void CSendaroDlg::esperarModeloEnDisco()
{
    // No value means there is no result to report, so the call does nothing then. This matters
    // because it is made both when a write ends and before each new use of the file.
    const std::optional<bool> committed = escrituraMDT_.wait();
    if (committed && !*committed)
        showError(LeeString(IDS_FILE_ERROR));
}

// ---- The commands

void CSendaroDlg::rellenarTablaConRutaActiva()
{
    // The trail is kept in a local, so the table is refilled with the same one whatever emptying
    // the grid does to the selection.
    _RUTA* activa = rutaActiva;
    emptyGrid();
    // The mark holds only while the table is being filled and is cleared straight after, so that a
    // later fill does not find it still set.
    modeloEnMemoriaDe_ = activa;
    RellenarTabla(0, activa);
    modeloEnMemoriaDe_ = nullptr;
}

void CSendaroDlg::OnFileDTMExportKMZCurvado()
{
    // The compiler deduces the option type from both member pointers, so the settings and the
    // terrain record must keep these options in the same type.
    exportarKMZ<CCrearKMLCurvadoDlg>(*this, !lib.mdt.curvasNivel.empty(),
                                     "There aren't contour lines in the file.", "Contouring",
                                     &CDefectoSendaro::crearKMLCurvado, &CDefectoMDT::crearKMLCurvado,
                                     &CEscribirKML::EscribirCurvasDeNivel);
}

void CSendaroDlg::OnFileDTMExportKMZTriangulacion()
{
    exportarKMZ<CCrearKMLTriangulacionDlg>(
        *this, !lib.mdt.triangulos.empty(), "There is not calculated triangulation in the file.",
        "Triangulation", &CDefectoSendaro::crearKMLTriangulacion, &CDefectoMDT::crearKMLTriangulacion,
        &CEscribirKML::EscribirTriangulacion);
}

void CSendaroDlg::OnFileDTMExportKMZPuntos()
{
    exportarKMZ<CCrearKMLPuntosDlg>(*this, !lib.mdt.puntos.empty(), "There aren't points in the file.",
                                    "Points", &CDefectoSendaro::crearKMLPuntos, &CDefectoMDT::crearKMLPuntos,
                                    &CEscribirKML::EscribirPuntos);
}

void CSendaroDlg::OnDTMView3DElevation()
{
    EscribirBarraEstado(true);
    // Flipped before the call below, which tests it: switching on loads the trail's model, while
    // switching off makes that call return early and leaves the clearing to the next step.
    dft.verDatosMDT = !dft.verDatosMDT;
    FicheroMDT(true, rutaActiva);
    if (!dft.verDatosMDT)
        lib.mdt.InicializarTodaLaMemoria();
    if (mapa)
        mapa->DibujarGMapRutas(false);
}

void CSendaroDlg::OnDTMViewCurves()
{
    EscribirBarraEstado(true);
    // Changes only what the map draws; the contours stay in the model and need no new calculation.
    dft.verCurvasInterpoladas = !dft.verCurvasInterpoladas;
    if (mapa)
        mapa->DibujarGMapRutas(false);
}

void CSendaroDlg::OnDTMViewCurvesDirectors()
{
    EscribirBarraEstado(true);
    dft.verCurvasDirectoras = !dft.verCurvasDirectoras;
    if (mapa)
        mapa->DibujarGMapRutas(false);
}

void CSendaroDlg::OnDTMRecalculateContourLines()
{
    // Contours are traced over existing triangles, so without any there is nothing to do, and the
    // saved file is not touched.
    if (lib.mdt.triangulos.empty())
        return;
    EscribirBarraEstado(true);
    calcularCurvas();
    FicheroMDT(false, rutaActiva);
    if (mapa)
        mapa->DibujarGMapRutas(false);
    stringEstado = "Contour lines calculated...";
    EscribirBarraEstado(false);
}

bool CSendaroDlg::calcularCurvas()
{
    bool done = false;
    {
        // The block closes the progress window before a failure is announced.
        ProgressWindow window(this);
        done = lib.mdt.CalcularCurvasDeNivel2(dft.equidistancia, window.progress(), -0.0001);
    }
    if (!done)
        showError(LeeString(IDS_CANNOT_CREATE_DTM));
    return done;
}

void CSendaroDlg::OnDTMCalculateLongitudinalProfile()
{
    // The projection needs a visible model with triangles and exactly one trail with track points;
    // otherwise the command ends without a message.
    if (!dft.verDatosMDT || !rutaActiva || rutaActiva->trackPoints.empty() || lib.mdt.triangulos.empty() ||
        variasRutasSeleccionadas())
        return;
    ProgressWindow window(this);
    window.EscribirTexto(
        twoLines("Process to calculate longitudinal profile over DTM:", "Searching intersections..."));
    window.EscribirTexto1(searchCounts(lib.mdt));
    // When the projection fails, the document is not marked as changed and the table is not
    // refilled.
    if (!lib.ProjectTrailOverDTM(rutaActiva))
        return;
    modificado = true;
    rellenarTablaConRutaActiva();
    stringEstado = "Trail projected over DTM...";
    EscribirBarraEstado(false);
}

void CSendaroDlg::OnDTMCalculateZTrail()
{
    if (!dft.verDatosMDT || !rutaActiva || lib.mdt.triangulos.empty() || variasRutasSeleccionadas())
        return;
    ProgressWindow window(this);
    window.EscribirTexto(twoLines("Process to calculate Z DTM for all points in the Trail active:",
                                  "Searching elevations..."));
    window.EscribirTexto1(searchCounts(lib.mdt));
    lib.PonerCotaUTMRuta(rutaActiva);
    // Elevations are part of the trail's data, so the document now has something to save.
    modificado = true;
    rellenarTablaConRutaActiva();
    stringEstado = "Z DTM calculated for the Trail active";
    EscribirBarraEstado(false);
}

void CSendaroDlg::OnDrawDTMCopyZMDTtoZGPS()
{
    // Works from the elevations already stored in the points, so no model has to be in memory.
    if (lib.rutas.empty() || !rutaActiva)
        return;
    EscribirBarraEstado(true);
    // The selection is turned into marks on the trails, which the loop reads and desmarcarTodo()
    // removes afterwards.
    marcarRutasSeleccionadas();
    // Where the model had no elevation, the recorded one is worth more than the code that says so.
    const auto copy = [](auto& points) {
        for (auto& point : points) {
            if (!CMDT::isNoValue(point.zMDT))
                point.zGPS = point.zMDT;
        }
    };
    for (_RUTA& ruta : lib.rutas) {
        if (!ruta.marcada)
            continue;
        copy(ruta.trackPoints);
        copy(ruta.wayPoints);
    }
    desmarcarTodo();
    modificado = true;
    rellenarTablaConRutaActiva();
    stringEstado = "DTM Z copied to GPS Z";
    EscribirBarraEstado(false);
}

void CSendaroDlg::OnDTMOptions()
{
    const ResourceScope resources;
    // Remembered before the dialog opens, because the dialog edits the settings in place and the
    // old value could not be recovered later.
    const double equidistancia = dft.equidistancia;
    EscribirBarraEstado(true);
    CConfigDTMDlg dialog(&dft, this);
    dialog.DoModal();
    // The dialog stores what passed even when it is cancelled afterwards.
    if (dft.equidistancia != equidistancia)
        OnDTMRecalculateContourLines();
}
