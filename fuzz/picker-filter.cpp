// A pattern typed into the picker of the player's audio files. It finds, in order and once each, only files
// that are still there.

#include "platform/Files.h"
#include "screens/diy/SoundFiles.h"
#include "support/FuzzSetup.h"

namespace fivelane {
namespace {

std::vector<SoundFile> MusicFolder() {
    const std::filesystem::path music = fuzz::Folder() / "music";
    std::vector<std::string> paths;
    for (const char* name : {"Ode to Joy", "ΣΊΣΥΦΟΣ", "日本の歌", "a+b (live)", "[demo] .mp3", "ünïcödé",
                             "cafe\u0301", "gone"}) {
        const auto path = music / (std::string(name) + ".mp3");
        if (std::string_view(name) != "gone") platform::ReplaceFile(path, "ID3");
        paths.push_back(path.string());
    }
    return NameSoundFiles(music, paths);
}

}  // namespace
}  // namespace fivelane

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace fivelane;
    static const std::vector<SoundFile> files = MusicFolder();
    const std::vector<int> found = FilterSounds(files, std::string(fuzz::AsText(data, size)));
    for (std::size_t i = 0; i < found.size(); ++i) {
        fuzz::Require(found[i] >= 0 && found[i] < std::ssize(files) - 1,
                      "only files that are there are found");
        fuzz::Require(i == 0 || found[i] > found[i - 1], "files are found in order, once each");
    }
    return 0;
}
