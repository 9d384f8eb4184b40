#pragma once

#include <string>
#include <vector>

#include "engine/canvas/InputField.h"

namespace fivelane {

class BloomTuning;
class GuiRectAnim;

/// The GM panel: run aids, quality choices, the song table and the command field. It exists, hidden, for as
/// long as the home scene. Only the song table and the bloom are saved.
class BackDoorManager : public Component {
public:
    enum class MountainType { allMountain, halfMountain, noMountain };
    enum class RoadType { allRoad, halfRoad };
    enum class BloomType { allBloom, halfBloom, noBloom };
    enum class SpawnItem { show, hide };
    enum class RoadParticle { allroadparticle, halfroadparticle, noroadparticle };
    enum class CameraParticle { allroadparticle, noroadparticle };
    enum class ShowCar { show, hide };

    /// Empty while there is no home scene.
    static Ref<BackDoorManager> Instance();
    BackDoorManager();

    /// Each group's toggles are in the order of its enum. Only the bloom's and the car's change the game.
    Ref<ToggleGroup> mountain, road, bloom, note, roadParticle, cameraParticle, car;
    MountainType enumMountainType{};
    RoadType enumRoadType{};
    BloomType enumBloomType{};
    SpawnItem enumSpawnItem{};
    RoadParticle enumRoadParticle{};
    CameraParticle enumCameraParticle{};
    ShowCar enumShowCar{};

    Ref<Toggle> autoToggle, alwaysFeverToggle, greenBG, openFps, astrictFps;
    /// While it is on, runs have the buttons that open the tuning panel and this one.
    Ref<Toggle> tuningToggle;
    /// Each is named after its time scale, and has a child "Image" that marks it as chosen.
    std::vector<Ref<Button>> speedUp;
    Ref<Button> showDebugView, switchCamera, AddDiamondBtn, commandButton, closeGm;
    Ref<Dropdown> soundDataList;
    Ref<BloomTuning> bloomTuning;
    Ref<InputField> gmInput;
    Ref<Text> commandResult;

    // Texts whose parents are hidden until they are asked for.
    Ref<Text> debugFps, qdText, BackDoorSentivity;
    /// The run time at which the last note was taken.
    Ref<Text> XianshiDaJiShiJian;
    bool OpenXianshiDaJiShiJian = false;
    Ref<Slider> sensitivitySlider;

    /// Each time the panel opens.
    void Initialize();
    void executeCommand();
    static void UnlockAllSong();
    static void OnBloomDebug();

    // For the commands.
    void ShowSensitivity() const;
    void ShowChannel() const;
    void ShowHitTimes();

private:
    void OnStart() override;
    void OnEnable() override { MatchCanvasByHeight(true); }
    void OnDisable() override { MatchCanvasByHeight(false); }
    static void MatchCanvasByHeight(bool on);

    void BindQualityGroups();
    template <class Enum>
    void BindChoice(ToggleGroup& group, Enum& choice);
    void BindSwitches();
    void BindButtons();
    void FillSongTables();
    void SelectCurrentSongTable() const;
    void ChangedSoundData(int option);
    void speedUpFun(const Button& pressed) const;
    /// Shows the marker of the button of that name alone.
    void MarkSpeed(std::string_view name) const;
    void SwitchCameraFuc();

    std::size_t currentIndex = 0;  // camera presets applied so far
};

/// Opens the GM panel, which cannot do that for itself while it is hidden.
class test : public Component {
public:
    static Ref<test> instance();

    Ref<GuiRectAnim> superSetting;
    /// Asks whether to wipe the saved state, as the settings board's console does.
    Ref<Button> celaralladata;
    Ref<Object> wipeQuestion;
    std::string key;

    void showSuperSettingPanel();
    /// Empties the store at once; the game plays on, on the defaults.
    void ClearAllData();
    void KeepAllData() { wipeQuestion->SetActive(false); }
    /// Looks `key` up, for the fault that a missing one causes.
    void testLanguageKey() const;

private:
    void OnStart() override;
};

/// Builds the panel under `parent`, and its readouts under `readouts`.
void BuildGmPanel(test& opener, Object& parent, Object& readouts);

}  // namespace fivelane
