extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/intreadwrite.h>
}

#include <limits>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/sound/AudioCodec.h"
#include "platform/LoadedLibrary.h"
#include "platform/Log.h"

// Every format but MP3 is read with libavformat and libavcodec: the containers of phones (MP4, 3GP, WebM,
// ADTS), the codecs inside them, and Ogg, FLAC, WAV and AIFF, whose headers may claim more than the file
// holds.
//
// They bring some 180 other libraries with them, which take 13 MB of memory however little of them is used,
// so they are loaded the first time that a file which is not plainly MP3 is opened: a player who never picks
// a song of their own never needs them.

namespace fivelane {
namespace {

// clang-format off
#define FIVELANE_MEDIA_FUNCTIONS(X) \
    X(av_find_best_stream) \
    X(av_frame_alloc) \
    X(av_frame_free) \
    X(av_free) \
    X(av_freep) \
    X(av_get_packed_sample_fmt) \
    X(av_log_set_level) \
    X(av_malloc) \
    X(av_max_alloc) \
    X(av_packet_alloc) \
    X(av_packet_free) \
    X(av_packet_get_side_data) \
    X(av_packet_unref) \
    X(av_probe_input_format2) \
    X(av_read_frame) \
    X(av_rescale_q) \
    X(av_sample_fmt_is_planar) \
    X(av_seek_frame) \
    X(avcodec_alloc_context3) \
    X(avcodec_flush_buffers) \
    X(avcodec_free_context) \
    X(avcodec_open2) \
    X(avcodec_parameters_to_context) \
    X(avcodec_receive_frame) \
    X(avcodec_send_packet) \
    X(avformat_alloc_context) \
    X(avformat_close_input) \
    X(avformat_find_stream_info) \
    X(avformat_open_input) \
    X(avio_alloc_context) \
    X(avio_context_free)
// clang-format on

/// The functions called, from the libraries that the headers are of.
struct MediaLibrary {
#define FIVELANE_MEDIA_POINTER(name) decltype(&::name) name = nullptr;
    FIVELANE_MEDIA_FUNCTIONS(FIVELANE_MEDIA_POINTER)
#undef FIVELANE_MEDIA_POINTER
    bool loaded = false;
};

// The most that the libraries may allocate at once. A damaged header can claim a tag or a chunk of gigabytes,
// which a demuxer allocates and clears before it finds that the file is shorter; nothing that an audio file
// or a video's frames really hold comes near this.
constexpr std::size_t LargestAllocation = std::size_t{64} << 20;

MediaLibrary Load() {
    MediaLibrary library;
    // libavformat's own dependencies give libavcodec's and libavutil's functions.
    platform::LoadedLibrary found("libavformat.so." + std::to_string(LIBAVFORMAT_VERSION_MAJOR));
    bool complete = found.IsOpen();
#define FIVELANE_MEDIA_FIND(name) complete = complete && found.Find(library.name, #name);
    FIVELANE_MEDIA_FUNCTIONS(FIVELANE_MEDIA_FIND)
#undef FIVELANE_MEDIA_FIND
    if (!complete) {
        Log::Error("Songs other than MP3 and WAV cannot be read: {}", found.Problem());
        return library;
    }
    library.av_log_set_level(AV_LOG_QUIET);
    library.av_max_alloc(LargestAllocation);
    library.loaded = true;
    return library;
}

/// Loaded on first use. Nothing is called through it unless `loaded`.
const MediaLibrary& Av() {
    static const MediaLibrary library = Load();
    return library;
}

constexpr int IoBlock = 1 << 15;
// What the libraries may read of a file, at most, between two seeks: enough for any demuxer's look-ahead, and
// a bound on a damaged file that sends one round in circles.
constexpr std::int64_t ReadsPerByte = 16, SpareReads = 1 << 22;
// Seconds: the most silence made up where packets are missing.
constexpr std::int64_t LongestGap = 10;

struct Deleter {
    void operator()(AVFormatContext* format) const { Av().avformat_close_input(&format); }
    void operator()(AVCodecContext* codec) const { Av().avcodec_free_context(&codec); }
    void operator()(AVPacket* packet) const { Av().av_packet_free(&packet); }
    void operator()(AVFrame* frame) const { Av().av_frame_free(&frame); }
    void operator()(AVIOContext* io) const {
        Av().av_freep(&io->buffer);
        Av().avio_context_free(&io);
    }
};
template <typename T>
using Owned = std::unique_ptr<T, Deleter>;

template <typename Sample>
float ToFloat(Sample value) {
    if constexpr (std::is_same_v<Sample, std::uint8_t>) return (value - 128) / 128.0f;
    if constexpr (std::is_same_v<Sample, std::int16_t>) return value / 32768.0f;
    if constexpr (std::is_same_v<Sample, std::int32_t>) return static_cast<float>(value / 0x1p31);
    if constexpr (std::is_same_v<Sample, std::int64_t>)
        return static_cast<float>(static_cast<double>(value) / 0x1p63);
    if constexpr (std::is_floating_point_v<Sample>) return static_cast<float>(value);
}

/// Writes `channels` of the frame, interleaved, into `out`, which has room for `stride` a sample.
template <typename Sample>
void Interleave(const AVFrame& frame, bool planar, int channels, int stride, float* out) {
    const int have = frame.ch_layout.nb_channels;
    for (int channel = 0; channel < channels; ++channel) {
        const auto* in = reinterpret_cast<const Sample*>(frame.extended_data[planar ? channel : 0]);
        const int step = planar ? 1 : have, first = planar ? 0 : channel;
        for (int index = 0; index < frame.nb_samples; ++index)
            out[static_cast<ptrdiff_t>(index) * stride + channel] = ToFloat(in[first + index * step]);
    }
}

/// Leaves silence for a layout that no decoder gives.
void Interleave(const AVFrame& frame, int channels, int stride, float* out) {
    const auto format = static_cast<AVSampleFormat>(frame.format);
    const bool planar = Av().av_sample_fmt_is_planar(format) != 0;
    switch (Av().av_get_packed_sample_fmt(format)) {
        case AV_SAMPLE_FMT_U8: return Interleave<std::uint8_t>(frame, planar, channels, stride, out);
        case AV_SAMPLE_FMT_S16: return Interleave<std::int16_t>(frame, planar, channels, stride, out);
        case AV_SAMPLE_FMT_S32: return Interleave<std::int32_t>(frame, planar, channels, stride, out);
        case AV_SAMPLE_FMT_S64: return Interleave<std::int64_t>(frame, planar, channels, stride, out);
        case AV_SAMPLE_FMT_FLT: return Interleave<float>(frame, planar, channels, stride, out);
        case AV_SAMPLE_FMT_DBL: return Interleave<double>(frame, planar, channels, stride, out);
        default: return;
    }
}

class MediaCodec final : public AudioCodec {
public:
    explicit MediaCodec(const SoundBytes& bytes) : source(bytes) {}

