/*
 * Checks how tables reach the code that uses them: rows found by key, grouped or sorted, the state
 * of songs, cars and mileage rewards, charts, and the channel a player is put in. The fixture
 * installs an in-memory source at each launch and fills it by name. Managers read their table when
 * first asked for, so a test gives the text before that or relaunches afterwards. Other tests
 * judge published tables, which are used only if they hold the cells the game needs.
 */
#include "core/save/DIYData.h"
#include "core/save/DataManager.h"
#include "core/save/SaveEvents.h"
#include "core/tables/CarData.h"
#include "core/tables/ChannelData.h"
#include "core/tables/MileData.h"
#include "core/tables/NoteData.h"
#include "core/tables/PublishedTables.h"
#include "core/tables/SongData.h"
#include "core/tables/SpareTables.h"
#include "engine/text/Utf8.h"
#include "support/LaunchTest.h"
#include "support/LogCapture.h"
#include "support/TestTables.h"

namespace fivelane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Tables : public LaunchTest {
protected:
    Tables() {
        // Each launch gets a fresh source built from the texts collected so far, and source is
        // moved to the one now in use; a pointer kept from an earlier launch would be stale.
        onLaunch = [this] { source = &TableSource::Install<TestTables>(texts); };
    }

    /// For this launch and the later ones.
    void Give(const std::string& name, const std::string& text) { source->texts[name] = texts[name] = text; }

    static std::vector<int> Ids(const std::vector<SongLevelData*>& songs) {
        std::vector<int> ids;
        for (const SongLevelData* song : songs) ids.push_back(song->SongId);
        return ids;
    }

    static std::string Channel() { return ChannelDataManager::Instance().GetChannel(); }

    TestTables::Texts texts;
    TestTables* source = nullptr;
};

TEST_F(Tables, IndexTheLastRowOfEachKeyButNotKeyZero) {
    // Key 5 appears twice: the later row wins the lookup, though both are counted and the first
    // stays first. Key 0 is counted but cannot be looked up.
    Give("ActorData", "Id;Name\n5;a\n0;b\n7;c\n5;d");
    const auto& actors = ActorDataManager::Instance();
    EXPECT_EQ(actors.GetAllCount(), 4);
    EXPECT_EQ(actors.GetItem(5)->Name, "d");
    EXPECT_EQ(actors.GetFirstItem()->Name, "a");
    EXPECT_FALSE(actors.ContainsItem(0));
}

TEST_F(Tables, GroupRunsOfEqualKeys) {
    struct Runs : TableCollectionManager<ActorData, Runs> {
        Runs() : TableCollectionManager("ActorData") {}
    };
    // Key 1 forms two runs, split by key 2, which makes three groups; looking up 1 gives the later
    // run, the one that starts with d.
    Give("ActorData", "Id;Name\n1;a\n1;b\n2;c\n1;d");
    EXPECT_EQ(Runs::Instance().GetAllCollection().size(), 3u);
    EXPECT_EQ(Runs::Instance().GetCollection(1)->front().Name, "d");
    EXPECT_EQ(Runs::Instance().GetCollection(3), nullptr);
}

TEST_F(Tables, ADamagedOrMissingTableIsServedEmpty) {
    // One unreadable number empties the whole table, row 1 included.
    Give("Tables/CarData", "CarId;SkillNum\n1;0\n2;lots");
    const LogCapture log;
    EXPECT_EQ(CarDataManager::Instance().GetAllCount(), 0);
    EXPECT_THAT(log.Text(), HasSubstr("Table paser err: Tables/CarData is null."));
    EXPECT_EQ(SongDataManager::Instance().GetLockHotSong(), nullptr);
    EXPECT_EQ(MileRewardDataManager::Instance().GetNextMileReward(), nullptr);
}

