#include "bake/music/Mixer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "bake/music/Sampler.h"

namespace fivelane::bake {
namespace {

using std::numbers::pi;

/// Leaves room for the overshoot of MP3 decoding, and for the hit sounds on top.
constexpr double CeilingDecibels = -2.2;

/// Each part is measured and set to its loudness, so any instrument can take any part.
struct Channel {
    double lufs;
    double lowCutHertz;
    double reverb;
};
constexpr PerPart<Channel> Channels{{{
    {-19.0, 180, 0.55},  // Lead
    {-23.5, 250, 0.45},  // Double
    {-19.5, 160, 0.70},  // Soft
    {-24.5, 170, 0.40},  // Keys
    {-28.0, 200, 0.00},  // Pad
    {-27.5, 260, 0.60},  // Arp
    {-22.0, 65, 0.00},   // Bass
}}};

/// How one stroke of a drum is recorded and mixed.
struct DrumChannel {
    int key;  ///< Of a General MIDI kit.
    double lufs;
    double lowCutHertz;
    double seconds;
    double reverb;
    float pan;  ///< -1 is left.
};
constexpr PerDrum<DrumChannel> DrumChannels{{{
    {36, -31.0, 120, 0.10, 0.0, 0},       // Kick: only the beater; the body is synthesised.
    {38, -23.5, 130, 0.45, 0.5, 0},       // Snare
    {39, -25.5, 300, 0.45, 0.7, 0},       // Clap
    {42, -34.5, 3000, 0.12, 0.0, 0.2f},   // Hat
    {46, -31.5, 3000, 0.24, 0.0, -0.2f},  // OpenHat
    {0, -33.0, 200, 0.30, 0.3, -0.35f},   // Percussion: the style names the key.
    {54, -37.5, 3000, 0.14, 0.0, 0.4f},   // Tambourine
    {49, -27.0, 500, 2.40, 0.3, 0},       // Crash
    {48, -25.0, 80, 0.35, 0.4, 0},        // HighTom
    {43, -25.0, 60, 0.40, 0.4, 0},        // LowTom
}}};

constexpr double KickLufs = -20;
constexpr float SubBassGain = 0.095f;
constexpr double MelodyPump = 0.25;  ///< As a share of the backing's.

/// How a section sounds at its start and at its end. Holding the others back is what makes a drop land.
struct Contour {
    double fromHertz;  ///< Of the backing's low-pass filter.
    double toHertz;
    double fromDecibels;  ///< Of the whole mix.
    double toDecibels;
};

Contour ContourOf(SectionKind kind) {
    switch (kind) {
        case SectionKind::Intro: return {1400, 9000, 0, 0};
        case SectionKind::Verse: return {3500, 7000, -1.5, -1.5};
        case SectionKind::Build: return {1200, 16000, -2.5, -1};
        case SectionKind::Break: return {4000, 2200, -1, -1};
        default: return {17000, 17000, 0, 0};
    }
}

/// A falling sine, driven a little so that a phone's speaker has overtones to play.
Audio KickBody(double seconds) {
    Audio audio(FrameAt(seconds));
    double phase = 0;
    for (size_t index = 0; index < audio.size(); ++index) {
        const double time = double(index) / SampleRate;
        phase += 2 * pi * (50 + 130 * std::exp(-time / 0.028) + 500 * std::exp(-time / 0.003)) / SampleRate;
        audio[index] = Frame(float(std::tanh(1.8 * std::sin(phase) * std::pow(1 - time / seconds, 1.5))));
    }
    SetLoudness(audio, KickLufs);
    return audio;
}

class Mixer {
public:
    Mixer(const Score& score, const Arrangement& band)
        : score(score), band(band), seconds(score.Milliseconds() / 1000.0) {}

    Audio Mix() {
        Audio mix = Record({Part::Keys, Part::Pad, Part::Arp, Part::Bass});
        AddSubBass(mix);
        SweepFilter(mix);
        Pump(mix, score.style.pump);

        Audio melody = Record({Part::Lead, Part::Double, Part::Soft});
        AddEcho(melody);
        Pump(melody, score.style.pump * MelodyPump);
        MixIn(mix, melody, 0, Frame(1));

        AddDrums(mix);
        AddTransitions(mix);
        RideLevel(mix);
        Master(mix);
        return mix;
    }

private:
    /// The notes with their times in seconds, each released a little early so that the next one speaks.
    std::vector<Note> Timed(Part part) const {
        std::vector<Note> notes = band.parts[part];
        for (Note& note : notes) {
            const double length = score.Seconds(note.End()) - score.Seconds(note.start);
            note.start = score.Seconds(note.start);
            note.length = length - std::min(0.04, length * 0.25);
        }
        return notes;
    }

    Audio Record(std::initializer_list<Part> parts) {
        Audio bus(FrameAt(seconds));
        for (Part part : parts) {
            const Channel& channel = Channels[part];
            Audio track = sampler.Play(score.style.instruments[part], Timed(part), seconds, channel.reverb);
            HighPass(track, channel.lowCutHertz);
            MixIn(bus, track, 0, Frame(DecibelsToGain(channel.lufs - Loudness(track))));
        }
        return bus;
    }

    /// A pure tone under the bass, always in the octave where it is felt.
    void AddSubBass(Audio& mix) const {
        constexpr int Floor = 28;
        constexpr double RampFrames = 0.006 * SampleRate;
        for (const Note& note : Timed(Part::Bass)) {
            const double hertz = 440 * std::exp2((InOctaveFrom(Floor, note.pitch) - 69) / double(Octave));
            Audio tone(FrameAt(note.length));
            for (size_t index = 0; index < tone.size(); ++index) {
                const double ramp = std::min(1.0, std::min(index, tone.size() - index) / RampFrames);
                tone[index] = Frame(float(std::sin(2 * pi * hertz * index / SampleRate) * ramp));
            }
            MixIn(mix, tone, note.start, Frame(SubBassGain * note.strength * note.strength));
        }
    }

