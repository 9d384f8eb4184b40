#pragma once

#include <deque>
#include <list>
#include <map>
#include <memory>
#include <vector>

#include "resources/download/DownTask.h"
#include "resources/download/FrameTask.h"

namespace fivelane {

class DownTaskRunner;

/// Requests and frame tasks, counted for a progress bar.
struct TaskState {
    int taskcount = 0;      ///< ever queued
    int downloadcount = 0;  ///< ended, in any way

    /// 1 while nothing has been queued.
    float per() const {
        return taskcount == 0 ? 1 : static_cast<float>(downloadcount) / static_cast<float>(taskcount);
    }
    std::string ToString() const { return std::to_string(downloadcount) + '/' + std::to_string(taskcount); }
};

/// Carries every read and download of the resource layer: oldest first, a few at a time, with at most one
/// completion a frame and no work at all while the gameplay board shows. Main thread only.
class DownloadScheduler {
public:
    /// How many requests may run at once.
    int taskMaxCount = 1;

    /// A request for an address that is already queued or running only gives that one its callbacks.
    /// A request with a progress listener is a preview, and is cancelled when a run is entered.
    void Load(DownTask task);
    void AddFrameTask(std::unique_ptr<FrameTask> task);
    /// Calls `finish` once, at the end of the first update that finds no request queued or running.
    void WaitForTaskFinish(std::function<void()> finish);
    /// Drops every queued request and every running download, unanswered.
    void ClearTask();

    /// Once a frame.
    void Update();

    /// As last reported to the request's listener; 0 when there is no such request.
    float GetProgress(const std::string& url) const;
    int taskCount() const { return static_cast<int>(queue.size()); }
    int runnerCount() const { return static_cast<int>(runners.size()); }
    const TaskState& State() const { return taskState; }
    /// Starts the count again from the requests that are under way.
    void ClearState();
    std::string ToString() const;

private:
    using Runner = std::shared_ptr<DownTaskRunner>;

    void StartRunners();
    void StepRunners();
    void Complete(const Runner& runner);
    void End(const Runner& runner, float progress, Response response);
    void StepFrameTasks();

    std::deque<std::shared_ptr<DownTask>> queue;
    std::vector<Runner> runners;
    /// The queued and running requests, by address.
    std::map<std::string, std::shared_ptr<DownTask>> taskList;
    std::list<std::unique_ptr<FrameTask>> frameTasks;
    std::vector<std::function<void()>> idleListeners;
    TaskState taskState;
};

}  // namespace fivelane
