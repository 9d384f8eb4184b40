#pragma once

// What the player did, as it stands for the whole of this frame. The mouse and the first finger are one
// pointer. A press and its release never fall in the same frame, however quick the tap.

#include <string>
#include <vector>

#include "engine/Math.h"
#include "platform/InputEvent.h"

namespace fivelane {

using platform::Key;

namespace Input {

/// Screen pixels from the bottom left.
Vec2 PointerPosition();
/// Pixels moved since the last frame; zero on the frame of a press.
Vec2 PointerDelta();
bool PointerPressed();  ///< It went down this frame.
bool PointerHeld();     ///< It is down, the frame of the press included.
bool PointerReleased();
/// The release came from losing focus, not from the player, so it is no click.
bool PointerCancelled();
/// Fingers on the screen; a held mouse button counts as one.
int TouchCount();
/// Notches turned this frame; positive is away from the player.
float Wheel();

bool KeyPressed(Key key);
bool KeyHeld(Key key);
bool KeyReleased(Key key);
/// Pressed, or repeating because it is held: for editing text.
bool KeyTyped(Key key);
/// The UTF-8 text typed this frame. It came before any key typed in the same frame.
const std::string& TypedText();
/// Turns the on-screen keyboard and input methods on while a field is being edited.
void SetTextInput(bool on);

/// Takes this frame's share of the display's events and returns those about focus, pause and quit.
/// Called by the frame loop.
std::vector<platform::InputEvent::Type> BeginFrame(bool lastFrameRan);

}  // namespace Input
}  // namespace fivelane