    /// Calls `work` on each few frames of `audio`, with the contour there and the progress through it.
    template <class Work>
    void FollowContour(Audio& audio, Work work) const {
        constexpr size_t Frames = 64;
        for (size_t index = 0; index < audio.size(); index += Frames) {
            const double beat = std::min(double(index) / SampleRate * score.tempo / 60, score.LastBeat());
            const Section& section = score.SectionAt(beat);
            work(std::span(audio).subspan(index, std::min(Frames, audio.size() - index)),
                 ContourOf(section.kind), (beat - section.start) / (section.end - section.start));
        }
    }

    void SweepFilter(Audio& backing) const {
        Filter filter(1000);
        FollowContour(backing, [&](std::span<Frame> frames, Contour contour, double progress) {
            filter.Tune(contour.fromHertz * std::pow(contour.toHertz / contour.fromHertz, progress));
            for (Frame& frame : frames) frame = filter.Step(frame).low;
        });
    }

    void RideLevel(Audio& mix) const {
        constexpr float Smoothing = 0.005f;
        float gain = 1;
        FollowContour(mix, [&](std::span<Frame> frames, Contour contour, double progress) {
            const float goal = DecibelsToGain(std::lerp(contour.fromDecibels, contour.toDecibels, progress));
            for (Frame& frame : frames) frame *= gain += (goal - gain) * Smoothing;
        });
    }

    /// The side chain: each kick pushes the sound down by `depth`, and it swells back within the beat.
    void Pump(Audio& audio, double depth) const {
        constexpr double DipFrames = 0.003 * SampleRate;
        const size_t frames = FrameAt(score.Seconds(1) * 0.6);
        for (const Note& kick : band.drums[Drum::Kick]) {
            const size_t first = FrameAt(score.Seconds(kick.start));
            for (size_t index = 0; index < frames && first + index < audio.size(); ++index) {
                const double dip = std::min(index / DipFrames, (1 + std::cos(pi * index / frames)) / 2);
                audio[first + index] *= float(1 - depth * dip);
            }
        }
    }

    /// Dull repeats a dotted eighth apart (a beat when swung), passing from side to side.
    void AddEcho(Audio& melody) const {
        constexpr float Feedback = 0.35f;
        Audio line(FrameAt(score.Seconds(1) * (score.style.swing > 0 ? 1 : 0.75)));
        Filter dull(3200);
        for (size_t index = 0; index < melody.size(); ++index) {
            Frame& slot = line[index % line.size()];
            const Frame repeat = dull.Step(slot).low;
            slot = {(melody[index].x + melody[index].y) / 2 + repeat.y * Feedback, repeat.x * 0.6f};
            melody[index] += repeat * float(score.style.echo);
        }
    }

    Audio RecordStroke(Drum drum) {
        const DrumChannel& channel = DrumChannels[drum];
        const int key = drum == Drum::Percussion ? score.style.percussionKey : channel.key;
        Audio stroke = sampler.Strike(score.style.kit, key, channel.seconds, channel.reverb);
        HighPass(stroke, channel.lowCutHertz);
        SetLoudness(stroke, channel.lufs);
        if (drum != Drum::Kick) return stroke;
        Audio kick = KickBody(score.style.kickSeconds);
        MixIn(kick, stroke, 0, Frame(1));
        return kick;
    }

    void AddDrums(Audio& mix) {
        for (int index = 0; index < DrumCount; ++index) {
            const Drum drum = Drum(index);
            const Audio stroke = RecordStroke(drum);
            const Frame pan(1 - DrumChannels[drum].pan, 1 + DrumChannels[drum].pan);
            for (const Note& note : band.drums[drum]) {
                MixIn(mix, stroke, score.Seconds(note.start), pan * note.strength);
            }
        }
    }

    /// A riser through each build, a reversed cymbal into each section, and an impact on each drop.
    void AddTransitions(Audio& mix) {
        Audio reversed = RecordStroke(Drum::Crash);
        reversed.resize(FrameAt(1));
        FadeOut(reversed, 0.6);
        std::ranges::reverse(reversed);
        for (const Section& section : score.sections) {
            const double start = score.Seconds(section.start);
            const double end = score.Seconds(section.end);
            MixIn(mix, reversed, end - 1, Frame(0.6f));
            if (section.kind == SectionKind::Build)
                MixIn(mix, Swell({end - start, 350, 9000}), start, Frame(0.16f));
            if (section.IsDrop() || section.kind == SectionKind::Break) {
                MixIn(mix, Burst({2.5, 7000, 400}), start, Frame(0.14f));
                MixIn(mix, Tone({1.2, 70, 34}), start, Frame(0.12f));
            }
        }
    }

    static void Master(Audio& mix) {
        HighPass(mix, 26);
        FadeOut(mix, 1.2);
        // Limiting costs a little loudness, which the second pass gives back.
        for (int pass = 0; pass < 2; ++pass) {
            SetLoudness(mix, SongLoudness);
            Limit(mix, DecibelsToGain(CeilingDecibels));
        }
    }

    const Score& score;
    const Arrangement& band;
    const double seconds;
    Sampler sampler;
};

}  // namespace

Audio MixSong(const Score& score, const Arrangement& band) { return Mixer(score, band).Mix(); }

}  // namespace fivelane::bake
