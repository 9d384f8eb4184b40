/*
 * Drives the running game through its developer tools and checks what each one does: the GM
 * panel's commands and toggles, the tuning board inside a run, the debug console and the wipe
 * asked for with four fingers. Actions go in as script lines to the driver, while results are read
 * straight from the game's singletons, the stored preferences and the scene. The fixture brings
 * the game to the song list with the panel open, and a fault noted by the driver fails the test
 * when it ends, whatever its own checks said.
 */
#include <gmock/gmock.h>

#include <sstream>

#include "core/framework/Seams.h"
#include "core/save/DataManager.h"
#include "core/save/DiamondsManager.h"
#include "core/tables/CarData.h"
#include "core/tables/SongData.h"
#include "core/util/ItemConstData.h"
#include "devtools/console/DebugConsole.h"
#include "devtools/console/SettingsDebug.h"
#include "devtools/gm/BackDoorManager.h"
#include "devtools/run/SupperSettingInGame.h"
#include "drive/Driver.h"
#include "engine/CurrentPlatform.h"
#include "engine/canvas/Text.h"
#include "engine/render/Camera.h"
#include "run/car/Car1.h"
#include "run/car/PlayerController.h"
#include "run/level/GameManager.h"

namespace fivelane {
namespace {

using Values = platform::Preferences::Values;

/// A returning player on the song list, with the GM panel open.
class DevTools : public testing::Test {
protected:
    // A first launch runs into the gameplay board and not the song list, so it takes the relaunch
    // to wait for `level`.
    void SetUp() override {
        driver.Launch();
        Do({"until board gameplay"});
        RelaunchIntoPanel();
    }
    void TearDown() override { EXPECT_EQ(driver.FaultCount(), 0) << driver.LastFault(); }

    void Do(std::initializer_list<std::string> lines) {
        for (const std::string& line : lines) driver.Do(line);
    }

    // Also used in the middle of a test, to see which values outlast a relaunch. The panel does
    // not stay open across it, so it is opened again.
    void RelaunchIntoPanel() {
        Do({"relaunch", "until board level"});
        OpenPanel();
    }

    void OpenPanel() {
        for (int tap = 0; tap < 8; ++tap) Do({"tap UITrophy"});
        Do({"wait 1"});
    }

    // A refused command leaves its text in the field, so the field is emptied first; otherwise the
    // next command would be typed after the old one.
    void Command(const std::string& text) {
        Panel().gmInput->SetText("");
        Do({"tap gmInput", "type " + text, "tap commandButton"});
    }

    static BackDoorManager& Panel() { return *BackDoorManager::Instance(); }
    static GameManager& Game() { return GameManager::Instance(); }
    static const Values& Saved() { return CurrentPlatform().preferences.All(); }
    // The bloom of the last live camera. There must be at least one, as `back()` on an empty list
    // is undefined.
    static Bloom& ShownBloom() { return Camera::AllLive().back()->bloom; }

