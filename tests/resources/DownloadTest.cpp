/*
 * Follows resources from a local test server into the cache and on to the callers that asked for
 * them. The Download tests send files through cuts, bad answers and stalls, and judge by the text
 * returned, the byte ranges asked for and the files left in the cache. The Scheduling tests step
 * the queue frame by frame, each answer adding a mark to a string. The Loaders tests look at which
 * callers are answered and what is kept. Whereabouts sets where the player is, which makes the
 * queue rest or a preview give way.
 */
#include "core/framework/Seams.h"
#include "platform/Files.h"
#include "resources/ResourceTest.h"
#include "resources/loaders/AssetLoaders.h"
#include "services/Services.h"
#include "services/analytics/AnalyticDataHelper.h"
#include "support/Sounds.h"

namespace fivelane {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

// Install returns a reference to it, so a test can move the player by setting the fields. The
// defaults neither hold the queue back nor cancel previews.
struct Whereabouts : GameStatus {
    WndName CurrentBoard() const override { return board; }
    bool IsEnteringRun() const override { return entering; }

    WndName board = WndName::level;
    bool entering = false;
};

/// Version 2 has been seen, with a chart that is yet to be downloaded.
class Download : public ResourceTest {
protected:
    void SetUp() override {
        ResourceTest::SetUp();
        Publish(2, {}, {{Chart, chart}});
        ASSERT_TRUE(CheckForUpdates());
    }

    void CutAfter1000Bytes() {
        server.Serve(address, {.body = chart, .cutAfter = 1000});
        ASSERT_EQ(FetchText(Chart), std::nullopt);
        ASSERT_EQ(Cached(temp), chart.substr(0, 1000));
    }

