// The main window's batch change and delete over 100,000 selected track-point rows of a trail of 1,000,000
// points: an elevation change of "+5" (Edit > Change data selected), then the delete of the same rows
// (Edit > Delete rows), each against the yardstick of freeing the same records of an identical trail in one
// pass along its list. The rows are either one block in the middle of the trail or every tenth row.
//
// Each repetition builds both trails afresh and selects the rows, untimed; then the yardstick and our two
// steps run, the yardstick first in every other repetition. "ratio_*" are the medians of the repetitions'
// ratios, "*_ms" the medians of the wall-clock milliseconds. Two parts of the delete that are not the
// table's own are also timed on their own after it, with no target: the grid's answer to a change of its
// selection, which mirrors it into every point's flag ("selection_change_ms"), and the map's redraw of
// every layer ("map_redraw_ms").

#include "bench/MachineContext.h"
#include "bench/PairedRuns.h"
#include "bench/PeakMemory.h"
#include "bench/Timing.h"
#include "controls/GMapSendaro.h"
#include "controls/TableSendaro.h"
#include "mainwindow/CSendaroDlg.h"
#include "platform/win/Dialog.h"
#include "platform/win/UiServices.h"
#include "trail/CLibreriaSendaro.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cmath>

namespace {

constexpr int kPoints = 1'000'000;
constexpr int kSelected = 100'000;
constexpr int kRepetitions = 7;

/// The user of the two commands: "Change" in the batch dialog, Yes to the question.
class Answers : public UiServices {
public:
    int messageBox(const QString&, const QString&, unsigned) override { return IDYES; }
    QStringList chooseFilesToOpen(const FileDialogRequest&) override { return {}; }
    QString chooseFileToSave(const FileDialogRequest&) override { return {}; }
    QString chooseFolder(const QString&, const QString&) override { return {}; }
    std::optional<COLORREF> chooseColor(COLORREF) override { return std::nullopt; }
    void runModal(Dialog& dialog) override { dialog.control<QAbstractButton>(IDOK).click(); }
    ProcessResult runProcess(const QString&, const QStringList&, WaitLimit) override { return {}; }
    bool startProcess(const QString&, const QStringList&) override { return false; }

protected:
    bool openInBrowser(const QUrl&) override { return false; }
};

void fill(LinkedList<_RUTA>& trails, const CLibreriaSendaro& library)
{
    _RUTA* ruta = library.IncluyeDato(trails);
    for (int i = 0; i < kPoints; ++i) {
        _TRACKPOINT* point = CLibreriaSendaro::IncluyeDato(ruta->trackPoints);
        point->x = 440'000 + 3.0 * i;
        point->y = 4'470'000 + 100 * std::sin(1e-3 * i);
        point->latitud = 40.4 + 1e-6 * i;
        point->longitud = -3.7;
        point->zGPS = 900 + 300 * std::cos(1e-3 * i);
    }
}

/// The positions of the selected points: a block in the middle, or every tenth one.
std::vector<int> selectedPositions(bool spread)
{
    std::vector<int> positions;
    positions.reserve(kSelected);
    for (int i = 0; i < kSelected; ++i)
        positions.push_back(spread ? 10 * i + 5 : (kPoints - kSelected) / 2 + i);
    return positions;
}

/// The yardstick: the marked points freed in one walk along the list.
int freeMarked(_RUTA& ruta)
{
    int freed = 0;
    for (_TRACKPOINT* point = ruta.trackPoints.first(); point;) {
        if (point->marcado) {
            point = CLibreriaSendaro::Borrar(ruta.trackPoints, point);
            ++freed;
        } else {
            point = point->siguiente;
        }
    }
    return freed;
}

void ChangeAndDelete(benchmark::State& state)
{
    const bool spread = state.range(0) != 0;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "default.warning=false");
    // The window's settings and layout file go into a home of their own.
    const QTemporaryDir home;
    qputenv("HOME", QFile::encodeName(home.path()));
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_DOCUMENTS_DIR"})
        qunsetenv(name);
    int argumentCount = 0;
    const QApplication application(argumentCount, nullptr);
    Answers answers;
    const UiServicesOverride user(answers);
    const std::vector<int> positions = selectedPositions(spread);

