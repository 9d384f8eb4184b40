/*
 * Drives the loading board: a plane whose opacity follows a fade factor moved in OnFrame, and a
 * progress that callers push in through ShowProgress. LoadingWnd adds one of three heads for a
 * song, a DIY song or a coin level, chosen in OnShow. Leaving is done in two steps, since OnHide
 * only schedules the Hide that clears the board. Delayed calls go by name, so that a new showing
 * can cancel what an earlier one left pending.
 */
#include "screens/loading/LoadingWnd.h"

#include "core/tables/SongData.h"
#include "core/util/ItemConstData.h"
#include "engine/canvas/Controls.h"
#include "engine/canvas/Text.h"
#include "run/Seams.h"
#include "run/level/GameManager.h"
#include "run/level/LevelManager.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/AnalyticDataHelper.h"
#include "ui/widgets/SpriteManager.h"

namespace fivelane {
namespace {

constexpr float SecondsBeforeBackButton = 3;
constexpr std::string_view ShowBackButton = "showBackButton";
/// The board takes this long to fade, and what is on it goes along.
constexpr float LeavingSeconds = 0.3f;
constexpr std::string_view ClearBoard = "clearBoard";

}  // namespace

// 0.884 gives "89 %"; anything above zero reads at least "1 %".
std::string ProgressText(float from0To1) { return fmt::format("{:.0f} %", std::ceil(from0To1 * 100)); }

bool LoadingWnd2::OnInit() {
    whitePlaneImage->SetEnabled(false);
    loadingObject->SetActive(false);
    return true;
}

void LoadingWnd2::Show(float fadeSpeed, float alpha) {
    // While the plane is already shown a further call changes nothing, not even the speed or
    // alpha.
    if (std::exchange(show, true)) return;
    // Starts from transparent, even if an earlier fade out was still under way.
    factor = 0;
    speed = fadeSpeed;
    enabledAlpha = alpha;
}

void LoadingWnd2::Hide(float fadeSpeed) {
    // Only the first call after a Show acts. The factor is left alone, so the plane fades out from
    // wherever it stood.
    if (!std::exchange(show, false)) return;
    speed = fadeSpeed;
    loadingObject->SetActive(false);
    loadingFillImage->fillAmount = 0;
}

void LoadingWnd2::ShowImmediately() {
    // Sets only the state; OnFrame carries it to the plane. With show true the clamp then holds
    // the factor at 1.
    show = true;
    factor = enabledAlpha = 1;
}

void LoadingWnd2::OnFrame() {
    // Speed 2 crosses from 0 to 1 in half a second, and the clamp stops it at either end.
    factor = Clamp01(factor + (show ? speed : -speed) * Time::Delta());
    whitePlaneImage->color.a = enabledAlpha * factor;
    whitePlaneImage->SetEnabled(factor > 0);
}

void LoadingWnd2::DrawProgress(float from0To1) {
    for (const RotatingPart& part : rotateTrans) {
        // With speed 1 and -360 degrees, a progress of 0.25 turns the part to -90. At speed 2 the
        // full turn is reached at 0.5 and held from there.
        const float degrees = part.rotationAt100Percent * Clamp01(part.rotateSpeed * from0To1);
        part.object->transform.SetLocalAngles({0, 0, degrees});
    }
    loadingFillImage->fillAmount = from0To1;
    loadingProgressTxt->SetText(ProgressText(from0To1));
}

void LoadingWnd2::ShowProgress(float from0To1) {
    loadingObject->SetActive(true);
    DrawProgress(from0To1);
}

void LoadingWnd2::HideProgress() {
    // Resets the angles and the fill first. The text must be emptied afterwards, because drawing
    // zero writes "0 %".
    DrawProgress(0);
    loadingObject->SetActive(false);
    loadingProgressTxt->SetText("");
}

void LoadingBack::OnCreate() {
    BackBtn->onClick.Subscribe(*this, [] {
        LevelManager& levels = LevelManager::Instance();
        levels.isLoadingButtonBack = true;
        levels.BreakLoadLevelAdditive();
        levels.BackToHomeScene();
    });
}

void LoadingBack::Restart() {
    // Cleared before the wait, because the delayed check reads it: a song that arrives within the
    // three seconds sets it and the button stays hidden.
    GameManager::Instance().isDownloadSongEnd = false;
    // Also drops the timer of an earlier start, so the wait counts from now.
    HideBackBtn();
    After(SecondsBeforeBackButton, ShowBackButton,
          [this] { BackBtn->GetObject().SetActive(!GameManager::Instance().isDownloadSongEnd); });
}

void LoadingBack::HideBackBtn() {
    CancelDelayed(ShowBackButton);
    BackBtn->GetObject().SetActive(false);
}

bool LoadingWnd::OnInit() {
    ShowHead(nullptr);
    return LoadingWnd2::OnInit();
}

void LoadingWnd::OnShow() {
    // A board shown again within 0.3 seconds of leaving would otherwise lose its new head to the
    // pending clear.
    CancelDelayed(ClearBoard);
    Show(1, 1);
    ShowProgress(0);
    back->Restart();
    // A coin level wins over the DIY type, as it does in SetDIYLoading.
    if (GameManager::Instance().isCoinLevel) {
        AnalyticHelper::FireEvent(Event_Type::show_coin);
        AnalyticDataHelper::SetPageShow("coinlevel");
        ShowHead(coinLoadHead);
    } else if (LevelManager::Instance().levelType == LevelManager::LevelType::DIY) {
        ShowHead(diyHead);
    } else {
        ShowSongHead();
    }

    // Has the HUD's effects made now, so that the first of the run does not stall a frame.
    if (ItemConstData::State().isGameFirst) {
        RunHud::Instance().SetAddScoreText(0);
        RunHud::Instance().SetAddScoreText(0);
        RunHud::Instance().ShowFeverFlag(true);
    }
    if (!ItemConstData::State().isColdStart) AdsManager::Instance().ShowBanner();
}

void LoadingWnd::OnHide() {
    if (ItemConstData::State().isGameFirst) RunHud::Instance().ShowFeverFlag(false);
    back->HideBackBtn();
    // The head and progress stay until the board has faded; clearing them at once would leave it
    // bare while still visible.
    After(LeavingSeconds, ClearBoard, [this] { Hide(1); });
}

void LoadingWnd::Hide(float fadeSpeed) {
    LoadingWnd2::Hide(fadeSpeed);
    // Runs even when the base call returned early, so the DIY and coin heads, which the base
    // doesn't know, go too.
    ShowHead(nullptr);
}

void LoadingWnd::SetDIYLoading() {
    if (GameManager::Instance().isCoinLevel) return;
    ShowHead(diyHead);
    ShowImmediately();
    // It covers the picker and the car at once, rather than fading in over them.
    SelfBoard().ShowWithoutAnim();
}

void LoadingWnd::ShowProgress(float from0To1) {
    // Unlike the base, it does not activate loadingObject, which is the song head here and would
    // appear along with the DIY or coin head.
    DrawProgress(from0To1);
    loadingSlider->SetValue(from0To1);
}

void LoadingWnd::ShowHead(Ref<Object> head) {
    // An empty reference matches none of the bound heads, so all go dark and the slider with them.
    for (const Ref<Object>& each : {loadingObject, diyHead, coinLoadHead}) each->SetActive(each == head);
    loadingSlider->GetObject().SetActive(static_cast<bool>(head));
}

void LoadingWnd::ShowSongHead() {
    ShowHead(loadingObject);
    // May be null; the texts are then emptied and the cover keeps its last sprite.
    const SongLevelData* song = GameManager::Instance().GetSongIdData();
    SongName->SetText(song ? song->Name : "");
    SongAuthor->SetText(song ? song->Author : "");
    if (song) SpriteManager::SetCoverSprite(*SongCover, song->Cover);
}

}  // namespace fivelane
