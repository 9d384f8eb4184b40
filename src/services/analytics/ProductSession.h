#pragma once

#include <optional>

#include "core/framework/MonoSingleton.h"
#include "engine/Time.h"

namespace fivelane {

/// The product analytics' view of one launch: the tracking switch, the start events and the playing time.
/// Callers go through `AnalyticDataHelper`.
class ProductSession : public MonoSingleton<ProductSession> {
public:
    bool OpenTrack = false;
    bool IsEnterGameSuccess = false;

    void InitStart();

private:
    void Init() override;
    void OnPause(bool paused) override;
    void OnQuit() override { OnPause(true); }

    /// The start of the playing time not yet counted; empty before `InitStart` and in the background.
    std::optional<UtcTime> TimeGameStart;
    bool IsGameStart = false;
};

}  // namespace fivelane
