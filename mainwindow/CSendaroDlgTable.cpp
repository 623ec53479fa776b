// Editing the trail table: rows inserted, deleted, selected and changed at once; trails inverted.
//
// A row of the grid stands for the record at its position (a trail row for the trail at its index, a point
// row for the point at its index in the trail of its root row), and the grid finds those records through
// its own index of positions. The commands reach every record through it: walking a list from its head for
// each selected row would make a command over many rows quadratic.

#include "mainwindow/CSendaroDlg.h"

#include "controls/GMapSendaro.h"
#include "controls/TableSendaro.h"
#include "core/language/LeeString.h"
#include "core/language/ProgramTexts.h"
#include "core/ui/CLibMensajes.h"
#include "core/ui/Messages.h"
#include "dialogs/CCambiarDatosDlg.h"
#include "dialogs/CLongitudinalProfileDlg.h"
#include "platform/arx/AcApDocManager.h"
#include "platform/base/NumberText.h"
#include "platform/win/UiServices.h"

#include <cmath>
#include <memory>
#include <optional>

namespace {

using Band = TableSendaro::Band;

/// Commands over more rows than this show the progress window, with a counter line every kProgressEvery rows.
constexpr int kRowsForProgress = 10'000;
constexpr int kProgressEvery = 1'000;

/// The progress window of a command over many rows; none for a few.
std::unique_ptr<CLibMensajes> progressFor(QWidget* parent, int rows, const char* title)
{
    if (rows <= kRowsForProgress)
        return nullptr;
    auto window = std::make_unique<CLibMensajes>(parent);
    window->Create();
    window->EscribirTexto(LeeString(title));
    return window;
}

/// The counter line, every kProgressEvery rows.
void countRow(Progress* progress, int done, int total)
{
    if (progress && done % kProgressEvery == 0)
        progress->EscribirTexto1(formatText("%d / %d", done, total));
}

/// "Time" as the delete writes it: whole hours and whole minutes, both cut toward zero.
QString tiempoRuta(double hours)
{
    const double wholeHours = std::trunc(hours);
    const long long minutes = static_cast<long long>(std::trunc((hours - wholeHours) * 60));
    const QByteArray minutesText = LeeString("minutes").toUtf8();
    if (wholeHours == 0)
        return formatText("%lld %s", minutes, minutesText.constData());
    return formatText("%lld %s %lld %s", static_cast<long long>(wholeHours),
                      LeeString("hours").toUtf8().constData(), minutes, minutesText.constData());
}

/// The rows of the selection that belong to the band of its first row, in selection order. A row of another
/// band would stand for an unrelated record of this band at its index.
std::vector<GridRow> rowsOfBand(const TableSendaro& table, std::vector<GridRow> rows, Band band)
{
    std::erase_if(rows, [&](const GridRow& row) { return table.BandOf(row) != band; });
    return rows;
}

/// The index into a name table that a batch value names; none for a text that names no entry, such as the
/// "-1" of a list that had nothing selected.
template <std::size_t N>
std::optional<std::int32_t> indexOf(const NameTable<N>& names, const SettingText& value)
{
    const std::optional<std::int32_t> index = parseInt(QStringView(value.toQString()));
    if (!index || *index < 0 || *index >= std::int32_t(names.size()))
        return std::nullopt;
    return index;
}

/// The values of a batch change, read once from the settings: which fields change, and to what.
struct BatchValues {
    explicit BatchValues(const StoredSettings& dft)
    {
        for (int item = 0; item < BatchItem::Count; ++item) {
            set[item] = dft.cambiarCampo[item];
            text[item] = dft.valorCampo[item].toQString();
        }
        set[BatchItem::Loop] = false;
        trailNumber = parseInt(QStringView(text[BatchItem::TrailNumber])).value_or(0);
        wayPointNumber = parseInt(QStringView(text[BatchItem::WayPointNumber])).value_or(0);
        difficulty = indexOf(rutaLevel, dft.valorCampo[BatchItem::Difficulty]);
        activityType = indexOf(activity, dft.valorCampo[BatchItem::Activity]);
        pictograph = indexOf(tipoWaypoints, dft.valorCampo[BatchItem::Pictograph]);
        const QString& elevationText = text[BatchItem::TrackPointElevation];
        elevation = parseDouble(QStringView(elevationText));
        elevationIsChange = elevationText.contains(u'+') || elevationText.contains(u'-');
        // A list with nothing chosen, or a text that is no number, leaves the field as it is.
        set[BatchItem::Difficulty] = set[BatchItem::Difficulty] && difficulty;
        set[BatchItem::Activity] = set[BatchItem::Activity] && activityType;
        set[BatchItem::Pictograph] = set[BatchItem::Pictograph] && pictograph;
        set[BatchItem::TrackPointElevation] = set[BatchItem::TrackPointElevation] && elevation;
    }

