#include "audio/diy/DIYSoundDataManager.h"
#include "core/util/GlobalFunc.h"
#include "screens/search/SongSearch.h"
#include "support/LaunchTest.h"
#include "support/TestTables.h"

namespace fivelane {
namespace {

using testing::ElementsAre;

constexpr char Catalogue[] =
    "SongId;SortId;Name;Author;RightUpTag;Hard\n"
    "1;3;Night Drive;Ana;1;2\n"
    "2;1;ЛУННАЯ соната;Bach;2;3\n"
    "3;2;İstanbul;Offenbach;1;2\n"
    "4;2;ΟΔΟΣ;Ana;0;1\n";

/// Songs by id, DIY songs by name, and the rest by their mark.
std::string Describe(const SongRows& rows) {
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
    EXPECT_EQ(Describe(RowsOfTab(SongTab::Hard)), "1 3");
    EXPECT_EQ(Describe(RowsOfTab(SongTab::Expert)), "2");
    EXPECT_EQ(Describe(RowsOfTab(SongTab::Favoritt)), "diy");
}

TEST_F(SongLists, FavouritesFollowTheDiySongsWhoseFilesStillExist) {
    folder.Write("kept.mp3", "audio");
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
    const std::pair<const char*, const char*> cases[]{
        {"", ""},        {"   ", ""},    {" BACH ", "2 3 "}, {"night лунная", "1 2 "}, {"istan", "3 "},
        {"İSTAN", "3 "}, {"οδος", "4 "}, {"^b.ch", "2 "},    {"zzz", "none "},
    };
    const SongSearch search;
    for (const auto& [typed, found] : cases)
        EXPECT_EQ(Describe(search.RowsFor(typed).value()), found + std::string("| 2 1 3 4")) << typed;
    for (const char* bad : {"(", "[a", "*", "\\", "(a{1000}){1000}"})
        EXPECT_FALSE(search.RowsFor(bad)) << bad;
}

TEST_F(SongLists, PopularSongsPreferTheLockedOnes) {
    for (const int id : {2, 3}) Song(id).SetIsUnLock(true);
    EXPECT_THAT(GetMostPopularList(), ElementsAre(&Song(1), &Song(4), &Song(2)));
}

TEST_F(SongLists, NoPatternMakesSearchingALargeTableSlow) {
    std::string table = "SongId;Name;Author\n";
    for (int id = 1; id <= 5000; ++id)
        table += fmt::format("{0};{1} Étude {0};Composer {0}\n", id, std::string(24, 'a'));
    UseTable(table);
    const SongSearch search;
    for (const char* typed : {"a", "étude 4999", "(a*)*b", "(a|aa)+$"}) {
        const std::clock_t start = std::clock();
        EXPECT_TRUE(search.RowsFor(typed));
        const double milliseconds = 1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
        RecordProperty(typed[0] == '(' ? "patternMs" : "wordMs", fmt::format("{:.1f}", milliseconds));
        EXPECT_LT(milliseconds, 200) << typed;  // room for the sanitizers; backtracking would take hours
    }
}

}  // namespace
}  // namespace fivelane