    // The cut after 1000 bytes falls where the letters change, so a resume that repeats or skips
    // bytes gives a wrong count of a or b.
    const std::string chart = std::string(1000, 'a') + std::string(2000, 'b');
    const std::string address = "/android/resources/Notes/2000.txt";
    const std::string temp = "resources/Notes/2000.txt.temp";
};

TEST_F(Download, ResumesAfterACutAnErrorAndARelaunch) {
    CutAfter1000Bytes();
    // Its 13 bytes must not be added to the part, or the next range would start at 1013 instead of
    // 1000.
    server.Serve(address, {.body = "an error page", .status = 400});
    EXPECT_EQ(FetchText(Chart), std::nullopt);
    Relaunch();
    server.Serve(address, {chart});
    EXPECT_EQ(FetchText(Chart), chart);
    EXPECT_THAT(RangesAsked(address), ElementsAre("bytes=0-", "bytes=1000-", "bytes=1000-"));
    EXPECT_EQ(Cached(temp), std::nullopt);
}

TEST_F(Download, StartsOverWhenTheServerIgnoresTheRange) {
    CutAfter1000Bytes();
    // The whole chart arrives again; added to the 1000 bytes already there it would make 4000
    // instead of 3000.
    server.Serve(address, {.body = chart, .ignoreRange = true});
    EXPECT_EQ(FetchText(Chart), chart);
}

TEST_F(Download, APartThatDoesNotFitIsThrownAway) {
    server.Serve(address, {chart});
    // Resumed after its 18 bytes, the first part ends up 3000 bytes long, so its length alone
    // looks right. The second is longer than the chart, so the range it asks for lies past the
    // end.
    for (const std::string& part : {std::string("of another release"), chart + "too long, so 416"}) {
        folder.Write("data/vercache/" + temp, part);
        EXPECT_EQ(FetchText(Chart), std::nullopt);
        EXPECT_EQ(Cached(temp), std::nullopt);
        EXPECT_EQ(Cached("resources/Notes/2000.txt"), std::nullopt);
    }
    EXPECT_EQ(FetchText(Chart), chart);
}

TEST_F(Download, APartThatIsAlreadyWholeIsUsed) {
    folder.Write("data/vercache/" + temp, chart);
    EXPECT_EQ(FetchText(Chart), chart);
}

TEST_F(Download, ThatIsDamagedLaterIsFetchedAgainAndTheBuiltInCopyServesMeanwhile) {
    Publish(3, {{Table, "downloaded"}}, {{Chart, chart}});
    ASSERT_TRUE(CheckForUpdates());
    ASSERT_EQ(FetchText(Chart), chart);
    // One file loses a byte and the other keeps its length with one letter changed, so a look at
    // sizes would catch only the first.
    folder.Write("data/vercache/resources/Notes/2000.txt", chart.substr(1));
    folder.Write(std::string("data/vercache/config-210/") + Table, "downl0aded");

    Relaunch();
    EXPECT_EQ(Resources().LoadText(Table), "built in");
    EXPECT_EQ(FetchText(Chart), chart);
    ASSERT_TRUE(CheckForUpdates());
    Relaunch();
    EXPECT_EQ(Resources().LoadText(Table), "downloaded");
}

TEST_F(Download, NoBadAnswerReplacesAGoodFile) {
    Publish(3, {{Table, "good"}});
    ASSERT_TRUE(CheckForUpdates());
    Publish(4, {{Table, "better"}});
    // They range from error codes through whole but wrong bodies to answers that break off or
    // hang, and after each one the file of version 3 must still serve.
    const LoopbackServer::Answer failures[] = {
        {.body = "not here", .status = 404},
        {.body = "sorry", .status = 500},
        {.status = 416},
        {.body = "", .ignoreRange = true},
        {"<html>Sign in</html>"},
        {"bett"},
        {.body = "better", .cutAfter = 2},
        {.body = "better", .stallAfter = 0},
        {.body = "better", .stallAfter = 1},
    };
    const std::string table = std::string("/android/config-210/") + Table;
    for (const auto& failure : failures) {
        server.Serve(table, failure);
        ASSERT_TRUE(CheckForUpdates());
        Relaunch();
        EXPECT_EQ(Resources().LoadText(Table), "good") << failure.status << failure.body;
    }
    server.Serve(table, {"better"});
    ASSERT_TRUE(CheckForUpdates());
    Relaunch();
    EXPECT_EQ(Resources().LoadText(Table), "better");
}

TEST_F(Download, IsGivenUpAfterThreeStallsOfFiveSeconds) {
    server.Serve(address, {.body = chart, .stallAfter = 0});
    // Stops the game's clock, so the stall has to be timed by the real one; three tries of 5
    // seconds make 15.
    Time::SetScale(0);
    const double start = Time::RealNow();
    EXPECT_EQ(FetchText(Chart), std::nullopt);
    EXPECT_NEAR(Time::RealNow() - start, 15, 0.3);
    EXPECT_THAT(RangesAsked(address), SizeIs(3));
}

TEST_F(Download, EnteringARunCancelsAPreviewButNotTheLevelsOwnRequest) {
    for (const std::string song : {"1", "2"}) {
        // Stalling after 1500 of 3000 bytes holds each song at half, the progress of 0.5 that the
        // wait below looks for.
        server.Serve("/android/resources/Songs/" + song + ".mp3", {.body = chart, .stallAfter = 1500});
    }
    std::string answered;
    std::pair<float, std::string> progress;
    const Tracked owner;
    // The progress callback is what makes this a preview; song 2 is asked for without one and so
    // survives entering a run.
    Resources().LoadAudio(
        owner, "1", [&](AudioClipPtr) { answered += "preview"; },
        [&](float part, const std::string& name) {
            progress = {part, name};
        });
    Resources().LoadAudio(owner, "2", [&](AudioClipPtr) { answered += "level"; });
    ASSERT_TRUE(WaitUntil([&] { return progress.first == 0.5f; }));
    EXPECT_EQ(progress.second, "1");

    GameStatus::Install<Whereabouts>().entering = true;
    Wait(20);
    // The cancelled preview is still answered, while the level's request is neither answered nor
    // sent a second time.
    EXPECT_EQ(answered, "preview");
    EXPECT_THAT(RangesAsked("/android/resources/Songs/2.mp3"), SizeIs(1)) << "a slow line is not a stall";
}

TEST_F(Download, AFailedSongIsReportedWithItsId) {
    CreateServices();
    AnalyticDataHelper::InitStart();
    bool answered = false;
    Resources().LoadAudio(Resources(), "2001", [&](AudioClipPtr) { answered = true; });
    ASSERT_TRUE(WaitUntil([&] { return answered; }));
    Quit();
    const std::string events = platform::ReadFile(options.data / "events/product.jsonl").value_or("");
    // [^\n]* can't cross into the next line, so the name and the id must belong to one event.
    EXPECT_THAT(events, testing::ContainsRegex("song_load_request[^\n]*\"song_id\":2001"));
    EXPECT_THAT(events, testing::ContainsRegex("song_load_fail[^\n]*404"));
}

class Scheduling : public ResourceTest {
protected:
    /// Its answer adds `mark` to `answers`.
    void Read(const std::string& name, char mark) {
        scheduler().Load(
            {platform::FileUrl(folder / name), name, [this, mark](Response) { answers += mark; }});
    }

    static DownloadScheduler& scheduler() { return Engine().scheduler; }

