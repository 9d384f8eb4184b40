#pragma once

#include "core/save/Stored.h"
#include "engine/canvas/Image.h"
#include "screens/gameplay/CrownTrack.h"
#include "services/ads/IAdRewarded.h"
#include "ui/windows/Window.h"

namespace fivelane {

/// Offers a second chance after a crash. When its countdown runs out, the results follow.
class ReviveWnd : public Window<ReviveWnd>, public IAdRewarded {
public:
    static constexpr int CountFrom = 5;
    /// How many free revives the player has had.
    static constexpr Stored<int> FreeRevive{"FreeRevive"};

    /// Set for a new player's first run; the results board clears it.
    bool isFreeRevive = false;

    Ref<Image> CarImg;
    /// One segment for each second left.
    std::vector<Ref<Object>> Jindu;
    Ref<Button> ReviveBtn, noThanks, PlayAgainBtn;
    Ref<CrownTrack> track;

    WndName Name() const override { return WndName::gameRevive; }

    void NoThanks();
    /// Holds the board for an answer that comes from elsewhere.
    void ContinueGame();
    void OnAdRewarded(bool rewarded) override;

private:
    bool OnInit() override;
    void OnPrepare() override { InitReviveWnd(); }
    void OnShow() override;
    void OnHide() override;

    void InitReviveWnd();
    void Revive();
    void PlayAgain();
    void StartCountDown();
    void StopCountDown();
    Routine CountDown();

    bool isClickRevive = false;
};

}  // namespace fivelane
