#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"

namespace fivelane {

class Object;
class Transform;

/// Behaviour on an object. A constructor only stores its arguments: the object is known from `OnCreate` on.
/// An exception out of a hook, routine or delayed call is a fault, and the frame goes on.
class Component : public Tracked {
public:
    Object& GetObject() const { return *object; }
    Transform& GetTransform() const;

    /// The component's own switch. Switching it off stops its hooks, but not its routines or delayed calls.
    bool Enabled() const { return enabled; }
    void SetEnabled(bool on);
    /// Whether it is between `OnEnable` and `OnDisable`.
    bool Live() const { return live; }

    /// Switches this component off now and removes it at the end of the frame; its object stays.
    void DestroyComponent();

    /// Runs `routine` at once, up to its first wait. It stops when the object is deactivated, and does not
    /// start on an inactive one. Several may share a name.
    void StartRoutine(std::string_view name, Routine routine);
    void StartRoutine(Routine routine) { StartRoutine({}, std::move(routine)); }
    /// Stops those of this name first.
    void RestartRoutine(std::string_view name, Routine routine);
    /// A routine that stops itself runs on to its next wait.
    void StopRoutine(std::string_view name);
    void StopAllRoutines();
    bool IsRunning(std::string_view name) const;

    /// Calls after `seconds` of game time, in a later frame, even if the object is inactive by then.
    void After(double seconds, std::string_view name, std::function<void()> call);
    void After(double seconds, std::function<void()> call) { After(seconds, {}, std::move(call)); }
    /// Calls after `first` seconds and then every `interval`, at most once a frame.
    void Every(double first, double interval, std::string_view name, std::function<void()> call);
    void CancelDelayed(std::string_view name);
    void CancelAllDelayed();
    bool IsDelayed(std::string_view name) const;

protected:
    /// Once, when the object is first active, whether or not the component is enabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first of the three hooks below.
    virtual void OnStart() {}
    virtual void OnFixedStep() {}
    virtual void OnFrame() {}
    /// After routines, delayed calls and tweens; before drawing.
    virtual void OnLateFrame() {}
    virtual void OnDisable() {}
    /// Only after `OnCreate` has run. The rest of the dying tree can still be read.
    virtual void OnDestroy() {}

    /// Its object has a new parent, or a new place among its siblings. Heard at once, active or not.
    virtual void OnRearranged() {}

    // These reach every created component of an active object.
    virtual void OnFocus(bool /*focused*/) {}
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnQuit() {}
    virtual void OnTriggerEnter(Object& /*other*/) {}
    virtual void OnTriggerExit(Object& /*other*/) {}

private:
    friend class Object;
    friend class World;

    Object* object = nullptr;
    int listedAt = -1;  // place in the world's list, from creation on
    bool enabled = true;
    bool live = false;
    bool started = false;
    bool ended = false;
    bool hasRoutines = false;
};

}  // namespace fivelane
