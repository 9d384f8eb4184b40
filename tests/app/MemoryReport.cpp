/*
 * Reads the kernel's text tables about this process and the allocator's own counters, and turns
 * both into megabytes. MeasureMemory takes the three totals. MemoryBreakdown starts from them,
 * splits the resident part by mapping and the heap part by owner, and prints what no owner
 * accounts for as a remainder. Nothing is kept between calls, so two calls describe two moments.
 * The kernel writes kilobytes while the allocator and the owners count bytes, hence the two
 * different divisors.
 */
#include "MemoryReport.h"

#include <fmt/format.h>
#include <malloc.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <string_view>
#include <vector>

#include "engine/MemoryUse.h"

namespace fivelane {
namespace {

constexpr double Megabyte = 1024.0 * 1024.0;

/// Of /proc/self/status: "VmRSS:" is the memory in use, "VmHWM:" its peak.
double StatusMegabytes(std::string_view field) {
    std::ifstream status("/proc/self/status");
    // The label is one word with its colon, so `field` must carry the colon too. If the field or
    // the whole table is absent, the stream has failed by the end of this loop, the read below
    // changes nothing and the result is 0.
    for (std::string word; status >> word && word != field;) {
    }
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes / 1024;
}

/// What a mapping counts under: its file's name, or what kind of memory it is.
std::string KindOf(std::string_view path) {
    if (path.empty()) return "anonymous: threads' stacks and arenas, compiled shaders";
    if (path == "[heap]") return "anonymous: the main heap";
    if (path.starts_with('[')) return "anonymous: " + std::string(path);
    // Without a slash, rfind gives npos, and npos + 1 wraps to 0, so the whole path is taken as
    // the name.
    const std::string_view name = path.substr(path.rfind('/') + 1);
    if (path.find("/fonts/") != std::string_view::npos) return "fonts, mapped";
    // Cut at the first ".so", so "libc.so.6" counts as "library libc".
    if (name.find(".so") != std::string_view::npos)
        return "library " + std::string(name.substr(0, name.find(".so")));
    return "file " + std::string(name);
}

/// Resident kilobytes by kind, from /proc/self/smaps.
std::map<std::string, double> ResidentByKind() {
    std::map<std::string, double> kinds;
    std::ifstream smaps("/proc/self/smaps");
    std::string kind;
    for (std::string line; std::getline(smaps, line);) {
        std::istringstream words(line);
        std::string first;
        words >> first;
        if (first == "Rss:") {
            double kilobytes = 0;
            words >> kilobytes;
            // A mapping's header starts with its address range, as in "7f10-7f20", and its "Rss:"
            // line comes later, so `kind` is set by then. One file can have several mappings, so
            // the sizes are added up.
            kinds[kind] += kilobytes / 1024;
        } else if (first.find('-') != std::string::npos && !first.ends_with(':')) {
            std::string permissions, offset, device, inode, path;
            words >> permissions >> offset >> device >> inode;
            // The path is taken to the end of the line because it may hold spaces. An anonymous
            // mapping has none and leaves it empty.
            std::getline(words >> std::ws, path);
            kind = KindOf(path);
        }
    }
    return kinds;
}

}  // namespace

MemoryFigures MeasureMemory() {
    const auto heap = mallinfo2();
    // Blocks that the allocator maps one by one are counted in hblkhd and not in uordblks, so
    // large buffers would be missed without the sum.
    return {StatusMegabytes("VmRSS:"), StatusMegabytes("VmHWM:"),
            static_cast<double>(heap.uordblks + heap.hblkhd) / Megabyte};
}

std::string MemoryBreakdown() {
    constexpr double Smallest = 0.5;  // megabytes; the rest are summed
    const MemoryFigures figures = MeasureMemory();
    std::string out =
        fmt::format("resident {:.1f} MB, heap {:.1f} MB\n", figures.residentMegabytes, figures.heapMegabytes);

    std::vector<std::pair<double, std::string>> kinds;
    for (const auto& [kind, megabytes] : ResidentByKind()) kinds.emplace_back(megabytes, kind);
    std::ranges::sort(kinds, std::greater{});
    double small = 0;
    out += "  resident, by mapping:\n";
    for (const auto& [megabytes, kind] : kinds) {
        if (megabytes < Smallest)
            small += megabytes;
        else
            out += fmt::format("    {:7.1f} MB  {}\n", megabytes, kind);
    }
    out += fmt::format("    {:7.1f} MB  the rest, each under {} MB\n", small, Smallest);

    // The drawing library keeps textures on the heap, as a graphics card would keep them in its own memory.
    double owned = 0;
    out += "  heap, by owner:\n";
    for (const MemoryUse::Line& line : MemoryUse::Owners()) {
        const double megabytes = static_cast<double>(line.bytes) / Megabyte;
        owned += megabytes;
        out += fmt::format("    {:7.2f} MB  {} ({})\n", megabytes, line.owner, line.count);
    }
    // With a heap of 80 MB and owners that report 60, this line says 20.
    out += fmt::format(
        "    {:7.2f} MB  the rest: scenes, parsed tables, fonts' tables and the drawing library's "
        "working memory\n",
        figures.heapMegabytes - owned);
    return out;
}

}  // namespace fivelane
