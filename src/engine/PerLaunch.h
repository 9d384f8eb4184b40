#pragma once

// State that lasts one launch. Every singleton lives here, so that quitting and launching again in one
// process starts as clean as a restart does. Main thread only.

#include <cstddef>
#include <memory>
#include <vector>

namespace fivelane {

/// Owns the per-launch values; the `App` holds the one store. Values die newest first.
class LaunchStore {
public:
    LaunchStore();
    ~LaunchStore();
    LaunchStore(const LaunchStore&) = delete;
    LaunchStore& operator=(const LaunchStore&) = delete;

    /// Throws when no launch is under way.
    static LaunchStore& Current();

    template <class T>
    T& Get() {
        static const std::size_t index = NextIndex();
        if (index >= byType.size() || !byType[index]) Keep(index, std::make_shared<T>());
        return *static_cast<T*>(byType[index]);
    }

private:
    struct Entry {
        std::size_t index;
        std::shared_ptr<void> value;
    };

    static std::size_t NextIndex();
    void Keep(std::size_t index, std::shared_ptr<void> value);

    std::vector<void*> byType;
    std::vector<Entry> entries;
};

/// This launch's one `T`, default-constructed on first use.
template <class T>
T& PerLaunch() {
    return LaunchStore::Current().Get<T>();
}

}  // namespace fivelane
