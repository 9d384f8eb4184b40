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
        if (!url.empty()) request = http.Send(url);
    }

    FetchStatus Status() override {
        if (request && request->IsDone()) Read(*std::exchange(request, nullptr));
        if (request) return FetchStatus::Pending;
        return failure.empty() ? FetchStatus::Success : FetchStatus::Failure;
    }

    std::string FailureReason() const override { return failure; }
    void Activate() override { active = fetched; }
    const std::map<std::string, std::string>& Values() const override { return active; }

private:
    void Read(const HttpRequest& answer) {
        failure = answer.Error();
        if (answer.Failed()) return;
        const auto json = nlohmann::json::parse(answer.Body(), nullptr, false);
        if (!json.is_object()) {
            failure = "the answer is not a JSON object";
            return;
        }
        for (const auto& [key, value] : json.items()) {
            if (value.is_string()) fetched[key] = value.get<std::string>();
            if (value.is_number()) fetched[key] = value.dump();
            if (value.is_boolean()) fetched[key] = value.get<bool>() ? "1" : "0";
        }
    }

    Http& http;
    std::string url;
    std::shared_ptr<HttpRequest> request;
    std::string failure;
    std::map<std::string, std::string> fetched, active;
};

}  // namespace

std::unique_ptr<RemoteConfigService> MakeLocalRemoteConfig(Platform& platform) {
    return std::make_unique<LocalRemoteConfig>(platform);
}

}  // namespace fivelane::platform
