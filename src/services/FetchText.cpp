/*
 * Fetches one text over HTTP as a routine and passes it on only if the request succeeds.
 */
#include "services/FetchText.h"

#include "engine/CurrentPlatform.h"
#include "services/KeptAnswers.h"

namespace fivelane {

// Both parameters are taken by value, since the routine can outlive the caller's temporaries while
// it waits.
Routine FetchText(std::string urlSetting, std::function<void(const std::string&)> use) {
    const std::string url = CurrentPlatform().settings.Text(urlSetting);
    if (url.empty()) co_return;
    const auto request = CurrentPlatform().http.Send(url, {.mostBytes = MostKeptAnswerBytes});
    co_await Until([&] { return request->IsDone(); });
    if (request->Failed()) {
        Log::Error("{}: {}", urlSetting, request->Error());
        co_return;
    }
    use(request->Body());
}

}  // namespace fivelane
