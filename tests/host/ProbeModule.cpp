// A module built like the real one, from our static libraries and Qt Widgets, that leaves in the host all a
// module can leave there. The variable PROBE_MODE makes it misbehave.

#include "core/ui/CLibMensajes.h"
#include "platform/arx/AcApDocManager.h"
#include "platform/arx/AcDbLine.h"
#include "platform/arx/AcEdCommandStack.h"
#include "platform/arx/AcEditor.h"
#include "platform/arx/AcRxDynamicLinker.h"
#include "platform/arx/CommandInterpreter.h"
#include "platform/arx/CommandLine.h"
#include "platform/arx/DrawingDatabase.h"
#include "platform/arx/HostFrame.h"

/// An inline variable: exported, it would keep the library in memory, and this count with it.
inline int loads = 0;

namespace {

class CountingReactor : public AcEditorReactor {
public:
    void commandWillStart(const QString& name) override { count(name, +1); }
    void commandEnded(const QString& name) override { count(name, -1); }
    void commandCancelled(const QString& name) override { count(name, -1); }

private:
    void count(const QString& name, int step)
    {
        running_ += step;
        acutPrintf("\n[%s %+d: %d running]", qUtf8Printable(name), step, running_);
    }

    int running_ = 0;
};

std::unique_ptr<CountingReactor> reactor;
CLibMensajes* window = nullptr;

void probeCommand()
{
    if (!reactor) {
        reactor = std::make_unique<CountingReactor>();
        acrxSysRegistry().at<AcEditor>("AcEditor")->addReactor(reactor.get());
        window = new CLibMensajes(acedGetAcadFrame());
        window->Create();
    }
    const DocumentLock lock;
    workingDatabase().addLayer(std::make_unique<AcDbLayerTableRecord>(QStringLiteral("PROBE LAYER")));
    auto line = std::make_unique<AcDbLine>(CadPoint{0, 0, 0}, CadPoint{30, 40, 0});
    line->setLayer(QStringLiteral("PROBE LAYER"));
    workingDatabase().openModelSpaceForWrite()->append(std::move(line));
    typeCommand(QStringLiteral("_zoom _e "));
    acutPrintf("\nProbe has drawn under \"%s\".", qUtf8Printable(acedGetAcadFrame()->windowTitle()));
}

} // namespace

AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode message, void* application)
{
    const QByteArray mode = qgetenv("PROBE_MODE");
    auto* commands = acrxSysRegistry().at<AcEdCommandStack>("ACAD_REGISTERED_COMMANDS");
    if (message == AcRx::kInitAppMsg) {
        if (mode != "locked")
            acrxSysRegistry().at<AcRxDynamicLinker>("DynamicLinker")->unlockApplication(application);
        commands->addCommand("PROBES", "PROBE", "PROBE", ACRX_CMD_TRANSPARENT, probeCommand);
        acutPrintf("\nProbe load %d.", ++loads);
        return mode != "refuses" && acrxRegisterAppMDIAware(application) ? AcRx::kRetOK : AcRx::kRetError;
    }
    if (window)
        window->deleteLater();
    reactor.reset();
    if (mode != "untidy")
        commands->removeGroup("PROBES");
    acutPrintf("\nProbe unloads.");
    return AcRx::kRetOK;
}