TEST(PublishedTables, AnUpdateIsReadAsTheTableItsNameSaysWithTheCellsTheGameNeeds) {
    const std::string cars = "CarId\tModel\tSkillNum\nCarId\tModel\tSkillNum\n3001\tcomet\t0\n";
    // 3OO1 is written with the letter O, so it is not a number.
    const std::string badCars = "CarId\tSkillNum\nCarId\tSkillNum\n3OO1\t0\n";
    const std::string fields = "SongId\tName\tNote\tSongTime\tFile\tAuthor\n";
    const std::string songs = "titles\n" + fields;
    const struct {
        std::string_view name;
        std::string text;
        bool reads;
    } updates[] = {
        {"Tables/CarData.txt", cars, true},
        {"Tables/CarData_ios.txt", badCars, false},
        {"Tables/MileData_199.txt", "one row", false},
        {"Translator/Languages.txt", badCars, true},
        {"Notes/1001.txt", badCars, true},
        {"Tables/SoundData_us.txt", songs + "1001\tOne\t1001\t79643\t1001\tMe\n", true},
        {"Tables/sounddata_es.txt", songs + "1OO1\tOne\t1001\t79643\t1001\tMe\n", false},
        // Only what the game can do without is missing: a name, and the cells after the audio.
        {"Tables/SoundData_jp.txt", songs + "1001\t\t1001\t79643\t1001\n", true},
        // The key's column misnamed; a row cut before its chart; a row of nothing but a tab.
        {"Tables/SoundData_vn.txt", "titles\nsongid" + fields.substr(6) + "1001\tOne\t1001\t1\t1\n", false},
        {"Tables/SoundData_rs.txt", songs + "1001\tOne\t1001\t79643\t1001\n1002\tTwo\n", false},
        {"Tables/SoundData_tw.txt", songs + "\t\n", false},
        {"Tables/CarData.txt", "CarId\tName\nCarId\tName\n3001\tComet\n", false}};
    // The name decides the rules: the same broken text is refused under a CarData name, suffix
    // included, but passes under a Translator or Notes name.
    for (const auto& update : updates) {
        EXPECT_EQ(ReadsAsPublishedTable(update.name, update.text), update.reads) << update.text;
    }
}

TEST_F(Tables, ADownloadedTableThatLacksWhatTheGameNeedsGivesWayToTheBuiltInOne) {
    struct Downloaded : TestTables {
        using TestTables::TestTables;
        // Only the song table has a built-in text here; other names answer nothing.
        std::optional<std::string> BuiltInText(std::string_view name) const override {
            return name == "Tables/SoundData_us" ? std::optional(builtIn) : std::nullopt;
        }
        std::string builtIn = "titles\nSongId\tNote\tSongTime\tFile\n1001\t1001\t9000\t1001\n";
    };
    const std::string header = "SongId;Name;Note;SongTime;File\n";
    // Two rows mean the download was taken, even with a name missing. In the second case one row
    // is cut before Note, and the good row beside it does not save the download: the single
    // built-in row is served.
    for (const auto& [downloaded, rows] :
         {std::pair(header + "1001;;1001;9000;1001\n1002;Two;1002;9000;1002", 2),
          std::pair(header + "1001;One;1001;9000;1001\n1002;Two", 1),
          std::pair(std::string("songid;Note;SongTime;File\n1002;1002;9000;1002"), 1)}) {
        SCOPED_TRACE(downloaded);
        // Refers to the loop's own variable, so the relaunch has to come within the same pass.
        onLaunch = [&] {
            TableSource::Install<Downloaded>(TestTables::Texts{{"Tables/SoundData_us", downloaded}});
        };
        Relaunch();
        EXPECT_EQ(SongDataManager::Instance().GetAllCount(), rows);
    }
}

TEST(SongTableChoice, FollowsCountryThenLanguage) {
    // A false first field gives names ending in _ios, SoundData_ip excepted, and sends Spanish to
    // SoundData_us_ios, not sounddata_es. CN in the third field is enough for SoundData_ip even
    // with US in the first.
    const std::pair<SongTableRegion, const char*> cases[] = {
        {{true, "US", "", "", "French"}, "SoundData_us"},
        {{true, "US", "", "", "Spanish"}, "sounddata_es"},
        {{true, "JP", "GB", "", "Japanese"}, "SoundData_ip"},
        {{true, "US", "", "CN", "English"}, "SoundData_ip"},
        {{true, "sg", "", "", "ChineseTraditional"}, "SoundData_tw"},
        {{false, "SG", "", "", "Russian"}, "SoundData_ip"},
        {{false, "GB", "SG", "SG", "Russian"}, "SoundData_rs_ios"},
        {{false, "ES", "", "", "Spanish"}, "SoundData_us_ios"},
    };
    for (const auto& [region, table] : cases) EXPECT_EQ(ChooseSongTable(region), table);
}

