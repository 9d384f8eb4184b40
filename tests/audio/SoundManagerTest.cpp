/*
 * Plays tones through SoundManager and SoundEffectManager and records the output to mix.wav, where
 * the level of one pitch at one moment tells whether its sound was on. SetUp() lays out files and
 * options, launches on them and then creates the manager. The tests give commands, let time pass,
 * and look at the recording, the play state or the positions of the sources. Moments in the
 * recording are given on the clock of Time::RealNow().
 */
#include "audio/playback/SoundEffectManager.h"
#include "audio/playback/SoundManager.h"
#include "core/framework/Seams.h"
#include "core/util/Const.h"
#include "platform/Assets.h"
#include "resources/ResourceEngine.h"
#include "resources/ResourceManager.h"
#include "support/LaunchTest.h"
#include "support/Sounds.h"

namespace fivelane {
namespace {

using testing::ElementsAre;
using Sound = SoundManager::Sound;

// Every sound is a tone of its own pitch, so that the mix can be taken apart again.
constexpr int Long = 400, Other = 600, Short = 800, Button = 1000, Coin = 1200, Click = 1400, Cup = 1600;

// Once installed, lets a test set by hand whether a run is being entered or is moving.
struct Status : GameStatus {
    bool IsEnteringRun() const override { return entering; }
    bool IsRunMoving() const override { return moving; }
    bool entering = false;
    bool moving = false;
};

class SoundManagerTest : public LaunchTest {
protected:
    // Calls Launch() itself, after the sounds, settings and options are in place. The song list
    // follows and names three songs; the test of failing loads relies on "missing" not being one
    // of them.
    void SetUp() override {
        VersionList list;
        VerInfo& songs = list.groups[Const::RES_GROUP_RES];
        songs.groupname = Const::RES_GROUP_RES;
        for (const auto& [name, pitch, seconds] :
             {std::tuple{"long", Long, 8}, {"other", Other, 8}, {"short", Short, 1}}) {
            WriteTone("resources/" + Const::GetSongPath(name), pitch, seconds);
            songs.Put({.name = Const::GetSongPath(name)});
        }
        WriteTone("Audio/Sfx/buttonDown.wav", Button, 0.3);
        WriteTone("Audio/Sfx/coin.wav", Coin, 1);
        WriteTone("SoundEffect/click.wav", Click, 0.3);
        WriteTone("SoundEffect/cup.wav", Cup, 0.3);
        options.assets = folder / "assets";
        // The sounds written above have already created this folder, so copy() puts the file
        // inside it; otherwise it would create a file named assets.
        copy(platform::AssetFolder() / "settings.json", options.assets);
        options.record = folder / "mix.wav";

        Launch();
        ResourceEngine::Instance().verLocal = LocalVersion(list, {songs.groupname}, folder / "cache");
        sound = NewObject().Add<SoundManager>();
    }

    void WriteTone(const std::string& file, int pitch, double seconds) {
        folder.Write("assets/" + file, TestSound::Tone(pitch, seconds).Encode());
    }

    /// Returns the time at which the song had loaded.
    double PlayMusic(const std::string& name) {
        // The loading list also empties after a failed load, so this returns for a song that
        // cannot be found as well.
        sound->PlayMusic(name, 1, 0, 0, true);
        EXPECT_TRUE(WaitUntil([this] { return sound->GetLoadingList().empty(); }));
        return Time::RealNow();
    }

    /// How loud that pitch is once what was just done has taken effect.
    double Level(int pitch) {
        // Reads the recording afresh and measures 0.03 s before its end; 1 is a tone at full
        // volume.
        Wait(0.1);
        const Recording mix(options.record);
        return mix.LevelOf(pitch, mix.Length() - 0.03);
    }

    std::vector<float> TimesOfPlayingSources() const {
        std::vector<float> times;
        for (const AudioSource* source : sound->GetObject().GetAllInTree<AudioSource>()) {
            if (source->IsPlaying()) times.push_back(source->Time());
        }
        return times;
    }