    // Must stay above the driver, which is handed a reference to it: members are destroyed in
    // reverse order, so the stream outlives the driver.
    std::ostringstream output;
    drive::Driver driver{output};
};

// Each condition must be false before its command and true after it, so no row passes on a state
// that was there already. The rows share one game and run in order.
TEST_F(DevTools, EachCommandHasItsEffect) {
    const auto& cars = CarDataManager::Instance().GetAllItem();
    // Dereferences what the search finds, so the table must hold a car of each lock type asked
    // for.
    const auto carOf = [&](CARLOCKTYPE type) { return *std::ranges::find(cars, type, &CarData::LockType); };
    const auto diamonds = [] { return DiamondsManager::Instance().Diamonds(); };
    const auto shown = [](const Ref<Text>& text) { return text->GetObject().ActiveInScene(); };
    const auto channel = [] { return CurrentPlatform().preferences.GetString("OtherChannel"); };
    // Without a channel of its own here, the condition of `bx@9` could hold before its command has
    // run.
    CurrentPlatform().preferences.SetString("OtherChannel", "elsewhere");

    // Some rows build on earlier ones: `-50vk@` takes the 250 diamonds to 200, and `DIY` ends the
    // `DiyAds` that the row above it began. `eachup` has to come after the rows that expect
    // certain cars to be still locked.
    const std::pair<std::string, std::function<bool()>> cases[]{
        {"vk@250", [&] { return diamonds() == 250; }},
        {"-50vk@", [&] { return diamonds() == 200; }},
        {"mwrtpe",
         [] {
             return std::ranges::all_of(SongDataManager::Instance().GetAllItem(), &SongLevelData::IsUnLock);
         }},
        {"DIY eachup hhqo", [&] { return !Game().openADS && Game().DiyAds && !cars.back()->IsUnLock(); }},
        {"DIY", [] { return !Game().DiyAds; }},
        {"cusgrad4", [] { return Game().diyNoteRank == 4; }},
        {"gvtnb", [&] { return shown(Panel().BackDoorSentivity); }},
        {"pulse@1.5", [] { return Game().CarSpeed == 1.5f; }},
        {"wu@-40", [] { return DataManager::ChangeTime.Get() == -40; }},
        {fmt::format("nvrod@{}", carOf(CARLOCKTYPE::DIAMOND)->CarId),
         [&] { return carOf(CARLOCKTYPE::DIAMOND)->IsUnLock(); }},
        {"qtfenhoru",
         [&] { return carOf(CARLOCKTYPE::MILE)->IsUnLock() && !carOf(CARLOCKTYPE::ADFREE)->IsUnLock(); }},
        {"pushlength@7", [] { return ItemConstData::State().MilegaNumber == 7; }},
        {"fz@90", [] { return ItemConstData::State().RtCameraNum == 90; }},
        {"bx@9", [&] { return channel() == GameManager::GetChannel("Default") && !shown(Panel().qdText); }},
        {"bx", [&] { return shown(Panel().qdText) && Panel().qdText->GetText() == channel(); }},
        {"fwlo", [&] { return shown(Panel().XianshiDaJiShiJian); }},
        {"eachup", [&] { return std::ranges::all_of(cars, &CarData::IsUnLock); }},
        {"xq@0.5",
         [] { return DataManager::Total_Ads_Revenue.Get() == 0.5 && Saved().contains("ad_revenue05"); }},
    };
    for (const auto& [text, holds] : cases) {
        // A command that was carried out leaves the field empty, which is why that is checked
        // beside its effect.
        EXPECT_FALSE(holds()) << text;
        Command(text);
        EXPECT_TRUE(holds()) << text;
        EXPECT_EQ(Panel().gmInput->GetText(), "");
    }
}

// A known command with a value it cannot take stays in the field. `cusgradx` and `VK@5` change
// nothing either, but the field is cleared after them. The whole store is compared, so a write to
// any key would show.
TEST_F(DevTools, ABadValueChangesNothingAndStaysInTheField) {
    Command("vk@1");
    const Values before = Saved();
    for (const std::string text : {"vk@", "vk@1.5", "vk@2147483647", "wu@99999999999", "nvrod@424242",
                                   "pulse@1e60", "xq@NaN", "xq@Infinity", "cusgradx", "VK@5"}) {
        Command(text);
        EXPECT_EQ(Saved(), before) << text;
        EXPECT_EQ(Panel().gmInput->GetText(), text == "cusgradx" || text == "VK@5" ? "" : text);
    }
    // Read from the live game, which the comparison of the store does not cover.
    EXPECT_EQ(Game().CarSpeed, 0);
    EXPECT_EQ(Game().diyNoteRank, 2);
}

TEST_F(DevTools, ASongTableThatDoesNotParseIsNeitherLoadedNorKept) {
    // Gives the same text whichever table is asked for.
    struct DamagedTables : TableSource {
        std::optional<std::string> Text(std::string_view) const override { return "Id\nSongId\nnonsense\n"; }
    };
    const int songs = SongDataManager::Instance().GetAllCount();
    TableSource::Install<DamagedTables>();
    // The label must still read `SoundData_us` after the tap on the other table. The checks below
    // add that the songs in memory are as many as before and that the choice is not kept.
    Do({"tap soundDataList", "tap SoundData_jp", "wait 0.1", "expect texts SoundData_us"});
    EXPECT_EQ(SongDataManager::Instance().GetAllCount(), songs);
    EXPECT_FALSE(DataManager::UseReloadSongDataTable.Get());
}

// Covers both kinds of setting: the intensity is still 2 after a relaunch, while `highQuality`
// starts again as off.
TEST_F(DevTools, TheBloomTuningReachesTheCameraAndComesBackWithThePanel) {
    Do({"tap Bloom", "tap intensity", "tap highQuality"});
    EXPECT_NEAR(ShownBloom().Intensity(), 2, 0.01);
    EXPECT_TRUE(ShownBloom().highQuality);
    // Setting this last toggle on turns the effect off.
    Panel().bloom->Toggles().back()->SetOn(true);
    EXPECT_FALSE(ShownBloom().enabled);
    RelaunchIntoPanel();
    EXPECT_NEAR(ShownBloom().Intensity(), 2, 0.01);
    EXPECT_FALSE(ShownBloom().highQuality);
}

TEST_F(DevTools, ARunTakesTunedValuesCameraPresetsAndAHiddenCar) {
    // Set before the run starts, because the car that is checked belongs to the run.
    Panel().car->Toggles().back()->SetOn(true);
    Do({"tap tuningToggle", "tap closeGm", "song 1001", "start", "until runTime > 1", "tap openTuning",
        "wait 1"});
    const Car1& car = *PlayerController::Instance()->CarScript;
    EXPECT_FALSE(car.Look().CarBodyShake->Active());

    auto& tuning = *Scenes::Find<SupperSettingInGame>();
    // A refused text leaves the label at the last value taken. After `0.1,0,0`, neither `1,2` with
    // a part too few nor `1,2,x` moves it; row 16 keeps the 0.8 it had before the test touched it.
    const std::tuple<int, std::string, std::string> cases[]{
        {13, "0.1,0,0", "ShakePower:(0.10, 0.00, 0.00)"},
        {13, "1,2", "ShakePower:(0.10, 0.00, 0.00)"},
        {13, "1,2,x", "ShakePower:(0.10, 0.00, 0.00)"},
        {15, "3", "ShakeNum:3"},
        {15, "2147483647", "ShakeNum:3"},
        {16, "NaN", "RecessionRange:0.8"},
    };
    for (const auto& [row, typed, label] : cases) {
        tuning.inputfields[row]->SetText(typed);
        tuning.EnsureButton(row);
        EXPECT_EQ(tuning.texts[row]->GetText(), label) << typed;
    }
    // The car itself has the vector, so the label did not change alone.
    EXPECT_EQ(car.Power, (Vec3{0.1f, 0, 0}));

    Do({"tap closeTuning", "tap openGm"});
    // Three heights taken in turn: the fourth tap is back at the 0.85 of the first.
    for (const float height : {0.85f, 1.2f, 0.6f, 0.85f}) {
        Do({"tap switchCamera"});
        EXPECT_NEAR(Camera::Main()->GetTransform().LocalPosition().y, height, 0.01);
    }
}

TEST_F(DevTools, TheTimeScaleMarkerShowsTheScaleInForce) {
    // Gathers every marked button, so two markers at once fail just as none does. The buttons are
    // named by their scales.
    const auto marked = [] {
        std::vector<std::string> scales;
        for (const Ref<Button>& button : Panel().speedUp)
            if (button->GetObject().Find("Image")->Active()) scales.push_back(button->GetObject().name);
        return scales;
    };
    EXPECT_THAT(marked(), testing::ElementsAre("1"));
    Do({"tap 5", "expect timeScale 5"});
    EXPECT_THAT(marked(), testing::ElementsAre("5"));

    // The run is entered at a scale of 5 and played to its end, and the song list must be back at
    // 1.
    Do({"tap closeGm", "song 1001", "start", "play", "expect board gameOver", "tap homeBtn",
        "tap NewBgPopCloseBtn", "until board level", "expect timeScale 1"});
    OpenPanel();
    EXPECT_THAT(marked(), testing::ElementsAre("1")) << "a run sets the scale back";
}

// Each row starts from what the one before left. `xfps@0` comes while the counter is shown, so
// taking it for `fps@0` would hide the counter and fail.
TEST_F(DevTools, TheConsoleTakesOnlyWholeWordsWithAValue) {
    auto& options = *Scenes::Find<DebugOptions>();
    const std::pair<std::string, bool> cases[]{
        {"fps", false}, {"FPS@1", false}, {"fps@2", true}, {"xfps@0", true}, {"fps@0", false}};
    for (const auto& [text, shown] : cases) {
        options.DebugConsoleListener(text);
        EXPECT_EQ(options.debugFps->Active(), shown) << text;
    }
}

TEST_F(DevTools, FourFingersAskForAWipeThatEmptiesTheStore) {
    auto& debug = *Scenes::Find<SettingsDebug>();
    debug.ShowPopup();
    Do({"tap PopupNo"});
    // Leaves the fingers down when it returns, so calls follow on from each other. Four fingers
    // for 3 s are too short, three fingers break the hold, and 3 s plus 1 s of four in a row bring
    // up the popup. Had the count outlasted the break, the third call would have stood at 6 s.
    const auto asksAfter = [&](int fingers, double seconds) {
        driver.Inject({.type = platform::InputEvent::Type::Touches, .touches = fingers});
        driver.Wait(seconds);
        return debug.popupObj->Active();
    };
    EXPECT_FALSE(asksAfter(4, 3));
    EXPECT_FALSE(asksAfter(3, 4));
    EXPECT_FALSE(asksAfter(4, 3));
    EXPECT_TRUE(asksAfter(4, 1));

    // The fingers are lifted before the button is tapped.
    driver.Inject({.type = platform::InputEvent::Type::Touches, .touches = 0});
    Do({"tap PopupOk"});
    EXPECT_THAT(Saved(), testing::IsEmpty());
    // The notice is still there after 2.8 s and gone after 3.2 s.
    Do({"wait 2.8", "expect texts \"Saved state wiped\"", "wait 0.4",
        "expect texts != \"Saved state wiped\""});
    // With an empty store the game starts as on a first launch, on the gameplay board with its
    // guide.
    Do({"relaunch", "until board gameplay", "tap closeGuidePanel1"});
}

TEST_F(DevTools, AfterAWipeTheGamePlaysOnWithItsDefaults) {
    // Songs and cars are unlocked first, so that the wipe has something to take back.
    Command("mwrtpe");
    Command("eachup");
    Do({"tap celaralladata", "tap PopupOk", "tap closeGm"});
    // The songs in memory are locked again at once, without a relaunch.
    EXPECT_FALSE(std::ranges::all_of(SongDataManager::Instance().GetAllItem(), &SongLevelData::IsUnLock));
    Do({"song 1002", "start", "play", "expect board gameOver", "expect crowns 3"});

    Do({"relaunch", "until board level"});
    EXPECT_EQ(SongDataManager::Instance().GetItem(1002)->CrownNum(), 3) << "what follows a wipe is saved";
}

}  // namespace
}  // namespace fivelane
