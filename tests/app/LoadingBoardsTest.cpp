// The loading boards as the player sees them: on every screen shape, and for a song of the player's own.

#include "GameTest.h"
#include "core/framework/Seams.h"
#include "core/tables/SongData.h"
#include "engine/App.h"
#include "engine/canvas/CanvasRect.h"
#include "engine/canvas/Controls.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Sprite.h"
#include "engine/canvas/Text.h"
#include "platform/Files.h"
#include "run/level/GameManager.h"
#include "screens/loading/LoadingWnd.h"
#include "support/Sounds.h"

namespace fivelane {
namespace {

class LoadingBoards : public GameTest {
protected:
    /// Where each shown label of the board has its letters, in screen pixels, y up.
    static std::vector<std::pair<std::string, Rect>> Labels() {
        std::vector<std::pair<std::string, Rect>> labels;
        for (Text* text : LoadingWnd::Instance()->GetObject().GetAllInTree<Text>()) {
            if (!text->GetObject().ActiveInScene() || text->GetText().empty() || text->color.a == 0) continue;
            const CanvasRect& rect = CanvasRect::Of(text->GetObject());
            const Rect bounds = rect.Bounds();
            const float half = std::min(text->ContentWidth(), bounds.Size().x) / 2;
            const Vec2 middle = bounds.Center();
            labels.emplace_back(text->GetText(), Rect{rect.ToScreen({middle.x - half, bounds.min.y}),
                                                      rect.ToScreen({middle.x + half, bounds.max.y})});
        }
        return labels;
    }

    /// The disc of the head that shows, with the ring of the progress around its art.
    static std::pair<Vec2, float> Disc() {
        LoadingWnd& board = *LoadingWnd::Instance();
        for (const Ref<Object>& head : {board.loadingObject, board.diyHead, board.coinLoadHead}) {
            if (!head->ActiveInScene()) continue;
            const CanvasRect& disc = CanvasRect::Of(head->Child(0));
            const Vec2 middle = disc.ToScreen(disc.Bounds().Center());
            return {middle,
                    glm::distance(disc.ToScreen({disc.Bounds().max.x, disc.Bounds().Center().y}), middle)};
        }
        ADD_FAILURE() << "no head shows";
        return {};
    }

