/*
 * Runs the GM panel: its widgets set run aids, time scale, camera, song table and quality choices,
 * and typed commands go through GmCommands. Handlers are subscribed once, in OnStart, while
 * Initialize brings the widgets into line with the game at each opening. Widgets are set without
 * notification wherever the code only mirrors a state, so that showing a value does not apply it
 * again. The opener, a separate component, shows and hides the panel and carries out the wipe.
 */
#include "devtools/gm/BackDoorManager.h"

#include "core/save/GameDataManager.h"
#include "core/tables/SongData.h"
#include "core/util/Strings.h"
#include "devtools/console/SettingsDebug.h"
#include "devtools/gm/BloomTuning.h"
#include "devtools/gm/GmCommands.h"
#include "devtools/gm/SongTables.h"
#include "engine/Screen.h"
#include "engine/canvas/Text.h"
#include "run/RunSettings.h"
#include "run/Seams.h"
#include "run/cameras/SwitchCamera.h"
#include "run/level/GameManager.h"
#include "services/ads/AdsManager.h"
#include "ui/localization/LanguageManager.h"
#include "ui/windows/GuiRectAnim.h"
#include "ui/windows/Window.h"
#include "ui/windows/WindowManager.h"

namespace fivelane {
namespace {

constexpr int DiamondsPerTap = 1000;
constexpr int CappedFrameRate = 30, FullFrameRate = 60;

/// Pitch in degrees, height and depth.
constexpr std::array cameraPos{Vec3{9, 0.85f, -3.28f}, Vec3{9, 1.2f, -3.86f}, Vec3{2.15f, 0.6f, -3.26f}};

struct Speed {
    float scale;
    std::string_view announcement;
};

// Each scale, written as a number, must equal the name of a speed button in the layout.
constexpr Speed Speeds[]{{1, "正常速度"}, {2, "二倍速度"}, {5, "五倍速度"}, {10, "十倍速度"}};

// Acts on the parent, so that the frame or row around the text appears and vanishes with it.
void ShowParentOf(const Text& text, bool shown = true) { text.GetObject().Parent()->SetActive(shown); }

}  // namespace

Ref<BackDoorManager> BackDoorManager::Instance() { return PerLaunch<Ref<BackDoorManager>>(); }

// Registers in the constructor and not in OnStart, because the layout asks for the instance while
// it is still building.
BackDoorManager::BackDoorManager() { PerLaunch<Ref<BackDoorManager>>() = *this; }

void BackDoorManager::OnStart() {
    BindQualityGroups();
    BindSwitches();
    FillSongTables();
    BindButtons();
    // The setting is stored first and then read back for display, so the label shows what
    // RunSettings holds. ShowSensitivity moves the slider silently, which keeps this handler from
    // calling itself.
    sensitivitySlider->onValueChanged.Subscribe(*this, [this](float value) {
        RunSettings::SetGameSentivity(value);
        ShowSensitivity();
    });
    GameManager::Instance().noteHit.Subscribe(*this, [this](double seconds) {
        // The handler hears each hit from the start but writes only after ShowHitTimes has set the
        // flag. A time of 12.345 is cut to two decimals.
        if (OpenXianshiDaJiShiJian) XianshiDaJiShiJian->SetText(fmt::format("{:.2f}", seconds));
    });
}

void BackDoorManager::Initialize() {
    bloomTuning->Bind();
    // The settings board's console switches it too.
    autoToggle->SetOn(GameManager::Instance().isAutoDrive, Notify::No);
    // A run sets its own scale, and a paused one stands at 0, which no button marks.
    MarkSpeed(NumberText(Time::Scale()));
    // Reflects the moment of opening only, so SwitchCameraFuc tests for the camera again.
    switchCamera->interactable = static_cast<bool>(SwitchCamera::Instance());
}

void BackDoorManager::MatchCanvasByHeight(bool on) {
    if (const auto windows = WindowManager::Instance()) windows->IpadByWidthOrHeight(on);
}

// The handlers keep a reference to `choice`, so it must live as long as the panel; the callers
// pass its own members.
template <class Enum>
void BackDoorManager::BindChoice(ToggleGroup& group, Enum& choice) {
    for (int index = 0; Toggle * toggle : group.Toggles()) {
        // The index is captured by value as the enum member: the third mountain toggle gets 2,
        // noMountain. The toggle being left reports false and is ignored, so the order of the two
        // reports does not matter.
        toggle->onValueChanged.Subscribe(*this, [&choice, member = static_cast<Enum>(index++)](bool on) {
            if (on) choice = member;
        });
    }
}

void BackDoorManager::BindQualityGroups() {
    BindChoice(*mountain, enumMountainType);
    BindChoice(*road, enumRoadType);
    BindChoice(*bloom, enumBloomType);
    BindChoice(*note, enumSpawnItem);
    BindChoice(*roadParticle, enumRoadParticle);
    BindChoice(*cameraParticle, enumCameraParticle);
    BindChoice(*car, enumShowCar);
    // Only the first toggle, "All", is wired to the effect. Choosing "Half" or "None" turns it
    // off, so both pass false to SetEffectOn.
    bloom->Toggles().front()->onValueChanged.Subscribe(*bloomTuning, &BloomTuning::SetEffectOn);
}

void BackDoorManager::BindSwitches() {
    // The member pointer picks the flag, and the GameManager is looked up at each change instead
    // of being held by the handler.
    const auto bindAid = [this](Toggle& toggle, bool GameManager::*aid) {
        toggle.onValueChanged.Subscribe(*this, [aid](bool on) { GameManager::Instance().*aid = on; });
    };
    bindAid(*autoToggle, &GameManager::isAutoDrive);
    bindAid(*alwaysFeverToggle, &GameManager::isAlwaysFeverDrive);
    bindAid(*greenBG, &GameManager::isGreenBGDrive);
    openFps->onValueChanged.Subscribe(*this, [this](bool on) { ShowParentOf(*debugFps, on); });
    astrictFps->onValueChanged.Subscribe(
        *this, [](bool on) { Screen::Quality().targetFrameRate = on ? CappedFrameRate : FullFrameRate; });
}

void BackDoorManager::BindButtons() {
    // The reference is copied into the handler, which needs to know the pressed button for its
    // name.
    for (const Ref<Button>& button : speedUp)
        button->onClick.Subscribe(*this, [this, button] { speedUpFun(*button); });
    Log::Info("广告debugview{}", showDebugView->GetObject().name);
    showDebugView->onClick.Subscribe(*this, [] { AdsManager::Instance().ShowDebugView(); });
    commandButton->onClick.Subscribe(*this, &BackDoorManager::executeCommand);
    switchCamera->onClick.Subscribe(*this, &BackDoorManager::SwitchCameraFuc);
    AddDiamondBtn->onClick.Subscribe(*this, [] { GmCommands::AddDiamonds(DiamondsPerTap); });
    closeGm->onClick.Subscribe(*this, [] { test::instance()->superSetting->Hide(); });
}

void BackDoorManager::FillSongTables() {
    soundDataList->SetOptions(SongTables::Names());
    if (soundDataList->Options().empty()) Log::Error("SoundData列表为空，请检查");
    // Selects before subscribing, so that filling the list cannot count as a choice of table.
    SelectCurrentSongTable();
    soundDataList->onValueChanged.Subscribe(*this, &BackDoorManager::ChangedSoundData);
}

// The list holds names while the manager reports a path, so each name goes through PathOf for the
// comparison. The silent set matters after a failed choice, where a notification would lead back
// into ChangedSoundData.
void BackDoorManager::SelectCurrentSongTable() const {
    const std::vector<std::string>& names = soundDataList->Options();
    const auto current =
        std::ranges::find(names, SongDataManager::Instance().TableName(), SongTables::PathOf);
    soundDataList->SetValue(static_cast<int>(current - names.begin()), Notify::No);
}

void BackDoorManager::ChangedSoundData(int option) {
    const std::string& name = soundDataList->Options().at(option);
    if (SongTables::Choose(name)) return;
    // The dropdown already shows the rejected name by now, so the selection is put back to the
    // table in use.
    commandResult->SetText(name + " cannot be read");
    SelectCurrentSongTable();
}

void BackDoorManager::MarkSpeed(std::string_view name) const {
    for (const Ref<Button>& button : speedUp)
        button->GetObject().Find("Image")->SetActive(button->GetObject().name == name);
}

// Pressing "5" moves the marker there, matches the entry with scale 5 and sets that scale. The
// marker moves first and does not depend on a match.
void BackDoorManager::speedUpFun(const Button& pressed) const {
    MarkSpeed(pressed.GetObject().name);
    for (const Speed& speed : Speeds) {
        if (pressed.GetObject().name != NumberText(speed.scale)) continue;
        Time::SetScale(speed.scale);
        Log::Info("{}", speed.announcement);
    }
}

void BackDoorManager::SwitchCameraFuc() {
    // The index counts up and wraps by the remainder: with three presets the taps use 0, 1, 2 and
    // then 0 again. It does not advance while there is no camera.
    if (SwitchCamera::Instance()) SwitchCamera::Place(cameraPos[currentIndex++ % cameraPos.size()]);
}

void BackDoorManager::executeCommand() {
    const std::string text = gmInput->GetText();
    switch (GmCommands::Run(text, *this)) {
        case GmCommands::Outcome::Done: commandResult->SetText("Done"); break;
        case GmCommands::Outcome::Ignored: commandResult->SetText("Nothing changed"); break;
        case GmCommands::Outcome::BadValue:
            Log::Error("The GM command's value cannot be used");
            // Returns early to leave the typed text in place for correction; the other outcomes
            // clear the field.
            return commandResult->SetText("That value cannot be used");
    }
    gmInput->SetText("");
}

void BackDoorManager::UnlockAllSong() {
    for (const SongLevelData* song : SongDataManager::Instance().GetAllItem()) song->SetIsUnLock(true);
    // Comes after all songs are unlocked, so that the list is redrawn once and with the new state.
    RunBoards::Instance().RefreshSongList();
}

void BackDoorManager::OnBloomDebug() { test::instance()->showSuperSettingPanel(); }

// Reads the setting instead of taking a value, so it serves both the slider and a command that has
// changed the setting. It also reveals the row, which starts hidden.
void BackDoorManager::ShowSensitivity() const {
    const float sensitivity = RunSettings::GameSentivity();
    sensitivitySlider->SetValue(sensitivity, Notify::No);
    BackDoorSentivity->SetText(fmt::format("Steering {:.2f}", sensitivity));
    ShowParentOf(*BackDoorSentivity);
}

void BackDoorManager::ShowChannel() const {
    qdText->SetText(GameManager::SelectedChannel());
    ShowParentOf(*qdText);
    Log::Error("22222");
}

void BackDoorManager::ShowHitTimes() {
    OpenXianshiDaJiShiJian = true;
    ShowParentOf(*XianshiDaJiShiJian);
}

Ref<test> test::instance() { return SceneInstance<test>(); }

void test::OnStart() {
    // The button only raises the question; the wipe itself waits for the consent handler set up in
    // the layout.
    celaralladata->onClick.Subscribe(*this, [this] { wipeQuestion->SetActive(true); });
}

void test::ClearAllData() {
    wipeQuestion->SetActive(false);
    GameDataManager::ClearData();
    // Must follow the clearing, since the home screen would otherwise be redrawn from the old
    // state.
    ShowWipedState();
    BackDoorManager::Instance()->commandResult->SetText("Saved state wiped");
}

void test::showSuperSettingPanel() {
    superSetting->Show();
    // Needed at each opening, because autoplay, time scale and camera can change while the panel
    // is hidden.
    BackDoorManager::Instance()->Initialize();
}

void test::testLanguageKey() const { LanguageManager::GetValidatedString(key); }

}  // namespace fivelane
