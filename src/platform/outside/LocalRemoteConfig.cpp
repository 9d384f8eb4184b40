/*
 * Fetches tuning values over HTTP by polling. `Fetch` starts the request, `Status` takes in the
 * answer once it is done, and `Activate` copies the result to the values that callers see.
 * `Activate` before `Status` has read the answer would make the values empty, since `Fetch` clears
 * the fetched ones.
 */
#include <nlohmann/json.hpp>

#include <utility>

#include "platform/Platform.h"
#include "platform/outside/Outside.h"

namespace fivelane::platform {
namespace {

class LocalRemoteConfig final : public RemoteConfigService {
public:
    explicit LocalRemoteConfig(Platform& platform)
        : http(platform.http), url(platform.settings.Text("remoteConfigUrl")) {}

    void CheckDependencies(Answer answer) override { answer(true); }
    void RepairDependencies(std::function<void()> done) override { done(); }

    void Fetch() override {
        fetched.clear();
        failure.clear();
        // Without an address no request is made, and `Status` then reports success with no values.
        if (!url.empty()) request = http.Send(url, {.mostBytes = MostAnswerBytes});
    }

    FetchStatus Status() override {
        // Clearing `request` in the same step makes sure that an answer is read only once.
        if (request && request->IsDone()) Read(*std::exchange(request, nullptr));
        if (request) return FetchStatus::Pending;
        return failure.empty() ? FetchStatus::Success : FetchStatus::Failure;
    }

    std::string FailureReason() const override { return failure; }
    void Activate() override { active = fetched; }
    const std::map<std::string, std::string>& Values() const override { return active; }

private:
    void Read(const HttpRequest& answer) {
        failure = answer.Failed() ? answer.Error() : ReadRemoteConfigAnswer(answer.Body(), fetched);
    }

    Http& http;
    std::string url;
    std::shared_ptr<HttpRequest> request;
    std::string failure;
    std::map<std::string, std::string> fetched, active;
};

}  // namespace

std::string ReadRemoteConfigAnswer(std::string_view body, std::map<std::string, std::string>& values) {
    // Parsing without exceptions turns malformed text into a discarded value, which fails the
    // object test below.
    const auto json = nlohmann::json::parse(body, nullptr, false);
    if (!json.is_object()) return "the answer is not a JSON object";
    for (const auto& [key, value] : json.items()) {
        // Null, arrays and nested objects match none of the three and are skipped:
        // {"a":1.5,"b":true,"c":null} gives a as "1.5" and b as "1".
        if (value.is_string()) values[key] = value.get<std::string>();
        if (value.is_number()) values[key] = value.dump();
        if (value.is_boolean()) values[key] = value.get<bool>() ? "1" : "0";
    }
    return "";
}

std::unique_ptr<RemoteConfigService> MakeLocalRemoteConfig(Platform& platform) {
    return std::make_unique<LocalRemoteConfig>(platform);
}

}  // namespace fivelane::platform
