/*
 * Stores the finished analysis of a clip as one flat run of bytes and rebuilds it from them.
 * Writing and reading visit the same fields in the same order, and nothing in the bytes says which
 * field is which. A change to one side, or to the layout of a stored type, therefore needs the
 * same change on the other side and a new signature. Reads never stop at an error: they set a
 * flag, which is looked at once at the end.
 */
#include "audio/analysis/DIYSongData.h"

#include <algorithm>
#include <cstdint>
#include <type_traits>

#include "core/mysongs/SongFiles.h"
#include "platform/Files.h"

// The cache file is the signature, then the fields in this machine's byte order. Every list, map and text
// starts with its count.

namespace fivelane {
namespace {

// 2: every clip analysed at 44.1 kHz, and quiet ones raised.
constexpr std::string_view Signature = "Fivelane analysis 2\n";

std::filesystem::path CachePath(const std::filesystem::path& folder, std::string_view name) {
    return folder / AnalysisFileName(name);
}

// Values are stored as their raw bytes, so a type that owns memory must not compile here. A
// pointer would pass this test, yet its address means nothing when read back.
template <class T>
concept Plain = std::is_trivially_copyable_v<T>;

struct Writer {
    std::string bytes{Signature};

    // A struct goes out whole, padding included, so adding a field to `Beat` or `Onset` changes
    // the file format.
    void Put(const Plain auto& value) { bytes.append(reinterpret_cast<const char*>(&value), sizeof value); }

    void PutAll(const auto& items) {
        Put(static_cast<std::uint32_t>(items.size()));
        for (const auto& item : items) Put(item);
    }

    void PutMap(const auto& byFrame) {
        Put(static_cast<std::uint32_t>(byFrame.size()));
        for (const auto& [frame, value] : byFrame) {
            Put(frame);
            Put(value);
        }
    }
};

/// Reads zeros, and stays failed, once the bytes have run out.
struct Reader {
    std::string_view bytes;
    bool failed = false;

    template <Plain T>
    T Get() {
        T value{};
        // The flag stays set even if a later, smaller value would still fit, so nothing is read
        // from the wrong place after a failure.
        if (bytes.size() < sizeof value) failed = true;
        if (!failed) bytes.remove_prefix(bytes.copy(reinterpret_cast<char*>(&value), sizeof value));
        return value;
    }

    void Repeat(const auto& readOne) {
        // A damaged count can be in the billions; the first read past the end stops the loop.
        for (auto count = Get<std::uint32_t>(); count > 0 && !failed; --count) readOne();
    }

    template <class List>
    void GetAll(List& list) {
        Repeat([&] { list.push_back(Get<typename List::value_type>()); });
    }

    template <class T>
    std::map<int, T> GetMap() {
        std::map<int, T> byFrame;
        Repeat([&] {
            // The key needs its own statement: in an assignment the right side is evaluated first,
            // so reading both in one line would take the value before the frame.
            const int frame = Get<int>();
            byFrame[frame] = Get<T>();
        });
        return byFrame;
    }
};

// Both directions walk this one table, so the order of the lists cannot come to differ between
// them.
constexpr std::array FrameLists = {&AnalysisData::magnitude, &AnalysisData::flux,
                                   &AnalysisData::magnitudeSmooth, &AnalysisData::magnitudeAvg};

}  // namespace

const AnalysisData* DIYSongData::GetAnalysis(std::string_view band) const {
    const auto found = std::ranges::find(analyses, band, &AnalysisData::name);
    return found == analyses.end() ? nullptr : &*found;
}

bool DIYSongData::Serialize(const std::filesystem::path& folder) const {
    Writer out;
    out.PutAll(name);
    out.Put(length);
    out.Put(static_cast<std::uint32_t>(analyses.size()));
    for (const AnalysisData& band : analyses) {
        out.PutAll(band.name);
        for (const auto list : FrameLists) out.PutAll(band.*list);
        out.PutMap(band.onsets);
    }
    out.PutMap(beatTracker.beats());
    out.PutMap(segmenter.changes());
    return platform::ReplaceFile(CachePath(folder, name), out.bytes);
}

std::optional<DIYSongData> DIYSongData::Deserialize(const std::filesystem::path& folder,
                                                    std::string_view name) {
    const std::optional<std::string> bytes = platform::ReadFile(CachePath(folder, name));
    if (!bytes || !bytes->starts_with(Signature)) return std::nullopt;

    Reader in{std::string_view(*bytes).substr(Signature.size())};
    DIYSongData song;
    in.GetAll(song.name);
    song.length = in.Get<int>();
    in.Repeat([&] {
        AnalysisData& band = song.analyses.emplace_back();
        in.GetAll(band.name);
        for (const auto list : FrameLists) {
            in.GetAll(band.*list);
            // Each list holds one value per frame: with a length of 300, a list of 299 rejects the
            // file. Setting the flag also ends the loop over the bands.
            if (std::ssize(band.*list) != song.length) in.failed = true;
        }
        band.onsets = in.GetMap<Onset>();
    });
    song.beatTracker = BeatTracker(in.GetMap<Beat>());
    song.segmenter = Segmenter(in.GetMap<float>());
    // Bytes left over mean that the layout did not match, even if every read succeeded.
    if (in.failed || !in.bytes.empty()) return std::nullopt;
    return song;
}

}  // namespace fivelane
