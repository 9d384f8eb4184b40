#include "GameTest.h"
#include "audio/diy/DIYSoundDataManager.h"
#include "core/framework/Seams.h"
#include "core/tables/NoteData.h"
#include "engine/canvas/Probe.h"
#include "engine/scene/Scenes.h"
#include "platform/Files.h"
#include "platform/Http.h"
#include "run/level/LevelManager.h"
#include "screens/diy/DiyCards.h"
#include "screens/diy/DiySongLoad.h"
#include "support/Sounds.h"
#include "ui/widgets/Visibility.h"

namespace fivelane {
namespace {

using testing::Contains;
using testing::ElementsAre;

constexpr int LowRate = 8000;
constexpr int SmallWav = SF_FORMAT_WAV | SF_FORMAT_PCM_16;

class DiySongs : public GameTest {
protected:
    std::filesystem::path Put(const std::string& name, std::string_view bytes) const {
        platform::ReplaceFile(game.options.music / name, bytes);
        return game.options.music / name;
    }

    static std::string Beats(double seconds, int rate = 44100) {
        return TestSound::Clicks(120, seconds, rate).Encode(SmallWav, 1);
    }

    void Choose(const std::string& name) { Play({fmt::format("tap \"{}\"", name), "tap geneRateBtn"}); }

    void ExpectRefusal(std::string_view key, std::string_view board) {
        Play({fmt::format("until toast \"{}\" 5", Notices::Instance().Text(key)),
              fmt::format("expect board {}", board), "wait 3"});
    }

    /// Those of `names` that the picker lists.
    std::vector<std::string> Listed(std::vector<std::string> names) {
        Play({"wait 0.1"});
        std::erase_if(names, [](const std::string& name) { return !Probe::PointOn(name); });
        return names;
    }

