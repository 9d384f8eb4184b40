/*
 * Checks the audio analysis from the bottom up: the Fourier transform against a directly computed
 * sum, the picking and ranking of onsets in a single band, then AnalyzeClip on whole clips, and
 * last the cache file that stores its result. The inputs are generated, so the right answers
 * follow from how they were made: a click track's tempo fixes its onsets and beats, and a change
 * in noise level fixes a segment border. Times are counted in frames of a thirtieth of a second.
 */
#include <gmock/gmock.h>

#include <complex>
#include <numbers>

#include "audio/analysis/AnalyzeClip.h"
#include "audio/analysis/DIYUtil.h"
#include "audio/analysis/RealFFT.h"
#include "engine/Random.h"
#include "platform/Files.h"
#include "session/TempFolder.h"
#include "support/LogCapture.h"
#include "support/Sounds.h"

namespace fivelane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

/// Feeds a band these steps of magnitude, by frame, and returns the ranks of its onsets, by frame.
std::map<int, int> RanksOf(const std::map<int, float>& steps, int frames) {
    // The band is one bin wide and is fed a running sum, so a step is a change that lasts: steps
    // of 9 at frames 10 and 20 give magnitude 0, then 9 from frame 10 and 18 from frame 20.
    Analysis band({0, 1, "one"}, frames);
    float magnitude = 0;
    for (int frame = 0; frame < frames; ++frame) {
        if (steps.contains(frame)) magnitude += steps.at(frame);
        band.Analyze({&magnitude, 1}, frame);
    }
    std::map<int, int> ranks;
    for (const auto& [frame, onset] : band.analysisData.onsets) ranks[frame] = onset.rank;
    return ranks;
}

TEST(RealFFT, MatchesItsDefinition) {
    constexpr int n = 16;
    RandomSource random;
    std::vector<float> signal(n);
    for (float& value : signal) value = random.Range(-1.0f, 1.0f);
    std::vector<float> packed = signal;
    RealFFT(n).Forward(packed);

    // Bins 0 and n / 2 of a real signal have no imaginary part, so the real part of bin n / 2 is
    // packed into slot 1, where that of bin 0 would go. Bin 3 takes slots 6 and 7; bin 8 takes
    // slot 1.
    for (int bin = 0; bin <= n / 2; ++bin) {
        std::complex<double> sum;
        // The convention under test has a positive exponent and a scale of 1/4 for these 16
        // samples; a transform with another sign or scale fails here.
        for (int j = 0; j < n; ++j)
            sum += signal[j] / 4.0 * std::polar(1.0, 2 * std::numbers::pi * j * bin / n);
        EXPECT_NEAR(packed[bin == n / 2 ? 1 : 2 * bin], sum.real(), 1e-5);
        if (bin > 0 && bin < n / 2) {
            EXPECT_NEAR(packed[2 * bin + 1], sum.imag(), 1e-5);
        }
    }
    std::vector<float> magnitudes(n / 2 - 1);
    DIYUtil::SpectrumMagnitude(packed, magnitudes);
    std::vector<float> direct(magnitudes.size());
    RealFFT(n).Magnitudes(signal, 1, direct);
    EXPECT_EQ(direct, magnitudes);  // to the last bit, for the charts' sake
    // 12 is not a power of two, and the constructor must refuse it.
    EXPECT_THROW(RealFFT(12), std::invalid_argument);
}

TEST(Analysis, AnOnsetMustClearAThresholdThatFollowsItsSurroundings) {
    // On quiet ground a rise of 2.9 is ignored and one of 3.1 counts. The rise of 10 at frame 50
    // is lost beside the drop of 60 three frames later, yet 71 still stands out beside a drop of
    // 900.
    const std::map<int, float> steps = {{10, 2.9f}, {30, 3.1f}, {50, 10}, {53, -60}, {70, 71}, {73, -900}};
    EXPECT_THAT(RanksOf(steps, 100), ElementsAre(Pair(30, 0), Pair(70, 0)));
}

TEST(Analysis, RanksByTheNearestPairOfNeighboursThatAnOnsetBeatsOrIsFarFrom) {
    const std::map<int, float> steps = {{10, 9}, {20, 9},  {30, 8},  {40, 20},  {50, 10}, {60, 15},
                                        {70, 9}, {100, 4}, {130, 9}, {210, 50}, {220, 9}};
    // Frame 40 (20) beats its neighbours 8 and 10 and gets 5. Frame 50 (10) loses to 20 and 15 but
    // beats the next pair out, 8 and 9, and gets 4. Frame 100 (4) beats neither neighbour but is
    // 30 frames from both, and gets 5. A tie is no win: frame 20 (9) has a 9 before it and gets 0.
    EXPECT_THAT(RanksOf(steps, 300),
                ElementsAre(Pair(10, 0), Pair(20, 0), Pair(30, 0), Pair(40, 5), Pair(50, 4), Pair(60, 5),
                            Pair(70, 0), Pair(100, 5), Pair(130, 5), Pair(210, 0), Pair(220, 0)));
}

TEST(Analysis, AnInvalidBandIsReportedAndHarmless) {
    const LogCapture log;
    const AnalysisPlan plan{
        .bands = {{9, 3, "backward"}, {-4, 9, "below"}, {0, 5000, "above"}, {0, 2000, "wide"}}};
    // Bad bands must not cost the song its analysis: a result still comes back.
    EXPECT_TRUE(AnalyzeClip(*TestSound::Clicks(120, 1).Clip(), plan));
    EXPECT_THAT(log.Text(), HasSubstr("Invalid range for analysis backward."));
    EXPECT_THAT(log.Text(), testing::Not(HasSubstr("wide")));
}

