/*
 * Switches the board between the prepare screen and the HUD, and starts the run. `OnShow` goes
 * straight to the HUD for a run already going or a coin level; otherwise the prepare screen waits
 * for the start button, which equips the saved car and hands over to `GameManager`. The run then
 * changes the state through `hud`, which calls `HideState` and `ShowState` here. Hiding has to
 * come first, since `HideState` also slides out the panels that the play state brings in.
 */
#include "screens/gameplay/GameplayWnd.h"

#include "core/mysongs/SongNames.h"
#include "core/save/DataManager.h"
#include "core/tables/CarData.h"
#include "core/tables/SongData.h"
#include "core/util/ItemConstData.h"
#include "run/RunSettings.h"
#include "run/car/PlayerController.h"
#include "run/doors/SelectDoorManager.h"
#include "run/level/GameManager.h"
#include "run/level/LevelManager.h"
#include "screens/gameplay/CarSwitcher.h"
#include "screens/gameplay/GameSetting.h"
#include "screens/gameplay/Shield.h"
#include "screens/gameplay/SongPlate.h"
#include "screens/popups/PopWnd.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/AnalyticDataHelper.h"
#include "ui/localization/LanguageManager.h"
#include "ui/windows/WindowManager.h"

namespace fivelane {
namespace {

constexpr char GuidePage[] = "newplayer";
/// For a start that has found no speed to go at.
constexpr float FallbackSpeed = 20;

void Slide(const std::vector<Ref<GuiRectAnim>>& panels, bool in) {
    for (const auto& panel : panels) in ? panel->Show() : panel->Hide();
}

int SongId() { return std::max(GameManager::Instance().currentSongId, 0); }

/// Gives the run the saved car's skill, and answers that car; null when the table does not have it.
const CarData* EquipSavedCar() {
    const CarData* car = CarDataManager::Instance().GetItem(Garage::Instance().SelectedCarId());
    // Needs a loaded player whenever the car is found.
    if (car) PlayerController::Instance()->SetCarProperty(*car);
    return car;
}

/// A car without top speed drives the run fast; top speed stays stored for when the player drives one with
/// it.
void LimitSpeedTo(const CarData& car) {
    const auto& speeds = RunSettings::GameSettingCarSpeed;
    // Compares with the last preset exactly, so any other speed is left alone; the next to last
    // preset takes its place.
    if (PlayerController::Instance()->sf->followSpeed == speeds.back() &&
        car.SkillType != CarData::TopSpeedSkill)
        RunSettings::UseCarSpeed(speeds[speeds.size() - 2]);
}

}  // namespace

bool GameplayWnd::OnInit() {
    closeGuidePanel->onClick.Subscribe(*this, &GameplayWnd::CloseGuide);
    return true;
}

void GameplayWnd::OnShow() {
    AnalyticDataHelper::SetEnterGameSuccess(Event_DataPage::ingame);
    const GameManager& game = GameManager::Instance();
    // A run under way skips `Clear`, so the coin count survives a return to this board.
    if (game.IsPlaying) return ShowState(State::gameplay);

    hud.Clear();
    if (game.isCoinLevel) return ShowState(State::gameplay);
    ShowState(State::waitForInput);
    if (!ItemConstData::State().isColdStart) AdsManager::Instance().ShowBanner();
    SelectDoorManager::Instance().GetCarDate();
    EnterPreparedCount.Add(1);
}

void GameplayWnd::ShowState(State state) { state == State::gameplay ? ShowPlayState() : ShowPrepareState(); }

void GameplayWnd::HideState(State state) {
    // Only the prepare state is taken down here, and with it go the HUD panels, guide, switcher
    // and tray, so `OnHide` can rely on this one call.
    if (state != State::waitForInput) return;
    Slide(gameplayAnims, false);
    Slide(waitForInputAnims, false);
    guidePanel->Hide();
    switcher->panel->Hide();
    tray->GameSettingPanel->Hide();
    startGameplayButtonObject->SetActive(false);
    AdsManager::Instance().HideBanner();
}

void GameplayWnd::ShowPrepareState() {
    AnalyticDataHelper::SetPageShow(Event_DataPage::prepare, SongId());
    Slide(gameplayAnims, false);
    Slide(waitForInputAnims, true);
    // Before the guide, which switches the same widgets off again for a new player.
    NeedHideAndShowGoActiveFunc(true);

    const bool newPlayer = DataManager::IsFirstPlayInst.Get() == 0;
    for (const auto& extra : extras) extra->SetActive(!newPlayer);
    if (newPlayer) ShowGuide();
    ShowSong();
    PopWnd::Instance()->PopPanelFunc(PopWnd::PopPosition::gameplay);
    startGameplayButtonObject->SetActive(true);
    ShieldScript->Init();
}

void GameplayWnd::ShowSong() const {
    const LevelManager& levels = LevelManager::Instance();
    const SongLevelData* song = levels.playSongData;
    // The best score needs both a song and a `Common` level; otherwise its text is blanked, so
    // that none is left from an earlier song.
    const bool keepsBest = song && levels.levelType == LevelManager::LevelType::Common;
    if (song) songPlate->Show(*song);
    if (song) {
        ShowTitle(*waitForInputSongName, *song);
    } else {
        waitForInputSongName->SetText("");
    }
    waitForInputBestScore->SetText(
        keepsBest ? fmt::format("{}: {}", LanguageManager::GetString("best"), song->ScoreNum()) : "");
}

void GameplayWnd::ShowGuide() {
    // Set before the panel shows, for `OnPanelShown` to take up.
    isFirst = true;
    AnalyticHelper::FireEvent(Event_Type::show_newuser);
    AnalyticDataHelper::SetPageShow(GuidePage, SongId());
    NeedHideAndShowGoActiveFunc(false);
    guidePanel->Show();
}

void GameplayWnd::CloseGuide() {
    WindowManager::Instance()->IpadByWidthOrHeight(false);
    AnalyticHelper::FireEvent(Event_Type::gt_button_newuserok);
    AnalyticDataHelper::SetButtonClick("501", GuidePage);
    guidePanel->Hide();
    NeedHideAndShowGoActiveFunc(true);
}

void GameplayWnd::OnPanelShown() {
    // `exchange` clears the flag as it reads it, so one guide asks for one fit.
    if (DataManager::isPad.Get() && std::exchange(isFirst, false))
        After(0.5, [] { WindowManager::Instance()->IpadByWidthOrHeight(true); });
}

void GameplayWnd::ShowPlayState() {
    GameManager& game = GameManager::Instance();
    ItemConstData::State().isGameFirst = false;
    hud.DressFor(game.isCoinLevel);
    // Slides in `gameplayMoveLeft` too, which the coin level takes away again below.
    Slide(gameplayAnims, true);
    Slide(waitForInputAnims, false);
    startGameplayButtonObject->SetActive(false);
    // An ordinary song ends here, as its run is started by `StartGamePlayButton`; only the coin
    // level goes on to start one.
    if (!game.isCoinLevel) return AnalyticDataHelper::SetPageShow(Event_DataPage::ingame, game.currentSongId);

    // The coin level starts by itself. Both steps act once a run, however often the HUD comes back.
    gameplayMoveLeft->HideImmediately();
    // The result is not checked: with a car missing from the table, the run starts with the
    // properties the player already has.
    EquipSavedCar();
    game.OnClickStartGameplay();
}

void GameplayWnd::NeedHideAndShowGoActiveFunc(bool active) const {
    for (const auto& widget : NeedHideAndShowGO) widget->SetActive(active);
}

void StartGamePlayButton::OnPointerDown(const PointerEvent&) {
    // Without a player the press does nothing, and the code below can rely on there being one.
    if (!PlayerController::Instance()) return;
    if (const CarData* car = EquipSavedCar()) {
        LimitSpeedTo(*car);
    } else {
        Log::Error("StartGamePlayButton->OnPointerDown Error：the saved car is not in the table");
        // Whatever went wrong, the car is not to stand still at the start.
        if (PlayerController::Instance()->sf->followSpeed <= 0) RunSettings::SetGameCarSpeed(FallbackSpeed);
    }
    Log::Info("测试车速：{}", RunSettings::GameCarSpeed());
    // The countdown is asked for before the start; the coin level calls only
    // `OnClickStartGameplay`.
    GameManager::Instance().OnCountDown();
    GameManager::Instance().OnClickStartGameplay();
}

}  // namespace fivelane
