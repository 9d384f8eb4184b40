/*
 * Mixes sound into a WAV file at the pace of Advance instead of a sound card's. Advance works out
 * how many sample pairs are due and Render produces them in blocks through an OpenAL loopback
 * device, all on the calling thread.
 */
#include <sndfile.h>

#include <cmath>
#include <stdexcept>

#include "platform/audio/Mixer.h"

namespace fivelane::platform {
namespace {

// Well inside what a voice has queued, so a long step cannot run one dry.
constexpr sf_count_t PairsPerRender = 1024;

using SoundFile = std::unique_ptr<SNDFILE, decltype(&sf_close)>;

class AudioRecorder final : public AudioOutput {
public:
    AudioRecorder(std::unique_ptr<Mixer> mixer, SoundFile file)
        : mixer(std::move(mixer)), file(std::move(file)) {}

    void Play(const std::shared_ptr<Voice>& voice, std::unique_ptr<SampleReader> samples,
              int sampleRate) override {
        // The voice is left unpaced, since no sound card sets its time.
        mixer->Add({voice, std::move(samples), sampleRate});
    }

    void Advance(double seconds) override {
        // The total is rounded, not each step, so errors do not add up: four steps of 1/144 s make
        // 1225 pairs, where rounding 306.25 each time would make 1224. A step of 0.05 s is 2205
        // pairs, rendered as 1024, 1024 and 157.
        elapsed += seconds;
        const sf_count_t due = std::llround(elapsed * RecordingSampleRate);
        while (written < due) Render(std::min(due - written, PairsPerRender));
        sf_command(file.get(), SFC_UPDATE_HEADER_NOW, nullptr, 0);
    }

private:
    void Render(sf_count_t pairs) {
        float mix[PairsPerRender * StereoChannels];
        // The queues must be filled before rendering, as a loopback device mixes only when asked.
        // The time comes from the pairs written, so a released voice fades in recorded time, not
        // real time.
        mixer->Service(static_cast<double>(written) / RecordingSampleRate);
        alcRenderSamplesSOFT(mixer->Device(), mix, static_cast<ALCsizei>(pairs));
        sf_writef_float(file.get(), mix, pairs);
        written += pairs;
    }

    std::unique_ptr<Mixer> mixer;
    SoundFile file;
    double elapsed = 0;
    // Counts this recorder's own pairs, not those already in a file that was kept.
    sf_count_t written = 0;
};

}  // namespace

std::unique_ptr<AudioOutput> MakeAudioRecorder(const std::filesystem::path& wavFile, bool keepContents) {
    // Mixed as floats, which are not dithered: silence is recorded as zeros.
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY,
                                 RecordingSampleRate,
                                 0};
    auto mixer = Mixer::Open(alcLoopbackOpenDeviceSOFT(nullptr), attributes);

    SF_INFO format{.samplerate = RecordingSampleRate,
                   .channels = StereoChannels,
                   .format = SF_FORMAT_WAV | SF_FORMAT_PCM_16};
    SoundFile file(sf_open(wavFile.c_str(), keepContents ? SFM_RDWR : SFM_WRITE, &format), sf_close);
    // Whichever of the two did open is closed again as the exception leaves.
    if (!mixer || !file) throw std::runtime_error("Cannot record sound to " + wavFile.string());
    if (keepContents) sf_seek(file.get(), 0, SEEK_END);
    // Without clipping, a mix louder than full scale would wrap round to the opposite sign in 16
    // bits.
    sf_command(file.get(), SFC_SET_CLIPPING, nullptr, SF_TRUE);
    return std::make_unique<AudioRecorder>(std::move(mixer), std::move(file));
}

}  // namespace fivelane::platform
