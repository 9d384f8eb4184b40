/*
 * Runs a limited number of requests at a time, with one task per address. A task stays in
 * `taskList` from `Load` to `End`, first waiting in `queue` and then carried by a runner.
 * Callbacks run inside `Update` and may call back into the scheduler, so a request is taken off
 * the lists before it is answered, and the runners are walked over a copy. Frame tasks are stepped
 * in the same update but are not part of `taskList`.
 */
#include "resources/download/DownloadScheduler.h"

#include <algorithm>
#include <utility>

#include "core/framework/Seams.h"
#include "core/util/GameLog.h"
#include "engine/Faults.h"
#include "engine/Time.h"
#include "resources/download/DownTaskRunner.h"
#include "resources/download/DownloadReports.h"

namespace fivelane {
namespace {

void ReportProgress(DownTask& task, float progress) {
    // A copy, because the listener may request the same address again and so replace itself.
    const OnLoadProgress listener = task.onProgress;
    // Without a listener the progress is not recorded either, so `GetProgress` stays at 0 for such
    // a request.
    if (!listener) return;
    task.progress = progress;
    Faults::Guard("progress listener", [&] { listener(progress, task.mpName()); });
}

}  // namespace

void DownloadScheduler::Load(DownTask task) {
    std::shared_ptr<DownTask>& listed = taskList[task.url];
    // The task is shared with its runner, so the new callbacks and hash also apply to a transfer
    // already under way. The callbacks they replace are not called.
    if (listed) {
        listed->onload = std::move(task.onload);
        listed->onProgress = std::move(task.onProgress);
        listed->expectedHash = std::move(task.expectedHash);
        listed->expectedSize = task.expectedSize;
        listed->opens = std::move(task.opens);
        return;
    }
    GameLog::Debug("task {} path {}", task.url, task.path);
    listed = queue.emplace_back(std::make_shared<DownTask>(std::move(task)));
    ++taskState.taskcount;
}

void DownloadScheduler::AddFrameTask(std::unique_ptr<FrameTask> task) {
    frameTasks.push_back(std::move(task));
    ++taskState.taskcount;
}

void DownloadScheduler::WaitForTaskFinish(std::function<void()> finish) {
    idleListeners.push_back(std::move(finish));
}

// Dropped requests get no answer. Running requests that only read carry on.
void DownloadScheduler::ClearTask() {
    for (const auto& task : std::exchange(queue, {})) taskList.erase(task->url);
    std::erase_if(runners, [this](const Runner& runner) {
        return runner->Task().IsDownload() && taskList.erase(runner->Task().url) > 0;
    });
}

void DownloadScheduler::Update() {
    // Stall time stands still as well, because the runners are not updated.
    if (GameStatus::Instance().CurrentBoard() == WndName::gameplay) return;
    StartRunners();
    StepRunners();
    StepFrameTasks();
    if (!taskList.empty()) return;
    // The list is emptied before the calls, so a listener added by one of them waits for a later
    // frame.
    for (const auto& listener : std::exchange(idleListeners, {})) Faults::Guard("idle listener", listener);
}

void DownloadScheduler::StartRunners() {
    while (runnerCount() < taskMaxCount && !queue.empty()) {
        runners.push_back(std::make_shared<DownTaskRunner>(queue.front()));
        queue.pop_front();
    }
}

void DownloadScheduler::StepRunners() {
    // Callbacks may drop runners, so the walk is over a copy.
    const auto isRunning = [this](const Runner& runner) { return std::ranges::count(runners, runner) > 0; };
    for (const Runner& runner : std::vector(runners)) {
        if (!isRunning(runner)) continue;
        // Ends the walk, so at most one completed request is answered per frame.
        if (runner->IsDone()) return Complete(runner);

        ReportProgress(runner->Task(), runner->Progress());
        // The progress listener may have cleared the tasks, and a dropped runner must not be ended
        // or answered.
        if (!isRunning(runner)) continue;
        // A listener marks a preview, which gives way to the run. This ending and the stalled one
        // go straight to `End`, without the events that `Complete` sends.
        if (runner->Task().onProgress && GameStatus::Instance().IsEnteringRun()) {
            runner->Abort();
            End(runner, runner->Progress(), runner->TakeResponse());
        } else if (runner->Update(Time::RealDelta())) {
            // Reached after 3 attempts of 5 seconds each without a byte, a little over 15 seconds
            // in all.
            GameLog::Debug("(GameLog)=> 下载超过三次结束 {} : {}", runner->Task().path, runner->Progress());
            End(runner, runner->Progress(), runner->TakeResponse());
        }
    }
}

void DownloadScheduler::Complete(const Runner& runner) {
    const DownTask& task = runner->Task();
    Response response = runner->TakeResponse();
    // Noted now because `response` is moved away before the last use.
    const bool failed = response.Failed();
    if (failed) {
        GameLog::Debug("{} failed: {}", task.url, response.error);
        DownloadReports::Failed(task, response.error);
    }
    End(runner, failed ? 0 : 1, std::move(response));
    if (!failed) DownloadReports::Succeeded(task);
    if (task.IsDownload()) GameLog::Debug("(GameLog)=> 下载完成 {} : {}", task.url, runner->Progress());
}

// `runner` must not refer into `runners`, where the erase would pull it away; `StepRunners` passes
// an element of its copy. With the address already unlisted, a callback that asks for it again
// starts a new request instead of altering this one.
void DownloadScheduler::End(const Runner& runner, float progress, Response response) {
    DownTask& task = runner->Task();
    std::erase(runners, runner);
    taskList.erase(task.url);
    ++taskState.downloadcount;
    ReportProgress(task, progress);
    if (task.onload) Faults::Guard("resource callback", [&] { task.onload(std::move(response)); });
}

// Lets one task do work per frame; those that answer `Nothing` are passed over in favour of the
// next.
void DownloadScheduler::StepFrameTasks() {
    for (auto task = frameTasks.begin(); task != frameTasks.end(); ++task) {
        FrameState state = FrameState::Finish;  // one that throws is over too
        Faults::Guard("frame task", [&] { state = (*task)->Update(); });
        if (state == FrameState::Nothing) continue;
        if (state == FrameState::Finish) {
            // The erase invalidates `task`, so the loop must be left without advancing it.
            frameTasks.erase(task);
            ++taskState.downloadcount;
        }
        return;
    }
}

float DownloadScheduler::GetProgress(const std::string& url) const {
    const auto found = taskList.find(url);
    return found == taskList.end() ? 0 : found->second->progress;
}

void DownloadScheduler::ClearState() { taskState = {taskCount() + runnerCount(), runnerCount()}; }

std::string DownloadScheduler::ToString() const {
    return fmt::format("{} running of {} requests", runners.size(), taskList.size());
}

}  // namespace fivelane
