/*
 * Resets and reads this process's memory figures through /proc/self, turning KiB into megabytes of
 * 10^6 bytes.
 */
#include "bench/PeakMemory.h"

#include <fstream>
#include <malloc.h>
#include <string>

void resetPeakMemory()
{
    // Trimming goes first: the mark restarts from the current resident size, which would otherwise
    // include freed heap pages.
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5"; // 5 resets the high-water mark.
}

namespace {

double statusFieldMB(const std::string& field)
{
    std::ifstream status("/proc/self/status");
    double kibibytes = 0.0;
    for (std::string word; status >> word;) {
        if (word == field)
            status >> kibibytes;
    }
    return kibibytes * 1024.0 / 1e6;
}

} // namespace

double peakMemoryMB()
{
    return statusFieldMB("VmHWM:");
}

double residentMemoryMB()
{
    return statusFieldMB("VmRSS:");
}
