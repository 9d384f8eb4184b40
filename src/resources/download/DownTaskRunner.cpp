#include "resources/download/DownTaskRunner.h"

#include "engine/CurrentPlatform.h"
#include "resources/download/DownloadReports.h"

namespace fivelane {
namespace {

constexpr int RangeNotSatisfiable = 416;

}  // namespace

DownTaskRunner::DownTaskRunner(std::shared_ptr<DownTask> task) : task(std::move(task)) { WebRequest(); }

void DownTaskRunner::WebRequest() {
    platform::HttpOptions options;
    if (task->IsDownload()) {
        handler = std::make_shared<DownloadTaskHandler>(task->saveAs);
        options = {.headers = {{"Range", handler->Range()}}, .receiver = handler};
        DownloadReports::Sent(*task);
    }
    request = CurrentPlatform().http.Send(task->url, std::move(options));
}

float DownTaskRunner::Progress() const { return handler ? handler->GetProgress() : request->Progress(); }

bool DownTaskRunner::Update(float seconds) {
    // Once data flows, a slow line is no reason to start over; a dead one is the HTTP layer's to notice.
    if (request->BytesReceived() > 0) return false;
    patience -= seconds;
    if (patience >= 0) return false;

    patience = StallSeconds;
    Abort();
    if (--attemptsLeft == 0) return true;
    WebRequest();
    return false;
}

Response DownTaskRunner::TakeResponse() {
    if (handler && request->Status() == RangeNotSatisfiable) {
        // A kill just after the last byte leaves nothing to ask for, and a file that is whole.
        if (handler->TempMatches(task->expectedHash)) return handler->SaveTemp(*task);
        handler->CleanTemp();
    }
    if (handler && !handler->Refusal().empty()) {
        // What was received is of no use, and a partial file would only take the room that is lacking.
        handler->CleanTemp();
        return {.url = task->url, .error = handler->Refusal(), .storageFault = handler->Fault()};
    }
    if (request->Failed()) return {task->url, request->Error()};
    if (handler) return handler->SaveTemp(*task);
    return {.url = task->url, .bytes = request->TakeBody()};
}

}  // namespace fivelane
