#pragma once

// What the analysis hears of a clip: its two channels mixed to one, at `AnalysisRate` whatever the file's
// own rate, and raised to the level of mastered music when the file is quiet. The decoding may run on one
// thread and the analysis on another, joined by a `SignalPipe`.

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <stop_token>
#include <vector>

#include "audio/analysis/Frames.h"
#include "engine/sound/AudioClip.h"

struct soxr;

namespace fivelane {

/// Samples per channel once the clip is at `AnalysisRate`.
std::int64_t AnalysisSamples(const AudioClip& clip);

/// How much the analysis raises a clip whose loudest sample is `peak`: a quiet one to a peak of -1 dBFS,
/// anything that already peaks within 3 dB of full scale not at all, and never lower.
float LevelGain(float peak);

/// Decodes a clip in blocks, each the mean of its two channels at the clip's own rate.
class MonoBlocks {
public:
    explicit MonoBlocks(const AudioClip& clip);

    /// False at the end, leaving `block` empty.
    bool Read(std::vector<float>& block);

    /// The largest magnitude of any sample of either channel read so far.
    float Peak() const { return peak; }

private:
    std::unique_ptr<platform::SampleReader> reader;
    std::vector<float> stereo;
    float peak = 0;
};

/// Carries the blocks of a `MonoBlocks` from the thread that decodes to the thread that analyses, holding
/// only a few at a time. Any thread.
class SignalPipe {
public:
    /// Waits while the pipe is full. False when the reader has gone or `stop` is asked for.
    bool Push(std::vector<float> block, const std::stop_token& stop);
    /// After the last block.
    void Finish(float peak);

    /// Waits for a block. False at the end, when the writer has gone or when `stop` is asked for.
    bool Pop(std::vector<float>& block, const std::stop_token& stop);
    /// Of the whole clip, once `Pop` has returned false; nothing when the clip was not read to its end.
    std::optional<float> Peak() const;

    /// Either side calls this when it leaves early, so that the other stops waiting.
    void Close();

private:
    // About twelve seconds of sound, so that the decoding runs on while the analysis waits for a core.
    static constexpr size_t MostBlocks = 32;

    mutable std::mutex mutex;
    std::condition_variable_any changed;
    std::deque<std::vector<float>> blocks;
    float peak = 0;
    bool finished = false;
    bool closed = false;
};

/// Decodes `clip` into `pipe` until the end or until `stop`. For a job of its own.
void FeedPipe(const AudioClip& clip, SignalPipe& pipe, const std::stop_token& stop);

/// Turns mono blocks at one rate into `AnalysisRate`. At that rate already, it passes the samples on
/// untouched.
class Resampler {
public:
    explicit Resampler(int frequency);
    ~Resampler();
    Resampler(const Resampler&) = delete;
    Resampler& operator=(const Resampler&) = delete;

    /// Appends the samples that `block` gives to `out`.
    void Process(std::span<const float> block, std::vector<float>& out);
    /// Appends the samples still held back, after the last block.
    void Flush(std::vector<float>& out);

private:
    int frequency;
    soxr* converter = nullptr;
};

}  // namespace fivelane
