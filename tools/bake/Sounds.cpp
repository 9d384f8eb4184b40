/*
 * Makes one recipe per sheet block, with the music code and the block's own lines as its inputs.
 */
#include "bake/Sounds.h"

#include "bake/music/SoundEffect.h"

namespace fivelane::bake {

std::vector<Recipe> SoundRecipes(const Path& content, const std::string& musicCode) {
    std::vector<Recipe> recipes;
    for (const Sheet& sound : Sheet::Parse(ReadFile(content / "sounds.txt")).blocks) {
        std::string inputs = musicCode;
        for (const auto& [key, value] : sound.lines) inputs += fmt::format("{} {}\n", key, value);
        // The lambda holds its own copy of the block, since the parsed sheet ends with the loop.
        recipes.push_back(
            {sound.name + ".wav", inputs, [sound] { return EncodeWav(MixSoundEffect(sound)); }});
    }
    return recipes;
}

}  // namespace fivelane::bake
