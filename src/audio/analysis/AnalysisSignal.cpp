/*
 * Decodes a clip into mono blocks, carries them between threads and converts them to AnalysisRate.
 * FeedPipe is the writing side: it pushes what MonoBlocks reads and ends with Finish, or with
 * Close when stopped or failing. A reader calls Pop until it gives false; Peak then has a value if
 * the clip was finished and drained, and none if it broke off before that. The peak covers the
 * whole clip, so it is known only at the end. A Resampler takes its blocks through Process and
 * needs one Flush after the last.
 */
#include "audio/analysis/AnalysisSignal.h"

#include <soxr.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <stdexcept>

namespace fivelane {
namespace {

using platform::StereoChannels;

constexpr size_t BlockSamples = 16'384;

// -1 dBFS, and the 3 dB below full scale that mastered music reaches.
const float TargetPeak = std::pow(10.0f, -1 / 20.0f);
const float MasteredPeak = std::pow(10.0f, -3 / 20.0f);

}  // namespace

std::int64_t AnalysisSamples(const AudioClip& clip) {
    if (clip.Frequency() <= 0) return 0;
    return clip.Samples() * AnalysisRate / clip.Frequency();
}

// Silence and clips already at mastered level keep a gain of 1. A peak of 0.5 lies below about
// 0.71, so it gets 0.89 / 0.5, about 1.78.
float LevelGain(float peak) { return peak > 0 && peak < MasteredPeak ? TargetPeak / peak : 1; }

MonoBlocks::MonoBlocks(const AudioClip& clip)
    : reader(clip.OpenReader()), stereo(BlockSamples * StereoChannels) {}

bool MonoBlocks::Read(std::vector<float>& block) {
    const size_t values = reader->Read(stereo);
    block.resize(values / StereoChannels);
    for (size_t k = 0; k < block.size(); ++k) block[k] = (stereo[2 * k] + stereo[2 * k + 1]) * 0.5f;

    // The samples are finite, and finite magnitudes order as their bits do, which is quicker to find.
    std::uint32_t loudest = std::bit_cast<std::uint32_t>(peak);
    // The peak comes from both channels, not from their mean: 0.8 and -0.8 average to 0 but count
    // as 0.8. The mask clears the sign bit.
    for (const float value : std::span(stereo).first(values)) {
        loudest = std::max(loudest, std::bit_cast<std::uint32_t>(value) & 0x7fff'ffffU);
    }
    peak = std::bit_cast<float>(loudest);
    return !block.empty();
}

bool SignalPipe::Push(std::vector<float> block, const std::stop_token& stop) {
    std::unique_lock lock(mutex);
    changed.wait(lock, stop, [this] { return closed || blocks.size() < MostBlocks; });
    // The wait also returns on a stop request, perhaps with the queue still full, so the reason
    // for waking is tested again.
    if (closed || stop.stop_requested()) return false;
    blocks.push_back(std::move(block));
    changed.notify_all();
    return true;
}

void SignalPipe::Finish(float clipPeak) {
    const std::scoped_lock lock(mutex);
    peak = clipPeak;
    finished = true;
    changed.notify_all();
}

bool SignalPipe::Pop(std::vector<float>& block, const std::stop_token& stop) {
    std::unique_lock lock(mutex);
    changed.wait(lock, stop, [this] { return closed || finished || !blocks.empty(); });
    // Finish leaves the queued blocks to be read before this gives false, while Close ends reading
    // at once.
    if (blocks.empty() || closed || stop.stop_requested()) return false;
    block = std::move(blocks.front());
    blocks.pop_front();
    changed.notify_all();
    return true;
}

std::optional<float> SignalPipe::Peak() const {
    const std::scoped_lock lock(mutex);
    return finished && blocks.empty() ? std::optional(peak) : std::nullopt;
}

void SignalPipe::Close() {
    const std::scoped_lock lock(mutex);
    closed = true;
    changed.notify_all();
}

void FeedPipe(const AudioClip& clip, SignalPipe& pipe, const std::stop_token& stop) {
    try {
        MonoBlocks decoded(clip);
        std::vector<float> block;
        while (decoded.Read(block)) {
            // Read resizes the block before it writes, so the moved-from vector can be used again.
            if (!pipe.Push(std::move(block), stop)) return pipe.Close();
        }
        pipe.Finish(decoded.Peak());
    } catch (...) {
        pipe.Close();  // the reader must not wait for ever
        throw;
    }
}

Resampler::Resampler(int frequency) : frequency(frequency) {
    // Without a converter, Process copies its input through and Flush adds nothing.
    if (frequency == AnalysisRate) return;
    const soxr_io_spec_t io = soxr_io_spec(SOXR_FLOAT32_I, SOXR_FLOAT32_I);
    const soxr_quality_spec_t quality = soxr_quality_spec(SOXR_HQ, 0);
    const soxr_runtime_spec_t runtime = soxr_runtime_spec(1);
    soxr_error_t error = nullptr;
    converter = soxr_create(frequency, AnalysisRate, 1, &error, &io, &quality, &runtime);
    if (error) throw std::runtime_error(std::string("Cannot resample: ") + error);
}

Resampler::~Resampler() { soxr_delete(converter); }

void Resampler::Process(std::span<const float> block, std::vector<float>& out) {
    if (!converter) {
        out.insert(out.end(), block.begin(), block.end());
        return;
    }
    while (!block.empty()) {
        // An estimate with some slack. It need not be exact, since the loop goes round again with
        // whatever soxr has not yet taken, and the unused room is cut off.
        const size_t room = block.size() * AnalysisRate / frequency + 64;
        const size_t start = out.size();
        out.resize(start + room);
        size_t used = 0;
        size_t made = 0;
        soxr_process(converter, block.data(), block.size(), &used, out.data() + start, room, &made);
        out.resize(start + made);
        block = block.subspan(used);
    }
}

void Resampler::Flush(std::vector<float>& out) {
    if (!converter) return;
    // A null input tells soxr that the signal has ended. The tail it still holds is drawn out
    // until a call makes nothing.
    for (size_t made = 1; made > 0;) {
        const size_t start = out.size();
        constexpr size_t room = 4096;
        out.resize(start + room);
        soxr_process(converter, nullptr, 0, nullptr, out.data() + start, room, &made);
        out.resize(start + made);
    }
}

}  // namespace fivelane
