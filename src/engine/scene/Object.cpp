/*
 * Implements the scene tree: a parent owns its children, and an object owns its components.
 * Whether an object is active in the scene is cached, and depends on its own flag and its parent's
 * cached state, so SetActive and SetParent both end in RefreshActivity. Hooks for enabling and
 * removal are left to the World, which is handed the affected components or the doomed object.
 */
#include "engine/scene/Object.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/World.h"

namespace fivelane {

Object::Object(Key, std::string name, Object* parent, bool active)
    : name(std::move(name)),
      layer(parent ? parent->layer : 0),
      parent(parent),
      active(active),
      activeInScene(active && (!parent || parent->activeInScene)) {}

Object::~Object() = default;

Object& Object::AddChild(std::string childName, bool childActive) {
    return *children.emplace_back(std::make_unique<Object>(Key{}, std::move(childName), this, childActive));
}

// A copy of the pointers, so a caller may add or move children while it walks the result.
std::vector<Object*> Object::Children() const {
    std::vector<Object*> all;
    all.reserve(children.size());
    for (const auto& child : children) all.push_back(child.get());
    return all;
}

// Needs a parent. It leaves the parent pointer as it was, so the caller must put the object back
// under an owner at once.
std::unique_ptr<Object> Object::Detach() {
    const auto place = parent->children.begin() + SiblingIndex();
    std::unique_ptr<Object> self = std::move(*place);
    parent->children.erase(place);
    return self;
}

void Object::SetParent(Object& newParent, Keep keep) {
    if (&newParent == parent) return;
    // A root has no owner to be detached from, and moving an object under its own descendant would
    // cut a loop off the tree.
    if (!parent || newParent.IsWithin(*this)) {
        throw std::logic_error("'" + name + "' cannot be moved under '" + newParent.name + "'");
    }
    // Read while the old parent still applies.
    const Vec3 position = transform.Position();
    const Quat rotation = transform.Rotation();
    // Detach works through the old parent, so the pointer changes only afterwards.
    newParent.children.push_back(Detach());
    parent = &newParent;
    transform.Invalidate();
    // Position and rotation are restored but not scale: under a parent twice as large, the object
    // grows with it.
    if (keep == Keep::WorldPlace) transform.SetPosition(position).SetRotation(rotation);
    for (const auto& component : components) component->OnRearranged();
    RefreshActivity();
}

int Object::SiblingIndex() const {
    if (!parent) return 0;
    const auto& siblings = parent->children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) -
                            siblings.begin());
}

void Object::SetSiblingIndex(int index) {
    if (!parent) return;
    std::unique_ptr<Object> self = Detach();
    // The index counts places after the object has been taken out: moving A to 2 in A, B, C
    // inserts it behind B, C and gives B, C, A. Values out of range go to the nearest end.
    parent->children.insert(parent->children.begin() + std::clamp(index, 0, parent->ChildCount()),
                            std::move(self));
    for (const auto& component : components) component->OnRearranged();
}

bool Object::IsWithin(const Object& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

void Object::SetLayerOfTree(int newLayer) {
    layer = newLayer;
    for (const auto& child : children) child->SetLayerOfTree(newLayer);
}

Object* Object::Find(std::string_view path) const {
    const auto slash = path.find('/');
    for (const auto& child : children) {
        // The first child with a matching name decides. If the rest of the path is not found under
        // it, later siblings of the same name are not tried.
        if (child->name != path.substr(0, slash)) continue;
        return slash == std::string_view::npos ? child.get() : child->Find(path.substr(slash + 1));
    }
    return nullptr;
}

// Parents come before their children, and siblings in order. With ActiveOnly, an inactive object
// ends the search of its whole subtree.
Object* Object::FindWhere(const std::function<bool(Object&)>& matches, Search search) {
    if (search == Search::ActiveOnly && !activeInScene) return nullptr;
    if (matches(*this)) return this;
    for (int i = 0; i < ChildCount(); ++i) {
        if (Object* found = Child(i).FindWhere(matches, search)) return found;
    }
    return nullptr;
}

Object* Object::FindNamed(std::string_view wanted, Search search) {
    return FindWhere([&](const Object& each) { return each.name == wanted; }, search);
}

std::vector<Component*> Object::ComponentsOfTree(Search search) {
    std::vector<Component*> all;
    const auto collect = [&](const Object& each) {
        for (const auto& component : each.components) all.push_back(component.get());
        // Never a match, so the walk visits the whole tree.
        return false;
    };
    FindWhere(collect, search);
    return all;
}

void Object::SetActive(bool on) {
    active = on;
    RefreshActivity();
}

void Object::RefreshActivity() {
    // The whole tree changes first and hooks run afterwards, so that no hook sees it half switched.
    std::vector<Component*> affected;
    SpreadActivity(affected);
    if (!affected.empty()) World::Instance().Settle(affected);
}

void Object::SpreadActivity(std::vector<Component*>& affected) {
    const bool now = active && (!parent || parent->activeInScene);
    // What lies below depends only on this result, so an unchanged object means an unchanged
    // subtree.
    if (now == activeInScene) return;
    activeInScene = now;
    for (const auto& component : components) {
        // Routines stop right away, before the World runs any hooks for the change.
        if (!now) component->StopAllRoutines();
        affected.push_back(component.get());
    }
    for (const auto& child : children) child->SpreadActivity(affected);
}

void Object::Destroy() {
    // A second call does nothing, so the World is told of an object once.
    if (!std::exchange(doomed, true)) World::Instance().Doom(*this);
}

bool Object::Doomed() const { return doomed || (parent && parent->Doomed()); }

Component& Object::Attach(std::unique_ptr<Component> component) {
    Component& added = *components.emplace_back(std::move(component));
    // Set before settling, since hooks may use the object. On an inactive object the component
    // waits until SpreadActivity picks it up.
    added.object = this;
    if (activeInScene) World::Instance().Settle({&added});
    return added;
}

// The scope's lifetime brackets the build, so EndBuild is reached on early returns and exceptions
// too.
BuildScope::BuildScope() { World::Instance().BeginBuild(); }

BuildScope::~BuildScope() { World::Instance().EndBuild(); }

}  // namespace fivelane
