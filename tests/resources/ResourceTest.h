#pragma once

#include "core/util/Const.h"
#include "core/util/FileUtility.h"
#include "resources/ResourceEngine.h"
#include "resources/ResourceManager.h"
#include "support/BakedContent.h"
#include "support/LoopbackServer.h"

namespace fivelane {

/// A launch on a small built-in release, version 1, with a server that offers whatever is published.
class ResourceTest : public ContentTest {
protected:
    /// Bytes by path within the group.
    using Files = std::map<std::string, std::string>;

    /// A text of the config group that is none of the game's tables, so that any bytes pass for it.
    static constexpr char Table[] = "Tables/Texts.txt";
    static constexpr char Chart[] = "Notes/2000.txt";
    static constexpr char ListOfLists[] = "/android/config/allver-210.ver.txt";

    ResourceTest() {
        options.assets = folder / "assets";
        folder.Write("assets/settings.json", "{}");
        WriteRelease("assets", 1, {{Table, "built in"}}, {{"Notes/1.txt", "first chart"}});
        server.ServeFolder("/android/", folder / "www/android");
        UseServer(server.Url());
    }

    /// From the next launch on.
    void UseServer(const std::string& host) {
        options.settingsJson = fmt::format(R"({{"resourceUrl": "{}/android/{{0}}"}})", host);
    }

    void WriteRelease(const std::filesystem::path& root, int version, const Files& config,
                      const Files& resources) const {
        std::string lists = fmt::format("Ver:{}\n", version);
        for (const auto& [group, files] : {std::pair{"config-210", config}, {"resources", resources}}) {
            std::string list = fmt::format("Ver:{}|FileCount:{}\n", version, files.size());
            for (const auto& [name, bytes] : files) {
                folder.Write(root / group / name, bytes);
                list += fmt::format("{}|{}|{}\n", name, HashOf(bytes), bytes.size());
            }
            folder.Write(root / group += ".ver.txt", list);
            lists += fmt::format("{}||{}|{}\n", group, HashOf(list), files.size());
        }
        folder.Write(root / "config/allver-210.ver.txt", lists);
    }

    void Publish(int version, const Files& config, const Files& resources = {}) const {
        WriteRelease("www/android", version, config, resources);
    }

    /// The returning player's part of start-up. False when the wait never ends.
    bool CheckForUpdates() {
        bool checked = false, idle = false;
        const Tracked owner;
        Resources().InitRemote(owner, [&] { checked = true; });
        Resources().WaitforFinish(owner, [&] { idle = true; });
        return WaitUntil([&] { return checked && idle; }, 60);
    }

    /// Fails the test unless there is exactly one answer.
    std::optional<std::string> FetchText(std::string_view file) {
        std::optional<std::string> text;
        int answers = 0;
        const Tracked owner;
        Resources().LoadText(owner, file, [&](const auto& loaded) {
            text = loaded;
            ++answers;
        });
        WaitUntil([&] { return answers > 0; }, 60);
        Step(2);
        EXPECT_EQ(answers, 1) << file;
        return text;
    }

    /// The "Range" of each request for that path so far; empty for a request without one.
    std::vector<std::string> RangesAsked(const std::string& path) const {
        std::vector<std::string> ranges;
        for (auto request : server.Requests()) {
            if (request.path == path) ranges.push_back(request.headers["Range"]);
        }
        return ranges;
    }

    static ResourceManager& Resources() { return ResourceManager::Instance(); }
    static ResourceEngine& Engine() { return ResourceEngine::Instance(); }
    static std::optional<std::string> Cached(const std::string& path) {
        return FileUtility::LoadFile("vercache/" + path);
    }

    LoopbackServer server;
};

}  // namespace fivelane
