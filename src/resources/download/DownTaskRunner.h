#pragma once

#include <memory>

#include "resources/download/DownTask.h"
#include "resources/download/DownloadTaskHandler.h"

namespace fivelane {

/// Carries one request from its start to its end, and sends it again when it stalls.
class DownTaskRunner {
public:
    /// An attempt that has delivered nothing for this long is given up.
    static constexpr float StallSeconds = 5;
    static constexpr int Attempts = 3;

    /// Sends the first attempt.
    explicit DownTaskRunner(std::shared_ptr<DownTask> task);

    DownTask& Task() const { return *task; }
    bool IsDone() const { return request->IsDone(); }
    float Progress() const;

    /// The stall watch. True when the last attempt has stalled too, which ends the request.
    bool Update(float seconds);
    /// Ends the request as a failure. What a download has received is kept for the next time.
    void Abort() { request->Abort(); }
    /// Once it is done. A whole, sound download is moved into place by this.
    Response TakeResponse();

private:
    void WebRequest();

    std::shared_ptr<DownTask> task;
    std::shared_ptr<platform::HttpRequest> request;
    std::shared_ptr<DownloadTaskHandler> handler;  ///< null unless it is a download
    float patience = StallSeconds;
    int attemptsLeft = Attempts;
};

}  // namespace fivelane