    void apply(_RUTA& ruta, int k) const
    {
        if (set[BatchItem::TrailNumber])
            ruta.numero = trailNumber + k;
        if (set[BatchItem::User])
            ruta.usuario = text[BatchItem::User];
        if (set[BatchItem::Name])
            ruta.nombre = text[BatchItem::Name];
        if (set[BatchItem::Description])
            ruta.descripcion = text[BatchItem::Description];
        if (set[BatchItem::Difficulty])
            ruta.dificultad = *difficulty;
        if (set[BatchItem::Activity])
            ruta.actividad = *activityType;
        if (set[BatchItem::Location])
            ruta.localizacion = text[BatchItem::Location];
        if (set[BatchItem::Url])
            ruta.url = text[BatchItem::Url];
    }

    void apply(_WAYPOINT& point, int k) const
    {
        if (set[BatchItem::WayPointNumber])
            point.numero = wayPointNumber + k;
        if (set[BatchItem::Pictograph])
            point.pictograma = *pictograph;
        if (set[BatchItem::WayPointName])
            point.nombre = text[BatchItem::WayPointName];
        if (set[BatchItem::WayPointDescription])
            point.descripcion = text[BatchItem::WayPointDescription];
        if (set[BatchItem::WayPointUrl])
            point.url = text[BatchItem::WayPointUrl];
    }

    void apply(_TRACKPOINT& point) const
    {
        if (set[BatchItem::TrackPointElevation])
            point.zGPS = elevationIsChange ? point.zGPS + *elevation : *elevation;
    }

    std::array<bool, BatchItem::Count> set{};
    std::array<QString, BatchItem::Count> text;
    std::int32_t trailNumber = 0;
    std::int32_t wayPointNumber = 0;
    std::optional<std::int32_t> difficulty;
    std::optional<std::int32_t> activityType;
    std::optional<std::int32_t> pictograph;
    std::optional<double> elevation;
    bool elevationIsChange = false;
};

} // namespace

// ---- Select all

void CSendaroDlg::OnHerramientasSeleccionarTodas()
{
    if (!tablaRutas)
        return;
    GridView& grid = tablaRutas->ultraGrid1;
    std::vector<GridRow> rows;
    rows.reserve(grid.RootRowCount());
    for (int position = 0; position < grid.RootRowCount(); ++position)
        rows.push_back(grid.RootRowAt(position));
    // The selection before goes with the same change, so that the controls hear of one.
    grid.SelectRows(rows, false);
}

void CSendaroDlg::OnHerramientasSeleccionarTodosLosTrackPoints()
{
    seleccionarPuntos(Band::TrackPoints);
}

void CSendaroDlg::OnHerramientasSeleccionarTodosLosWayPoints()
{
    seleccionarPuntos(Band::Waypoints);
}

