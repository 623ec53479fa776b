// What the host calls when it loads and unloads the module.

#include "mainwindow/ModuleEntry.h"
#include "platform/arx/AcRxDynamicLinker.h"

AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode message, void* application)
{
    switch (message) {
    case AcRx::kInitAppMsg:
        acrxSysRegistry().at<AcRxDynamicLinker>("DynamicLinker")->unlockApplication(application);
        acrxRegisterAppMDIAware(application);
        initApp();
        break;
    case AcRx::kUnloadAppMsg:
        unloadApp();
        break;
    }
    return AcRx::kRetOK;
}
