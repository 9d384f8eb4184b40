#pragma once

// A fault is a mistake of ours that the game survives: an exception out of a callback, or a missing
// template, sprite, sound, glyph or language key. Each is logged and counted. Main thread only.

#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace fivelane::Faults {

void Report(std::string_view what);

/// Also hands every later fault of this launch to `listener`.
void Forward(std::function<void(std::string_view)> listener);

/// How many there have been in this launch.
int Count();
/// The text of the latest one; empty when there has been none.
const std::string& Last();

/// Runs `callback`, turning an exception out of it into a fault that names `where`.
template <class Callback>
void Guard(std::string_view where, Callback&& callback) {
    try {
        callback();
    } catch (const std::exception& error) {
        Report(std::string(where) + ": " + error.what());
    }
}

}  // namespace fivelane::Faults
