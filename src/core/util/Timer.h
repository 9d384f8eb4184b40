#pragma once

// Actions on game time that outlive any scene, and calls when the date changes. Main thread only.

#include <functional>
#include <memory>
#include <vector>

#include "core/framework/MonoSingleton.h"
#include "engine/Time.h"

namespace fivelane {

/// Times are seconds of game time.
struct TimeEvent {
    float delay = 0;
    std::function<void()> action;
    int times = 1;  ///< runs left; negative repeats without end
    float interval = 0;
    double excuteTime = 0;  ///< when it runs next; set by the timer

    void SetExcuteTime(float delayTime) { excuteTime = Time::Now() + delayTime; }
};

/// Implemented by a component, or anything else that is `Tracked`.
class IDailyRefresh {
public:
    virtual ~IDailyRefresh() = default;
    virtual void OnDailyRefresh() = 0;

    LocalTime AddTime{};  ///< when it was registered
};

/// An action may add and remove events, itself included. One added with no delay runs in the same frame.
class Timer : public MonoSingleton<Timer> {
public:
    /// An event with no runs left is ignored.
    void AddTimeEvent(std::shared_ptr<TimeEvent> event);
    void RemoveTimeEvent(const std::shared_ptr<TimeEvent>& event);

    /// Calls it once, in the first frame of a later day. To hear of the day after, register again.
    void AddDailyRefreshEvent(IDailyRefresh& listener);
    void RemoveDailyRefreshEvent(IDailyRefresh& listener);

    /// True until start-up's wait for the app-open ad is over.
    bool needWaitOpenAd = true;

private:
    void OnFrame() override;
    void RunDueEvents();
    void AnnounceNewDay();

    // A removal only empties its entry, so that a walk in progress keeps its place.
    std::vector<std::shared_ptr<TimeEvent>> timeEventList;
    std::vector<Ref<IDailyRefresh>> dailyRefreshList;
};

}  // namespace fivelane
