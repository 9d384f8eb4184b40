#pragma once

// A board is one page or dialog of the game. docs/adding-a-board.md shows how to write one.

#include <string_view>

#include "core/framework/Vocabulary.h"
#include "engine/PerLaunch.h"
#include "engine/scene/Scenes.h"
#include "platform/Log.h"
#include "ui/windows/BoardAnim.h"

namespace fivelane {

/// What all boards have in common. A board derives from `Window<ItsOwnClass>`.
class IWindow : public Component {
public:
    virtual WndName Name() const = 0;

    /// Switches to this board.
    virtual void Show();
    /// After `delay` seconds of game time. A second call replaces the first.
    void Show(float delay);
    /// Panels are hidden by the switch to another board, not by this.
    virtual void Hide() {}

    Object& SelfObject() const { return GetObject(); }
    BoardAnim& SelfBoard() const { return GetObject().Require<BoardAnim>(); }
    bool Initialized() const { return initialized; }

    /// The first object of that name, in any case, from the board's own down; empty when there is none.
    Ref<Object> Control(std::string_view name, bool includeInactive = true) const;
    static Ref<Object> Control(std::string_view name, Ref<Object> parent, bool includeInactive = true);

protected:
    /// A board that overrides this calls it first.
    void OnCreate() override;
    /// Once, when the board has been built whole. A board that overrides this calls it first.
    virtual void Init() { initialized = OnInit(); }
    virtual bool OnInit() { return true; }

    // The steps of a switch, in their order.
    /// On the board being left, which is still the current one.
    virtual void OnHide() {}
    /// On the board being left, after every `OnHide`.
    virtual void OnLeave(WndName /*to*/) {}
    /// On the new current board, just before its panels slide in: fill them here.
    virtual void OnPrepare() {}
    /// When all panels are on their way: the place for popups.
    virtual void OnArrive() {}
    virtual void OnShow() {}

    /// On the current board, each time a panel (of any board) has finished sliding in.
    virtual void OnPanelShown() {}

private:
    friend class WindowManager;

    bool initialized = false;
};

/// The one active `T` of all scenes, looked for once. Empty, with an error logged, while there is none.
template <class T>
Ref<T> SceneInstance() {
    Ref<T>& found = PerLaunch<Ref<T>>();
    if (!found) found = Scenes::Find<T>();
    if (!found) Log::Error("[Window] An instance of {} is needed in the scene, so '", TypeName(typeid(T)));
    return found;
}

template <class T>
class Window : public IWindow {
public:
    static Ref<T> Instance() { return SceneInstance<T>(); }
};

}  // namespace fivelane
