/*
 * Turns a score into strokes and notes by playing its sections, then its melody, then its chords,
 * and last a held closing chord. The kind of section picks step patterns and strengths, which
 * ForEachHit and ForEachChordHit spread over a stretch of beats. All results gather in one shared
 * Arrangement, in the order of the calls and not of time. Strike keeps the first stroke on a beat,
 * so the order of calls also decides how hard a shared beat is struck.
 */
#include "bake/music/Arranger.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace fivelane::bake {
namespace {

// The lowest pitch of each part's octave. They keep the backing under the melody and off the bass.
constexpr int BassFloor = 33;
constexpr int PadFloor = 52;
constexpr int KeysFloor = 55;
constexpr int ArpFloor = 57;

constexpr int FillEvery = 4 * BeatsPerBar;
constexpr int CrashEvery = 8 * BeatsPerBar;
// One character is one step: x is a hit, o a softer one, a dot a rest, and a dash holds the note
// before it. The bass and the arpeggio read digits as notes of the chord.
constexpr std::string_view FourOnTheFloor = "x...x...x...x...";
constexpr std::string_view OffBeats = "..x...x...x...x.";
constexpr std::string_view Sixteenths = "xoxoxoxoxoxoxoxo";
constexpr std::string_view WholeBar = "1---------------";

/// Beats over which a pattern repeats, and how hard it is played.
struct Stretch {
    double start;
    double end;
    float strength;
};

// Refers to the score instead of copying it, so the score must outlive it. Arrange moves the band
// out, so each object serves for one call.
class Arranger {
public:
    explicit Arranger(const Score& score) : score(score), verse(score.style.verse), drop(score.style.drop) {}

    Arrangement Arrange() {
        for (const Section& section : score.sections) PlaySection(section);
        for (const Note& note : score.melody) PlayMelody(note);
        for (const ChordSpan& span : score.chords) {
            PlayChord(Part::Pad, span.chord.Voiced(PadFloor), {span.start, span.length, 0, 0.8f});
        }
        PlayClosingChord();
        return std::move(band);
    }

private:
    void PlaySection(const Section& section) {
        switch (section.kind) {
            case SectionKind::Intro: return PlayIntro(section);
            case SectionKind::Verse: return PlayGroove(section, verse, 0.85f);
            case SectionKind::Build: return PlayBuild(section);
            case SectionKind::Break: return PlayBreak(section);
            case SectionKind::Drop: return PlayGroove(section, drop, 1);
            case SectionKind::Finale:
                // Comes before the groove, so these strengths stand wherever the drop pattern has
                // a tambourine too.
                PlayDrum(Drum::Tambourine, Sixteenths, {section.start, section.end, 1});
                return PlayGroove(section, drop, 1);
        }
    }

    void PlayIntro(const Section& section) {
        const Stretch whole{section.start, section.end, 0.8f};
        PlayDrum(Drum::Kick, FourOnTheFloor, whole);
        PlayDrum(Drum::Hat, OffBeats, whole);
        PlayKeys(drop.keys, {section.start, section.end, 0.95f});
        PlayArp(verse.arp, {section.start, section.end, 1});
        PlayFill(section.end, false);
    }

    void PlayGroove(const Section& section, const Groove& groove, float strength) {
        const Stretch whole{section.start, section.end, strength};
        for (int drum = 0; drum < DrumCount; ++drum) PlayDrum(Drum(drum), groove.drums[Drum(drum)], whole);
        PlayBass(groove.bass, whole);
        PlayKeys(groove.keys, whole);
        PlayArp(groove.arp, whole);
        for (double beat = section.start; beat < section.end; beat += CrashEvery) {
            Strike(Drum::Crash, beat, strength);
        }
        // Counts back from the end so that the last fill always leads into the next section. In a
        // section of 16 bars the fills lead to bars 16, 12, 8 and 4 after its start, and those to
        // 16 and 8 are large.
        for (double beat = section.end; beat > section.start; beat -= FillEvery) {
            PlayFill(beat, std::fmod(section.end - beat, CrashEvery) == 0);
        }
    }

