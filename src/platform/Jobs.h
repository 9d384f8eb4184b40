#pragma once

// Work that must not hold up a frame: decoding, analysis, scans, file reads.
//
//     Job<Song> job = jobs.Run([path] { return Decode(path); });
//     ...each frame...
//     if (job.IsDone()) Use(job.Take());
//
// A job is seen to finish only between frames, and a stepped clock waits for it there, so a scripted run
// sees every job end on the frame after it began, whatever the machine. Do not start threads any other way.

#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <type_traits>

namespace fivelane::platform {

/// What a job's handle and its worker share.
struct JobState {
    virtual ~JobState() = default;
    virtual void Work() = 0;

    std::stop_source stop;
    std::exception_ptr failure;
    std::atomic<bool> finished = false;
    bool announced = false;  ///< Main thread only.
};

template <class T>
struct JobResult : JobState {
    std::optional<T> value;
};

/// The main thread's handle on a job. Dropping it asks the work to stop and discards the result; the work may
/// run on for a while, so it must own everything it touches.
template <class T>
class [[nodiscard]] Job {
public:
    Job() = default;
    explicit Job(std::shared_ptr<JobResult<T>> state) : state(std::move(state)) {}
    Job(Job&&) noexcept = default;
    Job& operator=(Job other) noexcept {
        state.swap(other.state);
        return *this;
    }
    ~Job() {
        if (state) state->stop.request_stop();
    }

    /// False before a job is assigned and after Take.
    explicit operator bool() const { return state != nullptr; }
    bool IsDone() const { return state && state->announced; }

    /// The result, or the exception that the work threw. Blocks if the work is still going on.
    T Take() {
        const auto taken = std::move(state);
        taken->finished.wait(false);
        if (taken->failure) std::rethrow_exception(taken->failure);
        return std::move(*taken->value);
    }

private:
    std::shared_ptr<JobResult<T>> state;
};

/// A few worker threads, started as needed. Main thread only.
class Jobs {
public:
    Jobs();
    /// Asks all work to stop and waits for it.
    ~Jobs();

    /// `work` returns a value. Long work takes a std::stop_token and gives up when that asks it to.
    template <class Fn>
    auto Run(Fn work) {
        if constexpr (std::is_invocable_v<Fn&>) {
            return Run([work = std::move(work)](const std::stop_token&) mutable { return work(); });
        } else {
            using T = std::invoke_result_t<Fn&, std::stop_token>;
            struct Task : JobResult<T> {
                explicit Task(Fn work) : work(std::move(work)) {}
                void Work() override { this->value.emplace(work(this->stop.get_token())); }
                Fn work;
            };
            auto task = std::make_shared<Task>(std::move(work));
            Start(task);
            return Job<T>(std::move(task));
        }
    }

    /// Marks the jobs that have finished as done. Called at the start of each frame.
    void Poll();
    /// Blocks until every job has finished.
    void WaitForAll();

private:
    void Start(std::shared_ptr<JobState> job);

    struct Workers;
    std::unique_ptr<Workers> workers;
};

}  // namespace fivelane::platform
