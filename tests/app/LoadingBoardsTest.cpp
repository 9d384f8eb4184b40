// The loading boards as the player sees them: on every screen shape, and for a song of the player's own.

#include "GameTest.h"
#include "engine/App.h"
#include "engine/canvas/CanvasRect.h"
#include "engine/canvas/Image.h"
#include "platform/Files.h"
#include "screens/loading/LoadingWnd.h"
#include "support/Sounds.h"

namespace fivelane {
namespace {

class LoadingBoards : public GameTest {
protected:
    static std::array<int, 3> Pixel(const platform::Picture& picture, int x, int y) {
        const std::size_t at = (static_cast<std::size_t>(y) * picture.size.width + x) * 4;
        return {picture.rgba[at], picture.rgba[at + 1], picture.rgba[at + 2]};
    }
};

// The backdrop covers the screen, so on a squarer one its sun is larger; the disc must still hide it.
TEST_F(LoadingBoards, TheDiscHidesTheSunOnEveryShapeOfScreen) {
    for (const platform::Size size : {platform::Size{540, 960}, {1080, 2340}, {1536, 2048}, {2048, 2732}}) {
        SCOPED_TRACE(size.width);
        game.options.size = size;
        game.Launch();
        Play({"song 1002", "until board loading", "wait 0.5",
              fmt::format("shot loading-{}x{}.png", size.width, size.height)});
        const platform::Picture picture = App::Current().Screenshot();
        const CanvasRect& cover = CanvasRect::Of(LoadingWnd::Instance()->SongCover->GetObject());
        const float radius = glm::distance(cover.ToScreen({cover.Size().x / 2, 0}), cover.ToScreen({0, 0}));
        // Screen points have y up, the picture's rows go down.
        const Vec2 middle{cover.ToScreen({0, 0}).x, picture.size.height - cover.ToScreen({0, 0}).y};
        int sunny = 0;
        for (int y = 0; y < picture.size.height; y += 2) {
            for (int x = 0; x < picture.size.width; x += 2) {
                if (glm::distance(Vec2(x, y), middle) < radius * 1.04f)
                    continue;  // the cover, and its soft edge
                const auto [r, g, b] = Pixel(picture, x, y);
                sunny += r > 70 && r > b + 20 && g > b - 15;  // orange to yellow, even dimmed; not pink
            }
        }
        EXPECT_EQ(sunny, 0);
        game.Quit();
    }
}

// The board covers the picker and the car at once, with no fade in over them.
TEST_F(LoadingBoards, AnOwnSongsBoardCoversThePickerAtOnce) {
    platform::ReplaceFile(game.options.music / "Night drive.wav",
                          TestSound::Clicks(120, 40, 44100).Encode(SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1));
    game.Launch();
    Play({"tap freePlayBtn", "until board diyMusic", "wait 1", "tap \"Night drive\"", "tap geneRateBtn"});
    const platform::Picture first = App::Current().Screenshot();
    Play({"wait 0.5", "expect board loading"});
    const platform::Picture later = App::Current().Screenshot();
    // The sky above the disc, which holds still.
    long difference = 0, count = 0;
    for (int y = 0; y < first.size.height / 8; ++y) {
        for (int x = 0; x < first.size.width; ++x, ++count) {
            const auto a = Pixel(first, x, y), b = Pixel(later, x, y);
            for (int channel = 0; channel < 3; ++channel) difference += std::abs(a[channel] - b[channel]);
        }
    }
    EXPECT_LT(static_cast<double>(difference) / count, 3);
}

}  // namespace
}  // namespace fivelane
