#pragma once

// Small components that only switch other objects on and off. Empty references are skipped.

#include <string>
#include <vector>

#include "core/framework/MonoSingleton.h"
#include "engine/scene/Object.h"

namespace fivelane {

inline void SetActiveIfThere(const Ref<Object>& object, bool active) {
    if (object) object->SetActive(active);
}

/// Shows the child at `index` and hides the others; all of them when there is no such child.
inline void ShowOnlyChild(const Object& parent, int index) {
    for (int each = 0; each < parent.ChildCount(); ++each) parent.Child(each).SetActive(each == index);
}

/// Objects that are shown and hidden together.
struct UIObjectList {
    std::vector<Ref<Object>> objects;
    std::vector<Ref<Object>> addObjects;

    void Show() const;
    void Hide() const;
    /// Added objects replace `objects` at the next `Fresh`.
    void Add(Ref<Object> object) { addObjects.push_back(object); }
    void Fresh() { objects = addObjects; }
};

/// A song's row of crowns.
class UICrownList : public Component {
public:
    std::vector<Ref<Object>> crownObjects;

    /// Shows the first `num`.
    void SetNum(int num);

private:
    void OnCreate() override;
};

/// Shows one of two objects.
class Switcher : public Component {
public:
    Ref<Object> turnOn, turnOff;

    bool IsOn() const { return isOn; }
    void SetIsOn(bool on);

private:
    void OnStart() override { SetIsOn(isOn); }

    bool isOn = true;
};

enum class UIType { normal, christmas, close };

/// Which seasons' decorations are up.
class UITypeController : public MonoSingleton<UITypeController> {
public:
    bool Normal = true;
    bool Christmas = false;

    bool GetValue(UIType type) const {
        return type == UIType::normal ? Normal : type == UIType::christmas && Christmas;
    }
};

/// A decoration that hides itself, on its first frame, unless it is in season.
class UIItem : public Component {
public:
    explicit UIItem(UIType type = UIType::normal) : type(type) {}

    UIType type;

private:
    void OnStart() override { GetObject().SetActive(UITypeController::Instance().GetValue(type)); }
};

/// Makes templates under its object, each time it is enabled.
class LoadAssetReference : public Component {
public:
    struct Placement {
        std::string asset;
        Vec3 position{};
    };

    std::vector<Placement> placements;

private:
    void OnEnable() override;
};

}  // namespace fivelane
