/*
 * Switches the developer readouts and guards the wipe of the saved state behind a question. The
 * component's enabled flag doubles as the state of the finger check: enabled, it watches for a
 * long hold; disabled, it rests while the question is open. A confirmed wipe shows a notice, and
 * the home screen is refreshed once that has gone.
 */
#include "devtools/console/SettingsDebug.h"

#include "core/framework/Vocabulary.h"
#include "core/save/GameDataManager.h"
#include "engine/CurrentPlatform.h"
#include "engine/Input.h"
#include "engine/Messages.h"
#include "engine/Time.h"
#include "engine/canvas/Text.h"
#include "run/Seams.h"

namespace fivelane {
namespace {

constexpr int HoldFingers = 4;
constexpr double HoldSeconds = 3.5, NoticeSeconds = 3;

}  // namespace

void SettingsDebug::EnableDisableGUI() {
    disableGUI = !disableGUI;
    debugLayer->SetActive(!disableGUI);
    enableDisableGUIButtonText->SetText(disableGUI ? "GUI: off" : "GUI: on");
}

void SettingsDebug::EnableDisableDetectLeaks() {
    detectLeaks->SetActive(!detectLeaks->Active());
    detectLeaksButtonText->SetText(detectLeaks->Active() ? "DISABLE DetectLeaks" : "ENABLE DetectLeaks");
}

void SettingsDebug::StartCheckingPrefsClear() {
    if (CurrentBuild() == Build::Debug) ShowPopup();
    // Called for its side effect: it enables the component, and OnFrame then begins to watch the
    // fingers.
    if (CurrentBuild() == Build::Editor) HidePopup();
}

// Starts the count anew, so time spent disabled is not taken for a hold.
void SettingsDebug::OnEnable() { startCheckTime = Time::RealNow(); }

void SettingsDebug::OnFrame() {
    // The start moves along while fewer than four fingers are down, so only an unbroken hold of
    // more than 3.5 seconds gets through.
    if (Input::TouchCount() < HoldFingers) startCheckTime = Time::RealNow();
    if (Time::RealNow() - startCheckTime > HoldSeconds) ShowPopup();
}

void SettingsDebug::ShowPopup() {
    if (!allowDebug) return;
    // Stops OnFrame, which would otherwise ask again each frame while the fingers stay down.
    SetEnabled(false);
    popupObj->SetActive(true);
}

void SettingsDebug::HidePopup() {
    if (!allowDebug) return;
    SetEnabled(true);
    popupObj->SetActive(false);
}

void SettingsDebug::PopupOk() {
    if (!allowDebug) return;
    GameDataManager::PlayerPrefsDeleteAll(true);
    HidePopup();
    prefsClearedObj->SetActive(true);
    // Restarted by name, so that a second wipe gives its notice the full time.
    RestartRoutine("HidePrefsCleared", HidePrefsCleared());
}

Routine SettingsDebug::HidePrefsCleared() {
    co_await RealSeconds(NoticeSeconds);
    prefsClearedObj->SetActive(false);
    ShowWipedState();
}

void ShowWipedState() {
    Messages::Send(EMessageType::UpdateResource, MessageFilter::UI);
    RunBoards::Instance().RefreshSongList();
    Garage::Instance().DisplaySelectedCar();
}

}  // namespace fivelane
