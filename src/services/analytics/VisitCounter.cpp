/*
 * Adds up foreground time at each pause and begins a new visit when the player returns after a
 * long one.
 */
#include "services/analytics/VisitCounter.h"

#include "core/save/Stored.h"

namespace fivelane {
namespace {

constexpr std::chrono::minutes LongPause{30};
constexpr Stored<int> SessionId{"session_id"};
constexpr Stored<float> SessionDuration{"session_duration"};
constexpr Stored<float> SessionPlay{"session_play"};

}  // namespace

void VisitCounter::Init() { startActiveTime = lastActiveTime = Time::Utc(); }

// Has to run before a long pause ends; otherwise the count goes on from 0 and overwrites the
// stored one.
void VisitCounter::GameStart() { sessionID = SessionId.Get(); }

void VisitCounter::OnPause(bool paused) {
    const UtcTime now = Time::Utc();
    if (paused) {
        lastActiveTime = now;
        sessionDuration += std::chrono::duration<float>(now - startActiveTime).count();
        SessionDuration.Set(sessionDuration);
        SessionPlay.Set(0);
        return;
    }
    // Away for 20 minutes, the visit goes on; away for 31, a new one starts. Exactly 30 still
    // belongs to the old visit.
    if (now - lastActiveTime > LongPause) {
        sessionDuration = 0;
        SessionId.Set(++sessionID);
        lastActiveTime = now;
    }
    startActiveTime = now;
}

}  // namespace fivelane