    Ref<SoundManager> sound;
};

TEST_F(SoundManagerTest, MusicFadesInAndCrossfadesFromTheSamePlace) {
    // The first song starts 0.1 s after it has loaded and then fades in over 1 s.
    const double first = PlayMusic("long") + 0.1;
    Wait(2);
    PlayMusic("Songs/long.mp3");  // current already
    const double second = PlayMusic("other");
    EXPECT_THAT(TimesOfPlayingSources(), ElementsAre(testing::FloatNear(second - first, 0.02),
                                                     testing::FloatNear(second - first, 0.02)));
    Wait(1.5);
    EXPECT_EQ(TimesOfPlayingSources().size(), 1u);
    EXPECT_EQ(sound->GetPlayState("Songs/long.mp3"), PlayState::stop);
    EXPECT_EQ(sound->GetPlayState("Songs/other.mp3"), PlayState::play);

    const Recording mix(options.record);
    EXPECT_NEAR(mix.FirstSound(), first + 0.02, 0.03);
    // At 0.25 s into the crossfade the old song is at 0.75 and the new one at 0.25. At 1.25 s
    // min() holds the fade at 1, so they are at 0 and 1.
    for (const double into : {0.25, 0.5, 0.75, 1.25}) {
        const double fade = std::min(into, 1.0);
        EXPECT_NEAR(mix.LevelOf(Long, first + into), fade, 0.05);
        EXPECT_NEAR(mix.LevelOf(Long, second + into), 1 - fade, 0.05);
        EXPECT_NEAR(mix.LevelOf(Other, second + into), fade, 0.05);
    }
}

TEST_F(SoundManagerTest, ASongShorterThanTheCarriedPlaceStartsFromItsBeginningAndLoops) {
    PlayMusic("long");
    Wait(2.5);
    PlayMusic("short");
    // The old song is near 2.4 s, past the end of the 1 s clip. The next wait outlasts that clip,
    // so it can still be heard only if it loops.
    EXPECT_THAT(TimesOfPlayingSources(), ElementsAre(testing::Gt(2), 0));
    Wait(3);
    EXPECT_NEAR(Level(Short), 1, 0.02);
}

TEST_F(SoundManagerTest, StopPauseAndTheSwitchSilenceMusicEvenBeforeItHasBegun) {
    PlayMusic("long");
    // Comes within the 0.1 s before the song begins, so it has to cancel a start that is still
    // pending.
    sound->StopMusic();
    Wait(0.5);
    EXPECT_EQ(Level(Long), 0);

    PlayMusic("long");
    sound->PauseMusic();
    Wait(1.5);
    EXPECT_EQ(Level(Long), 0);
    sound->UnpauseMusic();
    // Full level within the 0.1 s that Level() waits: unpausing brings no new fade.
    EXPECT_NEAR(Level(Long), 1, 0.02);

    sound->SwitchMusicState();
    sound->PlayMusic("other");
    EXPECT_EQ(sound->GetPlayState("Songs/other.mp3"), PlayState::stop);
    sound->SwitchMusicState();
    EXPECT_EQ(Level(Long), 0);
    PlayMusic("long");
    Wait(1.2);
    EXPECT_NEAR(Level(Long), 1, 0.02);
}

TEST_F(SoundManagerTest, LoadsThatFailComeLateOrAreTakenOverPlayNothing) {
    struct Toasts : Notices {
        void Toast(std::string_view key, float, bool) override { keys.emplace_back(key); }
        std::vector<std::string> keys;
    };
    const Toasts& toasts = Notices::Install<Toasts>();
    Status& status = GameStatus::Install<Status>();

    PlayMusic("missing");
    status.entering = true;
    PlayMusic("missing");
    EXPECT_THAT(toasts.keys, ElementsAre("net_connection_failed"));

    sound->PlayMusic("other");
    EXPECT_EQ(sound->GetPlayState("Songs/other.mp3"), PlayState::load);
    // PlayMusic() was called without the helper's wait, so the song is still loading when this
    // second request for it arrives.
    ResourceManager::Instance().LoadAudio(*sound, "other", [](const AudioClipPtr&) {});  // as a level does
    Wait(0.5);
    EXPECT_EQ(sound->GetPlayState("Songs/other.mp3"), PlayState::stop);

    // The entering flag is still true, so both flags are set while this song loads.
    status.moving = true;
    PlayMusic("long");
    Wait(0.5);
    EXPECT_THAT(TimesOfPlayingSources(), testing::IsEmpty());
}

TEST_F(SoundManagerTest, EachSwitchGatesItsOwnSounds) {
    SoundEffectManager& effects = SoundEffectManager::Instance();
    auto& ambience = NewObject().Add<AudioSource>(TestSound::Tone(Other, 1).Clip());
    ambience.SetLoop(true);
    ambience.Play();
    sound->RegisterSceneAudioSource(ambience);
    // The first wait outlasts the 0.3 s sounds of the round before; the second is short enough to
    // catch those of this round.
    const auto whatSounds = [&](bool ignoreSwitch) {
        Wait(0.5);
        sound->Play(Sound::buttonDown, ignoreSwitch);
        effects.PlaySoundEffect(SoundEffectType::cup);  // cut off by the next
        effects.PlaySoundEffect(SoundEffectType::click);
        Wait(0.1);
        const Recording mix(options.record);
        std::vector<int> heard;
        for (const int pitch : {Other, Button, Click, Cup}) {
            if (mix.LevelOf(pitch, mix.Length() - 0.03) > 0.1) heard.push_back(pitch);
        }
        return heard;
    };

    EXPECT_THAT(whatSounds(false), ElementsAre(Other, Button, Click));
    sound->SwitchSfxState();
    // The cup needs only the sound effect switch, the click needs both. The button and the
    // registered ambience follow the sfx switch, which ignoreSwitch overrides for the button.
    EXPECT_THAT(whatSounds(false), ElementsAre(Cup)) << "a click is a button sound too";
    sound->SwitchSoundEffectState();
    EXPECT_THAT(whatSounds(true), ElementsAre(Button));
    sound->SwitchSfxState();
    EXPECT_THAT(whatSounds(false), ElementsAre(Other, Button));
}

TEST_F(SoundManagerTest, AFullPoolGivesUpItsShortestSound) {
    sound->sounds[Sound::coin] = {.fileName = "coin", .volume = 0.1f};
    for (int i = 0; i < 11; ++i) sound->Play(i == 4 ? Sound::buttonDown : Sound::coin);
    // The button, 0.3 s against the coin's 1 s, made room for the eleventh sound. The ten coins
    // start together and so in phase, and 10 x 0.1 adds up to 1. Stop() ends one of them, which
    // leaves 0.9.
    EXPECT_NEAR(Level(Button), 0, 0.01);
    EXPECT_NEAR(Level(Coin), 1, 0.02);
    sound->Stop(Sound::coin);
    EXPECT_NEAR(Level(Coin), 0.9, 0.02);
}

}  // namespace
}  // namespace fivelane
