#pragma once

// Where this process's memory goes: resident pages by mapping, the heap, and what the game's owners say
// they hold (`MemoryUse`). Linux only.

#include <string>

namespace fivelane {

struct MemoryFigures {
    double residentMegabytes = 0, peakMegabytes = 0;
    /// In use by the allocator, in every arena.
    double heapMegabytes = 0;
};

MemoryFigures MeasureMemory();

/// Some lines that break the resident memory down. Read now, from this process.
std::string MemoryBreakdown();

}  // namespace fivelane