    static std::array<int, 3> Pixel(const platform::Picture& picture, int x, int y) {
        const std::size_t at = (static_cast<std::size_t>(y) * picture.size.width + x) * 4;
        return {picture.rgba[at], picture.rgba[at + 1], picture.rgba[at + 2]};
    }
};

// The backdrop covers the screen, so on a squarer one its sun is larger; the disc must still hide it.
TEST_F(LoadingBoards, TheDiscHidesTheSunOnEveryShapeOfScreen) {
    for (const platform::Size size : {platform::Size{540, 960},
                                      {1080, 2340},
                                      {1536, 2048},
                                      {2048, 2732},
                                      {1080, 1080},
                                      {1920, 1080},
                                      {2400, 1080}}) {
        SCOPED_TRACE(fmt::format("{}x{}", size.width, size.height));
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

// The backdrop is wider than a phone shows, and taller than a wide window does: the device holds only what
// the screen shows of it, with a margin.
TEST_F(LoadingBoards, TheBackdropHoldsOnlyWhatTheScreenShows) {
    for (const platform::Size size : {platform::Size{540, 960}, {2400, 1080}}) {
        SCOPED_TRACE(fmt::format("{}x{}", size.width, size.height));
        game.options.size = size;
        game.Launch();
        Play({"song 1002", "until board loading", "wait 0.5"});
        App::Current().Screenshot();
        const gpu::Texture& backdrop = *Sprites::Get("night_road")->texture;
        const gpu::PicturePart kept = backdrop.Kept();
        const float keptShape = (kept.right - kept.left) * static_cast<float>(backdrop.Size().width) /
                                ((kept.bottom - kept.top) * static_cast<float>(backdrop.Size().height));
        const float screenShape = static_cast<float>(size.width) / static_cast<float>(size.height);
        EXPECT_GE(keptShape, screenShape * 0.9f);
        EXPECT_LE(keptShape, screenShape * 1.1f);
        game.Quit();
    }
}

// Wide windows too: the song's name and artist, the coin level's and an own song's titles, and the progress
// all stay on the screen, off the disc and clear of each other.
TEST_F(LoadingBoards, EveryLabelFitsBesideTheDiscInAnyWindow) {
    platform::ReplaceFile(game.options.music / "Night drive.wav",
                          TestSound::Clicks(120, 40, 44100).Encode(SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1));
    const auto song = [this] { Play({"song 1002", "until board loading", "wait 0.5"}); };
    const auto coinLevel = [this] {
        Play({"until board level"});
        GameManager& run = GameManager::Instance();
        run.isCoinLevel = true;
        run.EnterGame(SongDataManager::Instance().CoinLevelData(), Event_Type::btn_main_play);
        Play({"until board loading", "wait 0.5"});
    };
    const auto ownSong = [this] {
        Play({"tap freePlayBtn", "until board diyMusic", "wait 1", "tap \"Night drive\"", "tap geneRateBtn",
              "wait 0.5", "expect board loading"});
    };
    const std::pair<const char*, std::function<void()>> boards[]{
        {"song", song}, {"coins", coinLevel}, {"own", ownSong}};
    for (const platform::Size size : {platform::Size{1920, 1080}, {2400, 1080}, {1080, 1080}, {1080, 2340}}) {
        for (const auto& [name, enter] : boards) {
            SCOPED_TRACE(fmt::format("{} at {}x{}", name, size.width, size.height));
            game.options.size = size;
            game.Launch();
            enter();
            Play({fmt::format("shot loading-{}-{}x{}.png", name, size.width, size.height)});
            const Rect screen{{0, 0}, {size.width, size.height}};
            const auto [middle, radius] = Disc();
            const auto labels = Labels();
            EXPECT_GE(labels.size(), 3u);
            for (const auto& [text, place] : labels) {
                EXPECT_EQ(place.Within(screen), place) << text << " leaves the window";
                const Vec2 nearest = glm::clamp(middle, place.min, place.max);
                EXPECT_GT(glm::distance(nearest, middle), radius) << text << " lies on the disc";
                for (const auto& [other, elsewhere] : labels) {
                    if (&other == &text) continue;
                    EXPECT_FALSE(place.Overlaps(elsewhere)) << text << " is over " << other;
                }
            }
            game.Quit();
        }
    }
}

// The ring round the cover, the bar and the percentage tell one progress on every frame of a load, also at a
// low frame rate, where a fill that trailed its number would be seen far behind it.
TEST_F(LoadingBoards, TheRingTheBarAndThePercentageAgreeOnEveryFrame) {
    game.options.size = platform::Size{540, 960};
    game.options.steppedFps = 25;
    game.Launch();
    Play({"song 1002"});
    LoadingWnd& board = *LoadingWnd::Instance();
    std::vector<std::string> shown;
    for (int frame = 0; frame < 60 * 25 && GameStatus::Instance().CurrentBoard() != WndName::gameplay;
         ++frame) {
        game.Step();
        const Text& percentage = *board.loadingProgressTxt;
        if (GameStatus::Instance().CurrentBoard() != WndName::loading ||
            !percentage.GetObject().ActiveInScene() || percentage.GetText().empty())
            continue;
        const std::string text = percentage.GetText();
        if (shown.empty() || shown.back() != text) shown.push_back(text);
        EXPECT_EQ(ProgressText(board.loadingFillImage->fillAmount), text) << "the ring, at frame " << frame;
        EXPECT_EQ(ProgressText(board.loadingSlider->fill->fillAmount), text) << "the bar, at frame " << frame;
        if (HasFailure()) break;
    }
    EXPECT_THAT(shown, testing::Contains("80 %"));
    EXPECT_THAT(shown, testing::Contains("100 %"));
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
