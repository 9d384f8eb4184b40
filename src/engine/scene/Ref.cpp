/*
 * Backs weak references with a table of slot generations: a `Tracked` takes a slot and its current
 * number, and a `Lifetime` is alive while the two still match.
 */
#include "engine/scene/Ref.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace fivelane {
namespace {

// The slots outlast a launch, so that a reference kept from an earlier one reads as empty.
struct Slots {
    // A default `Lifetime` holds slot 0 and generation 0, which never equals this 1.
    std::vector<std::uint32_t> generations{1};  // slot 0 is never handed out: it is the empty reference's
    std::vector<std::uint32_t> vacant;
};

Slots& AllSlots() {
    static Slots slots;
    return slots;
}

}  // namespace

bool Lifetime::Alive() const { return AllSlots().generations[slot] == generation; }

Tracked::Tracked() {
    Slots& slots = AllSlots();
    if (slots.vacant.empty()) {
        lifetime.slot = static_cast<std::uint32_t>(slots.generations.size());
        slots.generations.push_back(1);
    } else {
        lifetime.slot = slots.vacant.back();
        slots.vacant.pop_back();
    }
    lifetime.generation = slots.generations[lifetime.slot];
}

Tracked::~Tracked() {
    Slots& slots = AllSlots();
    // Raised before the slot is offered again: a reference made at generation 1 stays empty when
    // the next holder gets generation 2.
    ++slots.generations[lifetime.slot];
    slots.vacant.push_back(lifetime.slot);
}

std::string TypeName(const std::type_info& type) {
    // The demangler allocates with malloc, hence `free`; on failure it gives null and the raw name
    // is used.
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    std::string name = readable ? readable.get() : type.name();
    for (const std::string_view scope : {"fivelane::", "(anonymous namespace)::"}) {
        // Erases every occurrence, so template arguments are shortened too:
        // `fivelane::Ref<fivelane::Object>` becomes `Ref<Object>`.
        for (auto at = name.find(scope); at != std::string::npos; at = name.find(scope)) {
            name.erase(at, scope.size());
        }
    }
    return name;
}

void ThrowEmptyRef(const std::type_info& refType) {
    throw std::logic_error("an empty " + TypeName(refType) + " was used");
}

}  // namespace fivelane
