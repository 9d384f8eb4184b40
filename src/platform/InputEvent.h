#pragma once

#include <glm/vec2.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace fivelane::platform {

/// The keys the game tells apart. Escape is also a phone's back key; the letters are developers' keys.
enum class Key {
    Escape,
    Enter,
    Backspace,
    Delete,
    Tab,
    Space,
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
    E,
    F,
    L,
    P,
    U
};

/// By the enumerator's name, in any case.
std::optional<Key> KeyNamed(std::string_view name);

/// Something the player or the system did. The mouse and the first finger are one pointer.
struct InputEvent {
    enum class Type {
        PointerDown,
        PointerMove,
        PointerUp,
        Wheel,
        Touches,  ///< The number of fingers changed.
        KeyDown,
        KeyRepeat,
        KeyUp,
        Text,
        FocusLost,
        FocusGained,
        Paused,  ///< Minimised, or sent to the background.
        Resumed,
        Quit,
    };

    Type type = Type::PointerMove;
    glm::vec2 position{0};  ///< Screen pixels from the bottom left.
    float wheel = 0;        ///< Notches; positive is away from the player.
    int touches = 0;
    Key key = Key::Escape;
    std::string text;  ///< UTF-8.
};

}  // namespace fivelane::platform
