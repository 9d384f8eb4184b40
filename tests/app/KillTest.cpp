// The game is killed outright, again and again on one data folder.

#include <atomic>
#include <sstream>
#include <thread>

#include "Trials.h"
#include "core/save/DataManager.h"
#include "core/tables/SongData.h"
#include "drive/Driver.h"
#include "engine/Random.h"
#include "support/Process.h"

namespace fivelane {
namespace {

using namespace std::chrono_literals;

constexpr int FirstSong = 1001;

/// Everything that a finished run pays into.
struct Ledger {
    int finished = 0, diamonds = 0, trophies = 0, crowns = 0, best = 0;

    bool operator==(const Ledger&) const = default;

    /// How many of the five are higher than in `before`.
    int RisesSince(const Ledger& before) const {
        return (finished > before.finished) + (diamonds > before.diamonds) + (trophies > before.trophies) +
               (crowns > before.crowns) + (best > before.best);
    }
};

enum class Moment { Any, StartUp, Download, StalledDownload, Results };

class Kill : public testing::Test {
protected:
    Kill() {
        game.options.assets = thin.assets.root;
        game.options.settings = thin.folder.Write("settings.json", '{' + thin.ServerSetting() + '}');
        // The driver looks for its assets beside itself.
        copy_file(platform::AssetFolder().parent_path() / "fivelane-drive", thin.folder / "fivelane-drive");
    }

    Ledger ReadLedger() const {
        const SongLevelData& record = *SongDataManager::Instance().GetItem(song);
        const auto number = [this](const char* key) { return int(std::get<double>(game.state.Read(key))); };
        return {DataManager::PlayerAllPlaySongNumber.Get(), number("diamonds"), number("trophies"),
                record.CrownNum(), record.ScoreNum()};
    }

    /// Launches as far as the song list. Whoever was killed as a new player is shown the first song first.
    Ledger Restart() {
        game.Launch();
        if (DataManager::IsFirstPlayInst.Get() == 0) {
            game.Do("until board gameplay");
            game.Launch();
        }
        game.Do("until controls mBtnEnter");
        const Ledger ledger = ReadLedger();
        game.Quit();
        return ledger;
    }

    /// Plays `song` in a process of its own, which prints a line as the results come up. A new player is
    /// taken into the first song, with no song list to choose from.
    Process Spawn(bool newPlayer) const {
        const std::string choice = newPlayer ? "until board gameplay" : fmt::format("song {}\nstart", song);
        thin.folder.Write("script", fmt::format("{}\nplay\nstate\nwait 3600\n", choice));
        thin.folder.Write("printed", "");
        // A killed game cleans up nothing, so even its scratch folder is made in the test's own.
        return Process(
            fmt::format("env TMPDIR='{0}' '{0}/fivelane-drive' --data '{1}' --settings '{0}/settings.json' "
                        "'{0}/script' >'{0}/printed'",
                        thin.folder.Path().string(), game.options.data.string()));
    }

    static void Await(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + 120s;
        while (!done()) {
            ASSERT_LT(std::chrono::steady_clock::now(), deadline);
            std::this_thread::sleep_for(100us);
        }
    }

    /// Short pauses are as likely as long ones, since the moments that matter are brief.
    void PauseUpTo(std::chrono::duration<double> longest) {
        std::this_thread::sleep_for(longest * std::pow(0.001, random.Value()));
    }

    void PlayAndKill(Moment moment, bool newPlayer = false) {
        const std::string path = fmt::format("resources/Songs/{}.mp3", song);
        LoopbackServer::Answer answer{platform::ReadFile(platform::AssetFolder() / path).value()};
        if (moment == Moment::StalledDownload) answer.stallAfter = random.Range(1, 200'000);
        const auto asked = std::make_shared<std::atomic<bool>>();
        thin.server.Handle('/' + path, [asked, answer](const auto&) {
            *asked = true;
            return answer;
        });

        Process process = Spawn(newPlayer);
        const auto atResults = [this] { return file_size(thin.folder / "printed") > 0; };
        if (moment == Moment::Download || moment == Moment::StalledDownload)
            Await([&] { return *asked || atResults(); });
        if (moment == Moment::Results) Await(atResults);
        if (moment == Moment::Any) std::this_thread::sleep_for(1s * random.Value());
        // On its stepped clock, the game is quick to give up a stalled download.
        PauseUpTo(moment == Moment::StalledDownload ? 30ms : 300ms);
        EXPECT_EQ(process.Terminate(SIGKILL), -1) << "it had failed by itself";
        fmt::print("killed: moment {}, download {}, results {}, ", int(moment), asked->load(), atResults());
    }

    const int seed = TrialNumber("FIVELANE_SEED", 1);
    RandomSource random{static_cast<std::uint64_t>(seed)};
    int song = FirstSong;
    ThinInstall thin;
    std::ostringstream output;
    drive::Driver game{output};
};

TEST_F(Kill, TheGameAlwaysStartsAgainWithEachRunCreditedWhollyOrNotAtAll) {
    PlayAndKill(Moment::StartUp, /*newPlayer=*/true);
    fmt::print("first launch\n");
    ++song;
    Ledger before = Restart();

    constexpr std::array Moments{Moment::StalledDownload, Moment::Download, Moment::Results, Moment::Any,
                                 Moment::Download,        Moment::Results,  Moment::StartUp};
    for (int kill = 1; kill < TrialNumber("FIVELANE_KILLS", 5); ++kill) {
        PlayAndKill(Moments[(kill - 1) % Moments.size()]);
        const Ledger after = Restart();
        fmt::print("credited {}\n", after != before);
        if (after == before) continue;
        ASSERT_EQ(after.RisesSince(before), 5) << "kill " << kill;
        ASSERT_EQ(after.finished, before.finished + 1);
        ++song;
        before = Restart();
    }

    // A kill can fall between any two frames, so all of a run's credit has to come within one.
    thin.server.Serve(fmt::format("/resources/Songs/{}.mp3", song),
                      {thin.assets.Read(fmt::format("resources/Songs/{}.mp3", song))});
    game.Launch();
    game.Do(fmt::format("song {}", song));
    std::vector<Ledger> seen{before};
    game.Watch([&](double) {
        if (ReadLedger() != seen.back()) seen.push_back(ReadLedger());
    });
    for (const char* line : {"start", "play", "wait 10"}) game.Do(line);
    ASSERT_EQ(seen.size(), 2);
    EXPECT_EQ(seen.back().RisesSince(before), 5);
}

}  // namespace
}  // namespace fivelane
