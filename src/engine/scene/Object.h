#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace fivelane {

/// A node of a scene: a name, a place, components and children. Made by `AddChild`, and owned by its parent.
class Object final : public Tracked {
public:
    ~Object() override;

    std::string name;
    std::string tag;
    /// 0 to 31; a camera chooses what it sees by it. A new child starts on its parent's.
    int layer = 0;
    Transform transform{*this};

    Object& AddChild(std::string childName, bool childActive = true);
    /// Null for the root of a scene.
    Object* Parent() const { return parent; }
    int ChildCount() const { return static_cast<int>(children.size()); }
    /// Throws when there is no such child.
    Object& Child(int index) const { return *children.at(index); }
    /// A copy, so the caller may move or add children while walking it.
    std::vector<Object*> Children() const;

    enum class Keep { LocalPlace, WorldPlace };
    /// Becomes the last child of `newParent`. `WorldPlace` keeps position and rotation.
    void SetParent(Object& newParent, Keep keep = Keep::LocalPlace);
    int SiblingIndex() const;
    /// The index is clamped; later siblings draw over earlier ones on the canvas.
    void SetSiblingIndex(int index);
    /// True of the object itself too.
    bool IsWithin(const Object& ancestor) const;
    void SetLayerOfTree(int newLayer);

    /// The descendant at a path of names such as "Body/Wheel", active or not; null when there is none.
    Object* Find(std::string_view path) const;

    enum class Search { ActiveOnly, All };
    /// The first of this object and its descendants, depth first, that `matches`; null when none does.
    Object* FindWhere(const std::function<bool(Object&)>& matches, Search search = Search::All);
    Object* FindNamed(std::string_view wanted, Search search = Search::All);

    /// The object's own switch.
    bool Active() const { return active; }
    /// Whether it and all its ancestors are switched on.
    bool ActiveInScene() const { return activeInScene; }
    void SetActive(bool on);

    /// Takes effect, for the whole tree, at the end of the frame.
    void Destroy();
    /// Whether it or an ancestor will be gone at the end of the frame.
    bool Doomed() const;

    /// Outside a `BuildScope`, and on an active object, the creation hook runs before this returns.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }

    /// The first component that is a `T`; null when there is none.
    template <class T>
    T* Get() const {
        for (const auto& component : components) {
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }

    /// As `Get`, but a missing component throws.
    template <class T>
    T& Require() const {
        return *Ref<T>(Get<T>());
    }

    template <class T>
    T& GetOrAdd() {
        T* found = Get<T>();
        return found ? *found : Add<T>();
    }

    /// On this object or the nearest ancestor that has one.
    template <class T>
    T* GetInParents() const {
        T* found = Get<T>();
        return found || !parent ? found : parent->GetInParents<T>();
    }

    /// On this object or a descendant, depth first.
    template <class T>
    T* GetInTree(Search search = Search::All) {
        const Object* holder = FindWhere([](Object& each) { return each.Get<T>() != nullptr; }, search);
        return holder ? holder->Get<T>() : nullptr;
    }

    template <class T>
    std::vector<T*> GetAllInTree(Search search = Search::All) {
        std::vector<T*> all;
        for (Component* component : ComponentsOfTree(search)) {
            if (T* found = dynamic_cast<T*>(component)) all.push_back(found);
        }
        return all;
    }

    /// In the order they were added. Walk it by index where a callback may add one.
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

private:
    friend class World;
    struct Key {};

public:
    Object(Key, std::string name, Object* parent, bool active);

private:
    Component& Attach(std::unique_ptr<Component> component);
    std::vector<Component*> ComponentsOfTree(Search search);
    std::unique_ptr<Object> Detach();
    void RefreshActivity();
    void SpreadActivity(std::vector<Component*>& affected);

    Object* parent;
    std::vector<std::unique_ptr<Object>> children;
    std::vector<std::unique_ptr<Component>> components;
    bool active;
    bool activeInScene;
    bool doomed = false;
};

/// Holds back the hooks of whatever is made while it lives, so that a thing is built whole before any of
/// them runs. When the outermost scope ends, all creation hooks run, then all enabling hooks, each in the
/// order the components were added.
class BuildScope {
public:
    BuildScope();
    ~BuildScope();
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;
};

}  // namespace fivelane
