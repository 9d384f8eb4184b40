#include "core/mysongs/SongNames.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <set>

#include "core/framework/Seams.h"
#include "core/save/DIYData.h"
#include "core/tables/SongData.h"
#include "engine/canvas/Text.h"
#include "engine/text/Utf8.h"
#include "platform/Ascii.h"
#include "platform/Http.h"

namespace fivelane {
namespace fs = std::filesystem;
namespace {

/// What may tell a file apart from others that are drawn alike.
struct Place {
    std::string stem;
    std::vector<std::string> folders;  // from the top of the music folder down
    std::string extension;             // as written, without its dot
};

enum class Extension { None, InLowerCase, AsWritten };

/// The brackets that tell a file apart: its last `depth` folders, its extension if asked, and a number.
struct Label {
    size_t depth = 0;
    Extension extension = Extension::None;
};

std::string Bracketed(const Place& place, Label label, int number = 0) {
    std::string inside;
    const auto add = [&](const std::string& part) { inside += (inside.empty() ? "" : ", ") + part; };
    for (auto part =
             place.folders.end() - static_cast<ptrdiff_t>(std::min(label.depth, place.folders.size()));
         part != place.folders.end(); ++part)
        inside += (inside.empty() ? "" : " / ") + *part;
    if (label.extension == Extension::InLowerCase) add(platform::AsciiLower(place.extension));
    if (label.extension == Extension::AsWritten) add(place.extension);
    if (number > 0) add(std::to_string(number));
    return inside.empty() ? "" : fmt::format(" ({})", inside);
}

/// Printable ASCII, which is shown as it stands: most names, which a library of thousands is quick to show.
bool IsPlain(std::string_view text) {
    return std::ranges::all_of(text, [](char byte) { return byte >= ' ' && byte <= '~'; });
}

/// A part of a path as a name holds it: on one line, and in UTF-8.
std::string AsNamePart(std::string part) { return IsPlain(part) ? part : Utf8::OnOneLine(part); }

/// Printable ASCII with no space at either end and none doubled, as most names are: whatever of it is the
/// file's name and whatever its mark, it is shown as it stands.
bool ShownAsItStands(std::string_view name) {
    return !name.empty() && IsPlain(name) && name.front() != ' ' && name.back() != ' ' &&
           name.find("  ") == std::string_view::npos;
}

std::string ShownStem(std::string_view stem, std::string_view untitled) {
    if (ShownAsItStands(stem)) return std::string(stem);
    return Utf8::IsBlank(stem) ? std::string(untitled)
                               : Utf8::TrimSpaces(Utf8::Composed(Utf8::OnOneLine(stem)));
}

std::string ShownMark(std::string_view mark) {
    return IsPlain(mark) ? std::string(mark) : Utf8::Composed(Utf8::OnOneLine(mark));
}

}  // namespace

std::string SongNameOf(const fs::path& file) { return AsNamePart(file.stem().string()); }

std::string ShownSongName(std::string_view name, std::string_view file, std::string_view untitled) {
    if (ShownAsItStands(name)) return std::string(name);  // a library of thousands is quick to show
    const std::string stem = SongNameOf(fs::path(file));
    if (!name.starts_with(stem)) return ShownStem(name, untitled);
    return ShownStem(stem, untitled) + ShownMark(name.substr(stem.size()));
}

std::size_t MarkGraphemes(std::string_view name, const fs::path& file) {
    const std::string stem = SongNameOf(file);
    if (!name.starts_with(stem)) return 0;
    return Utf8::Graphemes(ShownMark(name.substr(stem.size()))).size();
}

void ShowTitle(Text& label, std::string_view name, const fs::path& file) {
    TextStyle style = label.Style();
    style.keptEnd = static_cast<std::uint16_t>(MarkGraphemes(name, file));
    label.SetStyle(style);
    label.SetText(ShownSongName(name, file.string(), Notices::Instance().Text("diy_untitled")));
}

void ShowTitle(Text& label, const SongLevelData& song) {
    if (song.diyType > 0) return ShowTitle(label, song.Name, platform::PathOfFileUrl(song.File));
    TextStyle style = label.Style();
    style.keptEnd = 0;
    label.SetStyle(style);
    label.SetText(song.Name);
}

void ShowTitle(Text& label, const DIYData& record) {
    ShowTitle(label, record.songName, platform::PathOfFileUrl(record.audioPath));
}

std::vector<SoundFile> NameSoundFiles(const fs::path& folder, const std::vector<std::string>& paths,
                                      std::string_view untitled) {
    std::vector<Place> places;
    std::map<std::string, std::vector<size_t>> byLook;  // of the stem as it is shown
    for (const std::string& path : paths) {
        const fs::path file(path);
        Place& place =
            places.emplace_back(Place{SongNameOf(file), {}, AsNamePart(file.extension().string())});
        if (!place.extension.empty()) place.extension.erase(0, 1);
        for (const fs::path& part : file.parent_path().lexically_relative(folder))
            if (part != ".") place.folders.push_back(AsNamePart(part.string()));
        byLook[Utf8::LookOf(ShownStem(place.stem, untitled))].push_back(places.size() - 1);
    }

    std::vector<std::string> names(paths.size());
    std::set<std::string> taken;  // looks of the names given
    const auto look = [&](size_t file, const std::string& name) {
        return Utf8::LookOf(ShownSongName(name, paths[file], untitled));
    };
    for (const auto& [stem, files] : byLook)
        if (files.size() == 1) taken.insert(look(files[0], places[files[0]].stem));

    for (const auto& group : byLook) {
        const std::vector<size_t>& files = group.second;
        if (files.size() == 1) {
            names[files[0]] = places[files[0]].stem;
            continue;
        }
        // Looks of the names under a label, and how many of them differ.
        const auto looksUnder = [&](Label label) {
            std::vector<std::string> labelled;
            for (const size_t file : files)
                labelled.push_back(look(file, places[file].stem + Bracketed(places[file], label)));
            return labelled;
        };
        const auto distinct = [](std::vector<std::string> labelled) {
            std::ranges::sort(labelled);
            return static_cast<size_t>(std::unique(labelled.begin(), labelled.end()) - labelled.begin());
        };
        size_t deepest = 0;
        for (const size_t file : files) deepest = std::max(deepest, places[file].folders.size());
        std::vector<Label> labels;
        for (size_t depth = 1; depth <= deepest + 1; ++depth)
            for (const Extension extension : {Extension::None, Extension::InLowerCase, Extension::AsWritten})
                labels.push_back({depth, extension});

        const auto fits = std::ranges::find_if(labels, [&](Label label) {
            const std::vector<std::string> labelled = looksUnder(label);
            return distinct(labelled) == files.size() &&
                   std::ranges::none_of(labelled,
                                        [&](const std::string& name) { return taken.contains(name); });
        });
        if (fits != labels.end()) {
            for (const size_t file : files) names[file] = places[file].stem + Bracketed(places[file], *fits);
        } else {
            // Some look the same whatever their folders and extensions say: the least label that tells apart
            // all that can be, and a number in the order of their paths for the rest.
            labels.insert(labels.begin(), Label{});
            const size_t most = distinct(looksUnder(labels.back()));
            const Label label =
                *std::ranges::find_if(labels, [&](Label each) { return distinct(looksUnder(each)) == most; });
            const std::vector<std::string> labelled = looksUnder(label);
            std::vector<size_t> order(files.size());
            std::iota(order.begin(), order.end(), 0);
            std::ranges::sort(order, {}, [&](size_t index) { return paths[files[index]]; });
            std::map<std::string, int> sharing, numbered;
            for (const std::string& name : labelled) ++sharing[name];
            for (const size_t index : order) {
                const size_t file = files[index];
                std::string name = places[file].stem + Bracketed(places[file], label);
                for (bool numbers = sharing[labelled[index]] > 1; numbers || taken.contains(look(file, name));
                     numbers = false)
                    name = places[file].stem + Bracketed(places[file], label, ++numbered[labelled[index]]);
                names[file] = name;
                taken.insert(look(file, name));
            }
        }
        for (const size_t file : files) taken.insert(look(file, names[file]));
    }

    // A name that some other file is drawn as all the same takes a number more.
    std::vector<SoundFile> named;
    std::set<std::string> looks;
    for (size_t index = 0; index < paths.size(); ++index) {
        std::string name = names[index];
        std::string drawn = look(index, name);
        for (int number = 2; looks.contains(drawn); ++number) {
            name = fmt::format("{} ({})", names[index], number);
            drawn = look(index, name);
        }
        looks.insert(std::move(drawn));
        std::string shown = ShownSongName(name, paths[index], untitled);
        named.push_back({std::move(name), paths[index], std::move(shown)});
    }
    return named;
}

}  // namespace fivelane
