// Any bytes as the preference store's file, opened as at launch, written to as at the end of a frame, and
// opened again as at the next launch. Whatever was read at the first launch, whole or rescued from a damaged
// file, is still there at the next, beside the value written.

#include "platform/Preferences.h"

#include <cmath>

#include "platform/Files.h"
#include "support/FuzzSetup.h"

namespace fivelane {
namespace {

using Value = platform::Preferences::Value;

bool Same(const Value& a, const Value& b) {
    const auto* x = std::get_if<float>(&a);
    const auto* y = std::get_if<float>(&b);
    return x && y ? *x == *y || (std::isnan(*x) && std::isnan(*y)) : a == b;
}

}  // namespace
}  // namespace fivelane

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace fivelane;
    static const std::filesystem::path folder = fuzz::Folder() / "preferences";
    const std::filesystem::path path = folder / "preferences.db";
    std::filesystem::remove_all(folder);
    platform::ReplaceFile(path, fuzz::AsText(data, size));

    constexpr std::string_view Written = "fuzz.written";
    platform::Preferences::Values first;
    bool flushed = false;
    {
        platform::Preferences store(path);
        first = store.All();
        store.SetInt(Written, 7);
        flushed = store.Flush();
    }
    // A write that failed is tried again by the next launch; only a read-only file fails so here.
    if (!flushed) return 0;
    const platform::Preferences::Values second = platform::Preferences(path).All();

    const auto written = second.find(Written);
    fuzz::Require(written != second.end() && Same(written->second, Value(7)), "a written value reads back");
    for (const auto& [key, value] : first) {
        if (key == Written) continue;
        const auto kept = second.find(key);
        fuzz::Require(kept != second.end() && Same(kept->second, value), "writing a value loses no other");
    }
    return 0;
}
