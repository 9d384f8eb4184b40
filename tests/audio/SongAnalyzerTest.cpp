/*
 * Feeds the analyzers synthetic clips of known tempo, length and pitch, so that the expected
 * frames, beats and spectrum bins follow by arithmetic. The tests load a clip, let time pass with
 * Step() or Wait(), and compare what events and fields report. The frame counts rest on 30 frames
 * to each second of song.
 */
#include "audio/analysis/Demonstrations.h"
#include "audio/analysis/SongAnalyzer.h"
#include "support/LaunchTest.h"
#include "support/Sounds.h"

namespace fivelane {
namespace {

using testing::ElementsAre;

class SongAnalyzerTest : public LaunchTest {
protected:
    // NewSong() returns before the song is ready, hence the wait. A failed ASSERT_TRUE leaves only
    // this helper, not the test that called it.
    void Load(ClipAnalyzer& analyzer, AudioClipPtr clip) {
        analyzer.NewSong(std::move(clip));
        ASSERT_TRUE(WaitUntil([&] { return analyzer.songLoaded(); }));
    }
};

TEST_F(SongAnalyzerTest, ANewSongOrQuittingAbandonsTheAnalysis) {
    const AudioClipPtr longSong = TestSound::Clicks(120, 60).Clip();
    auto& analyzer = NewObject().Add<SongAnalyzer>();
    std::vector<int> ready;
    analyzer.OnReadyToPlay.Subscribe(analyzer, [&] { ready.push_back(analyzer.totalFrames()); });

    analyzer.NewSong(longSong);
    Load(analyzer, TestSound::Clicks(120, 2).Clip());
    Step(5);
    analyzer.NewSong(longSong);
    Quit();
    // Only the 2 s clip gets as far as being ready: 2 x 30 = 60 frames. A 60 s clip would have
    // added 1800.
    EXPECT_THAT(ready, ElementsAre(60));
}

TEST_F(SongAnalyzerTest, TheCacheIsOffByDefaultAndKeyedByNameAndLength) {
    auto& analyzer = NewObject().Add<SongAnalyzer>();
    analyzer.storeAnalyses = true;
    Load(analyzer, TestSound::Clicks(120, 5).Clip("song"));
    EXPECT_FALSE(exists(options.data / "song.rthm"));

    analyzer.preCalculate = true;
    Load(analyzer, TestSound::Clicks(120, 5).Clip("song"));
    // Silence has no onsets of its own, so finding some shows that the clicks' analysis was reused
    // for the same name and length.
    Load(analyzer, TestSound::Silence(5).Clip("song"));
    EXPECT_FALSE(analyzer.all().onsets.empty());
    Load(analyzer, TestSound::Silence(6).Clip("song"));
    EXPECT_TRUE(analyzer.all().onsets.empty());
}

TEST_F(SongAnalyzerTest, AProviderHearsEveryFrameOnceAndAhead) {
    auto& analyzer = NewObject().Add<SongAnalyzer>();
    Load(analyzer, TestSound::Clicks(120, 30).Clip("clicks"));

    auto& events = NewObject().Add<AnalysisEventProvider>();
    // The song was loaded before this provider existed. Staying disabled until the handlers are
    // subscribed lets them hear its name, which has arrived when SetEnabled(true) returns.
    events.SetEnabled(false);
    std::string song;
    std::vector<int> frames, quarters;
    size_t onsets = 0, beats = 0;
    events.onNewSong.Subscribe(events, [&](const std::string& name, int) { song = name; });
    events.onFrameChanged.Subscribe(events, [&](int frame, int) { frames.push_back(frame); });
    events.onOnset.Subscribe(events, [&](OnsetType type, Onset) { onsets += type == OnsetType::All; });
    events.onBeat.Subscribe(events, [&](Beat) { ++beats; });
    events.onSubBeat.Subscribe(events, [&](Beat, int quarter) { quarters.push_back(quarter); });
    events.targetOffset = 5;
    events.SetEnabled(true);
    EXPECT_EQ(song, "clicks");

    analyzer.Play();
    Wait(20);
    EXPECT_THAT(std::span(frames).first(7), ElementsAre(0, 1, 2, 3, 4, 6, 7));
    EXPECT_EQ(frames.back(), analyzer.currentFrame + 5);
    // Frame 5, equal to targetOffset, is absent from the run above, so frames 0 to N make N
    // entries.
    EXPECT_EQ(std::ssize(frames), frames.back());
    EXPECT_THAT(std::span(quarters).subspan(3, 5), ElementsAre(0, 1, 2, 3, 0));
    EXPECT_EQ(onsets, 40u);
    EXPECT_NEAR(beats, 40, 1);
    EXPECT_EQ(analyzer.bpm, 120);

    Wait(10);
    EXPECT_FALSE(analyzer.Source().IsPlaying());
}

TEST_F(SongAnalyzerTest, TheLiteAnalyzerGivesTheMeanTempo) {
    auto& lite = NewObject().Add<SongAnalyzerLite>();
    Load(lite, TestSound::Clicks(100, 40).Clip());
    EXPECT_NEAR(lite.bpm, 100, 1);
    // A beat lasts 60 / 100 = 0.6 s, which at 30 frames a second is 18.
    EXPECT_NEAR(lite.beatLength, 18, 0.2);
}

TEST_F(SongAnalyzerTest, TheDemonstrationsPlayGraphAndPulse) {
    Object& demo = NewObject();
    Object& marker = NewObject();
    demo.Add<DataController>(TestSound::Clicks(120, 30).Clip());
    demo.Add<EventsController>(marker, NewObject());
    Wait(2);
    EXPECT_FALSE(demo.GetInTree<MeshRenderer>()->mesh->Indices().empty());
    EXPECT_NE(marker.transform.LocalScale(), Vec3(1));
}

TEST_F(SongAnalyzerTest, TheLiveSpectrumPeaksAtThePitchThatPlays) {
    auto& analyzer = NewObject().Add<SongAnalyzer>();
    // The 64 bins are 44100 / 128, about 344.5 Hz, apart. Ten times that puts the tone squarely on
    // bin 10 instead of between two.
    Load(analyzer, TestSound::Tone(44100.0 * 10 / 128, 1).Clip());
    analyzer.Play();
    Wait(0.5);
    std::array<float, 64> spectrum;
    analyzer.GetSpectrum(spectrum, 0, SongAnalyzer::SpectrumWindow::Hann);
    EXPECT_EQ(std::ranges::max_element(spectrum) - spectrum.begin(), 10);
}

}  // namespace
}  // namespace fivelane
