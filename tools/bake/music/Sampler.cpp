#include "bake/music/Sampler.h"

#include <fluidsynth.h>

#include <algorithm>

namespace fivelane::bake {
namespace {

constexpr const char* SoundFontPlaces[] = {"/usr/share/sounds/sf2/FluidR3_GM.sf2",
                                           "/usr/share/soundfonts/FluidR3_GM.sf2"};
constexpr int DrumBank = 128;
constexpr int VolumeControl = 7;
constexpr int PanControl = 10;
constexpr int ReverbControl = 91;
constexpr int NoBend = 8192;

/// A MIDI channel's place in the sound.
struct Voice {
    int volume;
    int pan;
    int bend;  ///< 41 to a cent.
};
constexpr Voice Centred[] = {{100, 64, 0}};
constexpr Voice Spread[] = {{100, 64, 0}, {80, 8, -400}, {80, 120, 370}};

struct Event {
    size_t frame;
    int velocity;  ///< 0 releases the key.
    int key;

    auto operator<=>(const Event&) const = default;
};

std::vector<Event> Events(std::span<const Note> notes, int transpose) {
    std::vector<Event> events;
    for (const Note& note : notes) {
        events.push_back({FrameAt(note.start), int(note.strength * 112), note.pitch + transpose});
        events.push_back({FrameAt(note.End()), 0, note.pitch + transpose});
    }
    std::ranges::sort(events);
    return events;
}

}  // namespace

struct Sampler::Synth {
    template <class T>
    using Owner = std::unique_ptr<T, void (*)(T*)>;

    Owner<fluid_settings_t> settings{new_fluid_settings(), delete_fluid_settings};
    Owner<fluid_synth_t> fluid{nullptr, delete_fluid_synth};
    int font = 0;

    void Select(int bank, int program, std::span<const Voice> voices, double reverb) {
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
            if (frame > done) fluid_synth_write_float(fluid.get(), int(frame - done), out, 0, 2, out, 1, 2);
            done = frame;
        };
        for (const Event& event : events) {
            renderTo(event.frame);
            for (int channel = 0; channel < channels; ++channel) {
                fluid_synth_noteon(fluid.get(), channel, event.key, event.velocity);
            }
        }
        renderTo(audio.size());
        return audio;
    }
};

Sampler::Sampler() : synth(std::make_unique<Synth>()) {
    const auto place = std::ranges::find_if(SoundFontPlaces, [](Path file) { return exists(file); });
    if (place == std::end(SoundFontPlaces)) throw BakeError("FluidR3_GM.sf2 is not installed");

    fluid_settings_t* settings = synth->settings.get();
    fluid_settings_setnum(settings, "synth.sample-rate", SampleRate);
    fluid_settings_setint(settings, "synth.dynamic-sample-loading", 1);
    fluid_settings_setint(settings, "synth.lock-memory", 0);
    fluid_settings_setint(settings, "synth.chorus.active", 0);
    fluid_settings_setnum(settings, "synth.reverb.room-size", 0.72);
    fluid_settings_setnum(settings, "synth.reverb.damp", 0.35);
    fluid_settings_setnum(settings, "synth.reverb.width", 1);
    fluid_settings_setnum(settings, "synth.reverb.level", 0.8);
    synth->fluid.reset(new_fluid_synth(settings));
    synth->font = synth->fluid ? fluid_synth_sfload(synth->fluid.get(), *place, 0) : FLUID_FAILED;
    if (synth->font == FLUID_FAILED) throw BakeError("cannot load {}", *place);
}

Sampler::~Sampler() = default;

Audio Sampler::Play(Instrument instrument, std::span<const Note> notes, double seconds, double reverb) {
    const auto voices = instrument.wide ? std::span<const Voice>(Spread) : Centred;
    synth->Select(0, instrument.program, voices, reverb);
    return synth->Render(Events(notes, instrument.transpose), int(voices.size()), seconds);
}

Audio Sampler::Strike(int kit, int key, double seconds, double reverb) {
    synth->Select(DrumBank, kit, Centred, reverb);
    const Event stroke[] = {{0, 112, key}};
    Audio audio = synth->Render(stroke, 1, seconds);
    const float audible = Peak(audio) * 0.02f;
    audio.erase(audio.begin(), std::ranges::find_if(audio, [&](Frame frame) {
                    return Peak({&frame, 1}) >= audible;
                }));
    FadeOut(audio, seconds / 2);
    return audio;
}

}  // namespace fivelane::bake
