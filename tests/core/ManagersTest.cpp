/*
 * Runs the engine's shared services inside a launch whose frames, clock and files the test
 * controls, and checks them by what they leave behind: counters, log text, files and strings of
 * marks. Step and Wait move the launch forward, and a relaunch starts the singletons afresh. The
 * timer tests build their time events through one helper that appends a letter at each run, so one
 * string comparison covers both the order and the number of runs.
 */
#include "core/framework/MonoSingleton.h"
#include "core/util/DateText.h"
#include "core/util/FileUtility.h"
#include "core/util/GameLog.h"
#include "core/util/TimeManager.h"
#include "core/util/Timer.h"
#include "core/util/Vibration.h"
#include "support/LaunchTest.h"
#include "support/LogCapture.h"
#include "support/LoopbackServer.h"

namespace fivelane {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

struct Counted : MonoSingleton<Counted> {
    // Counts through Instance(), so the singleton has to be reachable while it is still being
    // initialised.
    void Init() override { ++Instance().inits; }
    int inits = 0;
};

using Managers = LaunchTest;

TEST_F(Managers, ASingletonIsMadeOnDemandAndInitialisedOnceALaunch) {
    EXPECT_EQ(Counted::Instance().inits, 1);
    Counted::Instance().GetObject().Destroy();
    Step();
    // The replacement is a new object whose Init has not run: initialising happens once a launch,
    // not once an instance.
    EXPECT_EQ(Counted::Instance().inits, 0);
    Relaunch();
    EXPECT_EQ(Counted::Instance().inits, 1);
}

TEST_F(Managers, ASingletonOutlivesItsSceneAndADuplicateRemovesItself) {
    Scenes::Register("Scene", [](Object& root) { root.AddChild("Manager").Add<Counted>(); });
    Scenes::Load("Scene");
    const Ref<Counted> first = Counted::Instance();
    Scenes::Unload("Scene");
    Step();

    const Object& scene = Scenes::Load("Scene");
    Step();
    EXPECT_EQ(&Counted::Instance(), first.Get());
    EXPECT_EQ(first->inits, 1);
    // Only the second component goes; the object that carried it stays in the scene.
    EXPECT_EQ(scene.Find("Manager")->Get<Counted>(), nullptr);
}

TEST_F(Managers, TheLogKeepsToItsThreshold) {
    const LogCapture log;
    GameLog::Debug("x{}", 1);
    GameLog::SetDebugLevel(EDebugLevel::Warn);
    GameLog::Info("quiet");
    GameLog::Warn("loud");
    EXPECT_EQ(log.Text(), "[DEBUG]--x1\n[WARN]--loud\n");
}

TEST_F(Managers, DelayedBuzzesCountDownSideBySide) {
    for (const int frames : {3, 1, 0}) Vibration::VibrateDelay(frames);
    std::vector<int> buzzes;
    for (int frame = 0; frame < 5; ++frame) {
        Step();
        buzzes.push_back(CurrentPlatform().vibrator.BuzzCount());
    }
    // The delay of 1 buzzes in the first step and the delay of 3 in the third; a delay of 0 adds
    // no buzz.
    EXPECT_THAT(buzzes, ElementsAre(1, 1, 2, 2, 2));
}

TEST_F(Managers, ServerTimeRunsOnRealTimeOnceItHasBeenRead) {
    LoopbackServer server;
    RelaunchWithSettings(fmt::format(R"({{"timeServerUrl": "{}"}})", server.Url()));
    TimeManager& clock = TimeManager::Instance();
    const auto ask = [&](std::string answer) {
        server.Serve("/date.php", {answer});
        bool answered = false;
        const Tracked listener;
        clock.OnTimeFromServerRecieved.Subscribe(listener, [&](LocalTime) { answered = true; });
        clock.StartTimeFromServerRequest();
        return WaitUntil([&] { return answered; });
    };
    ASSERT_TRUE(ask("<html>"));
    // An unreadable answer still raises the event, but the time falls back to Time::Calendar().
    EXPECT_EQ(clock.GetServerLocalTime(), Time::Calendar());

    ASSERT_TRUE(ask("2030-05-06 07:00:00"));
    Time::SetScale(0);
    Wait(3);
    // Game time is stopped, so the 3 seconds come from real time; rounding absorbs the moments
    // spent since the answer.
    EXPECT_EQ(std::chrono::round<std::chrono::seconds>(clock.GetServerLocalTime()),
              MakeDate(2030, 5, 6) + 7h + 3s);
}

TEST_F(Managers, FilesAreListedByExtensionAndMovedSafely) {
    const auto text = folder.Write("files/sub/x.TXT", "text");
    const auto other = folder.Write("files/y.bin", "other");
    EXPECT_THAT(FileUtility::GetSpecifyFilesInFolder(folder / "files", {".txt"}), ElementsAre(text));
    // The search enters subfolders and ignores the case of extensions; true turns the filter round
    // and lists what does not match.
    EXPECT_THAT(FileUtility::GetSpecifyFilesInFolder(folder / "files", {".txt"}, true), ElementsAre(other));

    // A missing source counts as success and leaves the target as it was, while an existing source
    // replaces the target.
    EXPECT_TRUE(FileUtility::SafeRenameFile(folder / "missing", other));
    EXPECT_EQ(FileUtility::LoadFile(other), "other");
    EXPECT_TRUE(FileUtility::SafeRenameFile(text, other));
    FileUtility::SafeCopyPath(folder / "files", folder / "data/copy");
    EXPECT_EQ(FileUtility::LoadFile("copy/y.bin"), "text");
}

class TimerTest : public LaunchTest {
protected:
    /// Each run adds `mark` to `runs`, then does `more`.
    std::shared_ptr<TimeEvent> Add(
        char mark, TimeEvent timing, std::function<void()> more = [] {}) {
        timing.action = [this, mark, more] {
            runs += mark;
            more();
        };
        const auto event = std::make_shared<TimeEvent>(timing);
        Timer::Instance().AddTimeEvent(event);
        return event;
    }

