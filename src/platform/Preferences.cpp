#include "platform/Preferences.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>

#include "platform/Log.h"
#include "platform/PreferenceFile.h"

namespace fivelane::platform {
namespace {

/// Changes gather for this long between writes, so a value set every frame does not wear the disk.
constexpr auto WriteInterval = std::chrono::milliseconds(200);

void Append(Preferences::Changes& earlier, Preferences::Changes later) {
    if (!later.deleteAllFirst) {
        later.deleteAllFirst = earlier.deleteAllFirst;
        later.values.merge(earlier.values);
    }
    earlier = std::move(later);
}

template <class T>
const T* Find(const Preferences::Values& values, std::string_view key) {
    const auto entry = values.find(key);
    return entry == values.end() ? nullptr : std::get_if<T>(&entry->second);
}

}  // namespace

/// Writes committed changes on a thread of its own. Commits are merged but never split or reordered, and
/// those that could not be written stay ahead of newer ones.
class PreferenceWriter {
public:
    explicit PreferenceWriter(PreferenceFile file)
        : fault(file.Fault()),
          file(std::move(file)),
          thread([this](const std::stop_token& stop) { Run(stop); }) {}

    void Add(Preferences::Changes changes) {
        const std::lock_guard lock(queueMutex);
        Append(queued, std::move(changes));
        wake.notify_one();
    }

    /// Any thread.
    bool WriteQueued() {
        const std::lock_guard fileLock(fileMutex);
        std::unique_lock lock(queueMutex);
        Preferences::Changes batch = std::exchange(queued, {});
        lock.unlock();
        // With nothing to write, a file put in the store's place still must get what the store holds.
        if (batch.IsEmpty() && !file.HasLostItsPath()) return true;

        const std::string failure = file.Write(batch);
        if (failure != lastFailure && !failure.empty()) Log::Error("Cannot save progress: {}", failure);
        lastFailure = failure;
        fault = file.Fault();
        if (failure.empty()) return true;

        lock.lock();
        Append(batch, std::move(queued));
        queued = std::move(batch);
        wake.notify_one();
        return false;
    }

    std::atomic<StorageFault> fault = StorageFault::None;

private:
    void Run(const std::stop_token& stop) {
        // Off the launch's way, and before any write.
        {
            const std::lock_guard fileLock(fileMutex);
            file.KeepCopyIfDue();
        }
        std::unique_lock lock(queueMutex);
        while (wake.wait(lock, stop, [this] { return !queued.IsEmpty(); }) && !stop.stop_requested()) {
            lock.unlock();
            WriteQueued();
            lock.lock();
            wake.wait_for(lock, stop, WriteInterval, [] { return false; });
        }
    }

    std::mutex fileMutex;
    PreferenceFile file;
    std::string lastFailure;

    std::mutex queueMutex;
    std::condition_variable_any wake;
    Preferences::Changes queued;

    std::jthread thread;
};

Preferences::Preferences(const std::filesystem::path& file) {
    PreferenceFile stored(file);
    values = stored.Load();
    lostSomeAtLaunch = stored.LostSome();
    // What was rescued from a damaged file, if the new one could not take it at once.
    changes = stored.TakeUnwritten();
    writer = std::make_unique<PreferenceWriter>(std::move(stored));
    Commit();
}

Preferences::~Preferences() { Flush(); }

int Preferences::GetInt(std::string_view key, int fallback) const {
    const int* value = Find<int>(values, key);
    return value ? *value : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    const float* value = Find<float>(values, key);
    return value ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    const std::string* value = Find<std::string>(values, key);
    return value ? *value : std::string(fallback);
}

void Preferences::Set(std::string_view key, Value value) {
    const auto entry = values.find(key);
    if (entry != values.end() && entry->second == value) return;
    changes.values[std::string(key)] = value;
    values[std::string(key)] = std::move(value);
}

void Preferences::DeleteKey(std::string_view key) {
    const auto entry = values.find(key);
    if (entry == values.end()) return;
    changes.values[entry->first] = std::nullopt;
    values.erase(entry);
}

void Preferences::DeleteAll() {
    values.clear();
    changes = {.deleteAllFirst = true};
}

void Preferences::Commit() {
    if (!changes.IsEmpty()) writer->Add(std::exchange(changes, {}));
}

bool Preferences::Flush() {
    Commit();
    return writer->WriteQueued();
}

StorageFault Preferences::Failing() const { return writer->fault; }

}  // namespace fivelane::platform
