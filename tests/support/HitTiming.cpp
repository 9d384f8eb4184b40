#include "support/HitTiming.h"

#include "audio/playback/SoundEffectManager.h"
#include "audio/playback/SoundManager.h"
#include "run/level/ChartCount.h"
#include "run/level/DataManager1.h"
#include "run/road/SpawnNode.h"

namespace fivelane {
namespace {

constexpr double BlipHertz = 2000, BlipSeconds = 0.004;
constexpr float QuietLevel = 0.125f;  // of the song's blips, as a share of a hit's
constexpr float HitThreshold = 0.2f;
/// The song's blips stand this far apart, and at least `Clearance` from any hit.
constexpr double MarkerSpacing = 0.25, Clearance = 0.06;
/// The song is first heard past any part of a frame that its start skips.
constexpr double FirstMarker = 0.1;
/// Hits are looked for from this long before they are due; notes are further apart than that.
constexpr double Early = 0.03;
/// Two of the song's blips that lie further apart than they should have a pause between them.
constexpr double PauseGap = 0.002;

TestSound Blip(float level) {
    TestSound blip = TestSound::Tone(BlipHertz, BlipSeconds);
    for (float& sample : blip.samples) sample *= level;
    return blip;
}

}  // namespace

MarkedRun MarkSongAndHits(const SongLevelData& song, double offset) {
    SoundManager::Instance()->soundEffect_on = false;
    SoundEffectManager::Instance().soundEffectCliplipDic["1_Effect"] = Blip(1).Clip();

    MarkedRun marked;
    for (const NoteData& row : SpawnNode::Instance()->currentNoteDataArray)
        if (CountChart({&row, 1}).noteRows > 0) marked.notes.push_back(row.StartTime / 1000.0);

    // A hit sounds `offset` before its note is heard, and up to a frame later.
    const auto clear = [&](double at) {
        return std::ranges::none_of(marked.notes,
                                    [&](double note) { return std::abs(note - offset - at) < Clearance; });
    };
    const double length = song.SongTime / 1000;
    TestSound sound = TestSound::Silence(length);
    const TestSound quiet = Blip(QuietLevel);
    for (double at = FirstMarker; at + BlipSeconds < length; at += MarkerSpacing) {
        if (at != FirstMarker && !clear(at)) continue;
        marked.markers.push_back(at);
        std::ranges::copy(quiet.samples, sound.samples.begin() + std::llround(at * sound.rate));
    }
    DataManager1::Instance()->CopyBGSound(sound.Clip());
    return marked;
}

std::vector<std::optional<double>> HitDelays(const Recording& mix, const MarkedRun& marked, double offset) {
    const float quiet = QuietLevel * TestSound::ToneLevel;
    std::vector<double> heard;  // when each of the song's blips is heard
    for (const double marker : marked.markers) {
        const double from =
            heard.empty() ? 0 : heard.back() + marker - marked.markers[heard.size() - 1] - Early;
        heard.push_back(mix.FirstQuietSound(from, (quiet + HitThreshold) / 2));
    }

    // Whether a pause fell between each of the song's blips and the next.
    std::vector<bool> pauseAfter(marked.markers.size(), false);
    for (std::size_t i = 0; i + 1 < marked.markers.size(); ++i)
        pauseAfter[i] = heard[i + 1] - heard[i] > marked.markers[i + 1] - marked.markers[i] + PauseGap;
    // The song's last blip at or before `at`.
    const auto blipBefore = [&](double at) {
        const auto after = std::ranges::upper_bound(marked.markers, at);
        return static_cast<std::size_t>(std::max<std::ptrdiff_t>(after - marked.markers.begin() - 1, 0));
    };

    std::vector<std::optional<double>> delays;
    for (const double note : marked.notes) {
        // The note and its hit must be placed from the same stretch of unpaused song.
        const std::size_t own = blipBefore(note), hit = blipBefore(note - offset);
        const auto [first, last] = std::minmax(own, hit);
        if (note < marked.markers.front() ||
            std::any_of(pauseAfter.begin() + first, pauseAfter.begin() + last + 1, std::identity{})) {
            delays.emplace_back();
            continue;
        }
        const double noteHeard = heard[own] + note - marked.markers[own];
        delays.push_back(mix.FirstSound(noteHeard - offset - Early, HitThreshold) - noteHeard);
    }
    return delays;
}

}  // namespace fivelane
