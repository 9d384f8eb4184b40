#pragma once

// The short sounds that come with the game, by their place in the assets folder. Main thread only.

#include <map>
#include <string>
#include <string_view>

#include "engine/sound/AudioClip.h"

namespace fivelane {

using AudioClipsByName = std::map<std::string, AudioClipPtr, std::less<>>;

/// Every clip of a folder such as "SoundEffect". The files are read once a launch.
const AudioClipsByName& BuiltInClips(std::string_view folder);

/// The clip at a path without an extension, such as "Audio/Sfx/buttonDown". A missing one is a fault, and
/// null.
AudioClipPtr BuiltInClip(std::string_view path);

}  // namespace fivelane
