/*
 * Keeps the server's clock as a single offset: its time at launch, to which the time since launch
 * is added on reading. A request starts on demand or when the game resumes, waits as a routine,
 * stores the answer and then raises the event. Until an answer is stored, the getters use the
 * device's clock.
 */
#include "core/util/TimeManager.h"

#include "core/util/DateText.h"
#include "core/util/GameUtility.h"
#include "core/util/RemoteParameters.h"
#include "engine/CurrentPlatform.h"

namespace fivelane {
namespace {

using namespace std::chrono;

constexpr std::string_view Request = "time request";

milliseconds SinceLaunch() { return round<milliseconds>(duration<double>(Time::RealNow())); }
LocalTime DeviceUtc() { return LocalTime(Time::Utc().time_since_epoch()); }

}  // namespace

std::string ParametersFromConfig::GAME_TIME_SERVER_URL() {
    const std::string host = CurrentPlatform().settings.Text("timeServerUrl");
    // The fallback only views the joined string, which lives to the end of this statement; `Get`
    // returns a copy of its own.
    return Text{"_GAME_TIME_SERVER_URL", host.empty() ? host : host + "/date.php"}.Get();
}

LocalTime TimeManager::GetServerLocalTime() const {
    return serverTimeAtLaunch ? *serverTimeAtLaunch + SinceLaunch() : Time::Calendar();
}

int TimeManager::GetNowSeconds() const {
    // `GetServerLocalTime` would fall back to `Time::Calendar()`, so the case without a server
    // time is decided here, in favour of UTC.
    return ConvertDateTimeToNowSeconds(serverTimeAtLaunch ? GetServerLocalTime() : DeviceUtc());
}

int TimeManager::GetNowDays() {
    return static_cast<int>(round<days>(Time::Utc().time_since_epoch()).count());
}

int TimeManager::ConvertDateTimeToNowSeconds(LocalTime time) {
    return static_cast<int>(round<seconds>(time.time_since_epoch()).count());
}

void TimeManager::StartTimeFromServerRequest() {
    const std::string url = ParametersFromConfig::GAME_TIME_SERVER_URL();
    if (!url.empty() && !IsRunning(Request)) StartRoutine(Request, RequestTime(url));
}

// An answer of 12:00:30 that arrives 30 s after launch stores 12:00:00; a minute later the clock
// reads 12:01:30.
void TimeManager::SetTimeFromServer(LocalTime serverTime) { serverTimeAtLaunch = serverTime - SinceLaunch(); }

void TimeManager::OnPause(bool paused) {
    // Acts on resuming only, and no more once a server time is held.
    if (paused || serverTimeAtLaunch) return;
    if (GameUtility::NetAvailable() && RemoteDataManager::Instance().IsManagerReaded)
        StartTimeFromServerRequest();
}

// `url` is taken by value so that the routine keeps its own copy while it is suspended.
Routine TimeManager::RequestTime(std::string url) {
    const auto request = CurrentPlatform().http.Send(url);
    co_await Until([&] { return request->IsDone(); });

    const std::optional<LocalTime> time = request->Failed() ? std::nullopt : ParseDateTime(request->Body());
    if (time) SetTimeFromServer(*time);
    // Raised after the time is stored, so listeners that ask the manager already get the new one.
    // A failed request or an unreadable date stores nothing, which lets a later resume try again.
    OnTimeFromServerRecieved.Raise(time.value_or(DeviceUtc()));
}

}  // namespace fivelane
