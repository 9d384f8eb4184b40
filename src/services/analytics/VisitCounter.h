#pragma once

#include "core/framework/MonoSingleton.h"
#include "engine/Time.h"

namespace fivelane {

/// Counts visits: times in the foreground with a long pause between them. The count is only stored.
class VisitCounter : public MonoSingleton<VisitCounter> {
public:
    /// Goes on from the count of earlier launches, in place of starting again at 0.
    void GameStart();

private:
    void Init() override;
    void OnPause(bool paused) override;

    UtcTime startActiveTime, lastActiveTime;
    float sessionDuration = 0;  // seconds in the foreground
    int sessionID = 0;
};

}  // namespace fivelane
