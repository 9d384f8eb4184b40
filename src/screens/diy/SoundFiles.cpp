/*
 * Filters the picker's files by a typed pattern, giving their indexes in ascending order.
 */
#include "screens/diy/SoundFiles.h"

#include <re2/re2.h>

#include "engine/text/Utf8.h"
#include "platform/FileState.h"

namespace fivelane {

std::vector<int> FilterSounds(const std::vector<SoundFile>& files, const std::string& pattern,
                              const std::stop_token& stop) {
    RE2::Options options(RE2::Quiet);
    options.set_case_sensitive(false);
    const RE2 expression(Utf8::Composed(pattern), options);

    std::vector<int> found;
    // An invalid pattern never enters the loop; a stop request ends it early, and what was found
    // until then is returned.
    for (int index = 0; index < std::ssize(files) && expression.ok() && !stop.stop_requested(); ++index) {
        // The name is tested first, so the disk is asked only about files that match.
        if (RE2::PartialMatch(files[index].shownName, expression) &&
            !platform::IsGone(files[index].soundPath))
            found.push_back(index);
    }
    return found;
}

}  // namespace fivelane
