// fivelane-bake SOURCE BUILD: makes BUILD/assets from SOURCE/content.

#include "bake/BuiltIn.h"
#include "bake/Groups.h"
#include "bake/Sounds.h"

using namespace fivelane::bake;

namespace {

/// Recordings depend on the code that arranges and mixes them as much as on their scores.
std::string MusicCodeDigest(const Path& source) {
    std::string code;
    for (const Path& file : FilesUnder(source / "tools/bake/music")) code += ReadFile(file);
    return Sha1(code);
}

}  // namespace

int main(int argc, char** argv) try {
    if (argc != 3) throw BakeError("usage: fivelane-bake SOURCE-FOLDER BUILD-FOLDER");
    const Path source = argv[1];
    const Path build = argv[2];

    Oven oven(build / "assets", build / "asset-stamps");
    const Path content = source / "content";
    const std::string musicCode = MusicCodeDigest(source);
    oven.Bake(BuiltInRecipes(content));
    oven.Bake(SoundRecipes(content, musicCode));
    BakeGroups(oven, content, musicCode);
    oven.RemoveLeftovers();
    if (oven.MadeCount() > 0) fmt::print("Baked {} assets\n", oven.MadeCount());
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "fivelane-bake: {}\n", error.what());
    return 1;
}
