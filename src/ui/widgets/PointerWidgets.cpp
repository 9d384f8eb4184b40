/*
 * Turns pointer and selection events into handler calls, game messages or movement of the object.
 * The listener passes its events through one helper that skips empty handlers, so a user sets only
 * those it needs. The drag keeps one offset between events, fixed when the drag begins.
 */
#include "ui/widgets/PointerWidgets.h"

#include "audio/playback/SoundEffectManager.h"
#include "engine/Messages.h"
#include "engine/canvas/Canvas.h"
#include "platform/Log.h"

namespace fivelane {
namespace {

constexpr double ClickDelay = 0.125;

/// Takes a copy, because a handler may assign its own field.
template <class Handler, class... Args>
void Invoke(Handler handler, Args&&... args) {
    if (handler) handler(args...);
}

}  // namespace

// Takes the event by value, because the routine goes on after the caller's event may be gone. The
// handler is looked up after the wait, so one assigned meanwhile gets the click.
Routine EventTriggerListener::DelayTriggerPointClick(PointerEvent event) {
    co_await Seconds(ClickDelay);
    OnPointerClick(event);
}

void EventTriggerListener::OnEnable() { Invoke(onEnable, GetObject()); }
void EventTriggerListener::OnPointerEnter(const PointerEvent& event) { Invoke(onPointerEnter, event); }
void EventTriggerListener::OnPointerExit(const PointerEvent& event) { Invoke(onPointerExit, event); }
void EventTriggerListener::OnPointerClick(const PointerEvent& event) { Invoke(onPointerClick, event); }
void EventTriggerListener::OnSelect() { Invoke(onSelect); }
void EventTriggerListener::OnDeselect() { Invoke(onDeselect); }
void EventTriggerListener::OnUpdateSelected() { Invoke(onUpdateSelected); }
void EventTriggerListener::OnMove(Vec2 direction) { Invoke(onMove, direction); }
void EventTriggerListener::OnSubmit() { Invoke(onSubmit); }
void EventTriggerListener::OnCancel() { Invoke(onCancel); }

void EventTriggerListener::OnPointerDown(const PointerEvent& event) {
    Invoke(onPress, true);
    Invoke(onPointerDown, event);
}

void EventTriggerListener::OnPointerUp(const PointerEvent& event) {
    Invoke(onPress, false);
    Invoke(onPointerUp, event);
}

bool EventTriggerListener::OnWheel(const PointerEvent& event) {
    Invoke(onScroll, event);
    // Read after the call, so a handler that clears `onScroll` makes this false.
    return onScroll != nullptr;
}

void EventMessageDispatcher::OnPointerClick(const PointerEvent&) {
    if (DEBUG) Log::Error("On Pointer Click {}", GetObject().name);
    SoundEffectManager::Instance().PlaySoundEffect(SoundEffectType::click);
    Messages::Send(NameOf(messageType));
}

void UIClickMask::OnEnable() {
    // The base call makes the object block the pointer; without it the mask would let everything
    // through.
    Empty4Raycast::OnEnable();
    After(MaxDelayTime, [this] { DisActive(); });
}

Vec3 UIDragByPelkin::WorldPoint(const PointerEvent& event) const {
    return {Canvas::Of(GetObject()).FromScreen(event.position), GetTransform().Position().z};
}

void UIDragByPelkin::OnBeginDrag(const PointerEvent& event) {
    // Grabbed at 130 with its pivot at 100, the object gets an offset of -30, so a pointer at 150
    // puts it at 120. Without precision the pivot jumps to the pointer.
    m_offset = m_isPrecision ? GetTransform().Position() - WorldPoint(event) : Vec3(0);
    OnDrag(event);
}

void UIDragByPelkin::OnDrag(const PointerEvent& event) {
    GetTransform().SetPosition(WorldPoint(event) + m_offset);
}

}  // namespace fivelane