    /// The low end leaves for the last bar, while the car is in the air, and all stops for the last beat.
    void PlayBuild(const Section& section) {
        const double lastBar = section.end - BeatsPerBar;
        const double gap = section.end - 1;
        // The extra beat lets one more kick land on the first beat of the last bar.
        PlayDrum(Drum::Kick, FourOnTheFloor, {section.start, lastBar + 1, 0.85f});
        PlayDrum(Drum::Hat, OffBeats, {section.start, lastBar, 0.9f});
        PlayBass(verse.bass, {section.start, lastBar, 0.8f});
        PlayKeys(drop.keys, {section.start, gap, 0.85f});
        PlayArp(drop.arp, {section.start, gap, 0.95f});
        Strike(Drum::Crash, section.start, 0.6f);
        for (double beat = section.start; beat < gap;) {
            const double progress = (beat - section.start) / (gap - section.start);
            Strike(Drum::Snare, beat, float(0.35 + 0.45 * progress));
            // The snare strikes once a beat, twice a beat in the two bars before the last, and
            // four times a beat in the last bar up to the gap. These steps are exact in binary, so
            // the beat does not drift.
            beat += beat >= lastBar ? 0.25 : beat >= lastBar - 2 * BeatsPerBar ? 0.5 : 1;
        }
    }

    void PlayBreak(const Section& section) {
        // Half of the section, rounded down to whole bars so that the claps keep their place in
        // the bar: 32 beats give 4 bars, and 28 give 3.
        const double middle = section.start + std::floor((section.end - section.start) / 8) * BeatsPerBar;
        Strike(Drum::Crash, section.start, 0.7f);
        Strike(Drum::Kick, section.start, 0.9f);
        PlayDrum(Drum::Hat, "x...o...x...o...", {section.start, section.end, 0.8f});
        PlayDrum(Drum::Clap, "....x.......x...", {middle, section.end, 0.55f});
        PlayBass(WholeBar, {section.start, section.end, 0.65f});
        PlayArp(verse.arp, {section.start, section.end, 1});
    }

    /// A run of drums that leads to `beat`: one beat of snare, or two beats down the toms.
    void PlayFill(double beat, bool large) {
        constexpr std::string_view Rest = "................";
        const Stretch lastBar{beat - BeatsPerBar, beat, 0.8f};
        PlayDrum(Drum::Snare, large ? "........xo......" : "..............ox", lastBar);
        PlayDrum(Drum::HighTom, large ? "..........xx.x.." : Rest, lastBar);
        PlayDrum(Drum::LowTom, large ? "..............xx" : Rest, lastBar);
    }

    void PlayMelody(Note note) {
        const SectionKind kind = score.SectionAt(note.start).kind;
        const bool onBeat = note.start == std::floor(note.start);
        note.strength = onBeat ? 1 : 0.93f;
        // In the calmer sections Soft carries the tune and Double only shadows it: off the beat,
        // 0.93 * 0.62 gives about 0.58. The note is a copy, so the score keeps its own strength.
        if (kind == SectionKind::Intro || kind == SectionKind::Verse || kind == SectionKind::Break) {
            band.parts[Part::Soft].push_back(note);
            note.strength *= 0.62f;
            return band.parts[Part::Double].push_back(note);
        }
        if (kind == SectionKind::Build) note.strength *= 0.88f;
        band.parts[Part::Lead].push_back(note);
        band.parts[Part::Double].push_back(note);
        if (kind == SectionKind::Finale) PlayHarmony(note);
    }

    /// The chord's nearest note a third or more below the melody. Passing notes go unaccompanied.
    void PlayHarmony(Note note) {
        const Chord& chord = score.ChordAt(note.start).chord;
        if (!chord.Holds(note.pitch)) return;
        // The floor lies an octave and two semitones down, so the top voice ends up at least three
        // semitones below the melody. For pitch 72 the floor is 58, and the octave from there ends
        // at 69.
        note.pitch = chord.Voiced(note.pitch - 2 - Octave).back();
        // It must stay under the lead in whichever octaves the two instruments play.
        note.pitch +=
            score.style.instruments[Part::Lead].transpose - score.style.instruments[Part::Soft].transpose;
        note.strength = 0.55f;
        band.parts[Part::Soft].push_back(note);
    }

    void PlayClosingChord() {
        const Chord& tonic = score.tonic;
        // Starting four semitones below the last melody note keeps the leap to the tonic short: at
        // most 4 down or 7 up. The melody must not be empty.
        const int nearestTonic = InOctaveFrom(score.melody.back().pitch - 4, tonic.root);
        const Note held{score.LastBeat(), 3, 0, 1};
        for (Part part : {Part::Lead, Part::Double}) PlayChord(part, {nearestTonic}, held);
        PlayChord(Part::Keys, tonic.Voiced(KeysFloor), held);
        PlayChord(Part::Pad, tonic.Voiced(PadFloor), held);
        PlayChord(Part::Bass, {InOctaveFrom(BassFloor, tonic.root)}, held);
        for (Drum drum : {Drum::Kick, Drum::Crash, Drum::Clap}) Strike(drum, held.start, 1);
    }

