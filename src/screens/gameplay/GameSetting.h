#pragma once

// The prepare screen's settings tray and its pages. Nothing is stored until a confirm button is pressed.

#include <optional>

#include "engine/canvas/Controls.h"
#include "engine/canvas/Text.h"
#include "ui/windows/GuiRectAnim.h"

namespace fivelane {

/// A page of the tray: a row of presets, of which the marked one is stored on confirming.
class TrayPage : public Component {
public:
    std::vector<Ref<Toggle>> presets;
    Ref<Button> ConfirmBtn;

    /// Marks what is stored.
    virtual void Prepare() = 0;

protected:
    void OnCreate() override;
    virtual void Store(int preset) = 0;
    /// Marks that preset; an index that is none's unmarks them all.
    void Set(int index) const;

private:
    void ConfirmFunc();
};

class GameSettingCarSpeed final : public TrayPage {
public:
    /// Over top speed, unless the saved car has that skill.
    Ref<Object> LockImg;

    /// A rate for a slider's value, 0 to 1.
    static float CalcGameSpeed(float value);

    void Prepare() override;

private:
    void Store(int preset) override;
};

class GameSettingSwitchCamera final : public TrayPage {
public:
    /// By view: the mark of the platform's default.
    std::vector<Ref<Object>> DefaultIcon;

    void Prepare() override;

private:
    void Store(int preset) override;
};

/// Its last preset, "Customize", stands for the slider's value.
class GameSettingSensitivity final : public TrayPage {
public:
    Ref<Slider> GameSpeedSlider;

    void Prepare() override;

private:
    void OnCreate() override;
    void Store(int preset) override;
};

class GameSetting : public Component {
public:
    enum class ButtonType { CarSpeed, SwitchCamera, Sensitivity };

    Ref<GuiRectAnim> GameSettingPanel;
    /// Both by `ButtonType`.
    std::vector<Ref<Toggle>> SettingBtnTrayArray;
    std::vector<Ref<TrayPage>> pages;
    /// Takes the pages' place after the default button, to say what `ConfirmBtn` would store.
    Ref<Object> defaultsPage;
    Ref<Text> GameSpeedText;
    Ref<Button> DefaultBtn, ConfirmBtn, BackBtn, AlphaReturnBtn;

    /// What the default button has proposed, else what is stored.
    float PendingSensitivity() const;
    void Open(ButtonType page = ButtonType::CarSpeed);
    /// Drops whatever was not stored, and brings the prepare screen back.
    void Close();

private:
    void OnCreate() override;

    /// With none, the defaults page.
    void ShowPage(std::optional<ButtonType> shown) const;
    void DefaultFunc();
    void RefreshGameSettingPanelData() const;
    void ConfirmFunc();

    std::optional<float> TempGameSpeedValue;
};

}  // namespace fivelane