TEST(AnalyzeClip, ClickTracksGiveTheirOnsetsAndTempo) {
    // Whatever the file's rate, a frame is a thirtieth of a second.
    for (const auto& [bpm, rate] :
         {std::pair{90, 44100}, {120, 44100}, {150, 44100}, {128, 48000}, {100, 8000}, {110, 96000}}) {
        SCOPED_TRACE(rate);
        const DIYSongData song = AnalyzeClip(*TestSound::Clicks(bpm, 60, rate).Clip()).value();
        // At 120 bpm this is 15 frames, so the first click is expected at frame 16, give or take
        // one.
        const double framesPerBeat = 60.0 / bpm * 30;
        EXPECT_EQ(song.length, 1800);

        // A click shows in the first frames that begin after it. The last 20 frames are not searched.
        int click = 0;
        for (const auto& [frame, onset] : song.GetAnalysis("all")->onsets) {
            // The click count rises with each onset, so a missed or an extra onset shifts the
            // later ones out of tolerance.
            ASSERT_NEAR(frame, ++click * framesPerBeat + 1, 1);
        }
        // At 120 bpm, (1800 - 21) / 15 = 118.6, so 118 or 119 clicks must be found.
        EXPECT_NEAR(click, (song.length - 21) / framesPerBeat, 1);

        const BeatTracker& tracker = song.beatTracker;
        EXPECT_NEAR(tracker.NextBeat(song.length / 2).bpm, bpm, 1);
        // A minute of music holds as many beats as its bpm.
        EXPECT_NEAR(tracker.beats().size(), bpm, 4);  // filled to both ends
        EXPECT_LE(tracker.NextBeatIndex(0), framesPerBeat + 1);
    }
}

TEST(AnalyzeClip, FindsWhereASongGetsLouderAndQuieter) {
    TestSound sound = TestSound::Silence(70);
    RandomSource random;
    for (size_t i = 0; i < sound.samples.size(); ++i) {
        const double time = static_cast<double>(i) / sound.rate;
        // The noise is loud from 20 to 40 s, which is frames 600 to 1200. The slow wobble of 0.03
        // must not be taken for a change, while the start of the song counts as a rise.
        const double level = (time > 20 && time < 40 ? 0.5 : 0.1) + 0.03 * std::sin(time * 3);
        sound.samples[i] = level * random.Range(-1.0f, 1.0f);
    }
    const auto near = [](int frame) {
        return testing::AllOf(testing::Gt(frame - 30), testing::Lt(frame + 30));
    };
    EXPECT_THAT(AnalyzeClip(*sound.Clip())->segmenter.changes(),
                ElementsAre(Pair(near(0), testing::Gt(0)), Pair(near(600), testing::Gt(0)),
                            Pair(near(1200), testing::Lt(0))));
}

TEST(AnalyzeClip, MonoEqualsStereoAndTinyClipsAreSafe) {
    const TestSound clicks = TestSound::Clicks(120, 7);
    const auto mono = AnalyzeClip(*AudioClip::FromBytes("mono", clicks.Encode(TestSound::Wav, 1)));
    EXPECT_EQ(mono->GetAnalysis("mid")->flux, AnalyzeClip(*clicks.Clip())->GetAnalysis("mid")->flux);

    EXPECT_EQ(AnalyzeClip(*AudioClip::FromSamples("empty", {}, 44100))->length, 0);
    // Dividing by 30 gives a clip of exactly that many frames, down to a single one.
    for (const int frames : {1, 2, 3, 11, 21}) {
        EXPECT_EQ(AnalyzeClip(*TestSound::Tone(440, frames / 30.0).Clip())->length, frames);
    }
}

TEST(DIYSongData, TheCacheRestoresEverythingAndRefusesDamage) {
    const TempFolder folder;
    DIYSongData song = AnalyzeClip(*TestSound::Clicks(120, 20).Clip()).value();
    // A segmenter set by hand gives a known value to look for after the round trip.
    song.segmenter = Segmenter({{40, -3.5f}});
    song.name = "../up";
    ASSERT_TRUE(song.Serialize(folder / "cache"));

    const DIYSongData restored = DIYSongData::Deserialize(folder / "cache", "../up").value();
    EXPECT_EQ(restored.length, 600);
    EXPECT_EQ(restored.analyses[2].magnitudeAvg, song.analyses[2].magnitudeAvg);
    EXPECT_EQ(restored.analyses[3].onsets, song.analyses[3].onsets);
    EXPECT_EQ(restored.beatTracker.NextBeat(200).index, song.beatTracker.NextBeat(200).index);
    EXPECT_EQ(restored.segmenter.NextChange(0), -3.5f);

    // Kept in the folder, under a name that no other song's name gives.
    const std::filesystem::directory_entry cached = *std::filesystem::directory_iterator(folder / "cache");
    // The slash of the song's name is dropped, so the file cannot land outside the folder; the 16
    // hex digits tell apart names that would otherwise become the same.
    EXPECT_THAT(cached.path().filename().string(), testing::MatchesRegex(R"(\.\.up [0-9a-f]{16}\.rthm)"));
    const std::string bytes = platform::ReadFile(cached.path()).value();
    for (const std::string& damaged : {std::string(), bytes.substr(0, bytes.size() - 1), bytes + "x",
                                       bytes.substr(0, 33) + std::string(100, '\xff')}) {
        folder.Write("bad.rthm", damaged);
        EXPECT_FALSE(DIYSongData::Deserialize(folder.Path(), "bad"));
    }
}

}  // namespace
}  // namespace fivelane