    void PlayDrum(Drum drum, std::string_view pattern, Stretch stretch) {
        ForEachHit(pattern, stretch, [&](char, Note note) { Strike(drum, note.start, note.strength); });
    }

    void PlayBass(std::string_view pattern, Stretch stretch) {
        ForEachChordHit(pattern, stretch, [&](char step, const Chord& chord, Note note) {
            const int low = InOctaveFrom(BassFloor, chord.bass);
            // A 3 takes the chord's second interval, and a step other than 1, 8 or 3 takes its
            // third. Both are placed in the octave above the bass note, so they never sink below
            // it.
            const int pitch = step == '1' ? low
                              : step == '8'
                                  ? low + Octave
                                  : InOctaveFrom(low, chord.root + chord.intervals[step == '3' ? 1 : 2]);
            PlayChord(Part::Bass, {pitch}, note);
        });
    }

    void PlayKeys(std::string_view pattern, Stretch stretch) {
        ForEachChordHit(pattern, stretch, [&](char, const Chord& chord, Note note) {
            PlayChord(Part::Keys, chord.Voiced(KeysFloor), note);
        });
    }

    void PlayArp(std::string_view pattern, Stretch stretch) {
        ForEachChordHit(pattern, stretch, [&](char step, const Chord& chord, Note note) {
            const std::vector<int> pitches = chord.Voiced(ArpFloor);
            // Digits beyond the size of the chord climb into the next octave. With three pitches,
            // 5 gives 4 / 3, so one octave up and index 1, the second pitch. Steps must not be
            // below 1, or the index turns negative.
            const auto [octaves, index] = std::div(step - '1', int(pitches.size()));
            if (note.start != std::floor(note.start)) note.strength *= 0.85f;
            PlayChord(Part::Arp, {pitches[index] + octaves * Octave}, note);
        });
    }

    void PlayChord(Part part, const std::vector<int>& pitches, Note note) {
        for (int pitch : pitches) band.parts[part].push_back({note.start, note.length, pitch, note.strength});
    }

    /// A fill may land on a stroke of the groove; a drum is struck once.
    void Strike(Drum drum, double beat, float strength) {
        auto& strokes = band.drums[drum];
        // Starts are compared exactly, so strokes merge only if both beats come out as the same
        // number.
        if (std::ranges::count(strokes, beat, &Note::start) == 0) strokes.push_back({beat, 0, 0, strength});
    }

    static void ForEachHit(std::string_view pattern, Stretch stretch,
                           const std::function<void(char, Note)>& play) {
        // An empty pattern means that the part rests; without this test, the lookup below would
        // divide by zero.
        const int steps = pattern.empty() ? 0 : int((stretch.end - stretch.start) * StepsPerBeat);
        const auto at = [&](int step) { return pattern[step % pattern.size()]; };
        for (int step = 0; step < steps; ++step) {
            if (at(step) == '.' || at(step) == '-') continue;
            // A hold may run on into the next repeat of the pattern, but it is cut at the end of
            // the stretch.
            int held = 1;
            while (step + held < steps && at(step + held) == '-') ++held;
            const float strength = stretch.strength * (at(step) == 'o' ? 0.6f : 1);
            play(at(step),
                 {stretch.start + double(step) / StepsPerBeat, double(held) / StepsPerBeat, 0, strength});
        }
    }

    /// Like ForEachHit, but a note held across a change of chord is struck anew.
    void ForEachChordHit(std::string_view pattern, Stretch stretch,
                         const std::function<void(char, const Chord&, Note)>& play) const {
        ForEachHit(pattern, stretch, [&](char step, Note note) {
            // A note from beat 2 to 6 over a change at 4 becomes two notes of 2 beats. The loop
            // moves on only if the span found at a beat ends after that beat, so the chords must
            // leave no gaps.
            for (double beat = note.start; beat < note.End();) {
                const ChordSpan& span = score.ChordAt(beat);
                const double end = std::min(note.End(), span.End());
                play(step, span.chord, {beat, end - beat, 0, note.strength});
                beat = end;
            }
        });
    }

    const Score& score;
    const Groove& verse;
    const Groove& drop;
    Arrangement band;
};

}  // namespace

Arrangement Arrange(const Score& score) { return Arranger(score).Arrange(); }

}  // namespace fivelane::bake