    resetPeakMemory();
    CSendaroDlg window(nullptr);
    window.Create();
    window.resize(1400, 1000);
    window.dft.cambiarCampo.fill(false);
    window.dft.cambiarCampo[BatchItem::TrackPointElevation] = true;
    window.dft.valorCampo[BatchItem::TrackPointElevation] = u"+5";
    TableSendaro& table = *window.tablaRutas;
    GridView& grid = table.ultraGrid1;

    for (auto _ : state) {
        std::vector<double> passes, changes, deletes, changeRatios, deleteRatios, selectionChanges, redraws;
        int repetition = 0;
        bool right = true;
        for (int r = 0; r < kRepetitions; ++r) {
            // Both trails afresh, the rows of ours selected and the window on its trail.
            table.ultraDataSource1.Rows().SetCount(0);
            window.lib.InicializarMemoria();
            fill(window.lib.rutas, window.lib);
            CLibreriaSendaro yardstickLibrary;
            fill(yardstickLibrary.rutas, yardstickLibrary);
            _RUTA& yardstick = *yardstickLibrary.rutas.first();
            auto next = positions.begin();
            int at = 0;
            for (_TRACKPOINT& point : yardstick.trackPoints) {
                if (next != positions.end() && *next == at) {
                    point.marcado = true;
                    ++next;
                }
                ++at;
            }
            window.RellenarTabla(0, nullptr);
            window.rutaActiva = window.lib.rutas.first();
            std::vector<GridRow> rows;
            rows.reserve(kSelected);
            for (const int position : positions)
                rows.push_back(table.TrackPointRow(0, position));
            grid.SelectRows(rows, false);
            _RUTA& ruta = *window.lib.rutas.first();
            const double before = ruta.trackPoints.at(positions[7])->zGPS;

            inTurn(
                repetition,
                [&] { passes.push_back(milliseconds([&] { right &= freeMarked(yardstick) == kSelected; })); },
                [&] {
                    changes.push_back(milliseconds([&] { window.OnEditCambiarDatosSeleccionados(); }));
                    right &= ruta.trackPoints.at(positions[7])->zGPS == before + 5;
                    deletes.push_back(milliseconds([&] { window.OnBorrarDatos(); }));
                    right &= ruta.trackPoints.size() == kPoints - kSelected &&
                             table.TrackPointsRow(0).ChildRows(0).Count() == kPoints - kSelected;
                });
            selectionChanges.push_back(milliseconds([&] { grid.SelectRows({}, false); }));
            redraws.push_back(milliseconds([&] { window.mapa->DibujarGMapRutas(false); }));
            changeRatios.push_back(changes.back() / passes.back());
            deleteRatios.push_back(deletes.back() / passes.back());
        }
        if (!right)
            state.SkipWithError("the commands did not change and delete the selected rows");
        state.counters["free_pass_ms"] = median(passes);
        state.counters["change_ms"] = median(changes);
        state.counters["delete_ms"] = median(deletes);
        state.counters["selection_change_ms"] = median(selectionChanges);
        state.counters["map_redraw_ms"] = median(redraws);
        state.counters["ratio_change"] = median(changeRatios);
        state.counters["ratio_delete"] = median(deleteRatios);
        state.counters["peak_MB"] = peakMemoryMB();
    }
    window.modificado = false;
    window.DestroyWindow();
}

const bool kDescribed = describeMachine();

} // namespace

BENCHMARK(ChangeAndDelete)->Arg(0)->Arg(1)->ArgName("spread")->Iterations(1)->Unit(benchmark::kMillisecond);