    void PlayAgainFromCardAfterRelaunch(const std::string& shownName) {
        Play({"start", "play", "expect board gameOver", "expect crowns 3", "wait 2", "shot diy-results.png",
              "expect texts \"FULL COMBO\"", "expect controls != NextBtn", "relaunch", "tap Favourite",
              "wait 1", "shot diy-card.png"});
        EXPECT_THAT(Probe::VisibleTexts(), Contains(shownName));
        EXPECT_TRUE(Ref(Scenes::Find<UISongSavedDIY>())->cupList->crownObjects.back()->Active());
        Play({"tap playBtn", "start", "play notes"});
        Play({"tap PauseBtn", "tap returnButton", "tap replayBtn", "start", "play notes",
              "expect trophies 3"});
    }
};

TEST_F(DiySongs, APickedSongWithAnOddNameIsDrivenAndKept) {
    const std::string shown = "50% #1 | 夜のドライブ 🚗 Ze\u0301", name = shown + "phyr مرحبا.v2";
    Put("my albums/" + name + ".wav", Beats(40));
    game.Launch();
    Play({"tap freePlayBtn", "until board diyMusic", "wait 1"});
    Choose(name);
    Play({"shot diy-loading.png"});
    PlayAgainFromCardAfterRelaunch(shown);
    EXPECT_THAT(DIYSoundDataManager::Instance().GetSavedDIYSong(), ElementsAre(name));
}

TEST_F(DiySongs, OnIosThePickedSongIsConfirmedFirst) {
    Put("A short one.wav", Beats(3));
    Put("Night drive.wav", Beats(40));
    game.options.os = platform::Os::Ios;
    game.Launch();
    Play({"tap freePlayBtn", "tap playBtn"});
    ExpectRefusal("over_30_seconds_1", "level");
    Play({"tap freePlayBtn", "wait 1", "shot diy-confirm.png", "tap closeBtn", "expect board level"});
    std::filesystem::remove(game.options.music / "A short one.wav");
    Play({"tap freePlayBtn", "until texts \"Night drive\"", "tap playBtn"});
    PlayAgainFromCardAfterRelaunch("Night drive");
}

TEST_F(DiySongs, EachRefusedFileSaysWhyAndLeadsBackToThePicker) {
    Put("thirty.wav", Beats(30, LowRate));
    Put("three hundred.wav", Beats(300, LowRate));
    Put("silent.wav", TestSound::Silence(40, LowRate).Encode(SmallWav, 1));
    Put("sparse.wav", TestSound::Clicks(25, 40, LowRate).Encode(SmallWav, 1));  // six notes are no song
    Put("letter.mp3", "Dear diary");
    Put("good.wav", Beats(30.1));
    const auto deleted = Put("deleted.wav", Beats(1));
    game.Launch();
    Play(
        {"tap freePlayBtn", "until board diyMusic", "wait 1", "tap good", "wait 0.5", "shot diy-picker.png"});
    std::filesystem::remove(deleted);
    const std::filesystem::path charts = NoteDataManager::Instance().DIYNotePath;
    std::filesystem::create_directories(charts / "good.txt" / "in the way");

    const std::pair<const char*, const char*> refusals[]{
        {"thirty", "over_30_seconds_1"}, {"three hundred", "over_30_seconds_1"},
        {"deleted", "diy_delete"},       {"letter", "diy_delete"},
        {"silent", "diy_no_beat"},       {"sparse", "diy_no_beat"},
        {"good", "diy_not_saved"}};
    for (const auto& [name, toast] : refusals) {
        SCOPED_TRACE(name);
        Choose(name);
        ExpectRefusal(toast, "diyMusic");
    }

    std::filesystem::remove_all(charts / "good.txt");
    Choose("good");
    Play({"until board gameplay"});
}

TEST_F(DiySongs, ALoadThatThePlayerLeavesStartsNoRun) {
    const auto song = Put("song.wav", Beats(31));
    game.Launch();
    for (int frames = 0; frames < 12; frames += 2) {
        Play({"until controls freePlayBtn"});
        PlayDiySong(platform::FileUrl(song), WndName::level);
        game.Step(frames);
        LevelManager::Instance().BackToHomeScene();
        Play({"wait 1", "expect board level", "expect toast \"\""});
    }
}

TEST_F(DiySongs, TheFilterIsAPatternInAnyCaseOverTheFilesThatRemain) {
    const std::vector<std::string> all{"Éclair", "Moon river", "Blue moon", "Gone"};
    for (const std::string& name : all) Put(name + ".ogg", "");
    game.Launch();
    Play({"tap freePlayBtn", "wait 1"});
    EXPECT_EQ(Listed(all), all);
    std::filesystem::remove(game.options.music / "Gone.ogg");

    const std::pair<std::string, std::vector<std::string>> filters[]{{"MOON", {"Moon river", "Blue moon"}},
                                                                     {"^moon", {"Moon river"}},
                                                                     {"éc", {"Éclair"}},
                                                                     {"gon", {}},
                                                                     {"[", {}}};
    for (const auto& [pattern, names] : filters) {
        Play({"tap inputField", "type " + pattern});
        EXPECT_EQ(Listed(all), names) << pattern;
        EXPECT_EQ(std::ranges::count(Probe::VisibleTexts(), "PLAY") > 0, !names.empty()) << pattern;
        Play({"tap clearInput"});
    }
    EXPECT_THAT(Listed(all), ElementsAre("Éclair", "Moon river", "Blue moon"));
    Play({"tap closeBtn", "expect board level"});
}

TEST_F(DiySongs, TheRowIsMarkedAsNewUntilTheOfferBehindTheAdHasBeenTaken) {
    const auto marked = [this] {
        Play({"until controls freePlayBtn"});
        return Ref(Scenes::Find<UISongDIY>())->flag->Active();
    };
    game.Launch();
    EXPECT_TRUE(marked());
    Play({"tap freePlayBtn", "tap closeBtn"});
    EXPECT_TRUE(marked());
    DIYSoundDataManager::Instance().SetCanPlayDIY(false);
    Play({"tap addPlayBtn", "until board diyMusic", "tap closeBtn", "relaunch"});
    EXPECT_FALSE(marked());
}

TEST_F(DiySongs, TheOfferBehindAnAdOpensThePickerToo) {
    game.Launch();
    Play({"until controls freePlayBtn"});
    DIYSoundDataManager::Instance().SetCanPlayDIY(false);
    Play({"tap addPlayBtn", "until board diyMusic", "tap closeBtn", "until controls freePlayBtn 1"});
}

TEST_F(DiySongs, WithNoFilesOrNoPermissionThePlayerIsTold) {
    game.options.settingsJson = R"({"device": {"permission": -1}})";
    game.Launch();
    Play({"tap freePlayBtn"});
    ExpectRefusal("diy_no_permission", "level");

    game.options.settingsJson = R"({"device": {"permission": 0}})";
    Play({"relaunch", "tap freePlayBtn", "until board diyMusic", "wait 1", "shot diy-no-files.png"});
    EXPECT_THAT(Probe::VisibleTexts(), Contains(game.options.music.string()));
}

}  // namespace
}  // namespace fivelane
