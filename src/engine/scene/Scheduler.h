#pragma once

// Runs the routines and delayed calls of every component. Game code reaches it through `Component`.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"

namespace fivelane {

class Scheduler {
public:
    enum class Phase { FixedStep, Frame, EndOfFrame };
    /// Which of an owner's routines or calls are meant: those of one name, or with none given all of them.
    using Selection = std::optional<std::string_view>;

    static Scheduler& Instance();

    void StartRoutine(const Tracked& owner, std::string_view name, Routine routine);
    void StopRoutines(const Tracked& owner, Selection name);
    bool IsRunning(const Tracked& owner, std::string_view name) const;

    /// An `interval` above 0 repeats the call.
    void Delay(const Tracked& owner, std::string_view name, double seconds, double interval,
               std::function<void()> call);
    void CancelDelayed(const Tracked& owner, Selection name);
    bool IsDelayed(const Tracked& owner, std::string_view name) const;

    void Run(Phase phase);

private:
    struct Entry {
        bool Is(const Tracked& wanted, Selection wantedName) const;

        Lifetime owner;  // cleared when the entry has ended
        std::string name;
        std::int64_t scheduledIn = 0;  // a frame number
    };
    struct Running : Entry {
        Routine routine;
        RoutinePosition position;
        bool executing = false;
    };
    struct DelayedCall : Entry {
        double due = 0;
        double interval = 0;
        std::function<void()> call;
    };

    static bool IsDue(const Running& running, Phase phase);
    static void Resume(Running& running);
    void RunRoutines(Phase phase);
    void RunDelayedCalls();

    std::vector<std::unique_ptr<Running>> routines;
    std::vector<std::unique_ptr<DelayedCall>> calls;
};

}  // namespace fivelane
