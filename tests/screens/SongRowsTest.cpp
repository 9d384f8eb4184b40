/*
 * Checks which rows the tabs and the search show, and in what order. The fixture launches the game
 * and swaps in a small song table before a test starts, and a test can swap in another. Rows are
 * turned into one short text, so that songs, marks and order are compared together.
 */
#include "audio/diy/DIYSoundDataManager.h"
#include "core/util/GlobalFunc.h"
#include "screens/search/SongSearch.h"
#include "support/LaunchTest.h"
#include "support/TestTables.h"

namespace fivelane {
namespace {

using testing::ElementsAre;

// SortId runs against the ids, so sorting cannot be mistaken for table order, and songs 3 and 4
// tie on it. The names bring in Cyrillic, a dotted capital İ and a Greek word ending in sigma,
// whose lower case takes care.
constexpr char Catalogue[] =
    "SongId;SortId;Name;Author;RightUpTag;Hard\n"
    "1;3;Night Drive;Ana;1;2\n"
    "2;1;ЛУННАЯ соната;Bach;2;3\n"
    "3;2;İstanbul;Offenbach;1;2\n"
    "4;2;ΟΔΟΣ;Ana;0;1\n";

/// Songs by id, DIY songs by name, and the rest by their mark.
std::string Describe(const SongRows& rows) {
    // Indexed by the value of RowMark, so the texts must stay in the order of that enum.
    constexpr const char* Marks[]{"diy", "none", "|"};
    std::string text;
    for (const SongRow& row : rows) {
        if (!text.empty()) text += ' ';
        if (const auto* song = std::get_if<SongLevelData*>(&row)) text += std::to_string((*song)->SongId);
        if (const auto* record = std::get_if<DIYData>(&row)) text += record->songName;
        if (const auto* mark = std::get_if<RowMark>(&row)) text += Marks[static_cast<int>(*mark)];
    }
    return text;
}

class SongLists : public LaunchTest {
protected:
    static void UseTable(std::string table) {
        // The source has to be in place before the reload, which reads the table from it.
        TableSource::Install<TestTables>(TestTables::Texts{{"Tables/Test", std::move(table)}});
        SongDataManager::Instance().Reload("Test");
    }

    void SetUp() override {
        Launch();
        UseTable(Catalogue);
    }

    static SongLevelData& Song(int id) { return *SongDataManager::Instance().GetItem(id); }
};

TEST_F(SongLists, EachTabHasItsOwnSongsAndOrder) {
    EXPECT_EQ(Describe(RowsOfTab(SongTab::All)), "diy 2 3 4 1");
    EXPECT_EQ(Describe(RowsOfTab(SongTab::New)), "3 1");
    // Songs 1 and 3 have Hard 2. They come by id here, although the New tab puts the same two in
    // SortId order.
    EXPECT_EQ(Describe(RowsOfTab(SongTab::Hard)), "1 3");
    EXPECT_EQ(Describe(RowsOfTab(SongTab::Expert)), "2");
    EXPECT_EQ(Describe(RowsOfTab(SongTab::Favoritt)), "diy");
}

TEST_F(SongLists, FavouritesFollowTheDiySongsWhoseFilesStillExist) {
    folder.Write("kept.mp3", "audio");
    // Both songs are saved, but only kept.mp3 was written. The other one must leave the saved list
    // too, not just the rows.
    for (const std::string name : {"gone", "kept"}) {
        const std::string path = "file://" + (folder / (name + ".mp3")).string();
        DIYData{.songName = name, .songId = GlobalFunc::GetDIYSongId(name), .audioPath = path}
            .WriteToPresis();
        DIYSoundDataManager::Instance().SaveDIYSong(name);
    }
    Song(4).SetFevorite(true);
    EXPECT_EQ(Describe(RowsOfTab(SongTab::Favoritt)), "diy kept 4");
    EXPECT_THAT(DIYSoundDataManager::Instance().GetSavedDIYSong(), testing::Not(testing::Contains("gone")));
}

TEST_F(SongLists, SearchMatchesAnyWordInAnyCaseAndScript) {
    // One matching word is enough, so two words find songs 1 and 2. Typed text is also a pattern:
    // "BACH" finds Offenbach as well, but "^b.ch" finds only Bach. Blank input gives neither songs
    // nor the "none" mark.
    const std::pair<const char*, const char*> cases[]{
        {"", ""},        {"   ", ""},    {" BACH ", "2 3 "}, {"night лунная", "1 2 "}, {"istan", "3 "},
        {"İSTAN", "3 "}, {"οδος", "4 "}, {"^b.ch", "2 "},    {"zzz", "none "},
    };
    const SongSearch search;
    // The matches are followed by the bar and then the popular songs, which come whatever was
    // typed.
    for (const auto& [typed, found] : cases)
        EXPECT_EQ(Describe(search.RowsFor(typed).value()), found + std::string("| 2 1 3 4")) << typed;
    // A pattern that cannot be used gives no value rather than an empty list. The last one is well
    // formed, but its nested repeats multiply to a million.
    for (const char* bad : {"(", "[a", "*", "\\", "(a{1000}){1000}"})
        EXPECT_FALSE(search.RowsFor(bad)) << bad;
}

TEST_F(SongLists, PopularSongsPreferTheLockedOnes) {
    // The locked songs 1 and 4 move to the front, and of the two unlocked ones only song 2 still
    // has a place.
    for (const int id : {2, 3}) Song(id).SetIsUnLock(true);
    EXPECT_THAT(GetMostPopularList(), ElementsAre(&Song(1), &Song(4), &Song(2)));
}

// How long a keystroke takes is measured in bench/SearchBench.cpp.
TEST_F(SongLists, PatternsThatWouldBacktrackStillAnswerOverALargeTable) {
    std::string table = "SongId;Name;Author\n";
    for (int id = 1; id <= 5000; ++id)
        table += fmt::format("{0};{1} Étude {0};Composer {0}\n", id, std::string(24, 'a'));
    UseTable(table);
    const SongSearch search;
    // The last two patterns can split a run of 24 letters in a huge number of ways before failing,
    // which would stall a matcher that backtracks. "ÉTUDE 4999" finds all 5000 because its first
    // word is in each name.
    const std::pair<const char*, std::size_t> cases[]{
        {"a", 5000}, {"ÉTUDE 4999", 5000}, {"composer.4999$", 1}, {"(a*)*b", 0}, {"(a|aa)+$", 0}};
    for (const auto& [typed, found] : cases) {
        const auto rows = search.RowsFor(typed);
        ASSERT_TRUE(rows) << typed;
        EXPECT_EQ(std::ranges::count_if(
                      *rows, [](const SongRow& row) { return std::holds_alternative<SongLevelData*>(row); }),
                  found + GetMostPopularList().size())
            << typed;
    }
}

}  // namespace
}  // namespace fivelane
