// The game on a real X server, worked from outside as a player would work it.

#include <gmock/gmock.h>

#include <thread>
#include <utility>

#include "engine/Input.h"
#include "engine/Screen.h"
#include "platform/Assets.h"
#include "platform/Files.h"
#include "support/LaunchTest.h"
#include "support/Process.h"

namespace fivelane {
namespace {

using namespace std::chrono_literals;

std::string GameCommand(const TempFolder& folder) {
    return fmt::format("'{}' --data '{}' 2>'{}'",
                       (platform::AssetFolder().parent_path() / "fivelane").string(),
                       (folder / "data").string(), (folder / "terminal").string());
}

class WindowTest : public LaunchTest {
protected:
    ~WindowTest() override { unsetenv("DISPLAY"); }

    void SetUp() override {
        std::string number;
        for (int tries = 0; !number.ends_with('\n'); ++tries) {
            ASSERT_LT(tries, 3000) << "Xvfb did not start";
            std::this_thread::sleep_for(10ms);
            number = platform::ReadFile(folder / "display").value_or("");
        }
        number.pop_back();
        setenv("DISPLAY", (":" + number).c_str(), 1);
        unsetenv("WAYLAND_DISPLAY");
    }

    /// `commands` may call the game's window %1.
    static void Xdotool(const std::string& commands) {
        ASSERT_EQ(Process("timeout 60 xdotool search --sync --onlyvisible --name Fivelane " + commands +
                          " >/dev/null")
                      .Wait(),
                  0);
    }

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

    Xdotool("mousemove --window %1 100 36 click 1");
    ASSERT_TRUE(WaitUntil(Input::PointerPressed));
    EXPECT_EQ(Input::PointerPosition(), Vec2(100, 700));
    EXPECT_TRUE(WaitUntil(Input::PointerReleased));

    Xdotool("windowsize --sync %1 600 640");
    ASSERT_TRUE(WaitUntil([] { return Screen::Size() == Vec2(360, 640); }));
    Xdotool("mousemove --window %1 130 40 click 1");
    ASSERT_TRUE(WaitUntil(Input::PointerPressed));
    EXPECT_EQ(Input::PointerPosition(), Vec2(10, 600));

    Input::SetTextInput(true);
    Xdotool("windowfocus --sync %1 sleep 0.1");
    Step();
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

TEST(Program, WithNoDisplayItSaysSoInOneLine) {
    const TempFolder folder;
    EXPECT_EQ(
        Process("env -u DISPLAY -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER timeout 60 " + GameCommand(folder))
            .Wait(),
        1);
    EXPECT_THAT(*platform::ReadFile(folder / "terminal"), testing::MatchesRegex("[^\n]*no display[^\n]*\n"));
}

}  // namespace
}  // namespace fivelane
