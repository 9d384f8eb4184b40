/*
 * Renders notes and drum strokes offline with FluidSynth. The constructor loads the sound font
 * once; Play and Strike then select a program, turn their notes into key events and have
 * Synth::Render fill the sound between one event and the next. The synthesiser keeps its state
 * between renders, so Select has to come before Lag or Render. Play selects twice: first to
 * measure how late each key speaks, then for the sound itself.
 */
#include "bake/music/Sampler.h"

#include <fluidsynth.h>

#include <algorithm>
#include <map>
#include <mutex>
#include <tuple>

namespace fivelane::bake {
namespace {

constexpr const char* SoundFontPlaces[] = {"/usr/share/sounds/sf2/FluidR3_GM.sf2",
                                           "/usr/share/soundfonts/FluidR3_GM.sf2"};
constexpr int DrumBank = 128;
constexpr int VolumeControl = 7;
constexpr int PanControl = 10;
constexpr int ReverbControl = 91;
constexpr int NoBend = 8192;
constexpr int FullVelocity = 112;  // Above this, many samples turn harsh.

/// A MIDI channel's place in the sound.
struct Voice {
    int volume;
    int pan;
    int bend;  ///< 41 to a cent.
};
constexpr Voice Centred[] = {{100, 64, 0}};
// The two quieter copies sit near the far left and right, about 10 cents flat and 9 cents sharp,
// which thickens the sound.
constexpr Voice Spread[] = {{100, 64, 0}, {80, 8, -400}, {80, 120, 370}};

struct Event {
    size_t frame;
    int velocity;  ///< 0 releases the key.
    int key;
};

/// The first frame that reaches `share` of the sound's peak.
size_t FirstFrameAt(const Audio& audio, float share) {
    // In a silent sound the level is 0, which the first frame already reaches, so the answer is 0.
    const float level = Peak(audio) * share;
    return std::ranges::find_if(audio,
                                [&](Frame frame) {
                                    return Peak({&frame, 1}) >= level;
                                }) -
           audio.begin();
}

/// Every synthesiser shares the library's cache of sound-font samples, which its own lock does not make safe
/// for threads. They take turns at filling and emptying it; all samples are loaded at once, so that choosing
/// a program never reaches the cache.
std::mutex& SampleCacheTurn() {
    static std::mutex turn;
    return turn;
}

}  // namespace

struct Sampler::Synth {
    template <class T>
    using Owner = std::unique_ptr<T, void (*)(T*)>;

    // Declared before `fluid`, so that it is destroyed after it: a synthesiser must be deleted
    // before its settings.
    Owner<fluid_settings_t> settings{new_fluid_settings(), delete_fluid_settings};
    Owner<fluid_synth_t> fluid{nullptr, delete_fluid_synth};
    int font = 0;

    ~Synth() {
        // Deleting the synthesiser also unloads its font, which touches the shared cache. The
        // member's own destructor would run only after the lock is released, so the deletion is
        // done here.
        const std::scoped_lock turn(SampleCacheTurn());
        fluid.reset();
    }

    void Select(int bank, int program, std::span<const Voice> voices, double reverb) {
        // Clears the notes and controllers left by the previous use, so it must come before the
        // calls that set up the channels.
        fluid_synth_system_reset(fluid.get());
        fluid_synth_reverb_on(fluid.get(), -1, reverb > 0);
        for (int channel = 0; const Voice& voice : voices) {
            if (fluid_synth_program_select(fluid.get(), channel, font, bank, program) != FLUID_OK) {
                throw BakeError("the sound font has no program {} in bank {}", program, bank);
            }
            fluid_synth_cc(fluid.get(), channel, VolumeControl, voice.volume);
            fluid_synth_cc(fluid.get(), channel, PanControl, voice.pan);
            fluid_synth_cc(fluid.get(), channel, ReverbControl, int(reverb * 127));
            fluid_synth_pitch_bend(fluid.get(), channel++, NoBend + voice.bend);
        }
    }

    Audio Render(std::span<const Event> events, int channels, double seconds) {
        Audio audio(FrameAt(seconds));
        size_t done = 0;
        const auto renderTo = [&](size_t frame) {
            frame = std::min(frame, audio.size());
            Frame* const out = audio.data() + done;
            // Left and right samples alternate, so both outputs use one pointer, with offsets 0
            // and 1 and a stride of 2.
            if (frame > done) fluid_synth_write_float(fluid.get(), int(frame - done), out, 0, 2, out, 1, 2);
            done = frame;
        };
        // The events must be in order of frame, since the sound up to each one is rendered before
        // its key changes. Events past the end are clamped to it and add no sound.
        for (const Event& event : events) {
            renderTo(event.frame);
            for (int channel = 0; channel < channels; ++channel) {
                fluid_synth_noteon(fluid.get(), channel, event.key, event.velocity);
            }
        }
        renderTo(audio.size());
        return audio;
    }

