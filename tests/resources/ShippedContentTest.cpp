// What the bake step wrote, read the way the game reads it.

#include "core/tables/CarData.h"
#include "core/tables/ChannelData.h"
#include "core/tables/MileData.h"
#include "core/tables/NoteData.h"
#include "core/tables/PublishedTables.h"
#include "core/tables/SongData.h"
#include "core/util/Const.h"
#include "core/util/ItemConstData.h"
#include "platform/Files.h"
#include "resources/ResourceEngine.h"
#include "resources/ResourceManager.h"
#include "support/BakedContent.h"

namespace fivelane {
namespace {

using ShippedContent = ContentTest;

TEST_F(ShippedContent, EveryListedFileMatchesItsEntryAndWouldBeTakenAsAnUpdate) {
    ResourceEngine& engine = ResourceEngine::Instance();
    for (const char* name : {Const::RES_GROUP_CONFIG, Const::RES_GROUP_RES}) {
        const VerInfo* const group = engine.verLocal.GetVerInfo(name);
        ASSERT_NE(group, nullptr) << name;
        for (const ResInfo& file : group->Files()) {
            // An unreadable file becomes empty bytes, so it is reported as a mismatch under its
            // name and the loop goes on to the next file.
            const std::string bytes = platform::ReadFile(engine.PlaceOf({name, file.name})).value_or("");
            EXPECT_EQ(HashOf(bytes), file.hash) << file.name;
            // Applied to both groups, so files that are none of the game's tables have to pass as
            // well.
            EXPECT_TRUE(ReadsAsPublishedTable(file.name, bytes)) << file.name;
        }
    }
}

TEST_F(ShippedContent, EveryTableLoadsOnBothPlatforms) {
    for (const platform::Os os : {platform::Os::Android, platform::Os::Ios}) {
        // The platform is an option of the launch, so it takes effect only through the Relaunch
        // that follows.
        options.os = os;
        Relaunch();
        EXPECT_GT(SongDataManager::Instance().GetAllCount(), 0);
        EXPECT_GT(CarDataManager::Instance().GetAllCount(), 0);
        EXPECT_GT(ChannelDataManager::Instance().GetAllCount(), 0);
        EXPECT_GT(MileDataManager::Instance().GetAllCount(), 0);
        EXPECT_GT(MileRewardDataManager::Instance().GetAllCount(), 0);
        EXPECT_GT(GameEndDataManager::Instance().GetAllCount(), 0);
        EXPECT_TRUE(ResourceManager::Instance().LoadText("Translator/Languages"));
    }
}

TEST_F(ShippedContent, TheDefaultRewardAndFreeSongBucketsEachDrawAShareOfNewPlayers) {
    ChannelDataManager& channels = ChannelDataManager::Instance();
    std::map<std::string, int> drawn;
    // Takes 101 evenly spaced rolls from 0.00 to 1.00, both ends included, so the result does not
    // depend on chance.
    for (int roll = 0; roll <= 100; ++roll)
        ++drawn[channels.DistributeChannel(static_cast<float>(roll) / 100)];
    using testing::Gt, testing::Pair;
    // The matcher also fails on a fourth key, so no roll, not even exactly 0 or 1, may fall
    // outside the three buckets. Each must get at least 21 of the 101 rolls.
    EXPECT_THAT(drawn, testing::UnorderedElementsAre(Pair(ChannelDataManager::KeyOf("Default"), Gt(20)),
                                                     Pair(ChannelDataManager::KeyOf("Reward"), Gt(20)),
                                                     Pair(ItemConstData::FreeSong, Gt(20))));
}

TEST_F(ShippedContent, EverySongHasItsAudioAndChart) {
    ResourceManager& resources = ResourceManager::Instance();
    std::vector<SongLevelData*> songs = SongDataManager::Instance().GetAllItem();
    // The coin level is added by hand so that its audio and chart are checked along with those of
    // the listed songs.
    songs.push_back(SongDataManager::Instance().CoinLevelData());
    std::set<std::string> heard;
    for (const SongLevelData* song : songs) {
        // The file name is captured by value because the callback may run after the loop has moved
        // on. Collecting names in a set lets songs that share a file be satisfied by one entry.
        resources.LoadAudio(resources, song->File, [&heard, file = song->File](const AudioClipPtr& clip) {
            if (clip && clip->Length() > 0) heard.insert(file);
        });
        // No callback is needed: the wait below covers this load too, and the chart itself is then
        // read through NoteDataManager.
        resources.LoadText(resources, Const::GetNotePath(song->Note), {});
    }
    bool idle = false;
    resources.WaitforFinish(resources, [&] { idle = true; });
    // Must come before the checks, since until the loads have finished a missing name in `heard`
    // would prove nothing.
    ASSERT_TRUE(WaitUntil([&] { return idle; }));

    for (const SongLevelData* song : songs) {
        EXPECT_TRUE(heard.contains(song->File)) << song->SongId;
        EXPECT_NE(NoteDataManager::Instance().Load("Notes/" + song->Note), nullptr) << song->SongId;
    }
}

}  // namespace
}  // namespace fivelane
