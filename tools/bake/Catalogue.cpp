/*
 * Reads each score with its style into a Song, charts it, and derives the game's song table and
 * the song recipes from the result. ReadCatalogue comes first; SongTable and SongRecipes only read
 * the Catalogue that it returns. Arranging, charting and the covers' SVG text are worked out at
 * once, while mixing and MP3 encoding wait inside a recipe until the Oven finds it stale. The song
 * named coin goes its own way: an exact length, no table row, and numbered charts.
 */
#include "bake/Catalogue.h"

#include "bake/Cover.h"
#include "bake/Svg.h"
#include "bake/Table.h"
#include "bake/music/Mixer.h"

namespace fivelane::bake {
namespace {

constexpr int ShortestSong = 60'000;
constexpr int LongestSong = 100'000;
/// The game builds the coin level's road for this length.
constexpr int CoinSongLength = 10'000;

constexpr Choice<int> Worlds[] = {
    {"mountains", 2001}, {"tunnel", 2002}, {"ice", 2004}, {"city", 2005}, {"skyway", 2006}};
constexpr Choice<int> Locks[] = {{"open", 0}, {"diamonds", 1}, {"video", 2}, {"either", 4}};
constexpr Choice<int> Tags[] = {{"new", 1}, {"hot", 2}};

Song ReadSong(const Path& file, const Path& content) {
    const std::string text = ReadFile(file);
    // The stem 12-river gives the name 12. Split drops empty pieces, so a name is never empty;
    // at(0) throws if no piece is left.
    Song song{.name = Split(file.stem().string(), '-').at(0), .sheet = Sheet::Parse(text)};
    const std::string style = ReadFile(content / "styles" / (song.sheet.Text("style") + ".txt"));
    // Both texts go into the recording's inputs, so an edit to a shared style makes the recording
    // of every song that uses it stale.
    song.sources = text + style;
    song.score = ReadScore(song.sheet, Sheet::Parse(style));
    song.band = Arrange(song.score);
    return song;
}

void RequireLength(const Song& song, int shortest, int longest) {
    const int length = song.score.Milliseconds();
    if (length < shortest || length > longest) {
        throw BakeError("it lasts {} ms, not from {} to {}", length, shortest, longest);
    }
}

/// The values as the game reads a list in a cell.
template <class Items, class Value>
std::string CommaList(const Items& items, Value value) {
    std::vector<int> values;
    values.reserve(std::size(items));
    for (const auto& item : items) values.push_back(std::invoke(value, item));
    return fmt::to_string(fmt::join(values, ","));
}

std::vector<std::string> SongCells(const ChartedSong& song, int sortId) {
    const Sheet& sheet = song.sheet;
    const auto unlock = Split(sheet.Text("unlock"), ' ');
    const int lock = Choose(unlock.front(), Locks);
    // The line 'unlock diamonds 300' gives lock 1 and price 300; 'unlock open' gives 0 and 0.
    const int price = unlock.size() > 1 ? int(ParseNumber(unlock[1])) : 0;
    const int tag = sheet.Has("tag") ? Choose(sheet.Text("tag"), Tags) : 0;
    // Difficulty 3 pays 40 + 20 * 3 = 100.
    const int reward = 40 + 20 * song.brief.difficulty;
    std::vector<Row> trophies = song.chart.rows;
    std::erase_if(trophies, [](const Row& row) { return !row.Holds(Item::Trophy); });
    // The cells must stay in the order of the column names in SongTable.
    return Cells(int(ParseNumber(song.name)), sortId, sheet.Text("title"), sheet.Text("author"), song.name,
                 tag, 0, reward, lock, price, song.name, Choose(sheet.Text("world"), Worlds),
                 song.score.Milliseconds(), song.name, song.brief.difficulty, CommaList(trophies, &Row::time),
                 int(lock != 0), CommaList(song.chart.jumps, &Jump::time),
                 CommaList(song.chart.jumps, &Jump::flight), NoteCount(song.chart));
}

// The function keeps a reference to `song`, so the Catalogue must outlive the recipe, and its list
// of songs must not grow meanwhile.
Recipe Recording(const Song& song, const std::string& musicCode) {
    return {fmt::format("Songs/{}.mp3", song.name), musicCode + song.sources,
            [&song] { return EncodeMp3(MixSong(song.score, song.band)); }};
}

}  // namespace

Catalogue ReadCatalogue(const Path& content) {
    Catalogue catalogue;
    for (const Path& file : FilesUnder(content / "songs", ".txt")) {
        Within(file, [&] {
            Song song = ReadSong(file, content);
            if (song.name == "coin") {
                RequireLength(song, CoinSongLength, CoinSongLength);
                catalogue.coin = std::move(song);
                // Leaves only the lambda, so the loop goes on to the next file.
                return;
            }
            RequireLength(song, ShortestSong, LongestSong);
            const Brief brief = ReadBrief(song.sheet);
            // Has to come before `song` is moved into the catalogue, as the chart is made from its
            // score and band.
            Chart chart = DesignChart(song.score, song.band, brief);
            catalogue.songs.push_back({std::move(song), brief, std::move(chart)});
        });
    }
    // The name is still empty only if no file has filled `coin`.
    if (catalogue.coin.name.empty()) throw BakeError("content/songs/coin.txt is missing");
    return catalogue;
}

std::string SongTable(const Catalogue& catalogue) {
    Table table(
        Split("SongId SortId Name Author Cover RightUpTag CardType Reward UnlockType UnlockNum Note Scene "
              "SongTime File Hard CupTime FreeSong JumpTime JumpDuring NoteNum",
              ' '));
    // Sort ids start at 1 and follow the path order that FilesUnder gave.
    for (int sortId = 1; const ChartedSong& song : catalogue.songs) {
        Within("song " + song.name, [&] { table.AddRow(SongCells(song, sortId++)); });
    }
    return table.Text();
}

std::vector<Recipe> SongRecipes(const Catalogue& catalogue, const std::string& musicCode) {
    std::vector<Recipe> recipes;
    for (const ChartedSong& song : catalogue.songs) {
        recipes.push_back(Recording(song, musicCode));
        recipes.push_back(Verbatim(fmt::format("Notes/{}.txt", song.name), ChartTable(song.chart)));
        Within("song " + song.name, [&] {
            recipes.push_back(
                Picture(fmt::format("Images/{}.png", song.name), CoverSvg(song.sheet, song.score)));
        });
    }
    recipes.push_back(Recording(catalogue.coin, musicCode));
    for (int variant = 1; variant <= CoinChartCount; ++variant) {
        recipes.push_back(Verbatim(fmt::format("Notes/coin_{}.txt", variant),
                                   ChartTable(DesignCoinChart(catalogue.coin.score, variant))));
    }
    return recipes;
}

}  // namespace fivelane::bake
