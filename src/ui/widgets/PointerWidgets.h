#pragma once

// Components that adapt the pointer for the boards.

#include <functional>

#include "core/framework/Vocabulary.h"
#include "engine/canvas/Pointer.h"

namespace fivelane {

/// Passes its object's pointer and selection events to handlers, of which each event holds at most one.
/// Drags are left to whatever scrolls the object.
class EventTriggerListener final : public Component,
                                   public PressHandler,
                                   public WheelHandler,
                                   public SelectionHandler {
public:
    using PointDelegate = std::function<void(const PointerEvent&)>;

    /// The object's listener, added if it has none.
    static EventTriggerListener& Get(Object& object) { return object.GetOrAdd<EventTriggerListener>(); }

    std::function<void(Object&)> onEnable;
    PointDelegate onPointerClick, onPointerDown, onPointerUp, onPointerEnter, onPointerExit, onScroll;
    std::function<void()> onSelect, onDeselect, onUpdateSelected, onSubmit, onCancel;
    std::function<void(Vec2 direction)> onMove;
    std::function<void(bool down)> onPress;

    Routine DelayTriggerPointClick(PointerEvent event);

    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    bool OnWheel(const PointerEvent& event) override;
    void OnSelect() override;
    void OnDeselect() override;
    void OnUpdateSelected() override;
    void OnMove(Vec2 direction) override;
    void OnSubmit() override;
    void OnCancel() override;

private:
    void OnEnable() override;
};

/// On a click, plays the click sound and sends a game message.
class EventMessageDispatcher final : public Component, public PressHandler {
public:
    explicit EventMessageDispatcher(GameMessageType messageType = GameMessageType::NONE)
        : messageType(messageType) {}

    bool DEBUG = false;
    GameMessageType messageType;

    void OnPointerClick(const PointerEvent&) override;
};

/// Stops the pointer without drawing anything.
class Empty4Raycast : public Component {
protected:
    void OnEnable() override { CanvasRect::Of(GetObject()).blocksPointer = true; }
    void OnDisable() override { CanvasRect::Of(GetObject()).blocksPointer = false; }
};

/// A blocker that deactivates itself, so that a step which never ends cannot lock the screen.
class UIClickMask final : public Empty4Raycast {
public:
    /// Seconds of game time, from each enabling.
    float MaxDelayTime = 6;

    void DisActive() { GetObject().SetActive(false); }

private:
    void OnEnable() override;
};

/// Lets the pointer carry its object about.
class UIDragByPelkin final : public Component, public DragHandler {
public:
    /// Holds it by the point that was grabbed, and not by its pivot.
    bool m_isPrecision = false;

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override { OnDrag(event); }

private:
    Vec3 WorldPoint(const PointerEvent& event) const;

    Vec3 m_offset{};
};

}  // namespace fivelane
