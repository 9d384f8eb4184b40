#pragma once

// Streams voices into one OpenAL device. For use inside this folder only.

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <list>
#include <memory>
#include <vector>

#include "platform/audio/AudioOutput.h"

namespace fivelane::platform {

/// A sound that has been asked for and is not yet in the mix.
struct PlayRequest {
    std::weak_ptr<Voice> voice;
    std::unique_ptr<SampleReader> samples;
    int sampleRate = 0;
};

/// Not thread-safe: after it is opened, one thread does all its work.
class Mixer {
public:
    /// Takes over `device`, which may be null. Returns null when it cannot be used.
    static std::unique_ptr<Mixer> Open(ALCdevice* device, const ALCint* attributes);

    Mixer(ALCdevice* device, ALCcontext* context);
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;
    ~Mixer();

    void Add(PlayRequest request);

    /// Tops up every voice's queue, applies its gain and pitch, reports what has been heard and retires
    /// the voices that were let go. `now` is in seconds on any steady clock.
    void Service(double now);

    bool IsIdle() const;
    ALCdevice* Device() const { return device; }

private:
    class Stream;

    ALCdevice* device;
    ALCcontext* context;
    std::list<Stream> streams;
    std::vector<float> scratch;
};

}  // namespace fivelane::platform
