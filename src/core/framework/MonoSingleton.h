#pragma once

#include "engine/PerLaunch.h"
#include "engine/scene/Scenes.h"
#include "platform/Log.h"

namespace fivelane {

/// Base of a manager that is a component. A scene may hold it; otherwise the first `Instance()` makes it.
/// A manager that overrides `OnCreate` gives up surviving its scene and the removal of duplicates.
template <class T>
class MonoSingleton : public Component {
public:
    static T& Instance() {
        Slot& slot = PerLaunch<Slot>();
        if (!slot.instance) {
            slot.instance = FindOrCreate();
            InitOnce();
        }
        return static_cast<T&>(*slot.instance);
    }

protected:
    /// Runs once a launch, when `Instance()` already answers.
    virtual void Init() {}

    void OnCreate() override {
        Ref<MonoSingleton>& instance = PerLaunch<Slot>().instance;
        if (instance && instance.Get() != this) {
            Log::Error("Another instance of {} is already exist! Destroying self...", TypeName(typeid(T)));
            return DestroyComponent();
        }
        instance = *this;
        // An object that is part of something larger stays where it is.
        Object* const scene = GetObject().Parent();
        if (scene && !scene->Parent() && scene != &Scenes::Persistent())
            GetObject().SetParent(Scenes::Persistent());
        InitOnce();
    }

private:
    struct Slot {
        Ref<MonoSingleton> instance;
        bool initialized = false;
    };

    static MonoSingleton& FindOrCreate() {
        if (T* const found = Scenes::Find<T>()) {
            Log::Info("[Singleton] Using instance already created: {}", found->GetObject().name);
            return *found;
        }
        const std::string type = TypeName(typeid(T));
        Object& object = Scenes::Persistent().AddChild(type + "(Singleton) ");
        Log::Info(
            "[Singleton] An instance of {} is needed in the scene, so '{}' was created to survive scene "
            "loads.",
            type, object.name);
        return object.Add<T>();
    }

    static void InitOnce() {
        Slot& slot = PerLaunch<Slot>();
        if (!std::exchange(slot.initialized, true)) slot.instance->Init();
    }
};

}  // namespace fivelane
