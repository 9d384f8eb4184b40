/*
 * Turns the display's stream of events into one steady picture per frame. BeginFrame queues what
 * was polled, then applies events in order until one clashes with what the frame already holds;
 * that one and all behind it wait. State carries what lasts between frames, such as the position
 * and held keys, while News is wiped each time. The query functions only read these two.
 */
#include "engine/Input.h"

#include <deque>
#include <set>
#include <utility>

#include "engine/CurrentPlatform.h"
#include "engine/PerLaunch.h"

namespace fivelane::Input {
namespace {

using platform::InputEvent;
using Type = InputEvent::Type;

/// What happened during one frame.
struct News {
    bool pressed = false;
    bool released = false;
    bool cancelled = false;
    Vec2 delta{0};
    float wheel = 0;
    std::set<Key> keysPressed;
    std::set<Key> keysReleased;
    std::set<Key> keysTyped;
    std::string text;
    std::vector<Type> lifeCycle;

    /// Whether the event would hide or reorder something already here, and so belongs to the next frame.
    bool ClashesWith(const InputEvent& event) const {
        // A tap whose down and up arrive in one poll shows the mechanism: the down sets `pressed`,
        // the up then clashes, and it is applied in the next frame.
        switch (event.type) {
            case Type::PointerDown:
            case Type::PointerMove:
            case Type::PointerUp:
            case Type::FocusLost: return pressed || released;
            case Type::KeyDown:
            case Type::KeyRepeat:
            // Text may be followed by a key in the same frame, but not a key by text or by another
            // key. An editor can therefore handle the text first and then the one key without
            // losing the typing order.
            case Type::Text: return !keysTyped.empty();
            case Type::KeyUp: return keysPressed.contains(event.key);
            default: return false;
        }
    }
};

struct State {
    std::deque<InputEvent> waiting;
    News news;
    Vec2 position{0};
    bool held = false;
    int touches = 0;
    std::set<Key> keysHeld;

    void MoveTo(Vec2 target) {
        news.delta += target - position;
        position = target;
    }

    void Release(bool cancelled) {
        // Without a press being held this reports no release, so a stray up event goes unnoticed.
        // Plain assignment cannot wipe out an earlier release, because ClashesWith holds back a
        // second one.
        news.released = std::exchange(held, false);
        news.cancelled = news.released && cancelled;
    }

    void Apply(const InputEvent& event) {
        switch (event.type) {
            case Type::PointerDown:
                position = event.position;
                // The jump to where a new press lands is no drag, so movement gathered earlier in
                // the frame is dropped too.
                news.delta = {0, 0};
                news.pressed = held = true;
                break;
            case Type::PointerMove: MoveTo(event.position); break;
            case Type::PointerUp:
                MoveTo(event.position);
                Release(/*cancelled=*/false);
                break;
            case Type::Wheel: news.wheel += event.wheel; break;
            case Type::Touches: touches = event.touches; break;
            case Type::KeyDown:
                keysHeld.insert(event.key);
                news.keysPressed.insert(event.key);
                [[fallthrough]];
            case Type::KeyRepeat: news.keysTyped.insert(event.key); break;
            case Type::KeyUp:
                // A key that is not held, for instance because losing focus cleared it, reports no
                // release.
                if (keysHeld.erase(event.key)) news.keysReleased.insert(event.key);
                break;
            case Type::Text: news.text += event.text; break;
            case Type::FocusLost:
                // Whatever is let go from now on is told to another window.
                Release(/*cancelled=*/true);
                // Keys stop being held here without counting as released.
                keysHeld.clear();
                touches = 0;
                [[fallthrough]];
            // Losing focus arrives here as well, after its clean-up, so the caller of BeginFrame
            // hears of it.
            default: news.lifeCycle.push_back(event.type);
        }
    }
};

State& Current() { return PerLaunch<State>(); }

}  // namespace

Vec2 PointerPosition() { return Current().position; }
Vec2 PointerDelta() { return Current().news.delta; }
bool PointerPressed() { return Current().news.pressed; }
bool PointerHeld() { return Current().held; }
bool PointerReleased() { return Current().news.released; }
bool PointerCancelled() { return Current().news.cancelled; }
// The larger of the two counts, so a held pointer gives at least 1 even when no touches were
// reported.
int TouchCount() { return std::max(Current().touches, PointerHeld() ? 1 : 0); }
float Wheel() { return Current().news.wheel; }

bool KeyPressed(Key key) { return Current().news.keysPressed.contains(key); }
bool KeyHeld(Key key) { return Current().keysHeld.contains(key); }
bool KeyReleased(Key key) { return Current().news.keysReleased.contains(key); }
bool KeyTyped(Key key) { return Current().news.keysTyped.contains(key); }
const std::string& TypedText() { return Current().news.text; }
void SetTextInput(bool on) { CurrentPlatform().display.SetTextInput(on); }

std::vector<Type> BeginFrame(bool lastFrameRan) {
    State& state = Current();
    for (InputEvent& event : CurrentPlatform().display.PollEvents())
        state.waiting.push_back(std::move(event));
    // A drag cut short by a trip to the background still ends, in the first frame back.
    const bool owesRelease = !lastFrameRan && state.news.released;
    state.news = {};
    // Stops at the first clash instead of looking past it, which keeps the events in order.
    while (!state.waiting.empty() && !state.news.ClashesWith(state.waiting.front())) {
        state.Apply(state.waiting.front());
        state.waiting.pop_front();
    }
    // If a new press is already held, the owed release is dropped, since both would fall in one
    // frame. If this frame does not run either, `released` is still set and the debt passes on.
    if (owesRelease && !state.held) state.news.released = state.news.cancelled = true;
    return state.news.lifeCycle;
}

}  // namespace fivelane::Input