void CSendaroDlg::seleccionarPuntos(TableSendaro::Band cabecera)
{
    const bool trackPoints = cabecera == Band::TrackPoints;
    if (!tablaRutas || !rutaActiva ||
        (trackPoints ? rutaActiva->trackPoints.empty() : rutaActiva->wayPoints.empty()))
        return;
    const int trail = lib.DameIndiceSegunRuta(rutaActiva);
    const GridRow header = trackPoints ? tablaRutas->TrackPointsRow(trail) : tablaRutas->WayPointsRow(trail);
    std::vector<GridRow> rows;
    if (header.IsValid()) {
        GridRowCollection& points = header.ChildRows(0);
        rows.reserve(points.Count());
        for (int index = 0; index < points.Count(); ++index)
            rows.push_back(points.Row(index));
    }
    tablaRutas->ultraGrid1.SelectRows(rows, false);
}

// ---- Add a row

void CSendaroDlg::OnInsertarDatos()
{
    if (!tablaRutas)
        return;
    GridView& grid = tablaRutas->ultraGrid1;
    const GridRow active = grid.ActiveRow();
    const Band band = tablaRutas->BandOf(active);
    if (band != Band::None && band != Band::Rutas && rutaActiva) {
        if ((band == Band::Waypoints || band == Band::Wps) &&
            CLibreriaSendaro::IncluyeDato(rutaActiva->wayPoints)) {
            TableAddWayPoint(lib.DameIndiceSegunRuta(rutaActiva));
            modificado = true;
        }
        return;
    }

    grid.ClearSelection();
    if (!lib.IncluyeDato(lib.rutas))
        return;
    GridRowCollection& rows = tablaRutas->ultraDataSource1.Rows();
    const int index = rows.Count();
    rows.Insert(index);
    for (int child = 0; child < 2; ++child)
        rows.ChildRows(index, child).SetCount(1);
    const GridRow added = rows.Row(index);
    grid.SetActiveRow(added);
    grid.SelectRow(added, false);
    modificado = true;
}

void CSendaroDlg::TableAddWayPoint(int indexRuta)
{
    if (!tablaRutas)
        return;
    const GridRow header = tablaRutas->WayPointsRow(indexRuta);
    if (!header.IsValid())
        return;
    GridRowCollection& rows = header.ChildRows(0);
    rows.Insert(rows.Count());
    const GridRow added = rows.Row(rows.Count() - 1);
    // "Way Points (n)" and the trail's count of way points.
    tablaRutas->RefreshTrailRow(indexRuta);
    GridView& grid = tablaRutas->ultraGrid1;
    grid.ClearSelection();
    grid.SetActiveRow(added);
    grid.SelectRow(added, false);
    modificado = true;
}

// ---- Delete the selected rows

