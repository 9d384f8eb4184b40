#include "support/FuzzSetup.h"

#include <cstdio>
#include <cstdlib>

#include "platform/Log.h"
#include "support/BakedContent.h"

namespace fivelane::fuzz {
namespace {

struct Launch {
    TempFolder folder;
    Session session;
};

Launch& TheLaunch(const std::function<void(platform::Options&, const TempFolder&)>& configure, bool content) {
    // It lives as long as the program, like the fuzzer's own state, so that no input pays for a launch.
    static Launch* const launch = [&] {
        auto* made = new Launch;
        made->session.options.data = made->folder / "data";
        made->session.options.music = made->folder / "music";
        create_directories(made->session.options.music);
        if (configure) configure(made->session.options, made->folder);
        if (content) made->session.onLaunch = LoadBakedContent;
        made->session.Launch();
        // What the game logs of each input is formatted all the same, but goes nowhere.
        Log::SetSink({});
        return made;
    }();
    return *launch;
}

}  // namespace

Session& Launched(const std::function<void(platform::Options&, const TempFolder&)>& configure) {
    return TheLaunch(configure, false).session;
}

Session& LaunchedWithContent() { return TheLaunch({}, true).session; }

const TempFolder& Folder() { return TheLaunch({}, false).folder; }

void Require(bool holds, std::string_view what) {
    if (holds) return;
    std::fprintf(stderr, "Broken: %.*s\n", static_cast<int>(what.size()), what.data());
    std::abort();
}

}  // namespace fivelane::fuzz