TEST_F(Tables, SongListsAreRebuiltByAReloadAndOldRowsStayValid) {
    const std::string header = "SongId;SortId;RightUpTag;UnlockType;Name\n";
    Give("Tables/SoundData_us", header + "1;4;2;1;one\n2;3;0;1\n3;2;0;1\n4;1;0;0");
    Give("Tables/Other", header + "8;2;0;1\n9;1;2;0");
    SongDataManager& songs = SongDataManager::Instance();
    EXPECT_THAT(Ids(songs.HotSongList), ElementsAre(1));
    EXPECT_THAT(Ids(songs.SongLevelDataSortList), ElementsAre(4, 3, 2, 1));
    // Song 1 has the same UnlockType but is on the hot list, and it is not offered. The others
    // come in SortId order, 3 before 2, each until it is unlocked.
    for (const int id : {3, 2}) {
        ASSERT_EQ(songs.GetDiamondSong()->SongId, id);
        songs.GetDiamondSong()->SetIsUnLock(true);
    }
    EXPECT_EQ(songs.GetDiamondSong(), nullptr);

    // Held across the reload: the old row stays readable through the pointer, though the manager
    // no longer finds its id.
    const SongLevelData* const held = songs.GetItem(1);
    songs.Reload("Other");
    EXPECT_EQ(held->Name, "one");
    EXPECT_EQ(songs.GetItem(1), nullptr);
    EXPECT_THAT(Ids(songs.HotSongList), ElementsAre(9));
    EXPECT_THAT(Ids(songs.DiamondSongList), ElementsAre(8));
    EXPECT_THAT(Ids(songs.SongLevelDataSortList), ElementsAre(9, 8));

    DataManager::UseReloadSongDataTable.Set(true);
    DataManager::ReloadSongDataTableName.Set("Other");
    Relaunch();
    EXPECT_TRUE(SongDataManager::Instance().ContainsItem(8));
}

TEST_F(Tables, MadeUpSongsHaveEverythingTheResultsNeed) {
    SongDataManager& songs = SongDataManager::Instance();
    const SongLevelData* const coin = songs.CoinLevelData();
    // Asked twice, the manager hands out the same song, so the chart picked for it does not change
    // between calls.
    EXPECT_EQ(songs.CoinLevelData(), coin);
    EXPECT_THAT(coin->Note, testing::MatchesRegex("coin_[1-4]"));
    EXPECT_EQ(std::tuple(coin->Reward, coin->Hard, coin->IsUnLock()), std::tuple(0, 0, true));

    const SongLevelData* const diy =
        songs.CreatOneDIYData({.songId = -5, .sceneId = 2002, .type = 1, .cup = 2});
    EXPECT_EQ(std::tie(diy->Reward, diy->Hard, diy->Scene, diy->cupGetNum, diy->JumpTime),
              std::tuple(300, 0, 2002, 2, "0"));
    // A made-up song goes to the caller but is not entered in the index.
    EXPECT_EQ(songs.GetItem(-5), nullptr);
}

TEST_F(Tables, ACarCountsAsUnlockedOnce) {
    Give("Tables/CarData", "CarId;CarLockType\n1;0\n2;3\n3;1");
    const CarDataManager& cars = CarDataManager::Instance();
    // Lock types 0 and 3 count as unlocked with nothing saved.
    EXPECT_TRUE(cars.GetItem(1)->IsUnLock() && cars.GetItem(2)->IsUnLock());
    EXPECT_FALSE(cars.GetItem(3)->IsUnLock());

    int unlocks = 0;
    SaveEvents::Instance().carUnlocked.Subscribe(NewObject(), [&] { ++unlocks; });
    // The second unlock still sets the counter back to 0 but raises no second event.
    for (int time = 0; time < 2; ++time) {
        DataManager::RecommendCarPlaySongNumber.Set(4);
        cars.GetItem(3)->SetIsUnLock(true);
        EXPECT_EQ(DataManager::RecommendCarPlaySongNumber.Get(), 0);
    }
    EXPECT_EQ(unlocks, 1);
}

