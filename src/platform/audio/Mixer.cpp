#include "platform/audio/Mixer.h"

#include <algorithm>
#include <array>
#include <optional>

namespace fivelane::platform {
namespace {

// Half a second is queued, enough to ride out a stall of the feeding thread.
constexpr int BuffersPerStream = 10;
constexpr int BuffersPerSecond = 20;

// Cutting a waveform dead clicks, so a released voice is turned down and given this long to get there.
constexpr double ReleaseSeconds = 0.06;

/// Directs this thread's OpenAL calls at one context, so that outputs in one process stay apart.
struct ContextScope {
    explicit ContextScope(ALCcontext* context) { alcSetThreadContext(context); }
    ~ContextScope() { alcSetThreadContext(nullptr); }
};

}  // namespace

class Mixer::Stream {
public:
    explicit Stream(PlayRequest request) : request(std::move(request)) {
        alGenSources(1, &source);
        alGenBuffers(BuffersPerStream, buffers.data());
        alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);  // no virtual speakers: left is left
        spare.assign(buffers.begin(), buffers.end());
    }

    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;

    ~Stream() {
        alDeleteSources(1, &source);
        alDeleteBuffers(BuffersPerStream, buffers.data());
    }

    /// Returns false once the stream can go.
    bool Service(double now, bool connected, std::vector<float>& scratch) {
        const std::shared_ptr<Voice> voice = request.voice.lock();
        if (!voice) return Release(now);
        if (!connected || source == 0) {
            voice->paced = false;
            return false;
        }

        alSourcef(source, AL_GAIN, voice->gain);
        alSourcef(source, AL_PITCH, voice->pitch);
        const bool ranDry = Get(AL_SOURCE_STATE) == AL_STOPPED;
        Reclaim();
        if (ranDry) alSourceRewind(source);  // a stopped source counts even new buffers as played
        while (!spare.empty() && !drained) QueueNext(scratch);

        if (spare.size() == buffers.size()) {
            // All is mixed. The last moments are still on their way out, and the frame clock times them.
            voice->paced = false;
            return false;
        }
        if (Get(AL_SOURCE_STATE) == AL_INITIAL) alSourcePlay(source);
        ReportHeard(*voice);
        return true;
    }

private:
    ALint Get(ALenum property) const {
        ALint value = 0;
        alGetSourcei(source, property, &value);
        return value;
    }

    bool Release(double now) {
        if (!releasedAt) releasedAt = now;
        alSourcef(source, AL_GAIN, 0);
        return now - *releasedAt < ReleaseSeconds;
    }

    void Reclaim() {
        for (int played = Get(AL_BUFFERS_PROCESSED); played > 0; --played) {
            ALuint buffer = 0;
            ALint bytes = 0;
            alSourceUnqueueBuffers(source, 1, &buffer);
            alGetBufferi(buffer, AL_SIZE, &bytes);
            reclaimedPairs += bytes / (StereoChannels * sizeof(float));
            spare.push_back(buffer);
        }
    }

    void QueueNext(std::vector<float>& scratch) {
        scratch.resize(std::max(1, request.sampleRate / BuffersPerSecond) * StereoChannels);
        const size_t count = request.samples->Read(scratch);
        drained = count < scratch.size();
        if (count == 0) return;
        alBufferData(spare.back(), AL_FORMAT_STEREO_FLOAT32, scratch.data(),
                     static_cast<ALsizei>(count * sizeof(float)), request.sampleRate);
        alSourceQueueBuffers(source, 1, &spare.back());
        spare.pop_back();
    }

    void ReportHeard(Voice& voice) const {
        std::array<ALdouble, 2> offsetAndLatency{};
        alGetSourcedvSOFT(source, AL_SEC_OFFSET_LATENCY_SOFT, offsetAndLatency.data());
        const auto [offset, latency] = offsetAndLatency;
        const double mixed = static_cast<double>(reclaimedPairs) / request.sampleRate + offset;
        voice.heard = std::max(voice.heard.load(), mixed - latency * voice.pitch);
    }

    PlayRequest request;
    ALuint source = 0;  // stays 0 when the device has none left
    std::array<ALuint, BuffersPerStream> buffers{};
    std::vector<ALuint> spare;
    size_t reclaimedPairs = 0;
    bool drained = false;
    std::optional<double> releasedAt;
};

std::unique_ptr<Mixer> Mixer::Open(ALCdevice* device, const ALCint* attributes) {
    if (!device) return nullptr;
    if (ALCcontext* context = alcCreateContext(device, attributes)) {
        return std::make_unique<Mixer>(device, context);
    }
    alcCloseDevice(device);
    return nullptr;
}

Mixer::Mixer(ALCdevice* device, ALCcontext* context) : device(device), context(context) {}

Mixer::~Mixer() {
    {
        const ContextScope scope(context);
        streams.clear();
    }
    alcDestroyContext(context);
    alcCloseDevice(device);
}

void Mixer::Add(PlayRequest request) {
    if (request.voice.expired()) return;
    const ContextScope scope(context);
    streams.emplace_back(std::move(request));
}

void Mixer::Service(double now) {
    const ContextScope scope(context);
    ALCint connected = ALC_TRUE;
    alcGetIntegerv(device, ALC_CONNECTED, 1, &connected);
    streams.remove_if([&](Stream& stream) { return !stream.Service(now, connected, scratch); });
}

bool Mixer::IsIdle() const { return streams.empty(); }

}  // namespace fivelane::platform
