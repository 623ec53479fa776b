/*
 * Gathers kernel settings and load from one-line files and registers them as Google Benchmark
 * context, where an unreadable file shows as "unknown".
 */
#include "bench/MachineContext.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>

namespace {

std::string firstLine(const char* path)
{
    std::ifstream file(path);
    std::string line;
    return std::getline(file, line) ? line : "unknown";
}

} // namespace

std::string transparentHugePages()
{
    const std::string line = firstLine("/sys/kernel/mm/transparent_hugepage/enabled");
    const auto open = line.find('[');
    const auto close = line.find(']');
    // For "always [madvise] never", open is 7 and close 15, so substr(8, 7) gives "madvise"; a
    // line without brackets comes back whole.
    return open != std::string::npos && close > open ? line.substr(open + 1, close - open - 1) : line;
}

bool describeMachine()
{
    benchmark::AddCustomContext("transparent_hugepage", transparentHugePages());
    benchmark::AddCustomContext("transparent_hugepage_defrag",
                                firstLine("/sys/kernel/mm/transparent_hugepage/defrag"));
    benchmark::AddCustomContext("loadavg", firstLine("/proc/loadavg"));
    return true;
}
