/*
 * Plays sound through the default sound card, or discards it when no card opens. Play leaves each
 * request in a list guarded by a mutex and wakes the feeder thread, which moves it into the mixer
 * and keeps the mixer's queues full.
 */
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "platform/Log.h"
#include "platform/audio/Mixer.h"

namespace fivelane::platform {
namespace {

constexpr std::chrono::milliseconds FeedInterval{4};

// Small mixing steps keep a hit sound close to its note.
constexpr ALCint MixesPerSecond = 100;

class SilentAudio final : public AudioOutput {
public:
    // The reader is destroyed unread, and the voice stays unpaced.
    void Play(const std::shared_ptr<Voice>&, std::unique_ptr<SampleReader>, int) override {}
};

/// Feeds the sound card from a thread of its own: decoding never holds up a frame, and a long frame
/// never starves the music.
class AudioDevice final : public AudioOutput {
public:
    explicit AudioDevice(std::unique_ptr<Mixer> mixer)
        : mixer(std::move(mixer)), feeder([this] { Feed(); }) {}

    ~AudioDevice() override {
        {
            const std::lock_guard lock(mutex);
            // Set under the lock, so the feeder cannot miss it between testing for work and
            // falling asleep.
            closing = true;
        }
        wake.notify_one();
        feeder.join();
    }

    void Play(const std::shared_ptr<Voice>& voice, std::unique_ptr<SampleReader> samples,
              int sampleRate) override {
        // Set before the request is handed over: the mixer clears it for a voice it cannot play or
        // has finished, and a later write here could undo that.
        voice->paced = true;
        {
            const std::lock_guard lock(mutex);
            requests.push_back({voice, std::move(samples), sampleRate});
        }
        wake.notify_one();
    }

private:
    // The mixer is used outside the lock, so decoding does not hold up a caller of Play.
    void Feed() {
        std::vector<PlayRequest> taken;
        while (WaitForWork(taken)) {
            for (PlayRequest& request : taken) mixer->Add(std::move(request));
            const auto now = std::chrono::steady_clock::now().time_since_epoch();
            mixer->Service(std::chrono::duration<double>(now).count());
        }
    }

    /// Returns false when the device is closing.
    bool WaitForWork(std::vector<PlayRequest>& taken) {
        taken.clear();
        std::unique_lock lock(mutex);
        const auto called = [this] { return closing || !requests.empty(); };
        // With nothing in the mix the thread sleeps until it is called; otherwise it also wakes
        // every 4 ms to top up the queues.
        if (mixer->IsIdle()) {
            wake.wait(lock, called);
        } else {
            wake.wait_for(lock, FeedInterval, called);
        }
        taken.swap(requests);
        // Requests taken while closing are dropped unplayed.
        return !closing;
    }

    std::unique_ptr<Mixer> mixer;
    std::mutex mutex;
    std::condition_variable wake;
    std::vector<PlayRequest> requests;
    bool closing = false;
    // Declared last because the thread starts during construction and uses the members above at
    // once.
    std::thread feeder;
};

}  // namespace

std::unique_ptr<AudioOutput> OpenAudioDevice() {
    const ALCint attributes[] = {ALC_REFRESH, MixesPerSecond, 0};
    if (auto mixer = Mixer::Open(alcOpenDevice(nullptr), attributes)) {
        return std::make_unique<AudioDevice>(std::move(mixer));
    }
    Log::Warning("No audio device could be opened; the game will be silent");
    return MakeSilentAudio();
}

std::unique_ptr<AudioOutput> MakeSilentAudio() { return std::make_unique<SilentAudio>(); }

}  // namespace fivelane::platform
