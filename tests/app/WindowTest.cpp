// The game on a real X server, worked from outside as a player would work it.

#include <gmock/gmock.h>

#include <thread>
#include <utility>

#include "app/Game.h"
#include "core/util/Strings.h"
#include "engine/Input.h"
#include "engine/Screen.h"
#include "engine/canvas/Probe.h"
#include "platform/Assets.h"
#include "platform/Files.h"
#include "support/AssetCopy.h"
#include "support/LaunchTest.h"
#include "support/Process.h"

namespace fivelane {
namespace {

using namespace std::chrono_literals;

// The shell runs this, so the quotes let paths hold spaces but not a single quote. What the game
// writes to stderr lands in the folder's terminal file for a test to read back. Options may still
// be appended, since a shell accepts arguments after a redirection.
std::string GameCommand(const TempFolder& folder,
                        const std::filesystem::path& programs = platform::AssetFolder().parent_path()) {
    return fmt::format("'{}' --data '{}' 2>'{}'", (programs / "fivelane").string(),
                       (folder / "data").string(), (folder / "terminal").string());
}

class WindowTest : public LaunchTest {
protected:
    // The environment belongs to the whole process, so a later test would otherwise inherit this
    // test's display.
    ~WindowTest() override { unsetenv("DISPLAY"); }

    void SetUp() override {
        std::string number;
        // Xvfb ends the number with a newline, so waiting for it rules out a missing file and a
        // half-written number alike. At 10 ms a try, 3000 tries give it about 30 seconds.
        for (int tries = 0; !number.ends_with('\n'); ++tries) {
            ASSERT_LT(tries, 3000) << "Xvfb did not start";
            std::this_thread::sleep_for(10ms);
            number = platform::ReadFile(folder / "display").value_or("");
        }
        number.pop_back();
        setenv("DISPLAY", (":" + number).c_str(), 1);
        // With this set, the window could open on a Wayland desktop instead of in Xvfb.
        unsetenv("WAYLAND_DISPLAY");
    }

    /// `commands` may call the game's window %1.
    static void Xdotool(const std::string& commands) {
        // --sync waits for the window to show, and the timeout turns an endless wait into a failed
        // assertion. That assertion leaves only this helper; the calling test goes on.
        ASSERT_EQ(Process("timeout 60 xdotool search --sync --onlyvisible --name Fivelane " + commands +
                          " >/dev/null")
                      .Wait(),
                  0);
    }