    std::string runs;
};

TEST_F(TimerTest, RunsOnGameTime) {
    Add('a', {.delay = 5});
    Add('r', {.delay = 1, .times = -1, .interval = 3});
    Add('n', {.times = 0});
    Wait(4.5);
    // r is due at 1, 4 and 7, and a at 5. The 10 stopped seconds count for nothing, so the last
    // wait ends at 7.5, after a and the third r.
    EXPECT_EQ(runs, "rr");
    Time::SetScale(0);
    Wait(10);
    Time::SetScale(1);
    Wait(3);
    EXPECT_EQ(runs, "rrar");
}

TEST_F(TimerTest, AnActionMayAddAndRemoveEventsWithoutDisturbingOthers) {
    std::shared_ptr<TimeEvent> self, earlier, later;
    earlier = Add('e', {.times = -1});
    // Captures by reference because self is still empty here and later is assigned further down;
    // both are filled before Step runs the action.
    self = Add('s', {.times = -1}, [&] {
        for (const auto& event : {self, earlier, later}) Timer::Instance().RemoveTimeEvent(event);
        Add('n', {});
    });
    Add('b', {.times = 2});
    later = Add('l', {});
    Step();
    // s removes itself, e and l, yet b still gets its turn, l does not, and the new n runs in the
    // same step.
    EXPECT_EQ(runs, "esbn");
    Step(3);
    EXPECT_EQ(runs, "esbnb");
}

TEST_F(TimerTest, TellsOfANewDayOnce) {
    struct Listener : Tracked, IDailyRefresh {
        void OnDailyRefresh() override { ++days; }
        int days = 0;
    } listener;
    Timer::Instance().AddDailyRefreshEvent(listener);
    Timer::Instance().AddDailyRefreshEvent(listener);
    Time::SetScale(0);
    Step();
    EXPECT_EQ(listener.days, 0);
    for (int day = 0; day < 2; ++day) {
        CurrentPlatform().clock.Skip(24 * 3600);
        Step();
        // Registered twice, the listener is told once, even with game time stopped, and the second
        // new day tells it nothing more.
        EXPECT_EQ(listener.days, 1);
    }
}

}  // namespace
}  // namespace fivelane
