/*
 * Lets the player change car speed, camera view and steering, keeping each choice in the controls
 * until it is confirmed. `Open` shows the tray and `ShowPage` has a page mark its current value;
 * the page's confirm button then passes the marked index to `Store` and closes the tray. The
 * default button works beside the pages: its proposal sits in `TempGameSpeedValue`, steers the car
 * at once, and is stored only by the tray's own confirm button or through the sensitivity page.
 */
#include "screens/gameplay/GameSetting.h"

#include "core/save/DataManager.h"
#include "core/tables/CarData.h"
#include "core/util/ItemConstData.h"
#include "engine/CurrentPlatform.h"
#include "run/RunSettings.h"
#include "run/car/PlayerController.h"
#include "run/car/Steering.h"
#include "screens/gameplay/GameplayWnd.h"
#include "ui/localization/LanguageManager.h"

namespace fivelane {
namespace {

constexpr auto& Sensitivities = RunSettings::GameSettingSentivity;
// `Customize` is one past the table's end, which is what `PresetOf` gives for a value that is no
// preset, so it picks the last toggle and the last text key alike.
constexpr int MediumSensitivity = 1, Customize = Sensitivities.size();
constexpr float IosStartingSpeed = 15;

/// The table's length when the value is no preset.
int PresetOf(const auto& table, float value) {
    return static_cast<int>(std::ranges::find(table, value) - table.begin());
}

auto SpeedPresets() {
    auto speeds = RunSettings::GameSettingCarSpeed;
    // On iOS a stored 15 takes the first preset's place, so `Prepare` can mark it and confirming
    // it stores 15 again. Once another speed is stored, the table's own first value returns.
    if (CurrentPlatform().device.IsIos() && RunSettings::GameCarSpeed() == IosStartingSpeed)
        speeds.front() = IosStartingSpeed;
    return speeds;
}

void SteerWith(float sensitivity) {
    PlayerController::Instance()->steering->MoveRate = RunSettings::CalcGameSentivity(sensitivity);
}

GameSetting& Tray() { return *GameplayWnd::Instance()->tray; }

}  // namespace

void TrayPage::OnCreate() { ConfirmBtn->onClick.Subscribe(*this, &TrayPage::ConfirmFunc); }

void TrayPage::Set(int index) const {
    // With notification, marking a preset would run its handler and move the sensitivity slider.
    for (int each = 0; each < std::ssize(presets); ++each) presets[each]->SetOn(each == index, Notify::No);
}

void TrayPage::ConfirmFunc() {
    const auto marked = std::ranges::find_if(presets, [](const auto& preset) { return preset->IsOn(); });
    if (marked != presets.end()) Store(static_cast<int>(marked - presets.begin()));
    // Last, because `Close` steers the car by the stored sensitivity. With no preset marked
    // nothing is stored, yet the tray closes.
    Tray().Close();
}

float GameSettingCarSpeed::CalcGameSpeed(float value) {
    // 0, 0.5 and 1 give 2, 5 and 8, or on iOS 3.68, 9.2 and 14.72.
    return (6 * value + 2) * (CurrentPlatform().device.IsIos() ? 1.84f : 1);
}

void GameSettingCarSpeed::Prepare() {
    const CarData* car = CarDataManager::Instance().GetItem(Garage::Instance().SelectedCarId());
    const bool hasTopSpeed = car && car->SkillType == CarData::TopSpeedSkill;
    presets.back()->interactable = hasTopSpeed;
    LockImg->SetActive(!hasTopSpeed);
    Set(PresetOf(SpeedPresets(), RunSettings::GameCarSpeed()));
}

void GameSettingCarSpeed::Store(int preset) { RunSettings::SetGameCarSpeed(SpeedPresets().at(preset)); }

void GameSettingSwitchCamera::Prepare() {
    for (int view = 0; view < std::ssize(DefaultIcon); ++view)
        DefaultIcon[view]->SetActive(view == DataManager::PlayerCameraDefalutIndex());
    Set(RunSettings::View());
}

// `abs(preset - 1)` reads entry 1 for preset 0 and entry 0 for preset 1. Confirming a view thus
// replaces a speed chosen on the speed page.
void GameSettingSwitchCamera::Store(int preset) {
    // Each view brings its own speed.
    RunSettings::SetGameCarSpeed(static_cast<float>(ItemConstData::CarSpeed.at(std::abs(preset - 1))));
    DataManager::PlayerCameraIndex.Set(preset);
}

void GameSettingSensitivity::OnCreate() {
    TrayPage::OnCreate();
    GameSpeedSlider->onValueChanged.Subscribe(*this, [this](float) { Set(Customize); });
    for (int preset = 0; preset < Customize; ++preset) {
        presets[preset]->onValueChanged.Subscribe(*this, [this, preset](bool on) {
            // Silent, or the slider's handler would mark `Customize` over the preset just chosen.
            if (on) GameSpeedSlider->SetValue(Sensitivities[preset], Notify::No);
        });
    }
}

void GameSettingSensitivity::Prepare() {
    const float value = Tray().PendingSensitivity();
    GameSpeedSlider->SetValue(value, Notify::No);
    Set(PresetOf(Sensitivities, value));
}

// The index is not needed, as the slider holds the value for the presets and `Customize` alike.
void GameSettingSensitivity::Store(int) { RunSettings::SetGameSentivity(GameSpeedSlider->Value()); }

void GameSetting::OnCreate() {
    for (int page = 0; page < std::ssize(SettingBtnTrayArray); ++page) {
        SettingBtnTrayArray[page]->onValueChanged.Subscribe(*this, [this, page](bool on) {
            if (on) ShowPage(static_cast<ButtonType>(page));
        });
    }
    DefaultBtn->onClick.Subscribe(*this, &GameSetting::DefaultFunc);
    ConfirmBtn->onClick.Subscribe(*this, &GameSetting::ConfirmFunc);
    BackBtn->onClick.Subscribe(*this, &GameSetting::Close);
    AlphaReturnBtn->onClick.Subscribe(*this, &GameSetting::Close);
}

float GameSetting::PendingSensitivity() const {
    return TempGameSpeedValue.value_or(RunSettings::GameSentivity());
}

void GameSetting::Open(ButtonType page) {
    GameplayWnd::Instance()->NeedHideAndShowGoActiveFunc(false);
    // Before `ShowPage`, since the sensitivity page reads the pending value and would show an old
    // proposal.
    TempGameSpeedValue.reset();
    GameSettingPanel->Show();
    ShowPage(page);
}

void GameSetting::Close() {
    // Undoes the steering that `DefaultFunc` tried out, unless it has been stored by now.
    SteerWith(RunSettings::GameSentivity());
    GameSettingPanel->Hide();
    GameplayWnd::Instance()->NeedHideAndShowGoActiveFunc(true);
}

void GameSetting::ShowPage(std::optional<ButtonType> shown) const {
    defaultsPage->SetActive(!shown);
    for (int page = 0; page < std::ssize(pages); ++page) {
        // An empty `shown` equals no page, so they all go off and the defaults page stands alone.
        const bool on = shown == static_cast<ButtonType>(page);
        SettingBtnTrayArray[page]->SetOn(on, Notify::No);
        pages[page]->GetObject().SetActive(on);
        if (on) pages[page]->Prepare();
    }
}

void GameSetting::DefaultFunc() {
    TempGameSpeedValue = Sensitivities[MediumSensitivity];
    SteerWith(*TempGameSpeedValue);
    RefreshGameSettingPanelData();
    ShowPage(std::nullopt);
}

void GameSetting::RefreshGameSettingPanelData() const {
    constexpr std::array keys{"low", "medium", "high", "customize"};
    const std::string preset =
        LanguageManager::GetString(keys[PresetOf(Sensitivities, PendingSensitivity())]);
    GameSpeedText->SetText(fmt::format("{}: {}", LanguageManager::GetString("steering"), preset));
}

void GameSetting::ConfirmFunc() {
    if (TempGameSpeedValue) RunSettings::SetGameSentivity(*TempGameSpeedValue);
    Close();
}

}  // namespace fivelane
