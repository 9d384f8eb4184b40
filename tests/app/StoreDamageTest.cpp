// Each byte of a player's store damaged in turn, and the store launched on it. The long form damages every
// byte; tools/scripts/break-it.sh asks for it.

#include "GameTest.h"
#include "Trials.h"
#include "platform/Preferences.h"

namespace fivelane {
namespace {

namespace fs = std::filesystem;

class StoreDamage : public GameTest {
protected:
    struct Store {
        std::string bytes;
        std::string copy;  ///< as the last launch that read it whole left it
    };

    void LaunchAndPlay(int song) {
        game.Launch();
        Play({"until controls mBtnEnter", fmt::format("song {}", song), "start", "play"});
        game.Quit();
    }

    /// The values that a launch on these files reads, in a folder of their own.
    platform::Preferences::Values Launch(const std::string& bytes, const std::string& copy,
                                         bool& told) const {
        const fs::path trial = scratch / "trial";
        fs::remove_all(trial);
        scratch.Write(trial / "preferences.db", bytes);
        if (!copy.empty()) scratch.Write(trial / "preferences.db.last-good", copy);
        const platform::Preferences launched(trial / "preferences.db");
        told = launched.LostSomeAtLaunch();
        return launched.All();
    }

    /// Damages the store at every `step`-th byte, one byte at a time by turning its bits over, and cuts it
    /// short there. A launch on each reads all of the progress back or says that it could not; and none
    /// loses what the last good copy holds.
    void DamageEachByte(const Store& store, int step, std::string_view name) {
        bool told = false;
        const auto latest = Launch(store.bytes, store.copy, told);
        ASSERT_FALSE(told);
        const auto older = store.copy.empty() ? latest : Launch(store.copy, "", told);
        ASSERT_GT(older.size(), 50u);
        int cases = 0, whole = 0, toldOfLoss = 0;
        for (std::size_t at = 0; at < store.bytes.size(); at += step) {
            std::string flipped = store.bytes;
            flipped[at] = static_cast<char>(flipped[at] ^ 0xff);
            for (const std::string& damaged : {flipped, store.bytes.substr(0, at)}) {
                const auto values = Launch(damaged, store.copy, told);
                ++cases;
                whole += values == latest;
                toldOfLoss += told;
                EXPECT_TRUE(told || values == latest) << "untold at byte " << at;
                for (const auto& [key, value] : older) {
                    const auto kept = values.find(key);
                    const auto last = latest.find(key);
                    EXPECT_TRUE(kept != values.end() || last == latest.end())
                        << key << " lost at byte " << at;
                    if (kept != values.end() && last != latest.end()) {
                        EXPECT_TRUE(kept->second == value || kept->second == last->second)
                            << key << " at " << at;
                    }
                }
            }
        }
        fmt::print("{}: {} bytes, {} damaged stores: {:.1f}% lose nothing, {:.1f}% are told\n", name,
                   store.bytes.size(), cases, 100.0 * whole / cases, 100.0 * toldOfLoss / cases);
    }

    /// The store and its copy, as the game leaves them when it quits.
    Store Saved() const {
        const fs::path data = game.options.data;
        return {platform::ReadFile(data / "preferences.db").value(),
                platform::ReadFile(data / "preferences.db.last-good").value_or("")};
    }

    TempFolder scratch;
};

TEST_F(StoreDamage, NoByteDamagedLosesProgressUntoldNorAnythingThatTheLastLaunchRead) {
    // Two songs played, the second after a launch that read the first's progress whole.
    LaunchAndPlay(1001);
    LaunchAndPlay(1002);
    const int step = TrialNumber("FIVELANE_BYTE_STEP", 97);
    DamageEachByte(Saved(), step, "small store");

    // A larger one, with a cached answer that runs over several pages.
    {
        platform::Preferences preferences(game.options.data / "preferences.db");
        preferences.SetString("Ririvu_Json_Data", std::string(9000, 'r') + "}");
    }
    LaunchAndPlay(1001);
    DamageEachByte(Saved(), step * 3 + 1, "larger store");
}

}  // namespace
}  // namespace fivelane
