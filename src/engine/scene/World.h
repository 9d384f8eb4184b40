#pragma once

// Owns the scenes and calls their components' hooks. For the engine: game code uses `Scenes`, `Object`
// and `Component`.

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Object.h"

namespace fivelane {

class World {
public:
    static World& Instance();

    Object& AddRoot(std::string name);
    const std::vector<std::unique_ptr<Object>>& Roots() const { return roots; }

    /// Runs the hooks that these components are due after a change of activity.
    void Settle(const std::vector<Component*>& changed);
    void BeginBuild() { ++buildDepth; }
    void EndBuild();

    void Doom(Object& object) { doomedObjects.emplace_back(object); }
    void Doom(Component& component) { doomedComponents.emplace_back(component); }
    void DestroyDoomed();
    void DestroyAll();

    void RunStartHooks();
    void RunFixedStepHooks();
    void RunFrameHooks();
    void RunLateHooks();
    void TellFocus(bool focused);
    void TellPause(bool paused);
    void TellQuit();
    /// Tells the components of `object` that it began or ceased to touch `other`.
    static void TellContact(Object& object, Object& other, bool began);

private:
    template <class... Args>
    static void Call(Component& component, void (Component::*hook)(Args...),
                     std::type_identity_t<Args>... args);
    template <class... Args>
    void TellAll(void (Component::*hook)(Args...), Args... args);
    static bool HearsNews(const Component& component);

    void RunHooks(void (Component::*hook)());
    void Create(Component& component);
    void Switch(Component& component);
    void End(Component& component);
    void Remove(Object& object);
    void Remove(Component& component);
    void CloseGaps();

    std::vector<std::unique_ptr<Object>> roots;
    std::vector<Component*> created;  // in order of creation; null where one has been destroyed
    std::vector<Ref<Component>> awaitingStart;
    std::vector<Component*> awaitingBuild;
    std::vector<Ref<Object>> doomedObjects;
    std::vector<Ref<Component>> doomedComponents;
    int buildDepth = 0;
};

}  // namespace fivelane
