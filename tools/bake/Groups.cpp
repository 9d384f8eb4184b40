/*
 * Bakes two groups of assets and the version lists that describe them, in three levels: files, one
 * list for each group, and a list of lists. BakeGroups reads the version and the catalogue, then
 * has BakeGroup bake each group and return its line for the top list. Each list holds hashes of
 * the level below, so the order is fixed: files first, then their list, and the list of lists
 * last.
 */
#include "bake/Groups.h"

#include <openssl/evp.h>

#include "bake/Table.h"

namespace fivelane::bake {
namespace {

constexpr std::string_view ConfigGroup = "config-210";
constexpr std::string_view ResourcesGroup = "resources";
constexpr std::string_view ListOfLists = "config/allver-210.ver.txt";

/// Every name that the game's choice by platform, country and language can ask for.
constexpr std::string_view SongTableNames[] = {
    "SoundData_us",     "SoundData_ip",     "SoundData_vn",    "SoundData_jp",     "SoundData_tw",
    "SoundData_rs",     "sounddata_es",     "sounddata_pt",    "SoundData_us_ios", "SoundData_vn_ios",
    "SoundData_jp_ios", "SoundData_tw_ios", "SoundData_rs_ios"};

std::string ListHash(std::string_view bytes) {
    const std::string digest = Sha1(bytes);
    std::array<unsigned char, 32> base64{};
    // The 20 digest bytes become 28 characters, and EVP_EncodeBlock adds a NUL, so 29 of the 32
    // bytes are used. The returned length leaves the NUL out.
    const int length = EVP_EncodeBlock(base64.data(), reinterpret_cast<const unsigned char*>(digest.data()),
                                       int(digest.size()));
    return {base64.begin(), base64.begin() + length};
}

Recipe TableRecipe(std::string_view name, const std::string& text) {
    return Verbatim(fmt::format("Tables/{}.txt", name), text);
}

std::vector<Recipe> ConfigRecipes(const Path& content, const Catalogue& catalogue) {
    std::vector<Recipe> recipes;
    const std::string songs = SongTable(catalogue);
    // The same text goes out under each name. A file in content/tables that lists one of these
    // names would claim the output a second time, and the Oven would throw.
    for (std::string_view name : SongTableNames) recipes.push_back(TableRecipe(name, songs));
    for (const Path& file : FilesUnder(content / "tables", ".txt")) {
        Within(file, [&] {
            // The first line lists the names that the game knows the table by.
            const auto lines = ContentLines(ReadFile(file));
            // `!lines.empty()` counts as 1 and skips the line of names; without any lines it is 0,
            // which keeps the span in bounds.
            const Table table = ReadTable(std::span(lines).subspan(!lines.empty()));
            for (const std::string& name : Split(lines.front(), ' '))
                recipes.push_back(TableRecipe(name, table.Text()));
        });
    }
    for (const Path& file : FilesUnder(content / "Translator", ".txt")) {
        recipes.push_back(Verbatim(file.lexically_relative(content), ReadFile(file)));
    }
    return recipes;
}

/// Bakes the group's files and its list, and returns its line in the list of lists.
std::string BakeGroup(Oven& oven, std::string_view group, std::vector<Recipe> recipes, int version) {
    for (Recipe& recipe : recipes) recipe.output = group / recipe.output;
    oven.Bake(recipes);

    std::string list = fmt::format("Ver:{}|FileCount:{}\n", version, recipes.size());
    for (const Recipe& recipe : recipes) {
        // Read back from the assets folder, because an output that was not stale is not made again
        // in this run, yet the list has to describe it.
        const std::string bytes = ReadFile(oven.Assets() / recipe.output);
        // The output resources/Songs/12.mp3 is listed as Songs/12.mp3.
        const std::string name = recipe.output.lexically_relative(group).generic_string();
        list += fmt::format("{}|{}|{}\n", name, ListHash(bytes), bytes.size());
    }
    oven.Bake({Verbatim(fmt::format("{}.ver.txt", group), list)});
    return fmt::format("{}||{}|{}\n", group, ListHash(list), recipes.size());
}

}  // namespace

void BakeGroups(Oven& oven, const Path& content, const std::string& musicCode) {
    const int version = int(ParseNumber(ContentLines(ReadFile(content / "version.txt")).at(0)));
    // Has to live until the second BakeGroup returns, since the recording recipes refer to the
    // songs in it.
    const Catalogue catalogue = ReadCatalogue(content);
    std::string lists = fmt::format("Ver:{}\n", version);
    lists += BakeGroup(oven, ConfigGroup, ConfigRecipes(content, catalogue), version);
    lists += BakeGroup(oven, ResourcesGroup, SongRecipes(catalogue, musicCode), version);

    // The developer panel offers the song tables that this file names.
    const std::string songTables = fmt::format("[\"{}\"]\n", fmt::join(SongTableNames, "\", \""));
    oven.Bake({Verbatim(ListOfLists, lists), Verbatim("LocalData/Tables.json", songTables)});
}

}  // namespace fivelane::bake
