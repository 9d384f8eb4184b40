/*
 * Runs the whole path from an audio clip to a chart inside a launched game. The fixture hands a
 * clip to a BasicController, steps the game until the work ends, and reads the outcome, the rows
 * in timePointConfigList and the failures that were announced. The tests check the written file,
 * odd or damaged input, and that notes fall where the music is heard whatever its sample rate or
 * level. The last ones cover the neighbours of that path: the song's length, the saved list of
 * songs and the file picker.
 */
#include <soxr.h>

#include <limits>
#include <numeric>

#include "audio/analysis/Frames.h"
#include "audio/diy/BasicController.h"
#include "audio/diy/DIYNotesWriter.h"
#include "audio/diy/DIYSoundAsset.h"
#include "audio/diy/DIYSoundDataManager.h"
#include "audio/diy/SongImport.h"
#include "core/framework/Seams.h"
#include "core/tables/SongData.h"
#include "platform/Assets.h"
#include "platform/Files.h"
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
        // Failures are kept in the order they are announced, so a test can check the whole
        // sequence.
        control->OnFailed.Subscribe(*control, [this](ChartOutcome why) { failures.push_back(why); });
    }

    // Charting goes on over several frames, so this steps the game until the controller is idle. A
    // null clip may be passed and ends in a failure outcome. The check is an EXPECT because an
    // ASSERT cannot be used in a function that returns a value.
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
    // This clip is replaced two frames into its work; the check on its name further down shows
    // that it left no chart behind.
    control->SetAudioClip(TestSound::Clicks(140, 31).Clip("abandoned"));
    Step(2);
    ASSERT_EQ(Chart(clip), ChartOutcome::Written);
    EXPECT_FALSE(DIYNotesWriter::State().isWriting);
    // The very clip that was charted is offered for play, not a copy.
    EXPECT_EQ(DIYSoundAsset::Instance().LoadDIY(), clip);

    NoteDataManager& charts = NoteDataManager::Instance();
    charts.PreLoadDIY();
    EXPECT_EQ(charts.LoadDIY("abandoned"), "");
    const std::vector<NoteData> rows = TableParser::ParseValue<NoteData>(charts.LoadDIY("../歌/曲")).value();
    // The file holds three rows more than noteCount says, and timePointConfigList must have them
    // too, as the loop compares row by row.
    ASSERT_EQ(std::ssize(rows), control->noteCount + 3);
    EXPECT_GT(rows.size(), 30u);
    for (size_t i = 0; i < rows.size(); ++i) {
        const NoteData& made = control->timePointConfigList[i];
        EXPECT_EQ(std::tuple(rows[i].StartTime, rows[i].Lines(), rows[i].Left, rows[i].Right),
                  std::tuple(made.StartTime, made.Lines(), made.Left, made.Right));
        // At 100 bpm a beat lasts 600 ms, which is exactly 18 frames, so the remainder is the same
        // for each click. The click at 600 ms shows in frame 19, at 633 ms, and the latency is
        // then taken off.
        EXPECT_EQ(rows[i].StartTime % 600, 33 - AnalysisLatencyMs);  // the first frame after its click
    }
}

