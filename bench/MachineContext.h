#pragma once

#include <string>

/// Adds what decides the figures of a memory-heavy benchmark to its printed context: the transparent huge
/// page setting and the load of the machine when it starts. Returns true, so that a benchmark can call it
/// from a namespace-scope initialiser.
bool describeMachine();

/// The bracketed choice of a sysfs setting such as "always [madvise] never"; "unknown" without the file.
std::string transparentHugePages();
