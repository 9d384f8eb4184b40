/*
 * Lays beats from a stream of flux values, then extends them to both ends of the song. Each value
 * enters a sliding buffer and advances a running count, which lays a beat when it passes the
 * current length. Periodic searches of the buffer supply that length and a phase to nudge the
 * count towards. The fill methods extend beats already laid, so they come after the last tracked
 * frame.
 */
#include "audio/analysis/BeatTracker.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace fivelane {
namespace {

constexpr int beatTrackInterval = 20;
constexpr int SyncNudge = 2;
// Beat lengths, in quarter frames, below which the count does not run or adds no beats.
constexpr int LeastCountedLength = 6;
constexpr int LeastBeatLength = 21;

constexpr int TempoIntervals = 11;
constexpr int FullTempoBin = 21;
constexpr int TempoFade = 10;

/// The most frequent length among the first `count` entries from `beat` on, the first of equals.
template <class Iterator>
float CommonestLength(Iterator beat, size_t count) {
    std::vector<float> lengths;
    while (lengths.size() < count) lengths.push_back((beat++)->second.length);
    return std::ranges::max(lengths, {}, [&](float length) { return std::ranges::count(lengths, length); });
}

}  // namespace

void BeatTracker::TrackBeat(float flux) {
    std::shift_left(signalBuffer.begin(), signalBuffer.end(), 1);
    signalBuffer.back() = flux;

    // A search counts from the next frame on.
    const int syncOld = sync;
    Count();
    if (index > BeatSearch::SignalFrames && index % beatTrackInterval == 0) {
        search.Run(signalBuffer);
        NudgeSync(syncOld);
    }
    ++index;
}

void BeatTracker::Count() {
    const int length = search.currentBeatLength;
    if (length < LeastCountedLength) return;
    if (length >= LeastBeatLength && sync > length) {
        // The remainder is carried over, so fractional lengths average out: at 62 quarter frames,
        // beats fall 15 and 16 frames apart in turn.
        sync -= length;
        // The count runs at the old end of the buffer, 305 frames back: at index 400 the beat goes
        // to frame 95.
        AddBeat(index - BeatSearch::SignalFrames + BeatSearch::Margin,
                static_cast<float>(length) / BeatSearch::StepsPerFrame);
    }
    sync += BeatSearch::StepsPerFrame;
}

void BeatTracker::NudgeSync(int syncOld) {
    const int error = search.phase - syncOld;
    const int towards = error > 0 ? SyncNudge : -SyncNudge;
    // With a length of 60, a phase of 55 and a count of 5, the error of 50 exceeds 30, so the
    // count steps back.
    if (std::abs(error) > search.currentBeatLength / 2) {
        sync -= towards;  // the other way round is shorter
    } else if (std::abs(error) > SyncNudge) {
        sync += towards;
    }
}

void BeatTracker::AddBeat(int frame, float length) {
    float meanInterval = length;
    // One interval is a whole number of frames, too coarse for a tempo, so up to eleven are
    // averaged. A mean of 15 frames, each a thirtieth of a second, gives 120 bpm.
    if (const int intervals = std::min(static_cast<int>(_beats.size()), TempoIntervals); intervals > 0) {
        const int earliest = std::prev(_beats.end(), intervals)->first;
        meanInterval = static_cast<float>(frame - earliest) / static_cast<float>(intervals);
    }
    const float tempo = std::nearbyint(60 / (frameLength * meanInterval));
    ++bpmHistogram[static_cast<size_t>(std::clamp<float>(tempo, 0, bpmHistogram.size() - 1))];

    const auto fullest = std::ranges::max_element(bpmHistogram);
    // Fading every bin lets a new tempo overtake the old. `fullest` still marks the winner, whose
    // 21 becomes 11.
    if (*fullest >= FullTempoBin) {
        for (int& count : bpmHistogram) count = std::max(count - TempoFade, 0);
    }
    _beats[frame] = {length, static_cast<float>(fullest - bpmHistogram.begin()), frame};
}

void BeatTracker::FillStart() {
    constexpr size_t leastBeats = 10;
    constexpr size_t beatsConsulted = 20;
    if (_beats.size() < leastBeats) return;

    // At least one beat has this length, so the erasing stops before the map is empty.
    const float length = CommonestLength(_beats.begin(), std::min(_beats.size(), beatsConsulted));
    while (_beats.begin()->second.length != length) _beats.erase(_beats.begin());

    const float bpm = _beats.rbegin()->second.bpm;
    // The position stays fractional so that rounding does not add up: from 50 at length 15.5,
    // beats go to 34, 19 and 4.
    for (auto position = static_cast<float>(_beats.begin()->first); position > length;) {
        position -= length;
        const int frame = static_cast<int>(std::nearbyint(position));
        _beats[frame] = {length, bpm, frame};
    }
}

void BeatTracker::FillEnd() {
    constexpr size_t leastBeats = 40;
    constexpr size_t beatsConsulted = 30;
    if (_beats.size() < leastBeats) return;

    const float length = CommonestLength(std::prev(_beats.end(), beatsConsulted), beatsConsulted);
    const int last = _beats.rbegin()->first;
    const int fitting = static_cast<int>(static_cast<float>(index - last) / length);
    for (int beat = 1; beat < fitting; ++beat) AddBeat(last + beat * static_cast<int>(length), length);
}

bool BeatTracker::IsBeat(int frame, int within) const {
    const auto next = _beats.lower_bound(frame);
    return next != _beats.end() && next->first - frame <= within;
}

float BeatTracker::BeatTimer(float position) const {
    const int frame = static_cast<int>(std::ceil(position));
    const auto previous = static_cast<float>(PrevBeatIndex(frame));
    const auto next = static_cast<float>(NextBeatIndex(frame));
    // Without the first test, equal neighbours would divide by zero.
    return next == previous ? 0 : std::clamp((position - previous) / (next - previous), 0.0f, 1.0f);
}

}  // namespace fivelane
