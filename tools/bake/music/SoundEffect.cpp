/*
 * Builds a sound effect from the lines of its block, each of which is one layer: either notes
 * played by a Sampler or a generated glide. The layers are added into one mix at their own start
 * and gain, and the whole is then faded and scaled.
 */
#include "bake/music/SoundEffect.h"

#include "bake/music/Sampler.h"

namespace fivelane::bake {
namespace {

constexpr Choice<Audio (*)(Glide)> Glides[] = {{"tone", Tone}, {"burst", Burst}, {"swell", Swell}};

/// `words` are an instrument and its steps, each of which is one pitch or several joined by '+'.
Audio PlaySteps(std::span<const std::string> words, double stepSeconds, double seconds) {
    constexpr double Reverb = 0.5;
    std::vector<Note> notes;
    for (size_t step = 1; step < words.size(); ++step) {
        const double start = (step - 1) * stepSeconds;
        // The last step gets 60% of the time left, and the rest is for ringing out: starting at
        // 0.5 of 2 seconds, it lasts 0.9.
        const double length = step + 1 < words.size() ? stepSeconds : (seconds - start) * 0.6;
        for (const std::string& pitch : Split(words[step], '+'))
            notes.push_back({start, length, ParsePitch(pitch)});
    }
    Audio audio = Sampler().Play(ParseInstrument(words.front()), notes, seconds, Reverb);
    // Brings the peak to 1, so that a layer's gain means the same for loud and quiet instruments.
    Scale(audio, 1 / Peak(audio));
    return audio;
}

}  // namespace

Audio MixSoundEffect(const Sheet& sound) {
    const double seconds = sound.Number("length");
    Audio mix(FrameAt(seconds));
    for (const auto& [kind, value] : sound.lines) {
        if (kind == "length" || kind == "peak") continue;
        const auto words = Split(value, ' ');
        if (words.size() < 5) throw BakeError("'{} {}' is too short", kind, value);
        const double start = ParseNumber(words[0]);
        const double length = ParseNumber(words[2]);
        // For "play", the third word is the length of one step, and the layer itself runs to the
        // end of the mix.
        const Audio layer =
            kind == "play" ? PlaySteps(std::span(words).subspan(3), length, seconds - start)
                           : Choose(kind, Glides)({length, ParseNumber(words[3]), ParseNumber(words[4])});
        MixIn(mix, layer, start, Frame(float(ParseNumber(words[1]))));
    }
    FadeOut(mix, seconds / 5);
    // Comes after the fade, which may have lowered the peak.
    Scale(mix, DecibelsToGain(sound.Number("peak")) / Peak(mix));
    return mix;
}

}  // namespace fivelane::bake
