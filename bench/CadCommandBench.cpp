// The main window's "Triangles as 3DFACEs" command on a terrain model of a million points, against the entity
// writer alone on the same triangles. The command runs as the user runs it: its option dialog (answered with
// OK at once), the layer erased and created, the status texts, and the progress window open while it writes.
// Each repetition runs both, in turns, into an emptied drawing; the medians over the repetitions are the
// figures. The counters "*_ms" are wall-clock milliseconds; the peaks are those of the process, model
// included.

#include "bench/MachineContext.h"
#include "bench/PairedRuns.h"
#include "cad/CDibujar.h"
#include "mainwindow/CSendaroDlg.h"
#include "platform/arx/AcApDocManager.h"
#include "platform/arx/CommandInterpreter.h"
#include "platform/arx/DrawingDatabase.h"
#include "platform/win/UiServices.h"
#include "tests/terrain/support/SampleTerrain.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

const bool kDescribed = describeMachine();
constexpr int kMenuFaces = 32858;

/// The user who presses OK in every dialog; nothing else is asked for.
class PressOk : public UiServices {
public:
    int messageBox(const QString&, const QString&, unsigned) override { return IDOK; }
    QStringList chooseFilesToOpen(const FileDialogRequest&) override { return {}; }
    QString chooseFileToSave(const FileDialogRequest&) override { return {}; }
    QString chooseFolder(const QString&, const QString&) override { return {}; }
    std::optional<COLORREF> chooseColor(COLORREF) override { return {}; }
    void runModal(Dialog& dialog) override { dialog.control<QAbstractButton>(IDOK).click(); }
    ProcessResult runProcess(const QString&, const QStringList&, WaitLimit) override
    {
        return {ProcessResult::Status::NotStarted};
    }
    bool startProcess(const QString&, const QStringList&) override { return false; }

protected:
    bool openInBrowser(const QUrl&) override { return false; }
};

/// An empty drawing; with the layer already there for the writer alone, as the command makes it first.
void emptyDrawing(const QString& layer = {})
{
    const DocumentLock lock;
    workingDatabase().clear();
    if (!layer.isEmpty())
        workingDatabase().addLayer(std::make_unique<AcDbLayerTableRecord>(layer));
}

/// No display, and a home of its own for the window's settings.
struct OffscreenHome {
    OffscreenHome()
    {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("QT_LOGGING_RULES", "default.warning=false");
        qputenv("HOME", QFile::encodeName(home.path()));
        for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_DOCUMENTS_DIR"})
            qunsetenv(name);
    }

    QTemporaryDir home;
};

/// Everything the command needs lives as long as the program: the repetitions share one model.
struct Stage {
    Stage()
    {
        window.Create();
        built = triangulate(window.lib.mdt, uniformPoints(1'000'000));
    }

    OffscreenHome home;
    int argumentCount = 0;
    QApplication application{argumentCount, nullptr};
    PressOk user;
    UiServicesOverride answers{user};
    CSendaroDlg window{nullptr};
    bool built = false;
};

void FacesCommandOnAMillionPointModel(benchmark::State& state)
{
    static Stage stage;
    if (!stage.built)
        state.SkipWithError("the model could not be built");
    CSendaroDlg& window = stage.window;
    const auto command =
        std::ranges::find(CSendaroDlg::messageMap(), kMenuFaces, &CSendaroDlg::MenuCommand::id);
    const QString layer = window.dft.cadCarasCapa.toQString();
    static int repetition = 0;
    for (auto _ : state) {
        MeasuredStep ours{};
        MeasuredStep anchor{};
        std::size_t faces = 0;
        inTurn(
            repetition,
            [&] {
                emptyDrawing();
                ours = measureStep([&] { (window.*command->handler)(); });
                faces = workingDatabase().modelSpace().entities().size();
            },
            [&] {
                emptyDrawing(layer);
                anchor = measureStep([&] {
                    CDibujar().DibujarGrupoCaras3D(window.lib.mdt.triangulos, layer,
                                                   window.dft.cadCarasEscalaZ, nullptr);
                });
            });
        reportPair(state, ours, anchor);
        state.counters["faces"] = double(faces);
        state.counters["triangles"] = double(window.lib.mdt.triangulos.size());
    }
    emptyDrawing();
}

BENCHMARK(FacesCommandOnAMillionPointModel)->Iterations(1)->Repetitions(11)->Unit(benchmark::kMillisecond);

} // namespace