    /// False when the bytes hold no audio that decodes.
    bool Open() {
        if (!OpenDemuxer()) return false;
        const AVCodec* codec = nullptr;
        stream = Av().av_find_best_stream(format.get(), AVMEDIA_TYPE_AUDIO, -1, -1, &codec, 0);
        if (stream < 0 || !codec) return false;
        DiscardOtherStreams();
        timeBase = format->streams[stream]->time_base;

        decoder.reset(Av().avcodec_alloc_context3(codec));
        if (!decoder ||
            Av().avcodec_parameters_to_context(decoder.get(), format->streams[stream]->codecpar) < 0)
            return false;
        decoder->pkt_timebase = timeBase;
        if (Av().avcodec_open2(decoder.get(), codec, nullptr) < 0) return false;

        // The first frame tells what the file really is: its header may not.
        if (!DecodeFrame()) return false;
        frequency = frame->sample_rate;
        channels = frame->ch_layout.nb_channels;
        origin = frame->best_effort_timestamp;
        waiting = true;
        return frequency > 0 && channels > 0;
    }

    /// From the first sample to be heard to the end of the last packet that is there, whatever the header
    /// says, going by the packets' timestamps. Where they are missing, run backwards or leap further than a
    /// hole in the file explains, the file is decoded to count it.
    std::int64_t CountSamples(std::int64_t atMost) override {
        if (!Restart()) return 0;
        // Well past the limit, so that what the end may trim cannot bring it back.
        const std::int64_t beyond =
            atMost > std::numeric_limits<std::int64_t>::max() - frequency ? atMost : atMost + frequency;
        std::int64_t first = AV_NOPTS_VALUE, end = AV_NOPTS_VALUE, lengths = 0;
        for (Owned<AVPacket> packet(Av().av_packet_alloc()); ReadPacket(*packet);
             Av().av_packet_unref(packet.get())) {
            // No packet holds seconds of sound: a longer one is damage, or an end trimmed below its start.
            if (packet->pts == AV_NOPTS_VALUE || packet->duration <= 0 ||
                Samples(packet->duration) > LongestGap * frequency)
                return CountByDecoding(atMost);
            size_t size = 0;
            const std::uint8_t* skip =
                Av().av_packet_get_side_data(packet.get(), AV_PKT_DATA_SKIP_SAMPLES, &size);
            const std::int64_t skipped = skip && size >= 4 ? Ticks(AV_RL32(skip)) : 0;
            if (first == AV_NOPTS_VALUE) first = std::max<std::int64_t>(packet->pts + skipped, 0);
            end = std::max(end, packet->pts + packet->duration);
            lengths += packet->duration;
            if (Samples(end - first) > beyond && Samples(lengths) > beyond) {
                Restart();
                return Samples(end - first);
            }
        }
        Restart();
        if (first == AV_NOPTS_VALUE || end <= first) return 0;
        const std::int64_t samples = Samples(end - first), packed = Samples(lengths);
        const bool believable = samples >= packed - frequency && samples <= packed + LongestGap * frequency;
        return believable ? samples : CountByDecoding(atMost);
    }

