#pragma once

// The song list's cells for the player's own songs.

#include "screens/songlist/UIMainList.h"
#include "services/ads/IAdRewarded.h"
#include "ui/kit/Node.h"

namespace fivelane {

class Button;
class Text;
class UICrownList;

/// The "Play my song" row.
class UISongDIY : public UIItemView, public IAdRewarded {
public:
    /// The offer as it is, and the same behind a rewarded ad.
    Ref<Button> freePlayBtn, addPlayBtn;
    /// Marks the row as new until the offer behind the ad has been taken once.
    Ref<Object> flag;

    void OnAdRewarded(bool rewarded) override;

private:
    void OnInit() override;
    void OnEnable() override;

    void OnStateChange(bool canPlay);
    void OnFreeBtnClick();
    void OnPlayBtnClick();
};

/// The card of a DIY song that has been played before.
class UISongSavedDIY : public UIItemView {
public:
    Ref<Text> songName;
    Ref<UICrownList> cupList;
    Ref<Button> playBtn;

private:
    void OnInit() override;
    void OnUpdate() override;
};

kit::Node DiyEntryRow();
kit::Node SavedDiyCard();

}  // namespace fivelane
