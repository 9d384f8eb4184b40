#pragma once

#include "session/Session.h"

namespace fivelane {

/// Plays a run as a good player would: it reads the road ahead and steers by dragging the pointer, no faster
/// than one lane in 80 ms. It changes nothing in the game by any other means.
class Pilot {
public:
    enum class Aim {
        Win,    ///< every note, the better doors, no wall
        Crash,  ///< the first wall it can reach
    };

    explicit Pilot(Session& session, Aim aim = Aim::Win) : session(session), aim(aim) {}

    /// Steps frames, steering whenever the car drives, until `done` holds or `seconds` of real time have
    /// passed. Lifts the finger, and returns whether `done` held.
    bool DriveUntil(const std::function<bool()>& done, double seconds);

private:
    void Step();
    int BestLane() const;

    Session& session;
    Aim aim;
    bool holding = false;
    int plannedAfter = -2;  // the last row judged when `lane` was chosen
    int lane = 0;
};

}  // namespace fivelane
