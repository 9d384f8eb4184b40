// The car switcher and the settings tray.

#include "GameTest.h"
#include "core/tables/CarData.h"
#include "engine/App.h"
#include "engine/canvas/CanvasRect.h"
#include "engine/canvas/Text.h"
#include "run/RunSettings.h"
#include "run/car/PlayerController.h"
#include "run/car/Steering.h"
#include "run/doors/SelectDoorManager.h"
#include "run/looks/SwitchCarColor.h"
#include "screens/cars/ColorData.h"
#include "screens/cars/DisplayCarManager.h"
#include "screens/gameplay/GameplayWnd.h"
#include "screens/gameplay/Shield.h"
#include "support/Pixels.h"

namespace fivelane {
namespace {

// The tests count on a new player driving Comet in Blue, and on Pixie showing Yellow until another
// of its colours is put into use.
constexpr int Comet = 3001, Pixie = 3002, Apex = 3008;
constexpr int Blue = 3, Red = 4, Yellow = 5;

// Each test plays through the real screens by script, then reads the road, the saved choice and
// the run's own values directly, because these can differ while the switcher is open.
class PrepareScreen : public GameTest {
protected:
    // Stops before the run starts. Calling it again within a test launches the game anew, which is
    // how the tests see what was saved.
    void Enter() {
        game.Launch();
        Play({"song 1002", "until controls startGameplayButtonObject"});
    }

    /// The car on the road and its colour.
    static std::pair<int, int> OnRoad() {
        // The colour is read from the component on the car itself, so a browsed colour shows here
        // before it is put into use.
        return {SelectDoorManager::Instance().CarID,
                PlayerController::Instance()->car->Require<SwitchCarColor>().ColorId()};
    }
    // The car put into use, which stays the same while others are browsed.
    static int SavedCar() { return DisplayCarManager::Instance()->currentSelectCarId(); }
    static float Speed() { return PlayerController::Instance()->sf->followSpeed; }
    static float MoveRate() { return PlayerController::Instance()->steering->MoveRate; }

