#include "engine/PerLaunch.h"

#include <stdexcept>

namespace fivelane {
namespace {

LaunchStore* currentStore = nullptr;

}  // namespace

LaunchStore::LaunchStore() {
    if (currentStore) throw std::logic_error("a launch is already under way");
    currentStore = this;
}

LaunchStore::~LaunchStore() {
    // A destructor may ask for a value that is already gone; that makes a fresh one, dropped in its turn.
    while (!entries.empty()) {
        const Entry newest = std::move(entries.back());
        entries.pop_back();
        byType[newest.index] = nullptr;
    }
    currentStore = nullptr;
}

LaunchStore& LaunchStore::Current() {
    if (!currentStore) throw std::logic_error("no launch is under way");
    return *currentStore;
}

std::size_t LaunchStore::NextIndex() {
    static std::size_t typeCount = 0;
    return typeCount++;
}

void LaunchStore::Keep(std::size_t index, std::shared_ptr<void> value) {
    if (index >= byType.size()) byType.resize(index + 1);
    byType[index] = value.get();
    entries.push_back({index, std::move(value)});
}

}  // namespace fivelane
