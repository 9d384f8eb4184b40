#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <string>

namespace fivelane::platform {

/// Tuning values kept on a server. Main thread only, but for the answers about dependencies.
class RemoteConfigService {
public:
    enum class FetchStatus { Pending, Success, Failure };
    /// The most of one answer that is read; a longer one fails the fetch. It is the bound of every answer
    /// that the game keeps.
    static constexpr std::size_t MostAnswerBytes = 256 << 10;
    /// May be called on any thread, and after the asker is gone.
    using Answer = std::function<void(bool available)>;

    virtual ~RemoteConfigService() = default;

    virtual void CheckDependencies(Answer answer) = 0;
    virtual void RepairDependencies(std::function<void()> done) = 0;

    /// Starts a fetch that ignores any cache.
    virtual void Fetch() = 0;
    /// Of the last fetch.
    virtual FetchStatus Status() = 0;
    /// Why it failed.
    virtual std::string FailureReason() const = 0;
    /// Makes the fetched values the ones that `Values` gives.
    virtual void Activate() = 0;
    /// Each value as text.
    virtual const std::map<std::string, std::string>& Values() const = 0;
};

}  // namespace fivelane::platform
