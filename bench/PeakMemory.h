#pragma once

/// Returns freed memory to the system and starts a new peak measurement.
void resetPeakMemory();

/// The largest resident size of this process since resetPeakMemory(), in megabytes.
double peakMemoryMB();

/// The present resident size of this process, in megabytes.
double residentMemoryMB();