TEST_F(DIYSongTest, UnusualFilesStillChart) {
    TestSound spiked = TestSound::Clicks(120, 31);
    spiked.samples[50'000] = std::numeric_limits<float>::quiet_NaN();
    spiked.samples[90'000] = std::numeric_limits<float>::max();
    // Cut in half, 64 seconds still leave about 32, so the file is charted and not turned down as
    // shorter than 30 seconds. The other clips are 31 seconds or longer for the same reason.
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

/// `music` at `rate`, its loudest sample at `peakDb` below full scale.
AudioClipPtr AtRateAndLevel(const TestSound& music, int rate, double peakDb) {
    TestSound sound{{}, rate};
    const soxr_quality_spec_t quality = soxr_quality_spec(SOXR_VHQ, 0);
    const std::unique_ptr<soxr, decltype(&soxr_delete)> converter(
        soxr_create(music.rate, rate, 1, nullptr, nullptr, &quality, nullptr), soxr_delete);
    // A second at a time: handed a whole song at once, the resampler grows its buffers a little at a time,
    // which under the sanitizers' allocators copies them over and over.
    std::vector<float> out(rate);
    std::span<const float> in = music.samples;
    for (bool flushing = false;;) {
        // The block is empty once the input is used up, and a null pointer then tells soxr that no
        // more will come.
        const std::span<const float> block = in.first(std::min<size_t>(in.size(), music.rate));
        size_t used = 0, made = 0;
        soxr_process(converter.get(), flushing ? nullptr : block.data(), block.size(), &used, out.data(),
                     out.size(), &made);
        sound.samples.insert(sound.samples.end(), out.begin(),
                             out.begin() + static_cast<std::ptrdiff_t>(made));
        in = in.subspan(used);
        // The resampler holds samples back, so a call that makes nothing means the end only while
        // flushing. Stopping when the input runs out would cut off the tail.
        if (flushing && made == 0) break;
        flushing = flushing || in.empty();
    }
    // The projection compares by size but returns the sample itself, sign included, which is why
    // the next line takes its absolute value again.
    const float peak = std::ranges::max(sound.samples, {}, [](float value) { return std::abs(value); });
    // -20 dB is a factor of 0.1, so a peak of 0.5 gets a gain of 0.2.
    const auto gain = static_cast<float>(std::pow(10, peakDb / 20) / std::abs(peak));
    for (float& sample : sound.samples) sample *= gain;
    return sound.Clip();
}

TEST_F(DIYSongTest, TheSameMusicChartsAlikeAtEveryRateAndLevel) {
    TestSound song;
    const std::vector<float> stereo =
        AudioClip::FromFile(platform::AssetFolder() / "resources/Songs/1007.mp3")->ReadAll();
    // Samples alternate left and right; their average makes the one channel that the resampler is
    // set up for.
    for (size_t i = 0; i < stereo.size(); i += 2) song.samples.push_back((stereo[i] + stereo[i + 1]) / 2);

    for (const auto& [name, music] : {std::pair{"drums", TestSound::Drums(123, 60, 96000)}, {"song", song}}) {
        std::vector<int> reference;
        // 44100 Hz at 0 dB must stay first in both lists, because the first chart becomes the
        // reference for the rest.
        for (const int rate : {44100, 8000, 22050, 48000, 96000}) {
            for (const double level : {0.0, -20.0}) {
                SCOPED_TRACE(fmt::format("{} at {} Hz and {} dB", name, rate, level));
                ASSERT_EQ(Chart(AtRateAndLevel(music, rate, level)), ChartOutcome::Written);
                std::vector<int> times;
                for (const noteStruct& row : control->timePointConfigList) times.push_back(row.StartTime);
                if (reference.empty()) reference = times;

                // Within a frame of one in the chart of the mastered 44.1 kHz file.
                const auto onBeat = std::ranges::count_if(times, [&](int time) {
                    // A frame lasts 33.3 ms, so 34 lets a note be one frame off after rounding.
                    return std::ranges::any_of(reference,
                                               [&](int other) { return std::abs(other - time) <= 34; });
                });
                // The number of notes may differ by a quarter, and three quarters of them must
                // have a partner in the reference chart.
                EXPECT_NEAR(times.size(), reference.size(), reference.size() / 4.0);
                EXPECT_GE(onBeat, times.size() * 3 / 4);
            }
        }
    }
}

TEST_F(DIYSongTest, NotesComeWhenTheirSoundsAreHeard) {
    struct Case {
        std::string name;
        AudioClipPtr clip;
        std::vector<double> onsets;  // seconds
    };
    std::vector<Case> cases;
    for (const int rate : {44100, 48000}) {
        for (const double bpm : {97.0, 123.0}) {
            cases.push_back({fmt::format("drums at {} bpm, {} Hz", bpm, rate),
                             TestSound::Drums(bpm, 60, rate).Clip(), TestSound::HitTimes(bpm, 60)});
        }
        Case clicks{fmt::format("clicks at {} Hz", rate), TestSound::Clicks(131, 60, rate).Clip()};
        // The first click comes one beat in, not at zero. Times are rounded to whole samples: at
        // 44100 Hz the first beat is sample 20198.47, taken as 20198.
        for (double time = 60 / 131.0; time < 60; time += 60 / 131.0) {
            clicks.onsets.push_back(static_cast<double>(std::llround(time * rate)) / rate);
        }
        cases.push_back(std::move(clicks));
    }
    // The shipped songs' own charts mark where their notes begin.
    for (const std::string song : {"1001", "1004", "1010", "1017", "1023"}) {
        const auto folder = platform::AssetFolder() / "resources";
        Case recording{song, AudioClip::FromFile(folder / "Songs" / (song + ".mp3"))};
        const std::string chart = platform::ReadFile(folder / "Notes" / (song + ".txt")).value();
        const std::vector<NoteData> rows = TableParser::ParseValue<NoteData>(chart).value();
        // Charts count in milliseconds, the onsets here in seconds.
        for (const NoteData& row : rows) recording.onsets.push_back(row.StartTime / 1000.0);
        cases.push_back(std::move(recording));
    }

    for (Case& each : cases) {
        SCOPED_TRACE(each.name);
        ASSERT_EQ(Chart(std::move(each.clip)), ChartOutcome::Written);
        std::vector<double> lateness;  // ms, of each note near a sound
        for (const noteStruct& row : control->timePointConfigList) {
            const double time = row.StartTime / 1000.0;
            // Picks the sound nearest to the note, so a case must list at least one onset.
            const double onset =
                std::ranges::min(each.onsets, {}, [&](double at) { return std::abs(at - time); });
            // A note more than 80 ms from any listed sound belongs to something else in the music
            // and would only blur the mean. The check after the loop makes sure that more than
            // half the notes still count.
            if (std::abs(onset - time) < 0.08) lateness.push_back((time - onset) * 1000);
        }
        EXPECT_GT(lateness.size(), control->timePointConfigList.size() / 2);
        // Early and late notes cancel out in this mean, so it catches a constant shift of the
        // chart, not scatter.
        EXPECT_NEAR(std::accumulate(lateness.begin(), lateness.end(), 0.0) / std::ssize(lateness), 0, 10);
    }
}

TEST_F(DIYSongTest, EveryFailureEndsTheWait) {
    // Stands in for the game's own notices and records the key of each toast.
    struct Toasts : Notices {
        void Toast(std::string_view key, float, bool) override { keys.emplace_back(key); }
        std::vector<std::string> keys;
    };
    const Toasts& toasts = Notices::Install<Toasts>();
    const AudioClipPtr good = TestSound::Clicks(120, 31).Clip();

    Chart(TestSound::Clicks(120, 29.9).Clip());
    Chart(TestSound::Silence(31).Clip());
    Chart(nullptr);
    // A file of that name keeps the folder from being made, so writing the chart must fail.
    folder.Write("data/DIYNotes", "a file where the folder should be");
    Chart(good);
    control->SetAudioClip(good);
    // Switching the object off in the middle of its work must also report a failure, or whoever
    // waits for the outcome would wait for ever.
    control->GetObject().SetActive(false);

    using enum ChartOutcome;
    // One outcome for each of the five attempts above, in order; only the clip that was too short
    // also shows a toast.
    EXPECT_THAT(failures, ElementsAre(TooShort, NoNotes, NotWritten, NotWritten, NotWritten));
    EXPECT_THAT(toasts.keys, ElementsAre("over_30_seconds_1"));
    // The failures leave this flag set, while a chart that was written clears it, as the first
    // test shows.
    EXPECT_TRUE(DIYNotesWriter::State().isWriting);
    EXPECT_FALSE(DIYSoundAsset::Instance().LoadDIY());
}

TEST_F(DIYSongTest, AFileCutShortBeforeItsAnalysisHasHeardItAllIsNotChartedFromWhatWasLeft) {
    const std::string wav = TestSound::Clicks(120, 40).Encode();
    const std::filesystem::path file = folder.Write("music/song.wav", wav);
    const AudioClipPtr clip = AudioClip::FromFile(file);
    ASSERT_TRUE(clip);
    // The file shrinks after the clip was opened. The 20 seconds left are below the 30-second
    // minimum, yet the outcome must be Unreadable and not TooShort.
    std::filesystem::resize_file(file, wav.size() / 2);
    EXPECT_EQ(Chart(clip), ChartOutcome::Unreadable);
    EXPECT_FALSE(DIYSoundAsset::Instance().LoadDIY());
}

TEST_F(DIYSongTest, AClipGivesItsLengthOnlyToADIYSong) {
    struct Status : GameStatus {
        SongLevelData* PlayingSong() const override { return &song; }
        // Mutable because PlayingSong is const but hands out a pointer through which the song is
        // changed.
        mutable SongLevelData song;
    };
    SongLevelData& song = GameStatus::Install<Status>().song;
    song.SongTime = 90'000;
    DIYSoundAsset::Instance().SetDIYAudioClip(TestSound::Silence(1.5).Clip());
    EXPECT_EQ(song.SongTime, 90'000);
    // The same call now sets the length: 1.5 seconds become 1500 ms, where the first call left
    // 90,000 alone.
    song.diyType = 1;
    DIYSoundAsset::Instance().SetDIYAudioClip(TestSound::Silence(1.5).Clip());
    EXPECT_EQ(song.SongTime, 1500);
}

TEST_F(DIYSongTest, TheSavedListMatchesWholeNamesWhateverIsInThem) {
    // Track1 is the beginning of Track10, and a is part of a|b, so a search for bare text would
    // hit the wrong entry. The names saved twice must be listed once.
    for (const char* name : {"Track10", "Track1", "a|b", "Track1", "a", "a|b"}) {
        DIYSoundDataManager::Instance().SaveDIYSong(name);
    }
    // The names have to come back from what was saved, not from memory.
    Relaunch();
    DIYSoundDataManager& songs = DIYSoundDataManager::Instance();
    songs.RemoveSavedDIYSong("Track1");
    songs.RemoveSavedDIYSong("b");
    // The list stores the bar of "a|b" as U+001F, which no other name may stand for.
    songs.RemoveSavedDIYSong(std::string("a\x1f") + "b");
    EXPECT_THAT(songs.GetSavedDIYSong(), ElementsAre("Track10", "", "a|b", "a"));
    songs.SaveDIYSong("new");
    // Joined from two literals because a hex escape takes in each hex digit that follows it, and d
    // is one. The name is not added to the list.
    songs.SaveDIYSong(std::string("c\x1f") + "d");
    songs.RemoveSavedDIYSong("a|b");
    EXPECT_THAT(songs.GetSavedDIYSong(), ElementsAre("Track10", "", "a", "new"));
    songs.SaveDIYSong("|");
    songs.RemoveSavedDIYSong("\x1f");
    EXPECT_THAT(songs.GetSavedDIYSong(), ElementsAre("Track10", "a", "new", "|"))
        << "a name the list cannot hold takes off no other";
}

TEST_F(DIYSongTest, ThePickerAsksForConfirmationOnlyWithAFile) {
    std::string heard;
    // Both listeners write to one string, so the check covers their order as well: the picker
    // closes first, then the song is announced, with its path already in place.
    SongImport::Instance().OnPickerClosed.Subscribe(*control, [&] { heard += "closed "; });
    SongImport::Instance().OnSongPicked.Subscribe(
        *control, [&] { heard += DIYSoundDataManager::Instance().iosDIYPath; });
    SongImport::Instance().onSongExportFinish("");
    SongImport::Instance().onSongExportFinish("song.mp3");
    EXPECT_EQ(heard, "closed closed song.mp3");
}

}  // namespace
}  // namespace fivelane
