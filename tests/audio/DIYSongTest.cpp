#include <limits>

#include "audio/diy/BasicController.h"
#include "audio/diy/DIYNotesWriter.h"
#include "audio/diy/DIYSoundAsset.h"
#include "audio/diy/DIYSoundDataManager.h"
#include "audio/diy/SongImport.h"
#include "core/framework/Seams.h"
#include "core/tables/SongData.h"
#include "support/LaunchTest.h"
#include "support/Sounds.h"

namespace fivelane {
namespace {

using testing::ElementsAre;

class DIYSongTest : public LaunchTest {
protected:
    void SetUp() override {
        Launch();
        control = NewObject("DIYTools").Add<BasicController>();
        control->OnFailed.Subscribe(*control, [this](ChartOutcome why) { failures.push_back(why); });
    }

    ChartOutcome Chart(AudioClipPtr clip) {
        control->SetAudioClip(std::move(clip));
        EXPECT_TRUE(WaitUntil([this] { return !control->IsWorking(); }));
        return control->Outcome();
    }

    Ref<BasicController> control;
    std::vector<ChartOutcome> failures;
};

TEST_F(DIYSongTest, AChartIsWrittenOnTheBeatAndReadsBack) {
    const AudioClipPtr clip = TestSound::Clicks(100, 60).Clip("../歌/曲");
    control->SetAudioClip(TestSound::Clicks(140, 31).Clip("abandoned"));
    Step(2);
    ASSERT_EQ(Chart(clip), ChartOutcome::Written);
    EXPECT_FALSE(DIYNotesWriter::State().isWriting);
    EXPECT_EQ(DIYSoundAsset::Instance().LoadDIY(), clip);

    NoteDataManager& charts = NoteDataManager::Instance();
    charts.PreLoadDIY();
    EXPECT_EQ(charts.LoadDIY("abandoned"), "");
    const std::vector<NoteData> rows = TableParser::ParseValue<NoteData>(charts.LoadDIY("..歌曲")).value();
    ASSERT_EQ(std::ssize(rows), control->noteCount + 3);
    EXPECT_GT(rows.size(), 30u);
    for (size_t i = 0; i < rows.size(); ++i) {
        const NoteData& made = control->timePointConfigList[i];
        EXPECT_EQ(std::tuple(rows[i].StartTime, rows[i].Lines(), rows[i].Left, rows[i].Right),
                  std::tuple(made.StartTime, made.Lines(), made.Left, made.Right));
        EXPECT_EQ(rows[i].StartTime % 600, 33);  // a frame after its click
    }
}

TEST_F(DIYSongTest, UnusualFilesStillChart) {
    TestSound spiked = TestSound::Clicks(120, 31);
    spiked.samples[50'000] = std::numeric_limits<float>::quiet_NaN();
    spiked.samples[90'000] = std::numeric_limits<float>::max();
    const std::string mp3 = TestSound::Clicks(120, 64).Encode(TestSound::Mp3, 1);

    const std::pair<std::string, std::string> files[] = {
        {"8 kHz", TestSound::Clicks(40, 60, 8000).Encode(TestSound::Wav, 1)},
        {"192 kHz", TestSound::Clicks(120, 31, 192000).Encode(TestSound::Wav, 1)},
        {"six channels", TestSound::Clicks(120, 31).Encode(TestSound::Wav, 6)},
        {"not finite", spiked.Encode()},
        {"truncated", mp3.substr(0, mp3.size() / 2)}};
    for (const auto& [name, bytes] : files) {
        EXPECT_EQ(Chart(AudioClip::FromBytes(name, bytes)), ChartOutcome::Written) << name;
    }
}

TEST_F(DIYSongTest, EveryFailureEndsTheWait) {
    struct Toasts : Notices {
        void Toast(std::string_view key, float, bool) override { keys.emplace_back(key); }
        std::vector<std::string> keys;
    };
    const Toasts& toasts = Notices::Install<Toasts>();
    const AudioClipPtr good = TestSound::Clicks(120, 31).Clip();

    Chart(TestSound::Clicks(120, 29.9).Clip());
    Chart(TestSound::Silence(31).Clip());
    Chart(nullptr);
    folder.Write("data/DIYNotes", "a file where the folder should be");
    Chart(good);
    control->SetAudioClip(good);
    control->GetObject().SetActive(false);

    using enum ChartOutcome;
    EXPECT_THAT(failures, ElementsAre(TooShort, NoNotes, NotWritten, NotWritten, NotWritten));
    EXPECT_THAT(toasts.keys, ElementsAre("over_30_seconds_1"));
    EXPECT_TRUE(DIYNotesWriter::State().isWriting);
    EXPECT_FALSE(DIYSoundAsset::Instance().LoadDIY());
}

TEST_F(DIYSongTest, AClipGivesItsLengthOnlyToADIYSong) {
    struct Status : GameStatus {
        SongLevelData* PlayingSong() const override { return &song; }
        mutable SongLevelData song;
    };
    SongLevelData& song = GameStatus::Install<Status>().song;
    song.SongTime = 90'000;
    DIYSoundAsset::Instance().SetDIYAudioClip(TestSound::Silence(1.5).Clip());
    EXPECT_EQ(song.SongTime, 90'000);
    song.diyType = 1;
    DIYSoundAsset::Instance().SetDIYAudioClip(TestSound::Silence(1.5).Clip());
    EXPECT_EQ(song.SongTime, 1500);
}

TEST_F(DIYSongTest, TheSavedListMatchesWholeNamesWhateverIsInThem) {
    for (const char* name : {"Track10", "Track1", "a|b", "Track1", "a", "a|b"}) {
        DIYSoundDataManager::Instance().SaveDIYSong(name);
    }
    Relaunch();
    DIYSoundDataManager& songs = DIYSoundDataManager::Instance();
    songs.RemoveSavedDIYSong("Track1");
    songs.RemoveSavedDIYSong("b");
    EXPECT_THAT(songs.GetSavedDIYSong(), ElementsAre("Track10", "", "a|b", "a"));
    songs.SaveDIYSong("new");
    songs.SaveDIYSong(
        "c\x1f"
        "d");
    songs.RemoveSavedDIYSong("a|b");
    EXPECT_THAT(songs.GetSavedDIYSong(), ElementsAre("Track10", "", "a", "new"));
}

TEST_F(DIYSongTest, ThePickerAsksForConfirmationOnlyWithAFile) {
    std::string heard;
    SongImport::Instance().OnPickerClosed.Subscribe(*control, [&] { heard += "closed "; });
    SongImport::Instance().OnSongPicked.Subscribe(
        *control, [&] { heard += DIYSoundDataManager::Instance().iosDIYPath; });
    SongImport::Instance().onSongExportFinish("");
    SongImport::Instance().onSongExportFinish("song.mp3");
    EXPECT_EQ(heard, "closed closed song.mp3");
}

}  // namespace
}  // namespace fivelane