    /// How many frames the selected instrument takes to make `key` heard.
    size_t Lag(int key) {
        const Event press[] = {{0, FullVelocity, key}};
        const Audio attack = Render(press, 1, 0.08);
        fluid_synth_all_sounds_off(fluid.get(), -1);
        // This discarded stretch runs the synthesiser on past the cut, so that the end of this key
        // does not leak into the next measurement.
        Render({}, 1, 0.01);
        if (Peak(attack) < 1e-5f) throw BakeError("MIDI key {} is out of an instrument's range", key);
        return FirstFrameAt(attack, 0.25f);
    }
};

Sampler::Sampler() : synth(std::make_unique<Synth>()) {
    const auto place = std::ranges::find_if(SoundFontPlaces, [](Path file) { return exists(file); });
    if (place == std::end(SoundFontPlaces)) throw BakeError("FluidR3_GM.sf2 is not installed");

    fluid_settings_t* settings = synth->settings.get();
    fluid_settings_setnum(settings, "synth.sample-rate", SampleRate);
    fluid_settings_setint(settings, "synth.dynamic-sample-loading", 0);
    fluid_settings_setint(settings, "synth.lock-memory", 0);
    fluid_settings_setint(settings, "synth.chorus.active", 0);
    fluid_settings_setnum(settings, "synth.reverb.room-size", 0.72);
    fluid_settings_setnum(settings, "synth.reverb.damp", 0.35);
    fluid_settings_setnum(settings, "synth.reverb.width", 1);
    fluid_settings_setnum(settings, "synth.reverb.level", 0.8);
    const std::scoped_lock turn(SampleCacheTurn());
    synth->fluid.reset(new_fluid_synth(settings));
    synth->font = synth->fluid ? fluid_synth_sfload(synth->fluid.get(), *place, 0) : FLUID_FAILED;
    // The throw releases the lock before the `synth` member is destroyed, so ~Synth can take the
    // same lock without a deadlock.
    if (synth->font == FLUID_FAILED) throw BakeError("cannot load {}", *place);
}

Sampler::~Sampler() = default;

Audio Sampler::Play(Instrument instrument, std::span<const Note> notes, double seconds, double reverb) {
    // A bow or a breath takes up to 50 ms to speak, so each key goes down that much ahead of its note.
    synth->Select(0, instrument.program, Centred, 0);
    std::map<int, size_t> lags;
    std::vector<Event> events;
    for (const Note& note : notes) {
        const int key = note.pitch + instrument.transpose;
        if (!lags.contains(key)) lags[key] = synth->Lag(key);
        // A key cannot go down before frame 0; without the minimum, the unsigned subtraction below
        // would wrap for notes near the start.
        const size_t early = std::min(lags[key], FrameAt(note.start));
        events.push_back({FrameAt(note.start) - early, int(note.strength * FullVelocity), key});
        // The release moves ahead by the lag too, but the key stays down for at least about half
        // the note. With a lag of 50 ms, a 20 ms note at 0 is released at 10 ms.
        events.push_back(
            {FrameAt(note.End()) - std::min(lags[key], early + FrameAt(note.length / 2)), 0, key});
    }
    // Within one frame, releases come first because their velocity is 0. Otherwise a key struck
    // again just as its last note ends would be silenced at once.
    std::ranges::sort(events, {},
                      [](const Event& event) { return std::tie(event.frame, event.velocity, event.key); });

    const auto voices = instrument.wide ? std::span<const Voice>(Spread) : Centred;
    synth->Select(0, instrument.program, voices, reverb);
    return synth->Render(events, int(voices.size()), seconds);
}

Audio Sampler::Strike(int kit, int key, double seconds, double reverb) {
    synth->Select(DrumBank, kit, Centred, reverb);
    const Event stroke[] = {{0, FullVelocity, key}};
    Audio audio = synth->Render(stroke, 1, seconds);
    // Drops the lead-in below 2% of the peak, so the result can be shorter than `seconds`.
    audio.erase(audio.begin(), audio.begin() + FirstFrameAt(audio, 0.02f));
    FadeOut(audio, seconds / 2);
    return audio;
}

}  // namespace fivelane::bake
