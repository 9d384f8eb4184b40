#include "screens/diy/SoundFiles.h"

#include <fmt/format.h>
#include <re2/re2.h>

#include <map>
#include <set>

#include "engine/text/Utf8.h"
#include "platform/Ascii.h"

namespace fivelane {
namespace fs = std::filesystem;
namespace {

/// What may tell a file apart from others of its name.
struct Place {
    std::string stem;
    std::vector<std::string> folders;  // from the top of the music folder down
    std::string extension;
};

/// The name of `place` with its last `depth` folders, and its extension if asked.
std::string Label(const Place& place, size_t depth, bool withExtension) {
    std::string label;
    for (auto part = place.folders.end() - static_cast<ptrdiff_t>(std::min(depth, place.folders.size()));
         part != place.folders.end(); ++part)
        label += (label.empty() ? "" : " / ") + *part;
    if (withExtension) label += (label.empty() ? "" : ", ") + place.extension;
    return label.empty() ? place.stem : fmt::format("{} ({})", place.stem, label);
}

}  // namespace

std::vector<SoundFile> NameSoundFiles(const fs::path& folder, const std::vector<std::string>& paths) {
    std::vector<Place> places;
    std::map<std::string, std::vector<size_t>> byName;
    for (const std::string& path : paths) {
        const fs::path file(path);
        Place& place = places.emplace_back(
            Place{file.stem().string(), {}, platform::AsciiLower(file.extension().string())});
        if (!place.extension.empty()) place.extension.erase(0, 1);
        for (const fs::path& part : file.parent_path().lexically_relative(folder))
            if (part != ".") place.folders.push_back(part.string());
        byName[Utf8::Composed(place.stem)].push_back(places.size() - 1);
    }

    std::vector<std::string> names(paths.size());
    std::set<std::string> taken;
    for (const auto& [name, files] : byName)
        if (files.size() == 1) taken.insert(name);
    for (const auto& [name, files] : byName) {
        if (files.size() == 1) {
            names[files[0]] = places[files[0]].stem;
            continue;
        }
        size_t deepest = 0;
        for (const size_t file : files) deepest = std::max(deepest, places[file].folders.size());
        bool named = false;
        for (size_t depth = 1; depth <= deepest + 1 && !named; ++depth) {
            for (const bool withExtension : {false, true}) {
                std::set<std::string> labels;
                for (const size_t file : files)
                    labels.insert(Utf8::Composed(Label(places[file], depth, withExtension)));
                const bool clashes = std::ranges::any_of(
                    labels, [&](const std::string& label) { return taken.contains(label); });
                if (labels.size() < files.size() || clashes) continue;
                for (const size_t file : files) names[file] = Label(places[file], depth, withExtension);
                taken.insert(labels.begin(), labels.end());
                named = true;
                break;
            }
        }
        // Files that differ in nothing but the form of their names: the path tells them apart.
        for (size_t index = 0; !named && index < files.size(); ++index)
            names[files[index]] = fmt::format("{} ({})", places[files[index]].stem, paths[files[index]]);
    }

    std::vector<SoundFile> named;
    for (size_t index = 0; index < paths.size(); ++index)
        named.push_back({names[index], paths[index], Utf8::Composed(names[index])});
    return named;
}

std::vector<int> FilterSounds(const std::vector<SoundFile>& files, const std::string& pattern,
                              const std::stop_token& stop) {
    RE2::Options options(RE2::Quiet);
    options.set_case_sensitive(false);
    const RE2 expression(Utf8::Composed(pattern), options);

    std::vector<int> found;
    for (int index = 0; index < std::ssize(files) && expression.ok() && !stop.stop_requested(); ++index) {
        std::error_code unreadable;
        if (RE2::PartialMatch(files[index].shownName, expression) &&
            std::filesystem::is_regular_file(files[index].soundPath, unreadable))
            found.push_back(index);
    }
    return found;
}

}  // namespace fivelane
