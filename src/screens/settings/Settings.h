#pragma once

// The settings board and its rows. Car speed and sensitivity are in run/RunSettings.h.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "ui/widgets/Visibility.h"
#include "ui/windows/Window.h"

namespace fivelane {

class SettingTipsWnd;
class Text;
class Toggle;

/// The kinds of row. Only those that do something are on the board.
FIVELANE_NAMED_ENUM(SettingItemType, Sound, Music, Rateus, Languages, Vibrate, Tutorial, Share, AboutUs,
                    Privacy = 9, Update, TermOfService, Version, GPLogin, SwitchCamera, SoundEffect,
                    HittingSound, AdjustmentMusic, Quality, None)

/// One row. The `Button` on its object reports taps to it.
class UISettingItem : public Component {
public:
    static constexpr int On = 0, Off = 1;

    SettingItemType settingType = SettingItemType::None;
    /// One look for each state.
    std::vector<UIObjectList> showObjectList;
    /// Either may be empty.
    Ref<Text> stringText;
    Ref<Toggle> toggle;
    std::function<void(SettingItemType)> clickAction;

    void SetState(int state);
    void SetActivate(bool show) { GetObject().SetActive(show); }
    void SetStringText(std::string text);

private:
    void OnCreate() override;
    void OnClickSelected();
};

/// Every change is stored and takes effect at once. The scene must hold a `SoundManager`.
class Settings : public Window<Settings> {
public:
    Ref<Object> ItemRoot;
    Ref<SettingTipsWnd> settingTips;
    /// Every eighth tap on the version row, counted across visits.
    Event<> ShowDebugWnd;

    WndName Name() const override { return WndName::settings; }

    /// The five switches of `SoundManager`, by the kind of their row. Any other kind is off, and stays so.
    static bool IsOn(SettingItemType kind);
    void SetOn(SettingItemType kind, bool on);
    /// Stores the next camera view.
    void SwitchCamera();
    /// Opens every song, with all its crowns. No row offers it.
    static void UnlockAllLevels();

    /// A kind that has no row gives an empty reference, and is ignored by the setters.
    Ref<UISettingItem> GetItem(SettingItemType kind) const;
    void SetItemState(SettingItemType kind, int state);
    void SetItemActive(SettingItemType kind, bool show);
    void SetItemText(SettingItemType kind, std::string text);

    void UpdateStates();
    void OnClickItemAction(SettingItemType kind);

private:
    bool OnInit() override;
    /// The camera view can also be changed before a run.
    void OnPrepare() override { UpdateStates(); }

    void CountVersionTap();
    void ShowQualityAdjust();
    void SetQuality(bool high);

    std::map<SettingItemType, Ref<UISettingItem>> SettingItems;
    int debugCounter = 0;
};

}  // namespace fivelane