    /// Brings that car to the middle of the open list, from the first.
    void BrowseTo(int carId) {
        // Taps each cell on the way, since the list must glide one step at a time: a car at index
        // 2 takes "tap 1", then "tap 2". Index 0 needs no tap. The wait lets each glide end before
        // the next tap.
        for (int cell = 1; cell <= DisplayCarManager::Instance()->getIndexByCarId(carId); ++cell)
            Play({fmt::format("tap {}", cell), "wait 0.5"});
    }
};

TEST_F(PrepareScreen, BrowsingChangesOnlyTheCarOnTheRoadAndClosingPutsItBack) {
    Enter();
    // The list opens at the car being driven, which is marked as in use and so offers no
    // UseButton.
    Play({"tap OpenSwitchCarBtn", "wait 0.5", R"(expect texts "IN USE")", "expect controls != UseButton"});
    BrowseTo(Pixie);
    Play({R"(expect texts "Diamonds +10%")", "shot switcher-cars.png"});
    EXPECT_EQ(OnRoad(), std::pair(Pixie, Yellow));
    Play({"tap TabColorBtn", "wait 0.5", "tap 3", "wait 0.5", "expect texts Red",
          "shot switcher-colours.png"});
    EXPECT_EQ(OnRoad(), std::pair(Pixie, Red));

    Play({"tap ReturnBtn", "wait 0.5"});
    EXPECT_EQ(OnRoad(), std::pair(Comet, Blue));
    EXPECT_EQ(SavedCar(), Comet);
    // Red was only tried on, so Pixie's own stored colour must be unchanged too, not just the car
    // on the road.
    EXPECT_EQ(CarColorTable::SelectedColor(Pixie), Yellow);

    // Closed while the list still glides to another colour.
    Play({"tap OpenSwitchColorBtn", "wait 0.5", "drag 0.8 0.77 0.3 0.77 0.1", "tap CloseBtn", "start",
          "play 6"});
    // Read well into the run, so that a colour applied late by the interrupted glide would show.
    EXPECT_EQ(OnRoad(), std::pair(Comet, Blue));
}

TEST_F(PrepareScreen, ACarAndColourPutIntoUseAreDrivenAndKept) {
    Enter();
    Play({"tap OpenSwitchCarBtn", "wait 0.5"});
    BrowseTo(Pixie);
    // The car and its colour are put into use by separate buttons, and "tap 3" alone would only
    // preview Red.
    Play({"tap UseButton", "tap TabColorBtn", "wait 0.5", "tap 3", "wait 0.5", "tap ColorUseButton",
          R"(expect texts "IN USE")", "tap ReturnBtn", "start", "play 8", "expect notes > 0"});
    EXPECT_EQ(OnRoad(), std::pair(Pixie, Red));
    // The 10% that the switcher promises for Pixie reaches the run as the fraction 0.1.
    EXPECT_FLOAT_EQ(PlayerController::Instance()->CarPropertyCoinUp, 0.1f);
    Enter();
    EXPECT_EQ(OnRoad(), std::pair(Pixie, Red));
}

TEST_F(PrepareScreen, ACarWhoseRowListsNoColoursKeepsItsPaint) {
    Enter();
    CarDataManager::Instance().GetItem(Pixie)->Color = "";
    // Builds the colours again from the changed row; without this the switcher would go on with
    // what was built before the change.
    CarColorTable::InitColorDic();
    Play({"tap OpenSwitchCarBtn", "wait 0.5"});
    BrowseTo(Pixie);
    // Taken as found, because the test asks only that ColorUseButton leaves the paint alone,
    // whichever it is.
    const auto browsed = OnRoad();
    Play({"tap TabColorBtn", "wait 0.5", "tap ColorUseButton", "wait 0.5"});
    EXPECT_EQ(OnRoad(), browsed);
    Play({"tap ReturnBtn", "start", "play 3"});
    // UseButton was never tapped for Pixie, so returning brings Comet back even though
    // ColorUseButton was tapped.
    EXPECT_EQ(OnRoad(), std::pair(Comet, Blue));
}

TEST_F(PrepareScreen, TheShieldPopupGrantsTheShieldsOnce) {
    Enter();
    // Opens the popup directly, without waiting for the game to offer it. Once the shields are
    // granted the button must be gone, so a second tap cannot add more.
    GameplayWnd::Instance()->ShieldScript->PopGetShieldPanel();
    Play({"tap GetShieldBtn", "wait 0.5", "expect shields 2", "expect controls != GetShieldBtn",
          "expect controls != olduserBtn", "start"});
}

TEST_F(PrepareScreen, TopSpeedGoesWithTheCarThatHasIt) {
    Enter();
    Play({"tap GameSettingBtn", "wait 0.5", "expect controls != TopspeedBtn", "tap BackBtn",
          "tap OpenSwitchCarBtn", "wait 0.5"});
    // Apex shows no colour tab, and with it in use TopspeedBtn can be tapped, which it could not
    // for Comet.
    BrowseTo(Apex);
    Play({"expect controls != TabColorBtn", "tap UseButton", "tap ReturnBtn", "tap GameSettingBtn",
          "tap TopspeedBtn", "tap ConfirmBtn", "start"});
    EXPECT_EQ(Speed(), 22);

    // Changes the saved car without the switcher, so the stored speed choice is untouched. Comet
    // then runs at 20 instead of 22, and the choice counts again once Apex is back.
    DisplayCarManager::Instance()->SetCurrentSelectCarId(Comet);
    Enter();
    Play({"start"});
    EXPECT_EQ(Speed(), 20);

    DisplayCarManager::Instance()->SetCurrentSelectCarId(Apex);
    Enter();
    Play({"tap GameSettingBtn", "wait 0.5"});
    EXPECT_TRUE(Scenes::FindNamed("TopspeedBtn")->Require<Toggle>().IsOn()) << "the player's choice stays";
    Play({"tap ConfirmBtn", "start"});
    EXPECT_EQ(Speed(), 22);
}

// The lock says that top speed is out of reach; its name is as large and as legible as its neighbours', and a
// long one takes two lines, as does a long name of the default button.
TEST_F(PrepareScreen, TheLockedTopSpeedReadsAsWellAsTheOtherSpeeds) {
    game.options.size = {1080, 1920};
    // A copy, because options.data is replaced in each round; joining onto the option itself would
    // nest the folders, as in Russian/Italian.
    const std::filesystem::path saves = game.options.data;
    for (const char* language : {"Russian", "Italian", "Spanish", "Thai", "English"}) {
        SCOPED_TRACE(language);
        game.options.language = language;
        game.options.data = saves / language;  // a new player, who has chosen no language
        Enter();
        Play({"tap GameSettingBtn", "wait 1", fmt::format("shot tray-locked-{}.png", language)});
        const auto label = [](const char* name) -> const Text& {
            return Scenes::FindNamed(name)->GetInTree<Text>()->GetObject().Require<Text>();
        };
        const Text& locked = label("TopspeedBtn");
        ASSERT_FALSE(Scenes::FindNamed("TopspeedBtn")->Require<Toggle>().interactable);
        for (const char* neighbour : {"LowBtn", "MediumBtn", "HighBtn"})
            EXPECT_EQ(locked.Fitted().fontSize, label(neighbour).Fitted().fontSize) << neighbour;
        // The fitted size equals the set size only if the text did not have to shrink to fit its
        // box.
        EXPECT_EQ(locked.Fitted().fontSize, locked.FontSize());
        const Text& reset = label("DefaultBtn");
        EXPECT_EQ(reset.Fitted().fontSize, reset.FontSize()) << reset.GetText();

        // The track beside the letters, against the letter that stands out from it most.
        const platform::Picture picture = App::Current().Screenshot();
        const CanvasRect& rect = CanvasRect::Of(locked.GetObject());
        const Rect bounds = rect.Bounds();
        const Vec2 low = rect.ToScreen(bounds.min), high = rect.ToScreen(bounds.max);
        // Sampled two pixels in from the left edge at half height: a label from (100, 200) to
        // (300, 240) gives (102, 220). This needs that spot to be free of letters.
        const Color track = PixelAt(picture, {low.x + 2, (low.y + high.y) / 2});
        // 1 is the contrast of a colour with itself, the least there can be. The largest ratio is
        // kept because the blended edges of letters contrast less than their cores.
        float best = 1;
        for (float y = low.y; y < high.y; ++y) {
            for (float x = low.x; x < high.x; ++x)
                best = std::max(best, ContrastRatio(PixelAt(picture, {x, y}), track));
        }
        EXPECT_GE(best, 4.5f);
        game.Quit();
    }
}

TEST_F(PrepareScreen, EachPageOfTheTrayStoresItsChoiceAndAppliesIt) {
    Enter();
    Play({"tap GameSettingBtn", "tap HighBtn", "wait 0.3", "shot tray-speed.png", "tap ConfirmBtn"});
    EXPECT_EQ(Speed(), 20);
    Play({"tap GameSettingBtn", "tap ConfirmBtn"});
    EXPECT_EQ(Speed(), 20) << "confirming keeps what is marked";

    Play({"tap GameSettingBtn", "tap Sensitivity", "tap LowBtn", "tap ConfirmBtn"});
    EXPECT_EQ(RunSettings::GameSentivity(), 0);
    Play({"tap GameSettingBtn", "tap Sensitivity", "tap CustomizeBtn", "wait 0.3",
          "drag 0.3 0.762 0.8 0.762 0.2", "shot tray-steering.png", "tap ConfirmBtn"});
    // Where the drag ends is not an exact value, so it is read back and only its range is checked;
    // later lines compare against this reading.
    const float custom = RunSettings::GameSentivity();
    EXPECT_GT(custom, 0.6f);
    EXPECT_EQ(MoveRate(), RunSettings::CalcGameSentivity(custom));

    Play({"tap GameSettingBtn", "tap SwitchCamera", "tap Camera2", "wait 0.3", "shot tray-camera.png",
          "tap ConfirmBtn"});
    Enter();
    // Camera2 is stored as 1, counting from 0. The speed below is read before the run starts, and
    // is 10 rather than the 20 confirmed earlier.
    EXPECT_EQ(RunSettings::View(), 1);
    EXPECT_EQ(Speed(), 10);
    EXPECT_EQ(RunSettings::GameSentivity(), custom);
}

TEST_F(PrepareScreen, HoweverTheTrayIsClosedTheRunStarts) {
    // Each way starts from a sensitivity of 0.5 and names the value expected afterwards.
    // ConfirmBtn stores what is marked, BackBtn and AlphaReturnBtn drop it, and moving to CarSpeed
    // after DefaultBtn leaves 0.5 in place.
    const struct {
        std::vector<std::string_view> taps;
        float sensitivity;
    } ways[]{
        {{"ConfirmBtn"}, 0.5f},
        {{"SwitchCamera", "ConfirmBtn"}, 0.5f},
        {{"Sensitivity", "LowBtn", "ConfirmBtn"}, 0},
        {{"Sensitivity", "LowBtn", "BackBtn"}, 0.5f},
        {{"AlphaReturnBtn"}, 0.5f},
        {{"DefaultBtn", "ConfirmBtn"}, 0.3f},
        {{"DefaultBtn", "BackBtn"}, 0.5f},
        {{"DefaultBtn", "CarSpeed", "ConfirmBtn"}, 0.5f},
    };
    for (const auto& [taps, sensitivity] : ways) {
        SCOPED_TRACE(testing::PrintToString(taps));
        Enter();
        // Set again in every round, since an earlier way may have stored 0 or 0.3, which a new
        // launch would read back.
        RunSettings::SetGameSentivity(0.5f);
        Play({"tap GameSettingBtn", "wait 0.5", "expect controls != startGameplayButtonObject"});
        for (const std::string_view control : taps) Play({fmt::format("tap {}", control)});
        Play({"start", "play notes"});
        EXPECT_EQ(RunSettings::GameSentivity(), sensitivity);
        EXPECT_EQ(MoveRate(), RunSettings::CalcGameSentivity(sensitivity));
    }
}

}  // namespace
}  // namespace fivelane
