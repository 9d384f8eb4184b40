/*
 * Draws the settings rows from stored values and carries out their taps. A tap goes from the row's
 * `Button` through `clickAction` to `Settings::OnClickItemAction`, which opens another board or
 * changes a value. Each change is stored first, then `UpdateStates` redraws the rows from storage,
 * so a row never keeps a value of its own. The sound switches exist twice, in the store and in
 * `SoundManager`, and `OnInit` and `SetOn` keep the two in step.
 */
#include "screens/settings/Settings.h"

#include <algorithm>

#include "audio/playback/SoundManager.h"
#include "core/save/DataManager.h"
#include "core/save/GameDataManager.h"
#include "core/util/GameLog.h"
#include "engine/canvas/Controls.h"
#include "engine/canvas/Text.h"
#include "run/RunSettings.h"
#include "screens/popups/PopWnd.h"
#include "screens/settings/AboutusWnd.h"
#include "screens/settings/SettingTipsWnd.h"
#include "screens/settings/TimingOffset.h"
#include "screens/songlist/LevelWnd.h"
#include "ui/localization/LanguageManager.h"
#include "ui/windows/WindowManager.h"

namespace fivelane {
namespace {

using Kind = SettingItemType;

/// A switch that is kept in the preference store and copied to `SoundManager`.
struct SoundSwitch {
    Kind kind;
    Stored<int> stored;
    bool SoundManager::*state;
    // Toggles rather than sets, so callers must first compare `state` with what they want.
    void (SoundManager::*flip)();
};

constexpr SoundSwitch SoundSwitches[] = {
    {Kind::Sound, {"sfx_on", 1}, &SoundManager::sfx_on, &SoundManager::SwitchSfxState},
    {Kind::Music, {"music_on", 1}, &SoundManager::music_on, &SoundManager::SwitchMusicState},
    {Kind::Vibrate, {"vibrate_on", 1}, &SoundManager::vibrate_on, &SoundManager::SwitchVibrateState},
    {Kind::SoundEffect,
     {"soundEffect_on", 1},
     &SoundManager::soundEffect_on,
     &SoundManager::SwitchSoundEffectState},
    {Kind::HittingSound,
     {"hittingSound_on", 1},
     &SoundManager::hittingSound_on,
     &SoundManager::SwitchHittingSoundState},
};

// Gives null for a kind that is not a sound switch; `IsOn` and `SetOn` rely on that to ignore such
// kinds.
const SoundSwitch* FindSwitch(Kind kind) {
    const auto* found = std::ranges::find(SoundSwitches, kind, &SoundSwitch::kind);
    return found == std::end(SoundSwitches) ? nullptr : found;
}

// `On` is 0 and `Off` is 1, the reverse of a bool, so a flag must not be passed to `SetState`
// directly.
int StateOf(bool on) { return on ? UISettingItem::On : UISettingItem::Off; }

std::string ViewName(int view) { return LanguageManager::GetString(RunSettings::ViewNameKeys.at(view)); }

}  // namespace

void UISettingItem::OnCreate() {
    GetObject().Require<Button>().onClick.Subscribe(*this, &UISettingItem::OnClickSelected);
}

void UISettingItem::OnClickSelected() {
    GameLog::Debug("On Click Selected {}", NameOf(settingType));
    if (clickAction) clickAction(settingType);
}

void UISettingItem::SetState(int state) {
    // Shows the look whose index equals `state` and hides the others: `Off` hides look 0 and shows
    // look 1. A state beyond the list hides them all.
    for (int index = 0; const UIObjectList& look : showObjectList)
        index++ == state ? look.Show() : look.Hide();
    // Without `Notify::No`, drawing the state could be taken for a change by the player.
    if (toggle) toggle->SetOn(state == On, Notify::No);
}

void UISettingItem::SetStringText(std::string text) {
    if (stringText) stringText->SetText(std::move(text));
}

bool Settings::OnInit() {
    SoundManager& sound = *SoundManager::Instance();
    // Writes the flags directly instead of flipping them, since at this point they may not match
    // the store.
    for (const SoundSwitch& each : SoundSwitches) sound.*each.state = IsOn(each.kind);
    LanguageManager::LanguageChanged().Subscribe(*this, [this](const std::string&) { UpdateStates(); });
    for (UISettingItem* item : ItemRoot->GetAllInTree<UISettingItem>()) {
        item->clickAction = [this](Kind kind) { OnClickItemAction(kind); };
        // The map keeps one row for each kind. If two rows share a kind, both report taps but only
        // the later one is redrawn.
        SettingItems[item->settingType] = item;
    }
    // Must follow the loop, because the setters skip any kind that is not yet in `SettingItems`.
    UpdateStates();
    return true;
}

bool Settings::IsOn(Kind kind) {
    const SoundSwitch* found = FindSwitch(kind);
    return found && found->stored.Get() == 1;
}

void Settings::SetOn(Kind kind, bool on) {
    const SoundSwitch* found = FindSwitch(kind);
    if (!found) return;
    found->stored.Set(on ? 1 : 0);
    // Reads the store, so it has to come after `Set`.
    UpdateStates();

    SoundManager& sound = *SoundManager::Instance();
    // The flip would undo a state that is already right. Turning sound off while the flag is true
    // flips it to false; asking for off again returns here.
    if (sound.*found->state == on) return;
    (sound.*found->flip)();
    if (kind == Kind::Music) on ? LevelWnd::Instance()->EnableMusic() : LevelWnd::Instance()->DisableMusic();
}

void Settings::SwitchCamera() {
    // Wraps round to the first view: with three views, index 2 is followed by (2 + 1) % 3 = 0.
    DataManager::PlayerCameraIndex.Set((RunSettings::View() + 1) % RunSettings::ViewCount);
    Log::Info("保存相机index{}", RunSettings::View());
    UpdateStates();
}

void Settings::UnlockAllLevels() {
    SoundManager::Instance()->Play(SoundManager::Sound::buttonDown);
    GameDataManager::UnlockAllLevels();
}

Ref<UISettingItem> Settings::GetItem(Kind kind) const {
    const auto found = SettingItems.find(kind);
    return found == SettingItems.end() ? nullptr : found->second;
}

void Settings::SetItemState(Kind kind, int state) {
    if (const auto item = GetItem(kind)) item->SetState(state);
}

void Settings::SetItemActive(Kind kind, bool show) {
    if (const auto item = GetItem(kind)) item->SetActivate(show);
}

void Settings::SetItemText(Kind kind, std::string text) {
    if (const auto item = GetItem(kind)) item->SetStringText(std::move(text));
}

void Settings::UpdateStates() {
    for (const SoundSwitch& each : SoundSwitches) SetItemState(each.kind, StateOf(IsOn(each.kind)));
    SetItemState(Kind::Quality, StateOf(DataManager::QuailtyAdjust.Get()));
    SetItemText(Kind::Languages,
                std::string(LanguageManager::GetNatvieLangName(LanguageManager::textsLanguage())));
    SetItemText(Kind::SwitchCamera, ViewName(RunSettings::View()));
    SetItemText(Kind::AdjustmentMusic, TimingOffset::Text(TimingOffset::Saved()));
    SetItemText(Kind::Version, VersionText());
}

void Settings::OnClickItemAction(Kind kind) {
    // Comes before the click sound, so taps on the version row stay silent.
    if (kind == Kind::Version) return CountVersionTap();
    SoundManager::Instance()->Play(SoundManager::Sound::buttonDown);
    switch (kind) {
        case Kind::Languages: return WindowManager::Instance()->SwitchBoard(WndName::languages);
        case Kind::AboutUs: return WindowManager::Instance()->SwitchBoard(WndName::aboutus);
        case Kind::AdjustmentMusic: return WindowManager::Instance()->SwitchBoard(WndName::adjustMusic);
        case Kind::Rateus: return PopWnd::Instance()->ShowPopWndRateUs();
        case Kind::SwitchCamera: return SwitchCamera();
        case Kind::Quality: return ShowQualityAdjust();
        // Every kind without a case above is treated as a switch. For one that is not in
        // `SoundSwitches`, `SetOn` returns without storing anything.
        default: return SetOn(kind, !IsOn(kind));
    }
}

void Settings::CountVersionTap() {
    constexpr int tapsForConsole = 8;
    // Runs through 1 to 7 and back to 0, so the eighth tap raises the event and the count starts
    // over.
    debugCounter = (debugCounter + 1) % tapsForConsole;
    if (debugCounter == 0) ShowDebugWnd.Raise();
}

// High quality may slow a weak device, so only switching it on is confirmed.
void Settings::ShowQualityAdjust() {
    // The new value is stored by `SetQuality` in both directions; switching on gets there only
    // through the dialog's answer, and its close button leaves the setting as it was.
    if (DataManager::QuailtyAdjust.Get()) return SetQuality(false);
    settingTips->Set([this] { SetQuality(true); }, [this] { SetQuality(false); });
}

void Settings::SetQuality(bool high) {
    DataManager::QuailtyAdjust.Set(high);
    UpdateStates();
}

}  // namespace fivelane
