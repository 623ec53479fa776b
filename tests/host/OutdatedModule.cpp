/*
 * Reports an API version one below the host's and aborts if its entry point is called.
 */
#include "platform/arx/Module.h"

#include <cstdlib>

int acrxGetApiVersion()
{
    return kHostApiVersion - 1;
}

AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode, void*)
{
    std::abort();
}
