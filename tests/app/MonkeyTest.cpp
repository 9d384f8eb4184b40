/*
 * Lets the driver's monkey act at random on the game, and checks both the game and the monkey. The
 * first test derives a device, settings, assets and a channel from a seed, fills the music folder
 * with good and broken files, and then runs one long monkey script while a watcher notes the
 * boards it passes. All options have to be in place before that script runs. The second test makes
 * the game impossible to leave and demands that the monkey complains, since a monkey that never
 * did would make the first test worthless.
 */
#include <fmt/ranges.h>

#include <set>
#include <sstream>

#include "Trials.h"
#include "core/framework/Seams.h"
#include "core/tables/ChannelData.h"
#include "core/util/ItemConstData.h"
#include "drive/Driver.h"
#include "engine/Random.h"
#include "engine/canvas/CanvasRect.h"
#include "support/Sounds.h"
#include "ui/windows/UiRoot.h"
#include "ui/windows/WindowManager.h"

namespace fivelane {
namespace {

class Monkey : public testing::Test {
protected:
    void FillMusicFolder() const {
        constexpr int Rate = 8000, SmallWav = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
        const std::string beats = TestSound::Clicks(120, 35).Encode(SmallWav, 1);
        // One encoded sound serves four entries: whole, whole under an awkward path, cut, and
        // reduced to the 44 bytes of a plain WAV header. The cut turns 1000 bytes into 901, while
        // the header still promises the full length.
        const std::pair<const char*, std::string> files[]{
            {"Beats.wav", beats},
            {"albums/50% #1 | 夜 مرحبا.wav", beats},
            {"Cut short.wav", beats.substr(0, beats.size() * 9 / 10 + 1)},
            {"Header only.wav", beats.substr(0, 44)},
            {"Short.wav", TestSound::Clicks(120, 3, Rate).Encode(SmallWav, 1)},
            {"Silence.wav", TestSound::Silence(35, Rate).Encode(SmallWav, 1)},
            {"Empty.ogg", ""},
            {"Not sound \xff.flac", "<html>"},
        };
        for (const auto& [name, bytes] : files) platform::ReplaceFile(game.options.music / name, bytes);
    }

    /// Each seed has its own device, services and gifts. Every fourth has a resource server, which fails some
    /// songs; since that answers in real time, such a seed may not take the same path twice.
    void ChooseCircumstances(int seed) {
        // The draws below are made in a fixed order, so a draw added or moved in between changes
        // what every seed stands for.
        RandomSource random(seed);
        const auto yesOrNo = [&] { return random.Value() < 0.5f; };
        game.options.seed = seed;
        game.options.size = random.Pick(std::array<platform::Size, 3>{{{270, 480}, {270, 585}, {384, 512}}});
        game.options.language = random.Pick(std::array{"English", "German", "Arabic", "Japanese", "Unknown"});
        game.options.steppedFps = random.Pick(std::array{60, 30, 20});

        // Memory and permission follow from the seed's remainders and use up no draw. Seed 12
        // gives 2048 MB, permission 0 and the server; seed 21 gives 2048 MB and permission -1.
        std::vector<std::string> settings{
            fmt::format(R"("adInventory": {})", yesOrNo()), fmt::format(R"("adConsentFlow": {})", yesOrNo()),
            fmt::format(R"("device": {{"memoryMb": {}, "permission": {}}})", seed % 3 == 0 ? 2048 : 8192,
                        seed % 7 == 0 ? -1 : seed % 2)};
        if (seed % 4 == 0) settings.push_back(thin.ServerSetting());
        // Every third song from 1002 to 1029 answers with an error. The loop runs for every seed,
        // but only those given the server setting are pointed at this server.
        for (int song = 1002; song <= 1030; song += 3)
            thin.server.Serve(fmt::format("/resources/Songs/{}.mp3", song), {.status = 500});
        game.options.settingsJson = fmt::format("{{{}}}", fmt::join(settings, ","));

        // This test of the seed has to agree with the one that adds the server setting, as the
        // thin copy and the server belong together.
        const AssetCopy& assets = seed % 4 == 0 ? thin.assets : whole;
        game.options.assets = assets.root;
        game.channel = random.Pick(std::array<std::string, 3>{ChannelDataManager::KeyOf("Default"),
                                                              ItemConstData::FreeSong,
                                                              ChannelDataManager::KeyOf("Reward")});
    }

    // The order of these members matters: `whole` is made inside the folder of `thin`, and `game`
    // is built on `output`, so each must be constructed after, and destroyed before, what it uses.
    ThinInstall thin;
    AssetCopy whole{thin.folder / "whole"};
    std::ostringstream output;
    drive::Driver game{output};
};

TEST_F(Monkey, GetsAboutAndBreaksNothing) {
    ChooseCircumstances(TrialNumber("FIVELANE_SEED", 1));
    if (TrialNumber("FIVELANE_IOS", 0)) game.options.os = platform::Os::Ios;
    if (const char* kept = std::getenv("FIVELANE_DATA")) game.options.data = kept;
    FillMusicFolder();
    std::set<std::string> boards;
    game.Watch([&](double) { boards.emplace(NameOf(GameStatus::Instance().CurrentBoard())); });

    const drive::Script script(fmt::format("monkey {}", TrialNumber("FIVELANE_ACTIONS", 1000)));
    // A run without failure gives no text, which becomes the empty string here; otherwise the
    // comparison prints what went wrong.
    EXPECT_EQ(game.Run(script).value_or(""), "");
    // Other boards may turn up as well. These four show that the monkey got through runs and did
    // not just circle in the menus, so a very small FIVELANE_ACTIONS can fail here.
    EXPECT_THAT(boards, testing::IsSupersetOf({"level", "gameplay", "pause", "gameOver"}));
    fmt::print("boards: {}\n", fmt::join(boards, " "));
}

TEST_F(Monkey, NoticesABoardThatCannotBeLeft) {
    game.Launch();
    game.Do("until board gameplay");
    // The lambda keeps `cover` between frames, so the cover is added once, on the first frame that
    // has a window manager.
    game.Watch([cover = Ref<CanvasRect>()](double) mutable {
        if (cover || !WindowManager::Instance()) return;
        cover = CanvasRect::AddChild(LayerOf(UiLayer::Overlay), "Cover");
        cover->blocksPointer = true;
    });
    EXPECT_THAT([&] { game.Do("monkey 150"); },
                testing::ThrowsMessage<drive::Failure>(testing::HasSubstr("no way back")));
}

}  // namespace
}  // namespace fivelane
