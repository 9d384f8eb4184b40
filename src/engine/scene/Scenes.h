#pragma once

// A scene is a tree of objects under a root named after it. Scenes load additively. Main thread only.

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/Object.h"
#include "engine/scene/Templates.h"

namespace fivelane::Scenes {

/// `builder` furnishes the scene's root.
void Register(std::string name, Builder builder);

/// Builds the scene whole, runs its creation hooks and returns its root. An unknown name is a fault, and
/// gives an empty scene.
Object& Load(std::string_view name);
/// Loads it in the next frame, so that the caller's loading screen is seen first; then calls `done`.
/// Nothing is loaded if `owner` is gone by then.
void LoadSoon(const Tracked& owner, std::string name, std::function<void(Object& root)> done);
/// Takes effect at the end of the frame. Nothing happens when it is not loaded.
void Unload(std::string_view name);
/// The root of a loaded scene that is not being unloaded; null when there is none.
Object* Loaded(std::string_view name);

/// The root of the scene that is never unloaded: managers live under it.
Object& Persistent();

/// The first object of any scene that `matches`; null when none does. Walks every object, so keep the answer.
Object* FindWhere(const std::function<bool(Object&)>& matches,
                  Object::Search search = Object::Search::ActiveOnly);
Object* FindNamed(std::string_view name);
Object* FindTagged(std::string_view tag);

template <class T>
T* Find(Object::Search search = Object::Search::ActiveOnly) {
    const Object* holder = FindWhere([](Object& each) { return each.Get<T>() != nullptr; }, search);
    return holder ? holder->Get<T>() : nullptr;
}

}  // namespace fivelane::Scenes
