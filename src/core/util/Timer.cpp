/*
 * Runs due events and then daily refreshes, once per frame. Both lists are walked by index while
 * the callbacks may add or remove entries: additions go to the end and are reached in the same
 * walk, removals leave an empty entry. The empty entries are erased after each walk.
 */
#include "core/util/Timer.h"

#include <algorithm>

#include "core/util/DateText.h"
#include "engine/Faults.h"

namespace fivelane {

void Timer::AddTimeEvent(std::shared_ptr<TimeEvent> event) {
    if (event->times == 0) return;
    event->SetExcuteTime(event->delay);
    timeEventList.push_back(std::move(event));
}

void Timer::RemoveTimeEvent(const std::shared_ptr<TimeEvent>& event) {
    const auto found = std::ranges::find(timeEventList, event);
    // Matches by pointer and empties the first entry only; an event added twice needs two
    // removals.
    if (found != timeEventList.end()) found->reset();
}

void Timer::AddDailyRefreshEvent(IDailyRefresh& listener) {
    // A second registration is ignored and leaves the first `AddTime` as it was.
    if (std::ranges::count(dailyRefreshList, &listener, &Ref<IDailyRefresh>::Get) > 0) return;
    listener.AddTime = Time::Calendar();
    dailyRefreshList.emplace_back(listener);
}

void Timer::RemoveDailyRefreshEvent(IDailyRefresh& listener) {
    const auto found = std::ranges::find(dailyRefreshList, &listener, &Ref<IDailyRefresh>::Get);
    if (found != dailyRefreshList.end()) *found = nullptr;
}

void Timer::OnFrame() {
    RunDueEvents();
    AnnounceNewDay();
}

void Timer::RunDueEvents() {
    for (std::size_t i = 0; i < timeEventList.size(); ++i) {
        // This copy keeps the event alive if its action removes it or makes the list reallocate.
        const std::shared_ptr<TimeEvent> event = timeEventList[i];
        if (!event || Time::Now() < event->excuteTime) continue;

        // The run is counted first, so that an action which registers its own event anew keeps what it set.
        if (event->times > 0) --event->times;
        if (event->times == 0) timeEventList[i].reset();
        // Counts from now, not from the time it was due: with an interval of 1, an event due at
        // 5.0 that runs at 5.3 is next due at 6.3. Missed runs are not made up.
        event->SetExcuteTime(event->interval);
        if (event->action) Faults::Guard("timer action", event->action);
    }
    std::erase(timeEventList, nullptr);
}

void Timer::AnnounceNewDay() {
    for (std::size_t i = 0; i < dailyRefreshList.size(); ++i) {
        IDailyRefresh* const listener = dailyRefreshList[i].Get();
        if (!listener || !Util::IsNewerDay(Time::Calendar(), listener->AddTime)) continue;
        // Emptied before the call, so that the listener can register again from inside it;
        // otherwise `AddDailyRefreshEvent` would find the old entry and ignore the new one.
        dailyRefreshList[i] = nullptr;
        Faults::Guard("daily refresh", [&] { listener->OnDailyRefresh(); });
    }
    std::erase_if(dailyRefreshList, [](const Ref<IDailyRefresh>& listener) { return !listener; });
}

}  // namespace fivelane
