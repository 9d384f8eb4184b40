/*
 * Shows the state of a run on the gameplay board. The run calls in through `RunHud` when something
 * changes, while `FollowRun` reads the player every frame for the progress bar, the coins and the
 * pause button. `SetCupTime` has to come before `ResetGamePlayWndUI`, which places the markers
 * from it, and `SetSongTime` before the bar can move. Tips and the fever flag exclude each other.
 */
#include "screens/gameplay/GameplayHud.h"

#include "core/tables/SongData.h"
#include "core/util/Strings.h"
#include "engine/tween/Tween.h"
#include "run/car/PlayerController.h"
#include "run/level/GameManager.h"
#include "run/level/LevelManager.h"
#include "screens/gameplay/GameSetting.h"
#include "screens/gameplay/GameplayWnd.h"
#include "ui/kit/Motion.h"
#include "ui/localization/LanguageManager.h"

namespace fivelane {
namespace {

constexpr float PopSeconds = 0.75f, PopStagger = 0.03f, PopRise = 50;

/// The label answers a change with its beat.
void ShowNumber(Text& label, int number) {
    std::string text = std::to_string(number);
    // Lets `FollowRun` call this every frame without the label beating each time.
    if (text == label.GetText()) return;
    label.SetText(std::move(text));
    kit::Beat(label.GetObject());
}

}  // namespace

void GameplayHud::OpenGameSetting() { board.tray->Open(); }

void GameplayHud::HidePrepareState() { board.HideState(GameplayWnd::State::waitForInput); }

void GameplayHud::ShowPlayState() { board.ShowState(GameplayWnd::State::gameplay); }

void GameplayHud::Clear() {
    // No child has index -1, so every countdown step goes off.
    ShowStartNum(-1);
    ShowFeverFlag(false);
    HideTipsChildren();
    coinCount->SetText("0");
}

void GameplayHud::DressFor(bool coinLevel) {
    for (const auto& widget : songWidgets) widget->SetActive(!coinLevel);
    if (coinLevel) track->Reset({}, 0);
    CoinLevelShow->SetActive(coinLevel);
    RefreshShieldNumber();
}

void GameplayHud::ResetGamePlayWndUI() {
    FeverPsFunc(false);
    SetTrophyBgPos();
    currentScore->SetText("0");
}

void GameplayHud::SetTrophyBgPos() const {
    const SongLevelData* song = LevelManager::Instance().playSongData;
    if (!song || GameManager::Instance().isCoinLevel) return track->Reset({}, 0);
    if (CupTime.empty()) Log::Error("检查{}奖杯时间！", song->Name);
    // `SongTime` is in milliseconds like the cup times, unlike the member `songTime`, which is in
    // seconds.
    track->Reset(CupTime.empty() ? std::vector<int>{} : ParseIntList(CupTime, ','), song->SongTime);
}

void GameplayHud::FollowRun() const {
    const auto player = PlayerController::Instance();
    // There is nothing to pause before the start or on the end road.
    PauseBtn->interactable = player && GameManager::Instance().IsPlaying;
    if (!PauseBtn->interactable) return;
    // With a `songTime` of 120, a timer at 30 fills a quarter; a `songTime` of 0 leaves the bar as
    // it is.
    if (songTime > 0) track->GameSchedule->SetValue(static_cast<float>(player->timer) / songTime);
    if (CoinLevelShow->Active()) ShowNumber(*coinCount, GameManager::Instance().GetCoinNumber);
}

void GameplayHud::ShowStartNum(int digit) {
    for (int step = 0; step < StartNumber->ChildCount(); ++step)
        StartNumber->Child(step).SetActive(step == digit);
}

// Needs a player, unlike `RefreshShieldNumber`, which shows 0 without one.
void GameplayHud::RefreshUIScore() { ShowNumber(*currentScore, PlayerController::Instance()->score); }

void GameplayHud::SetAddScoreText(int points) {
    if (GameManager::Instance().isCoinLevel) return;
    Object& pop = addScore->Take();
    Text& label = pop.Require<Text>();
    // 5 reads "+ 5", while -5 brings its own sign. Zero counts as a gain.
    label.SetText(fmt::format("{}{}", points >= 0 ? "+ " : "", points));
    label.color = points >= 0 ? gainColor : lossColor;

    const auto rise = [&label, &rect = CanvasRect::Of(pop)](float share) {
        // Halfway through, the alpha is still 0.875, while the text has covered 43.75 of its 50
        // units.
        label.color.a = 1 - Eased(Ease::InCubic, share);
        rect.SetPosition({0, PopRise * Eased(Ease::OutCubic, share)});
    };
    // A reused pop may stand where its last flight ended; this puts it back at the start before
    // the delay runs.
    rise(0);
    pop.SetSiblingIndex(pop.Parent()->ChildCount() - 1);  // the newest in front
    // Linear, as `rise` does its own easing. The delay uses the count before this pop: the first
    // starts at once, a third beside two others after 0.06 seconds. The pop goes back to the pool
    // only on completion, after `rise` has finished with its label and rect.
    tween::Progress(pop, PopSeconds, rise)
        .Easing(Ease::Linear)
        .Delayed(PopStagger * static_cast<float>(popsOnScreen++))
        .OnComplete([this, &pop] {
            --popsOnScreen;
            addScore->Return(pop);
        });
}

void GameplayHud::ShowTips(TipsType type, int combo) {
    if (fever->ActiveInScene()) return;
    HideTipsChildren();
    Text& tip = *TipChildren.at(static_cast<std::size_t>(type));
    if (type == TipsType::Perfect)
        tip.SetText(fmt::format("{}  x{}", LanguageManager::GetString("perfect"), combo));
    tip.GetObject().SetActive(true);
    kit::Beat(*Tips);
}

void GameplayHud::HideTipsChildren() const {
    for (const auto& tip : TipChildren) tip->GetObject().SetActive(false);
}

void GameplayHud::FeverPsFunc(bool play) {
    HuangBg->SetActive(play);
    LanBg->GetObject().SetActive(!play);
}

void GameplayHud::ShowFeverFlag(bool show) {
    fever->SetActive(show);
    if (show) HideTipsChildren();  // the flag takes their place
}

void GameplayHud::FlashShieldFrame() {
    // Stays on until `SetFrameAlphaAndScale` switches it off.
    frameAni->SetActive(true);
    kit::Beat(*frameAni);
}

void GameplayHud::RefreshShieldNumber() {
    const auto player = PlayerController::Instance();
    const int shields = player ? player->ShieldNumber : 0;
    ShieldGameplayGo->SetActive(shields > 0);
    ShowNumber(*ShieldNumberTxt, shields);
}

}  // namespace fivelane