    bool Seek(std::int64_t sample) override {
        if (sample == 0 || origin == AV_NOPTS_VALUE) return Restart() && Skip(sample);
        readBudget = Budget();
        if (Av().av_seek_frame(format.get(), stream, origin + Ticks(sample), AVSEEK_FLAG_BACKWARD) < 0)
            return Restart() && Skip(sample);
        Av().avcodec_flush_buffers(decoder.get());
        ended = false;
        gap = 0;
        pending.clear();
        pendingAt = 0;
        while (DecodeFrame()) {
            if (frame->best_effort_timestamp == AV_NOPTS_VALUE) break;
            const std::int64_t start = Samples(frame->best_effort_timestamp - origin);
            if (start > sample) break;
            if (start + frame->nb_samples > sample) {
                position = start;
                TakeFrame();
                pendingAt = static_cast<size_t>(sample - start) * channels;
                return true;
            }
        }
        return Restart() && Skip(sample);
    }

    size_t Read(std::span<float> interleaved) override {
        size_t written = 0;
        while (written < interleaved.size()) {
            if (pendingAt >= pending.size() && !NextBlock()) break;
            const size_t count = std::min(interleaved.size() - written, pending.size() - pendingAt);
            std::copy_n(pending.begin() + static_cast<ptrdiff_t>(pendingAt), count,
                        interleaved.begin() + written);
            pendingAt += count;
            written += count;
        }
        return written;
    }

private:
    std::int64_t Ticks(std::int64_t samples) const {
        return Av().av_rescale_q(samples, {1, frequency}, timeBase);
    }
    std::int64_t Samples(std::int64_t ticks) const {
        return Av().av_rescale_q(ticks, timeBase, {1, frequency});
    }

    std::int64_t Budget() const { return ReadsPerByte * source.Size() + SpareReads; }

    bool OpenDemuxer() {
        format.reset();
        io.reset();
        source.Seek(0, SEEK_SET);
        readBudget = Budget();
        auto* buffer = static_cast<unsigned char*>(Av().av_malloc(IoBlock));
        if (!buffer) return false;
        io.reset(Av().avio_alloc_context(buffer, IoBlock, 0, this, &MediaCodec::ReadIo, nullptr,
                                         &MediaCodec::SeekIo));
        if (!io) {
            Av().av_free(buffer);
            return false;
        }
        AVFormatContext* opened = Av().avformat_alloc_context();
        if (!opened) return false;
        opened->pb = io.get();
        opened->flags |= AVFMT_FLAG_CUSTOM_IO;
        if (Av().avformat_open_input(&opened, nullptr, nullptr, nullptr) < 0) return false;  // which frees it
        format.reset(opened);
        if (Av().avformat_find_stream_info(format.get(), nullptr) < 0) return false;
        if (stream >= 0) DiscardOtherStreams();
        return true;
    }

    /// Cover art and video are not even demuxed.
    void DiscardOtherStreams() {
        for (unsigned other = 0; other < format->nb_streams; ++other)
            if (static_cast<int>(other) != stream) format->streams[other]->discard = AVDISCARD_ALL;
    }

    /// Back to the first sample, as when the file was opened.
    bool Restart() {
        ended = waiting = false;
        position = gap = 0;
        pending.clear();
        pendingAt = 0;
        if (!OpenDemuxer()) return false;
        Av().avcodec_flush_buffers(decoder.get());
        return true;
    }

    bool Skip(std::int64_t sample) {
        for (std::int64_t left = sample * channels; left > 0;) {
            if (pendingAt >= pending.size() && !NextBlock()) return true;
            const auto count =
                std::min<std::int64_t>(left, std::ssize(pending) - static_cast<std::int64_t>(pendingAt));
            pendingAt += count;
            left -= count;
        }
        return true;
    }

    std::int64_t CountByDecoding(std::int64_t atMost) {
        Restart();
        while (position <= atMost && NextBlock()) {
        }
        const std::int64_t samples = position;
        Restart();
        return samples;
    }

    bool ReadPacket(AVPacket& packet) {
        while (Av().av_read_frame(format.get(), &packet) >= 0) {
            if (packet.stream_index == stream && !(packet.flags & AV_PKT_FLAG_CORRUPT)) return true;
            Av().av_packet_unref(&packet);
        }
        return false;
    }