void CSendaroDlg::OnBorrarDatos()
{
    if (!tablaRutas)
        return;
    const ResourceScope resources;
    GridView& grid = tablaRutas->ultraGrid1;
    const std::vector<GridRow> selection = grid.SelectedRows();
    const Band band = selection.empty() ? Band::None : tablaRutas->BandOf(selection.front());
    if (band == Band::None) {
        showError(LeeString(IDS_NO_ROWS_SELECTED));
        return;
    }
    const char* what =
        band == Band::Rutas ? "trail/s selected in the table.\n       Do you want delete it/them?"
        : band == Band::Wps ? "waypoint/s selected in the table.\n       Do you want delete it/them?"
        : band == Band::Tps ? "trackpoint/s selected in the table.\n       Do you want delete it/them?"
                            : nullptr;
    if (!what)
        return;
    const std::vector<GridRow> rows = rowsOfBand(*tablaRutas, selection, band);
    const QString question = LeeString("There are") + formatText(" %d ", int(rows.size())) + LeeString(what);
    if (uiServices().messageBox(question, LeeString(IDS_QUESTION), MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    // Only these rows go from the grid with their records.
    if (rows.size() != selection.size())
        grid.SelectRows(rows, false);

    const auto progress = progressFor(this, int(rows.size()), "Deleting the rows selected...");
    if (!borrarRegistros(band, rows, progress.get())) {
        // A row without its record: nothing is deleted, and no mark is left for the next command.
        desmarcarTodo(true);
        return;
    }
    // The map is drawn once, below, and not also for the selection that goes with the rows; the selection
    // is empty then, so the flag is set again here.
    tablaRutas->ActualizarGMapSendaro = false;
    grid.DeleteSelectedRows();
    tablaRutas->ActualizarGMapSendaro = true;
    if (!grid.ActiveRow().IsValid()) {
        rutaActiva = nullptr;
        tpActivo = nullptr;
        wpActivo = nullptr;
    }

    // The trails that lost points show their new statistics; their point rows are numbered by position.
    int index = 0;
    for (_RUTA& ruta : lib.rutas) {
        if (ruta.marcada) {
            ruta.marcada = false;
            tablaRutas->RefreshTrailRow(index);
            tablaRutas->ShowTrailTime(index, tiempoRuta(CLibreriaSendaro::DameDatosRuta(
                                                 &ruta, TrailStatistic::DurationHours, false)));
        }
        ++index;
    }
    // The profile follows the active trail, now the one that the grid shows as active, or none.
    if (auto* perfil = dynamic_cast<CLongitudinalProfileDlg*>(perfilDlg))
        perfil->setTrail(rutaActiva);
    if (mapa)
        mapa->DibujarGMapRutas(false);
    modificado = true;
}

bool CSendaroDlg::borrarRegistros(TableSendaro::Band band, const std::vector<GridRow>& rows,
                                  Progress* progress)
{
    TableSendaro& table = *tablaRutas;
    const int total = int(rows.size());
    if (band == Band::Rutas) {
        std::vector<_RUTA*> doomed;
        doomed.reserve(rows.size());
        int done = 0;
        for (const GridRow& row : rows) {
            countRow(progress, ++done, total);
            _RUTA* ruta = table.DameRutaSegunFila(row);
            if (ruta && !std::exchange(ruta->marcada, true))
                doomed.push_back(ruta);
        }
        soltarRegistrosMarcados(band);
        for (_RUTA* ruta : doomed)
            CLibreriaSendaro::Borrar(lib.rutas, ruta);
        return true;
    }

    // The trails concerned keep `marcada` until their rows show the new counts.
    const bool trackPoints = band == Band::Tps;
    std::vector<std::pair<_RUTA*, void*>> doomed;
    doomed.reserve(rows.size());
    int done = 0;
    for (const GridRow& row : rows) {
        countRow(progress, ++done, total);
        _RUTA* ruta = table.DameRutaSegunFila(row);
        _TRACKPOINT* trackPoint = trackPoints ? table.TrackPointOf(row) : nullptr;
        _WAYPOINT* wayPoint = trackPoints ? nullptr : table.WayPointOf(row);
        if (!ruta || !(trackPoint || wayPoint))
            return false;
        ruta->marcada = true;
        if (trackPoint) {
            trackPoint->marcado = true;
            doomed.emplace_back(ruta, trackPoint);
        } else {
            wayPoint->marcado = true;
            doomed.emplace_back(ruta, wayPoint);
        }
    }
    soltarRegistrosMarcados(band);
    for (const auto& [ruta, point] : doomed) {
        if (trackPoints)
            CLibreriaSendaro::Borrar(ruta->trackPoints, static_cast<_TRACKPOINT*>(point));
        else
            CLibreriaSendaro::Borrar(ruta->wayPoints, static_cast<_WAYPOINT*>(point));
    }
    return true;
}

void CSendaroDlg::soltarRegistrosMarcados(TableSendaro::Band band)
{
    const auto trail = [&](const _RUTA* ruta) { return ruta && band == Band::Rutas && ruta->marcada; };
    const auto trackPoint = [&](const _TRACKPOINT* point, const _RUTA* of) {
        return point && (band == Band::Tps ? point->marcado : trail(of));
    };
    const auto wayPoint = [&](const _WAYPOINT* point, const _RUTA* of) {
        return point && (band == Band::Wps ? point->marcado : trail(of));
    };
    const auto forget = [&](_RUTA*& ruta, _TRACKPOINT*& tp, _WAYPOINT*& wp) {
        if (trackPoint(tp, ruta))
            tp = nullptr;
        if (wayPoint(wp, ruta))
            wp = nullptr;
        if (trail(ruta))
            ruta = nullptr;
    };
    forget(rutaActiva, tpActivo, wpActivo);
    TableSendaro& table = *tablaRutas;
    forget(table.rutaActiva, table.tpActivo, table.wpActivo);
    _TRACKPOINT* noTrackPoint = nullptr;
    forget(table.dragRuta, noTrackPoint, table.dragWayPoint);
    if (mapa && trail(mapa->rutaActiva))
        mapa->rutaActiva = nullptr;
    if (auto* perfil = dynamic_cast<CLongitudinalProfileDlg*>(perfilDlg); perfil && trail(perfil->ruta))
        perfil->setTrail(nullptr);
}

// ---- Change the selected rows at once

void CSendaroDlg::OnEditCambiarDatosSeleccionados()
{
    if (!tablaRutas)
        return;
    const ResourceScope resources;
    const std::vector<GridRow> selection = tablaRutas->ultraGrid1.SelectedRows();
    const Band band = selection.empty() ? Band::None : tablaRutas->BandOf(selection.front());
    if (!rutaActiva || (band != Band::Rutas && band != Band::Wps && band != Band::Tps)) {
        showError(LeeString(IDS_NO_ROWS_SELECTED));
        return;
    }
    CCambiarDatosDlg dialog(&dft, this);
    if (dialog.DoModal() != IDOK)
        return;

    const BatchValues values(dft);
    const std::vector<GridRow> rows = rowsOfBand(*tablaRutas, selection, band);
    const int total = int(rows.size());
    const auto progress = progressFor(this, total, "Changing the data in the rows selected...");
    TableSendaro& table = *tablaRutas;
    for (int k = 0; k < total; ++k) {
        countRow(progress.get(), k + 1, total);
        const GridRow& row = rows[k];
        _RUTA* ruta = table.DameRutaSegunFila(row);
        if (!ruta)
            continue;
        switch (band) {
        case Band::Rutas:
            values.apply(*ruta, k);
            break;
        case Band::Wps:
            if (_WAYPOINT* point = table.WayPointOf(row))
                values.apply(*point, k);
            break;
        default:
            if (_TRACKPOINT* point = table.TrackPointOf(row))
                values.apply(*point);
            break;
        }
        ruta->marcada = true;
    }
    // The cells are read from the records: the rows of the trails concerned are shown again, statistics
    // and all, and the point rows with the rest of the grid.
    int index = 0;
    for (_RUTA& ruta : lib.rutas) {
        if (std::exchange(ruta.marcada, false))
            table.RefreshTrailRow(index);
        ++index;
    }
    table.ultraGrid1.viewport()->update();
    if (auto* perfil = perfilAbierto ? dynamic_cast<CLongitudinalProfileDlg*>(perfilDlg) : nullptr;
        perfil && perfil->grafico)
        perfil->grafico->update();
    modificado = true;
}

// ---- Invert the active trail

void CSendaroDlg::OnToolsInvertTrail()
{
    stringEstado.clear();
    if (lib.rutas.empty() || !rutaActiva)
        return;
    EscribirLayout();
    _RUTA* ruta = rutaActiva;
    if (!CLibreriaSendaro::InvertirRuta(ruta, true))
        return;
    if (!ruta->wayPoints.empty() && !CLibreriaSendaro::InvertirRuta(ruta, false))
        return;
    modificado = true;
    // The rows stand for the points by position, which have all moved.
    emptyGrid();
    RellenarTabla(0, ruta);
    stringEstado =
        formatText("%s \"%s\" %s...", LeeString("Trail").toUtf8().constData(),
                   ruta->nombre.toQString().toUtf8().constData(), LeeString("inverted").toUtf8().constData());
    EscribirBarraEstado(false);
}