    // -displayfd lets Xvfb pick a free display and write its number to descriptor 3, which the
    // shell has sent to the file that SetUp polls. -noreset keeps the server from resetting when
    // its last client leaves, as an xdotool run does.
    Process server{fmt::format("Xvfb -displayfd 3 -screen 0 1000x800x24 -noreset 3>'{}' 2>/dev/null",
                               (folder / "display").string())};
};

TEST_F(WindowTest, ARealClickLandsWhereItShouldEvenInAResizedWindow) {
    options.headless = false;
    options.steppedFps.reset();
    drawing = App::Drawing::On;
    Launch();
    Step();
    EXPECT_EQ(Screen::Size(), Vec2(414, 736)) << "fits the display";

    // xdotool counts y from the top and the game from the bottom: 736 - 36 = 700.
    Xdotool("mousemove --window %1 100 36 click 1");
    ASSERT_TRUE(WaitUntil(Input::PointerPressed));
    EXPECT_EQ(Input::PointerPosition(), Vec2(100, 700));
    EXPECT_TRUE(WaitUntil(Input::PointerReleased));

    Xdotool("windowsize --sync %1 600 640");
    ASSERT_TRUE(WaitUntil([] { return Screen::Size() == Vec2(360, 640); }));
    // The 360-wide picture sits in the middle of the 600-wide window with 120 pixels on either
    // side, so x is 130 - 120 = 10, and y is 640 - 40 = 600.
    Xdotool("mousemove --window %1 130 40 click 1");
    ASSERT_TRUE(WaitUntil(Input::PointerPressed));
    EXPECT_EQ(Input::PointerPosition(), Vec2(10, 600));

    Input::SetTextInput(true);
    Xdotool("windowfocus --sync %1 sleep 0.1");
    Step();
    // Button 5 is one notch of the wheel downwards, hence the -1 below. Escape goes last so that
    // its release marks the end; wheel and text are summed until then, as they may arrive in
    // different frames.
    ASSERT_EQ(Process("xdotool click 5 key a key Escape").Wait(), 0);
    float wheel = 0;
    std::string typed;
    EXPECT_TRUE(WaitUntil([&] {
        wheel += Input::Wheel();
        typed += Input::TypedText();
        return Input::KeyReleased(Key::Escape);
    }));
    EXPECT_EQ(wheel, -1);
    EXPECT_EQ(typed, "a");
}

TEST_F(WindowTest, TheGameOpensItsWindowAndQuitsCleanlyWhenAsked) {
    Process game(GameCommand(folder));
    Xdotool("sleep 1");
    EXPECT_EQ(game.Terminate(), 0);
    EXPECT_EQ(*platform::ReadFile(folder / "terminal"), "");
}

/// The guide song cut short, with notes along one edge of the road and then the other, and walls between.
void ShortenGuideSong(const AssetCopy& assets) {
    constexpr char Header[] = "StartTime\tLine1\tLine2\tLine3\tLine4\tLine5\n";
    assets.Replace("resources/Notes/1001.txt", fmt::format("{0}{0}{1}", Header,
                                                           "2000\t0\t0\t1201\t0\t1101\n"
                                                           "8000\t1101\t0\t1201\t0\t1201\n"));
    const std::string table = "config-210/Tables/SoundData_us.txt";
    std::string text = assets.Read(table);
    // Finds the field just before the 1001 and 1 columns: timeEnd is the tab that closes it, and
    // timeStart is one past the tab that opens it.
    const std::size_t timeEnd = text.find("\t1001\t1\t"), timeStart = text.rfind('\t', timeEnd - 1) + 1;
    assets.Replace(table, text.replace(timeStart, timeEnd - timeStart, "10000"));
}

TEST_F(WindowTest, TheGamePlaysASongSteeredByRealMouseDrags) {
    const AssetCopy assets(folder / "assets");
    ShortenGuideSong(assets);

    // A rehearsal with no window finds the buttons.
    options.assets = assets.root;
    // A data folder of its own keeps what the rehearsal saves and logs away from the real game.
    options.data = folder / "rehearsal";
    // Must match the --size given to the real game, because the positions found here are clicked
    // there.
    options.size = {360, 640};
    onLaunch = StartGame;
    Launch();
    std::string clicks;
    for (const char* button : {"closeGuidePanel1", "startGameplayButtonObject"}) {
        ASSERT_TRUE(WaitUntil([&] { return Probe::PointOn(button).has_value(); }));
        Wait(1);
        const Vec2 point = Probe::PointOn(button).value();
        clicks +=
            fmt::format("sleep 1.5 mousemove --window %1 {:.0f} {:.0f} click 1 ", point.x, 640 - point.y);
        // The rehearsal has to press the button too, or it would not move on to the next one.
        Tap(point);
    }
    Quit();

    // The game looks for its assets beside itself.
    copy_file(platform::AssetFolder().parent_path() / "fivelane", folder / "fivelane");
    Process game(GameCommand(folder, folder.Path()) + " --size 360x640");
    // Polls the log for up to 6000 * 10 ms, a minute; a log that does not exist yet counts as
    // empty.
    const auto logs = [this](std::string_view text) {
        for (int tries = 0; tries < 6000; ++tries) {
            if (Contains(platform::ReadFile(folder / "data/fivelane.log").value_or(""), text)) return true;
            std::this_thread::sleep_for(10ms);
        }
        return false;
    };
    const auto drag = [](int fromX, int step) {
        std::string moves = fmt::format("mousemove --window %1 {} 480 mousedown 1", fromX);
        // Eight small moves cover 8 * 30 = 240 pixels, from 60 to 300, which is where the second
        // drag starts back.
        for (int move = 1; move <= 8; ++move)
            moves += fmt::format(" sleep 0.04 mousemove --window %1 {} 480", fromX + move * step);
        Xdotool(moves + " sleep 0.1 mouseup 1");
    };

    ASSERT_TRUE(logs("LoadingFinish"));
    Xdotool(clicks);
    ASSERT_TRUE(logs("开始游戏"));
    drag(60, 30);
    // The two rows of the shortened song are 8000 - 2000 = 6000 ms apart, and the second needs the
    // opposite edge.
    Xdotool("sleep 6");
    drag(300, -30);
    ASSERT_TRUE(logs("show_SettlementWnd"));
    EXPECT_EQ(game.Terminate(), 0);
    const std::string log = platform::ReadFile(folder / "data/fivelane.log").value();
    EXPECT_FALSE(Contains(log, "show_ReviveWnd")) << "the car hit a wall";
    EXPECT_FALSE(Contains(log, "Fault:"));
}

TEST(Program, WithNoDisplayItSaysSoInOneLine) {
    const TempFolder folder;
    // timeout exits with 124 when it has to stop a program, so the expected 1 also rules out a
    // hang.
    EXPECT_EQ(
        Process("env -u DISPLAY -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER timeout 60 " + GameCommand(folder))
            .Wait(),
        1);
    EXPECT_THAT(*platform::ReadFile(folder / "terminal"), testing::MatchesRegex("[^\n]*no display[^\n]*\n"));
}

}  // namespace
}  // namespace fivelane
