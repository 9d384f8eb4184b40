/*
 * Checks the services a launch is built on: settings, background jobs, the music folder, files,
 * vibration, the log and frame timing. Most tests start a platform on a temporary folder with a
 * stepped clock, where a frame lasts a hundredth of a second however long it really takes, and
 * move it on with BeginFrame. The tests for files, the log and the frame pacer call their code
 * directly.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <thread>

#include "platform/Files.h"
#include "platform/FramePacer.h"
#include "platform/Platform.h"
#include "platform/ReadableFile.h"
#include "session/TempFolder.h"

namespace fivelane::platform {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class PlatformTest : public testing::Test {
protected:
    TempFolder folder;
    Options options{.data = folder / "data", .music = folder / "music", .headless = true, .steppedFps = 100};
};

TEST_F(PlatformTest, SettingsAreOverriddenKeyByKey) {
    options.settings = folder.Write("mine.json", R"({"appId": "mine", "device": {"memoryMb": 1, "dpi": 2}})");
    // Overrides the file, which overrides the defaults, one key at a time: dpi becomes 3 while
    // memoryMb keeps the file's 1. A country given as a number is of the wrong type, so the
    // default stays.
    options.settingsJson = R"({"device": {"dpi": 3, "country": 4, "reachability": "none"}})";
    const Platform launch(options);
    EXPECT_EQ(launch.device.appId, "mine");
    EXPECT_NE(launch.device.appVersion, "");
    EXPECT_EQ(launch.device.memoryMb, 1);
    EXPECT_EQ(launch.device.dpi, 3);
    EXPECT_EQ(launch.device.country, "US");
    EXPECT_FALSE(launch.device.IsOnline());
    // appId is a text and has nothing below it, so the path leads nowhere and gives the fallback.
    EXPECT_EQ(launch.settings.Text("appId.deeper", "fallback"), "fallback");
}

TEST_F(PlatformTest, ALaunchThatCannotWorkSaysWhy) {
    const std::pair<Options, const char*> cases[]{
        {{.data = options.data, .assets = folder.Path()}, "assets are not in"},
        {{.data = folder.Write("file", "") / "data"}, "cannot make the data folder"},
        {{.data = options.data, .settings = folder / "missing.json"}, "missing.json"},
        {{.data = options.data, .settings = folder.Write("bad.json", "{\"key\": ")}, "not a JSON object"},
    };
    for (const auto& each : cases) {
        EXPECT_THAT([&] { Platform launch(each.first); },
                    ThrowsMessage<std::runtime_error>(HasSubstr(each.second)));
    }
}

TEST_F(PlatformTest, OnASteppedClockEveryJobEndsOnTheNextFrame) {
    Platform launch(options);
    std::vector<Job<int>> jobs;
    for (int number = 0; number < 10; ++number) {
        jobs.push_back(
            launch.jobs.Run([number] { return std::this_thread::sleep_for(number * 2ms), number; }));
    }
    auto failing = launch.jobs.Run([]() -> int { throw std::range_error("failed"); });
    // All work is finished here, yet no job counts as done: results are handed out at the start of
    // a frame.
    launch.jobs.WaitForAll();
    EXPECT_FALSE(jobs[0].IsDone());

    auto slow = launch.jobs.Run([] { return std::this_thread::sleep_for(30ms), 0; });
    // Waits for the slow job although it was just started. This makes the frame in which a job
    // ends independent of the machine's speed.
    launch.BeginFrame();
    EXPECT_TRUE(slow.IsDone());
    for (int number = 0; number < 10; ++number) EXPECT_EQ(jobs[number].Take(), number);
    // The exception was kept in the job and comes out where the result is taken.
    EXPECT_THROW(failing.Take(), std::range_error);
}

TEST_F(PlatformTest, EndlessWorkIsStoppedByDroppingItOrByQuitting) {
    const auto endless = [](const std::stop_token& stop) {
        while (!stop.stop_requested()) std::this_thread::yield();
        return 0;
    };
    // Declared before the platform and so destroyed after it. At the end of the test the platform
    // shuts down while this job is still running, and it must ask the work to stop or the test
    // would hang.
    Job<int> job;
    Platform launch(options);
    job = launch.jobs.Run(endless);
    // Dropping the job requests the stop; without that the next frame would wait for it forever.
    job = {};
    launch.BeginFrame();
    job = launch.jobs.Run(endless);
}

TEST_F(PlatformTest, TheMusicScanFindsAudioFilesAtAnyDepthOnce) {
    Platform launch(options);
    EXPECT_TRUE(launch.music.Scan().Take().empty());
    EXPECT_EQ(launch.music.Pick().Take(), "");

    // Listed in byte order, which is the order Scan must return: digits, then capitals, then small
    // letters. "a.wav" is a folder despite its name, and the ending counts in capitals too.
    const std::vector<std::string> songs{
        folder.Write("music/50% #1.MP3", ""), folder.Write("music/Phone/Voice 1.amr", ""),
        folder.Write("music/Phone/song.m4a", ""), folder.Write("music/a.wav/b/歌.opus", "")};
    folder.Write("music/cover.png", "");
    // Files in a folder whose name starts with a dot are left out.
    folder.Write("music/.trash/old.mp3", "");
    // Leads back to the music folder itself; following it would find the songs again and again.
    fs::create_directory_symlink(options.music, options.music / "loop");
    fs::create_symlink("nowhere", options.music / "broken.mp3");
    EXPECT_EQ(launch.music.Scan().Take(), songs);
    std::set<std::string> picked;
    // Four picks give four different songs, so no song comes twice before the others have had
    // their turn.
    for (size_t pick = 0; pick < songs.size(); ++pick) picked.insert(launch.music.Pick().Take());
    EXPECT_THAT(picked, testing::ElementsAreArray(songs));
}

TEST_F(PlatformTest, AFileOfTheLongestNameIsReplacedWholeAndAnyFileCanBeLookedIntoWithoutWaiting) {
    // The longest name common Linux file systems take. A draft beside it cannot be named by adding
    // to this name.
    const fs::path longest = folder / std::string(251, 'x') += ".txt";  // 255 bytes
    ASSERT_TRUE(ReplaceFile(longest, "first"));
    ASSERT_TRUE(ReplaceFile(longest, "second"));
    EXPECT_EQ(ReadFile(longest), "second");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator()), 1)
        << "no draft left";
    const ReadableFile readable(longest);
    std::string read(10, '?');
    // Ten bytes are asked for, but only four are left after the first two of "second".
    EXPECT_EQ(readable.ReadAt(2, read), 4);
    EXPECT_EQ(read.substr(0, 4), "cond");

    // Opening a pipe for reading normally waits until someone writes to it, which nobody does
    // here.
    ASSERT_EQ(mkfifo((folder / "pipe").c_str(), 0600), 0);
    for (const fs::path& unreadable : {folder / "pipe", folder / "missing", folder.Path()})
        EXPECT_FALSE(ReadableFile(unreadable).IsOpen()) << unreadable;
}

TEST_F(PlatformTest, AVibrationPatternRepeatsUntilCancelled) {
    Platform launch(options);
    // Pauses and buzzes take turns, in milliseconds, and 2 is the entry to repeat from. Buzzes
    // start at 500 and 600, then every 100 as the last 70 and 30 repeat: 700 and 800 make four by
    // 850, and the fifth would come at 900.
    launch.vibrator.Vibrate({500, 30, 70, 30}, 2);
    while (launch.clock.Seconds() < 0.85) launch.BeginFrame();
    EXPECT_EQ(launch.vibrator.BuzzCount(), 4);
    launch.vibrator.Cancel();
    while (launch.clock.Seconds() < 2) launch.BeginFrame();
    EXPECT_EQ(launch.vibrator.BuzzCount(), 4);
}

TEST_F(PlatformTest, OnlyWebAddressesAreOpened) {
    Platform launch(options);
    for (const char* url : {"", "/bin/sh", "file:///bin/sh", "--help", "https://example.org/"}) {
        launch.activity.OpenUrl(url);
    }
    EXPECT_THAT(launch.activity.OpenedUrls(), ElementsAre("https://example.org/"));
}

TEST_F(PlatformTest, TheLogStaysWithinItsBoundOverManyLaunches) {
    // From the eleventh launch on, the first message alone is as long as the bound or longer, so
    // starting a new file is not enough to keep within it.
    constexpr std::uintmax_t Limit = 1000;
    for (int launch = 0; launch < 30; ++launch) {
        const LogFile log(folder / "log", false, Limit);
        Log::Info("{}", std::string(launch * 100, 'x'));
        Log::Warning("launch {}", launch);
        EXPECT_LE(fs::file_size(folder / "log"), Limit);
    }
    EXPECT_THAT(*ReadFile(folder / "log"), testing::EndsWith("W launch 29\n"));
    EXPECT_LE(fs::file_size(folder / "log.old"), Limit);
}

TEST(FramePacer, KeepsAnEvenRateAndDoesNotRushAfterAStall) {
    const struct {
        int frameRate, refreshRate;
        double milliseconds;
    } cases[]{{60, 0, 16.67}, {30, 0, 33.33}, {30, 59, 33.9}, {60, 60, 16.17}, {60, 144, 13.89}};
    // With no refresh rate the gap is 1000 / frameRate. Otherwise it follows whole refreshes: 2 *
    // 1000 / 59 = 33.9 and 2 * 1000 / 144 = 13.89. At 60 on 60 it is one refresh less half a
    // millisecond.
    for (const auto& each : cases) {
        FramePacer pacer;
        const auto next = [&](auto now) { return pacer.NextFrame(now, each.frameRate, each.refreshRate); };
        // Asks for a frame two seconds after the last one was due. The frame after that must come
        // a full gap later, not at once to make up for those missed.
        const auto afterStall = next(next(FramePacer::TimePoint(1h)) + 2s);
        const std::chrono::duration<double, std::milli> gap = next(afterStall + 5ms) - afterStall;
        EXPECT_NEAR(gap.count(), each.milliseconds, 0.01) << each.frameRate << " on " << each.refreshRate;
    }
}

}  // namespace
}  // namespace fivelane::platform
