/*
 * Lists recipes for files that are copied byte for byte, except that each SVG under art becomes a
 * .png at the same relative path. A missing folder adds nothing, but fonts.txt has to exist,
 * because ReadFile throws without it.
 */
#include "bake/BuiltIn.h"

#include <algorithm>

#include "bake/Svg.h"

namespace fivelane::bake {
namespace {

void AddFonts(const Path& list, std::vector<Recipe>& recipes) {
    std::vector<Path> installed = FilesUnder("/usr/share/fonts");
    std::ranges::copy(FilesUnder("/usr/local/share/fonts"), std::back_inserter(installed));
    for (const std::string& name : ContentLines(ReadFile(list))) {
        // Matches on the file name alone, whatever the folder. If both font trees hold the name,
        // the one from /usr/share/fonts wins, because it comes first in `installed`.
        const auto font = std::ranges::find(installed, Path(name), &Path::filename);
        if (font == installed.end()) throw BakeError("the font {} is not installed", name);
        recipes.push_back(Verbatim(Path("fonts") / name, ReadFile(*font)));
    }
}

}  // namespace

std::vector<Recipe> BuiltInRecipes(const Path& content) {
    std::vector<Recipe> recipes;
    for (const char* folder : {"shaders", "LocalData"}) {
        for (const Path& file : FilesUnder(content / folder)) {
            recipes.push_back(Verbatim(file.lexically_relative(content), ReadFile(file)));
        }
    }
    for (const Path& file : FilesUnder(content / "art", ".svg")) {
        recipes.push_back(
            Picture(file.lexically_relative(content).replace_extension(".png"), ReadFile(file)));
    }
    AddFonts(content / "fonts.txt", recipes);
    if (const Path settings = content / "settings.json"; exists(settings)) {
        recipes.push_back(Verbatim(settings.filename(), ReadFile(settings)));
    }
    return recipes;
}

}  // namespace fivelane::bake