// Showing a car used to store it as unlocked each time, which also set the count toward the next
// recommended car back to 0 on every launch's first visit to the car shop.
TEST_F(Tables, AFreeCarIsStoredAsUnlockedWhenFirstShownAndNeverAgain) {
    Give("Tables/CarData", "CarId;CarLockType\n1;0\n3;1");
    const CarDataManager& cars = CarDataManager::Instance();
    int unlocks = 0;
    SaveEvents::Instance().carUnlocked.Subscribe(NewObject(), [&] { ++unlocks; });
    // The first pass stores car 1 and so clears the 4; later passes find it stored and leave the
    // count alone. Car 3 is not free, so it stays locked.
    for (const int expectedCount : {0, 4, 4}) {
        DataManager::RecommendCarPlaySongNumber.Set(4);
        for (const int id : {1, 3}) cars.GetItem(id)->MarkFreeAsUnlocked();
        EXPECT_EQ(DataManager::RecommendCarPlaySongNumber.Get(), expectedCount);
    }
    EXPECT_EQ(unlocks, 1);
    EXPECT_FALSE(cars.GetItem(3)->IsUnLock());
}

TEST_F(Tables, TheNextMileageRewardSkipsCarsAlreadyOwned) {
    Give("Tables/Channel", "Id;Name;Percent\n1;plain;1");
    Give("Tables/CarData", "CarId;CarLockType\n1;0\n2;5");
    Give("Tables/MileRewardData", "ID;RewardType;RewardID\n1;1;1\n2;1;2\n3;2;1\n4;1;99");
    const MileRewardDataManager& rewards = MileRewardDataManager::Instance();
    // Reward 1 gives car 1, which is already free, so the first answer is 2. The list ends in 4
    // twice because the last reward is still returned once everything has been claimed, not null.
    for (const int id : {2, 3, 4, 4}) {
        ASSERT_EQ(rewards.GetNextMileReward()->ID, id);
        rewards.GetNextMileReward()->SetIsUnLock(true);
    }
    EXPECT_TRUE(rewards.GetItem(1)->IsUnLock());
}

TEST_F(Tables, PendingMileageIsCountedOnceAndKept) {
    Give("Tables/MileData", "LevelMile;LevelMileNum;LevelMileTime\n1;100;2\n2;200;5\n3;300;9");
    EXPECT_EQ(MileDataManager::Instance().FindItem(99), nullptr);
    DataManager::MileageToPlayCount.Set(1);
    // 200 reaches the second row, whose 5 is added to the 1 already waiting: 1 + 5 = 6. The second
    // read must not add it again.
    DataManager::Mileage.Set(200);
    EXPECT_EQ(DataManager::MileageToPlayCount.Get(), 6);
    EXPECT_EQ(DataManager::MileageToPlayCount.Get(), 6);
}

TEST_F(Tables, ChartsAreParsedOnceAndOneBadDIYFileHidesNoOther) {
    NoteDataManager& charts = NoteDataManager::Instance();
    // A miss is not remembered: the same name loads once its text exists. After that the parsed
    // chart is kept and the same pointer comes back.
    EXPECT_EQ(charts.Load("Notes/1"), nullptr);
    Give("Notes/1", "Line3;StartTime;During\n4;1000;12.5");
    const auto* const chart = charts.Load("Notes/1");
    ASSERT_NE(chart, nullptr);
    EXPECT_THAT(chart->front().Lines(), ElementsAre(0, 0, 4, 0, 0));
    EXPECT_EQ(chart->front().During, 12.5f);
    EXPECT_EQ(charts.Load("Notes/1"), chart);

    charts.PreLoadDIY();  // no folder yet
    // Only the last extension is dropped, so the song is called my.song; subfolders are searched
    // as well.
    folder.Write("data/DIYNotes/sub/my.song.txt", "chart");
    // The link points at nothing, so reading this chart fails. That is logged, and the other
    // charts still load.
    std::filesystem::create_symlink("nowhere", charts.DIYNotePath / "broken.txt");
    const LogCapture log;
    charts.PreLoadDIY();
    EXPECT_EQ(charts.LoadDIY("my.song"), "chart");
    EXPECT_EQ(charts.LoadDIY("broken"), "");
    EXPECT_THAT(log.Text(), HasSubstr("broken.txt"));
}

