/*
 * Turns SDL's events into InputEvents, and key names into keys. Translate sorts an event by its
 * type and leaves keyboard and window events to helpers; nullopt means that the event is to be
 * passed over. One table serves both lookups, by key code for events and by name for KeyNamed, so
 * a key missing from it neither arrives nor can be named. Nothing is remembered between calls.
 */
#include "platform/InputEvent.h"

#include <algorithm>
#include <array>

#include "platform/Ascii.h"
#include "platform/SdlEvents.h"

namespace fivelane::platform {
namespace {

struct KnownKey {
    Key key;
    std::string_view name;
    SDL_Keycode code;
};

// Two rows may share a key but not a name or a code, since both lookups stop at the first match.
// The main Enter and the keypad's thus both arrive as Key::Enter.
constexpr std::array<KnownKey, 19> KnownKeys{{
    {Key::Escape, "escape", SDLK_ESCAPE},
    {Key::Escape, "back", SDLK_AC_BACK},
    {Key::Enter, "enter", SDLK_RETURN},
    {Key::Enter, "return", SDLK_KP_ENTER},
    {Key::Backspace, "backspace", SDLK_BACKSPACE},
    {Key::Delete, "delete", SDLK_DELETE},
    {Key::Tab, "tab", SDLK_TAB},
    {Key::Space, "space", SDLK_SPACE},
    {Key::Left, "left", SDLK_LEFT},
    {Key::Right, "right", SDLK_RIGHT},
    {Key::Up, "up", SDLK_UP},
    {Key::Down, "down", SDLK_DOWN},
    {Key::Home, "home", SDLK_HOME},
    {Key::End, "end", SDLK_END},
    {Key::E, "e", SDLK_e},
    {Key::F, "f", SDLK_f},
    {Key::L, "l", SDLK_l},
    {Key::P, "p", SDLK_p},
    {Key::U, "u", SDLK_u},
}};

using Type = InputEvent::Type;

std::optional<InputEvent> FromKey(const SDL_KeyboardEvent& event) {
    const auto known = std::ranges::find(KnownKeys, event.keysym.sym, &KnownKey::code);
    if (known == KnownKeys.end()) return std::nullopt;
    // A held key comes as further SDL_KEYDOWN events with repeat set; a release is told by its
    // type alone.
    const Type down = event.repeat ? Type::KeyRepeat : Type::KeyDown;
    return InputEvent{.type = event.type == SDL_KEYUP ? Type::KeyUp : down, .key = known->key};
}

std::optional<InputEvent> FromWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST: return InputEvent{Type::FocusLost};
        case SDL_WINDOWEVENT_FOCUS_GAINED: return InputEvent{Type::FocusGained};
        case SDL_WINDOWEVENT_MINIMIZED: return InputEvent{Type::Paused};
        // A window that was maximised comes back as maximised, not as restored.
        case SDL_WINDOWEVENT_MAXIMIZED:
        // Maximising a window that was never minimised lands here too, so Resumed can come without
        // a Paused before it.
        case SDL_WINDOWEVENT_RESTORED: return InputEvent{Type::Resumed};
        default: return std::nullopt;
    }
}

}  // namespace

std::optional<Key> KeyNamed(std::string_view name) {
    const auto known = std::ranges::find(KnownKeys, AsciiLower(name), &KnownKey::name);
    return known == KnownKeys.end() ? std::nullopt : std::optional(known->key);
}

std::optional<InputEvent> Translate(const SDL_Event& event) {
    switch (event.type) {
        // SDL reports the first finger as the mouse as well.
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
            return InputEvent{.type = event.type == SDL_MOUSEBUTTONUP ? Type::PointerUp : Type::PointerDown,
                              .position = {event.button.x, event.button.y}};
        case SDL_MOUSEMOTION:
            return InputEvent{.type = Type::PointerMove, .position = {event.motion.x, event.motion.y}};
        case SDL_MOUSEWHEEL: return InputEvent{.type = Type::Wheel, .wheel = event.wheel.preciseY};
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
            // The count is SDL's at this moment, not one carried by the event: if two fingers land
            // before the queue is read, both events can say 2.
            return InputEvent{.type = Type::Touches,
                              .touches = SDL_GetNumTouchFingers(event.tfinger.touchId)};
        case SDL_KEYDOWN:
        case SDL_KEYUP: return FromKey(event.key);
        // Copied into a std::string, so the text outlives SDL's event.
        case SDL_TEXTINPUT: return InputEvent{.type = Type::Text, .text = event.text.text};
        case SDL_WINDOWEVENT: return FromWindow(event.window);
        case SDL_APP_WILLENTERBACKGROUND: return InputEvent{Type::Paused};
        case SDL_APP_DIDENTERFOREGROUND: return InputEvent{Type::Resumed};
        case SDL_QUIT: return InputEvent{Type::Quit};
        default: return std::nullopt;
    }
}

}  // namespace fivelane::platform