    std::string answers;
};

TEST_F(Scheduling, RunsFiveAtOnceAndAnswersOneAFrame) {
    scheduler().ClearState();
    for (const char mark : std::string("abcdefg")) Read({mark}, mark);
    // A second request for the same name takes the place of the first, so there are seven tasks,
    // not eight, and G is answered instead of g.
    Read("g", 'G');
    scheduler().WaitForTaskFinish([&] { answers += '.'; });
    Step();
    EXPECT_EQ(std::pair(scheduler().runnerCount(), scheduler().taskCount()), std::pair(5, 2));
    Step(3);
    EXPECT_EQ(scheduler().State().ToString(), "3/7");
    Step(10);
    EXPECT_EQ(answers, "abcdefG.");
}

TEST_F(Scheduling, RestsWhileTheGameplayBoardShows) {
    Whereabouts& player = GameStatus::Install<Whereabouts>();
    player.board = WndName::gameplay;
    // Nothing is queued yet, but this too has to wait for the board to change, and then comes
    // after the a that is queued later.
    scheduler().WaitForTaskFinish([&] { answers += '.'; });
    Step(2);
    Read("a", 'a');
    Wait(20);
    EXPECT_EQ(answers, "");
    player.board = WndName::gameOver;
    Step(2);
    EXPECT_EQ(answers, "a.");
}

TEST_F(Scheduling, FrameTasksEachAnswerOnceEvenWithoutAFile) {
    Engine().SaveToCache("packs/one", AssetArchive{{{"a b", "x\ny"}, {"c", ""}}}.Pack());
    Engine().SaveToCache("bytes", "b");
    std::vector<std::string> got;
    const auto onBytes = [&](std::string bytes) { got.push_back(bytes); };
    const auto onArchive = [&](AssetArchivePtr archive) {
        got.push_back(archive ? archive->files["a b"] : "none");
    };
    AssetLoaders::LoadBytesFromCache("missing", onBytes);
    AssetLoaders::LoadBytesFromCache("bytes", onBytes);
    AssetLoaders::LoadAssetBundleFromCache("packs/one", onArchive);
    AssetLoaders::LoadAssetBundleFromCache("missing", onArchive);
    Step();
    EXPECT_THAT(got, SizeIs(1));
    Step(10);
    // Missing files take their turn in order: an empty string for bytes, null for an archive.
    EXPECT_THAT(got, ElementsAre("", "b", "x\ny", "none"));
    EXPECT_EQ(AssetArchive::Unpack("Fivelane archive 1\n9 cut\nshort"), nullptr);
}

using Loaders = ResourceTest;

TEST_F(Loaders, CacheWhatTheyDeliverAndDropCallersThatAreGone) {
    const platform::Picture picture{{2, 1}, std::vector<std::uint8_t>(8, 255)};
    picture.SavePng(folder / "cover.png");
    Publish(2, {},
            {{"Images/my cover.png", *FileUtility::LoadFile(folder / "cover.png")},
             {"Images/broken.png", "not a picture"},
             {"Songs/1.mp3", TestSound::Tone(440, 0.1).Encode()}});
    ASSERT_TRUE(CheckForUpdates());

    std::vector<SpritePtr> sprites;
    const auto keep = [&](SpritePtr sprite) { sprites.push_back(sprite); };
    Resources().LoadTexture(Resources(), "my cover", keep);
    Resources().LoadTexture(Resources(), "broken", keep);
    // The temporary owner is gone at the end of the statement, before the song arrives. The song
    // is still loaded, as checked below, but nobody is called.
    Resources().LoadAudio(Tracked(), "1", [](AudioClipPtr) { ADD_FAILURE() << "its owner is gone"; });
    ASSERT_TRUE(CheckForUpdates());

    EXPECT_TRUE(Resources().IsLoaded("Songs/1.mp3"));
    // Answered at once from memory, under its full path, with the same sprite as the short name
    // gave. The broken picture brought no call, so these are the only two.
    Resources().LoadTexture(Resources(), "Images/my cover.png", keep);
    ASSERT_THAT(sprites, SizeIs(2));
    EXPECT_EQ(sprites[0], sprites[1]);
    EXPECT_EQ(sprites[0]->size, Vec2(2, 1));
}

TEST_F(Loaders, KeepOnlyTheSongsAskedForLast) {
    constexpr int Songs = ResourceManager::KeptSongs + 2;
    Files songs;
    for (int song = 1; song <= Songs; ++song)
        songs[fmt::format("Songs/{}.mp3", song)] = TestSound::Tone(440, 0.1).Encode();
    Publish(2, {}, songs);
    ASSERT_TRUE(CheckForUpdates());

    AudioClipPtr playing;
    const auto ask = [&](int song) {
        Resources().LoadAudio(Resources(), std::to_string(song), [&](AudioClipPtr clip) { playing = clip; });
        ASSERT_TRUE(CheckForUpdates());
        ASSERT_NE(playing, nullptr) << song;
    };
    ask(1);
    const AudioClipPtr first = playing;
    // Song 1 is asked for again in place of 4, which comes last, so the order of last use is 2, 3,
    // 1, 5 and on, then 4. With two more songs than are kept, 2 and 3 go.
    for (int song = 2; song <= Songs; ++song) ask(song == 4 ? 1 : song);
    ask(4);

    EXPECT_FALSE(Resources().IsLoaded("2")) << "the longest unasked for goes first";
    EXPECT_EQ(Resources().LoadAudio("1"), first) << "asked for again, so kept";
    for (int song = Songs - 1; song <= Songs; ++song) EXPECT_TRUE(Resources().IsLoaded(std::to_string(song)));
    ask(2);
    EXPECT_EQ(first->Samples(), playing->Samples()) << "a song that was let go is read again";
}

TEST_F(Loaders, KeepOnTheDeviceOnlyTheCoversDrawnLast) {
    platform::Picture{{2, 2}, std::vector<std::uint8_t>(16, 255)}.SavePng(folder / "cover.png");
    constexpr int Kept = ResourceManager::CoversOnTheDevice, Covers = Kept + 2;
    Files covers;
    for (int cover = 1; cover <= Covers; ++cover)
        covers[fmt::format("Images/{}.png", cover)] = *FileUtility::LoadFile(folder / "cover.png");
    Publish(2, {}, covers);
    ASSERT_TRUE(CheckForUpdates());

    std::vector<SpritePtr> sprites;
    for (int cover = 1; cover <= Covers; ++cover)
        Resources().LoadTexture(Resources(), std::to_string(cover),
                                [&](SpritePtr sprite) { sprites.push_back(sprite); });
    ASSERT_TRUE(CheckForUpdates());
    ASSERT_THAT(sprites, SizeIs(Covers));
    Screenshot();
    // One frame for each, so the frames in which they were last drawn give a clear order.
    for (const SpritePtr& sprite : sprites) {
        sprite->texture->Bind();
        Step();
    }
    // There are two more covers than are kept, so indexes 0 and 1 must read below zero and the
    // others a frame number.
    for (int i = 0; i < Covers; ++i)
        EXPECT_EQ(sprites[i]->texture->LastDrawn() >= 0, i >= Covers - Kept) << i;

    // Nor does it keep any that have gone unseen for long, as through a run, and a cover seen again is read
    // again.
    for (std::int64_t frame = 0; frame <= ResourceManager::FramesUnseen; ++frame) Step();
    for (const SpritePtr& sprite : sprites) EXPECT_EQ(sprite->texture->LastDrawn(), -1);
    sprites.back()->texture->Bind();
    EXPECT_GE(sprites.back()->texture->LastDrawn(), 0);
}

TEST_F(Loaders, EveryCallerOfOneFileIsAnsweredButAPreviewThatWasTakenOver) {
    platform::Picture{{1, 1}, std::vector<std::uint8_t>(4, 255)}.SavePng(folder / "cover.png");
    Publish(2, {},
            {{Chart, "chart"},
             {"Images/1.png", *FileUtility::LoadFile(folder / "cover.png")},
             {"Songs/1.mp3", TestSound::Tone(440, 0.1).Encode()}});
    ASSERT_TRUE(CheckForUpdates());

    std::vector<std::string> served;
    const auto note = [&](std::string caller) {
        return [&served, caller](const auto& content) { served.push_back(content ? caller : "failed"); };
    };
    const auto ignoreProgress = [](float, const std::string&) {};
    for (const char* caller : {"card", "results"}) Resources().LoadTexture(Resources(), "1", note(caller));
    for (const char* caller : {"chart", "preload"}) Resources().LoadText(Resources(), Chart, note(caller));
    // Dropped without an answer when the level asks for the same song while entering a run; the
    // late preview joins the level's request and is answered too.
    Resources().LoadAudio(Resources(), "1", note("early preview"), ignoreProgress);
    GameStatus::Install<Whereabouts>().entering = true;
    Resources().LoadAudio(Resources(), "1", note("level"));
    Resources().LoadAudio(Resources(), "1", note("late preview"), ignoreProgress);
    ASSERT_TRUE(CheckForUpdates());
    EXPECT_THAT(served, testing::UnorderedElementsAre("card", "results", "chart", "preload", "level",
                                                      "late preview"));
}

TEST_F(Loaders, AnUnreadableTextIsDownloadedTheNextTime) {
    Publish(1, {}, {{"Notes/1.txt", "first chart"}});
    remove(folder / "assets/resources/Notes/1.txt");
    // The failed read makes the next request go to the server instead of the file that is gone.
    EXPECT_EQ(FetchText("Notes/1"), std::nullopt);
    EXPECT_EQ(FetchText("Notes/1"), "first chart");
}

}  // namespace
}  // namespace fivelane