TEST(DIYChartFile, EverySongNameHasAFileOfItsOwnThatFitsTheDisk) {
    std::string han;
    // 83 characters of 3 bytes make 249. With 10 bytes of album and 4 of extension that is 263,
    // past the 255 allowed below.
    for (int each = 0; each < 83; ++each) han += "夜";
    // Names as they stand where they can, so that charts written before are found.
    EXPECT_EQ(NoteDataManager::DIYChartFile("Track 01 (Album A)"), "Track 01 (Album A).txt");
    // 251 bytes plus the extension is exactly 255, so the name stays as it is; the 252 below is
    // the first length that has to change.
    EXPECT_EQ(NoteDataManager::DIYChartFile(std::string(251, 'a')), std::string(251, 'a') + ".txt");

    // Just dropping slashes would turn a/b and a//b into ab, and just cutting long names would
    // merge the two albums. The set at the end must still hold one file for each name.
    const std::vector<std::string> names{"a/b",
                                         "ab",
                                         "a//b",
                                         han + " (Album A)",
                                         han + " (Album B)",
                                         std::string(252, 'a'),
                                         std::string(300, 'a'),
                                         std::string(300, 'a') + "b",
                                         std::string("x\0y", 3)};
    std::set<std::string> files;
    for (const std::string& name : names) {
        const std::string file = NoteDataManager::DIYChartFile(name);
        EXPECT_LE(file.size(), 255u) << name;
        // Shortening must not cut through the middle of a 3-byte character.
        EXPECT_TRUE(Utf8::IsWellFormed(file)) << name;
        EXPECT_EQ(file.find_first_of(std::string("/\0", 2)), std::string::npos) << name;
        EXPECT_EQ(NoteDataManager::DIYChartFile(name), file);
        files.insert(file);
    }
    EXPECT_EQ(files.size(), names.size());
}

TEST_F(Tables, ChannelsAreDrawnByRunningShare) {
    Give("Tables/Channel", "Id;Name;Percent\n1;A;0.3\n2;B;0.6");
    ChannelDataManager& channels = ChannelDataManager::Instance();
    // Shares are added up row by row: A reaches to 0.3, which it includes, and B to 0.9. A draw
    // past the total goes back to A.
    EXPECT_EQ(channels.DistributeChannel(0.3f), "A");
    EXPECT_EQ(channels.DistributeChannel(0.31f), "B");
    EXPECT_EQ(channels.DistributeChannel(0.95f), "A");
}

TEST_F(Tables, APlayerChangesChannelOnlyWhenTheTableDoes) {
    // The saved channel outlives the relaunch, so the calls continue one player's history and
    // their order matters.
    const auto channelWith = [&](const std::string& rows) {
        Give("Tables/Channel", "Id;Name;Percent;PercentOldUser\n" + rows);
        Relaunch();
        return Channel();
    };
    // Percent places new players, PercentOldUser those who already have a channel. A keeps its
    // player while its old-player share is 0.1; at 0 the player is drawn again by that column,
    // where C holds everything.
    EXPECT_EQ(channelWith("1;A;1;0"), "A");
    EXPECT_EQ(channelWith("1;A;0;0.1\n2;B;1;0.9"), "A") << "A still takes old players";
    EXPECT_EQ(channelWith("1;A;0;0\n2;B;1;0\n3;C;0;1"), "C") << "A no longer does";

    options.settingsJson = R"({"appVersion": "9.0"})";
    EXPECT_EQ(channelWith("1;A;0;0\n2;B;1;0\n3;C;0;1"), "C") << "an upgrade alone draws nothing";
    EXPECT_EQ(channelWith("damaged"), "C");
    // C's old-player share is still 1, so without the upgrade the player would have stayed. The
    // damaged table in between neither moved the player nor used up the new draw.
    EXPECT_EQ(channelWith("2;B;1;0\n3;C;0;1"), "B") << "after an upgrade everyone is drawn as new";
}

}  // namespace
}  // namespace fivelane
