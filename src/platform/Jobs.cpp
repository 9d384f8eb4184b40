/*
 * Runs jobs on up to four threads that share one queue. Start lists a job for the main thread and
 * queues it; a worker takes it through Next and Perform, which sets finished; Poll then marks it
 * announced and drops it from the list. Workers never touch that list, so only the queue and its
 * counters need the mutex.
 */
#include "platform/Jobs.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace fivelane::platform {
namespace {

/// Enough that one long analysis never holds up a file read, and few enough to leave the frame a core.
constexpr std::size_t MostWorkers = 4;

void Perform(JobState& job) {
    try {
        if (job.stop.stop_requested()) throw std::runtime_error("The job was stopped before it began");
        job.Work();
    } catch (...) {
        job.failure = std::current_exception();
    }
    // Comes last: whoever sees finished may read the value or the failure at once.
    job.finished = true;
    job.finished.notify_all();
}

}  // namespace

struct Jobs::Workers {
    std::vector<std::shared_ptr<JobState>> unannounced;
    std::vector<std::thread> threads;

    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::shared_ptr<JobState>> waiting;
    std::size_t idle = 0;
    bool closing = false;

    std::shared_ptr<JobState> Next() {
        std::unique_lock lock(mutex);
        ++idle;
        wake.wait(lock, [this] { return closing || !waiting.empty(); });
        --idle;
        // Closing does not discard the queue: workers empty it first, so that each job still ends
        // as finished.
        if (waiting.empty()) return nullptr;
        auto job = std::move(waiting.front());
        waiting.pop_front();
        return job;
    }
};

Jobs::Jobs() : workers(std::make_unique<Workers>()) {}

Jobs::~Jobs() {
    for (const auto& job : workers->unannounced) job->stop.request_stop();
    {
        const std::lock_guard lock(workers->mutex);
        workers->closing = true;
    }
    workers->wake.notify_all();
    for (std::thread& thread : workers->threads) thread.join();
}

void Jobs::Start(std::shared_ptr<JobState> job) {
    workers->unannounced.push_back(job);
    const std::lock_guard lock(workers->mutex);
    workers->waiting.push_back(std::move(job));
    // A worker that was woken may still count as idle, so the queue is weighed against the idle:
    // with one idle and two jobs waiting, 2 > 1 adds a thread.
    if (workers->waiting.size() > workers->idle && workers->threads.size() < MostWorkers) {
        workers->threads.emplace_back([&pool = *workers] {
            while (const auto next = pool.Next()) Perform(*next);
        });
    }
    workers->wake.notify_one();
}

void Jobs::Poll() {
    std::erase_if(workers->unannounced, [](const auto& job) { return job->announced = job->finished; });
}

void Jobs::WaitForAll() {
    for (const auto& job : workers->unannounced) job->finished.wait(false);
}

}  // namespace fivelane::platform
