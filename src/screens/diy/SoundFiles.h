#pragma once

#include <stop_token>
#include <string>
#include <vector>

#include "core/mysongs/SongNames.h"

namespace fivelane {

/// The indexes of the files that still exist and in whose shown name the regular expression `pattern`, in
/// composed form, is found, in any case. A pattern that is not valid finds none. It asks the disk, so run it
/// in a job.
std::vector<int> FilterSounds(const std::vector<SoundFile>& files, const std::string& pattern,
                              const std::stop_token& stop = {});

}  // namespace fivelane
