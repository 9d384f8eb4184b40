#pragma once

#include <memory>

#include "bake/music/Audio.h"
#include "bake/music/Notation.h"
#include "bake/music/Style.h"

namespace fivelane::bake {

/// Plays the General MIDI sound font through FluidSynth. One sampler serves one thread.
class Sampler {
public:
    Sampler();
    ~Sampler();

    /// `seconds` of one instrument. The notes' times are in seconds; `reverb` is from 0 to 1.
    /// Throws if a note is out of the instrument's range.
    Audio Play(Instrument instrument, std::span<const Note> notes, double seconds, double reverb);

    /// One stroke of a drum kit's key, at the very start of the sound.
    Audio Strike(int kit, int key, double seconds, double reverb);

private:
    struct Synth;
    std::unique_ptr<Synth> synth;
};

}  // namespace fivelane::bake
