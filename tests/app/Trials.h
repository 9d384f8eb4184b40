#pragma once

// For the tests that try to break the game. Each has a short form, and a long one that
// tools/scripts/break-it.sh asks for through the environment.

#include <gmock/gmock.h>

#include <cstdlib>

#include "core/util/Strings.h"
#include "session/TempFolder.h"
#include "support/AssetCopy.h"
#include "support/LoopbackServer.h"

namespace fivelane {

/// The number in that variable of the environment, or else `shortForm`.
inline int TrialNumber(const char* variable, int shortForm) {
    const char* text = std::getenv(variable);
    return text ? ParseInt(text).value() : shortForm;
}

/// A copy of the game that holds only its first song, and a server with a later release that has the rest.
class ThinInstall {
public:
    static constexpr char ListOfLists[] = "config/allver-210.ver.txt";

    ThinInstall() {
        std::string list;
        const std::string shipped = assets.Read("resources.ver.txt");
        for (const std::string_view line : Split(shipped, "\n")) {
            if (!line.starts_with("Songs/") || line.starts_with("Songs/1001.")) (list += line) += '\n';
        }
        assets.Replace("resources.ver.txt", list);

        server.ServeFolder("/", platform::AssetFolder());
        for (const std::string name : {ListOfLists, "resources.ver.txt", "config-210.ver.txt"}) {
            const std::string text = platform::ReadFile(platform::AssetFolder() / name).value();
            server.Serve('/' + name, {ReplaceAll(text, "Ver:1", "Ver:2")});
        }
    }

    /// As a member of a settings object.
    std::string ServerSetting() const { return fmt::format(R"("resourceUrl": "{}")", server.Url("/{0}")); }

    TempFolder folder;
    AssetCopy assets{folder / "assets"};
    LoopbackServer server;
};

}  // namespace fivelane
