/*
 * Built into a module, this reports the header version it was compiled with.
 */
#include "platform/arx/Module.h"

int acrxGetApiVersion()
{
    return kHostApiVersion;
}