    /// The next frame that decodes. False at the end of the file.
    bool DecodeFrame() {
        while (true) {
            const int received = Av().avcodec_receive_frame(decoder.get(), frame.get());
            if (received >= 0) {
                if (frame->nb_samples > 0) return true;
                continue;
            }
            // After a packet that does not decode, the next one is tried.
            if (received == AVERROR_EOF || ended) return false;
            Owned<AVPacket> packet(Av().av_packet_alloc());
            if (!ReadPacket(*packet)) {
                ended = true;
                Av().avcodec_send_packet(decoder.get(), nullptr);
                continue;
            }
            Av().avcodec_send_packet(decoder.get(), packet.get());
        }
    }

    /// Puts the next stretch of sound in `pending`: a frame, or part of the silence where frames are missing.
    bool NextBlock() {
        pending.clear();
        pendingAt = 0;
        if (gap == 0 && !waiting) {
            if (!DecodeFrame()) return false;
            const std::int64_t pts = frame->best_effort_timestamp;
            if (pts != AV_NOPTS_VALUE && origin != AV_NOPTS_VALUE) {
                // Timestamps may be rounded, so only what is clearly missing is made up.
                const std::int64_t missing = Samples(pts - origin) - position;
                // A longer leap is damage to the timestamps rather than to the sound.
                if (missing > std::max<std::int64_t>(frequency / 100, Samples(2)) &&
                    missing <= LongestGap * frequency)
                    gap = missing;
            }
            waiting = true;
        }
        if (gap > 0) {
            const std::int64_t count = std::min<std::int64_t>(gap, frequency);
            pending.assign(static_cast<size_t>(count) * channels, 0.0f);
            gap -= count;
            position += count;
            return true;
        }
        TakeFrame();
        return true;
    }

    /// Frames of another channel count, later in the file, take the shape of the first.
    void TakeFrame() {
        waiting = false;
        pending.assign(static_cast<size_t>(frame->nb_samples) * channels, 0.0f);
        pendingAt = 0;
        Interleave(*frame, std::min(channels, frame->ch_layout.nb_channels), channels, pending.data());
        position += frame->nb_samples;
    }

    static int ReadIo(void* user, std::uint8_t* into, int count) {
        auto& self = *static_cast<MediaCodec*>(user);
        if (self.readBudget <= 0) return AVERROR_EOF;
        const std::int64_t read = self.source.Read(into, count);
        self.readBudget -= read;
        return read > 0 ? static_cast<int>(read) : AVERROR_EOF;
    }

    static std::int64_t SeekIo(void* user, std::int64_t offset, int whence) {
        auto& self = *static_cast<MediaCodec*>(user);
        if (whence & AVSEEK_SIZE) return self.source.Size();
        return self.source.Seek(offset, whence & ~AVSEEK_FORCE);
    }

    ByteCursor source;
    std::int64_t readBudget = 0;
    Owned<AVIOContext> io;
    Owned<AVFormatContext> format;
    Owned<AVCodecContext> decoder;
    Owned<AVFrame> frame{Av().av_frame_alloc()};
    int stream = -1;
    AVRational timeBase{1, 1};
    /// The timestamp of the first sample.
    std::int64_t origin = AV_NOPTS_VALUE;
    /// The decoder has been given the whole file.
    bool ended = false;
    /// `frame` has been decoded and not yet taken.
    bool waiting = false;
    /// Samples put in `pending` so far, and the silence still to put there before `frame`.
    std::int64_t position = 0, gap = 0;
    std::vector<float> pending;
    size_t pendingAt = 0;
};

}  // namespace

std::unique_ptr<AudioCodec> OpenMedia(const SoundBytes& bytes) {
    if (!Av().loaded) return nullptr;
    auto codec = std::make_unique<MediaCodec>(bytes);
    return codec->Open() ? std::move(codec) : nullptr;
}

bool ProbesAsMp3(std::string_view bytes) {
    if (!Av().loaded) return false;
    // A little is enough for most files, and a clear answer stops the search; a stream that starts with junk
    // may need more before its frames stand out.
    for (const size_t probed : {size_t{1} << 12, size_t{1} << 14, size_t{1} << 16}) {
        const size_t size = std::min(bytes.size(), probed);
        std::vector<std::uint8_t> padded(size + AVPROBE_PADDING_SIZE);
        std::copy_n(bytes.begin(), size, padded.begin());
        AVProbeData probe{
            .filename = "", .buf = padded.data(), .buf_size = static_cast<int>(size), .mime_type = ""};
        const bool last = size == bytes.size() || probed == size_t{1} << 16;
        int score = last ? 0 : AVPROBE_SCORE_RETRY;
        if (const AVInputFormat* found = Av().av_probe_input_format2(&probe, 1, &score))
            return std::string_view(found->name) == "mp3";
        if (last) return false;
    }
    return false;
}

}  // namespace fivelane
