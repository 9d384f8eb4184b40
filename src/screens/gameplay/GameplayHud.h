#pragma once

#include <optional>

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/scene/Pool.h"
#include "run/Seams.h"
#include "screens/gameplay/CrownTrack.h"

namespace fivelane {

class GameplayWnd;

/// The gameplay board's play state. The run drives it; it works nothing out itself.
class GameplayHud final : public RunHud {
public:
    explicit GameplayHud(GameplayWnd& board) : board(board) {}

    Ref<Button> PauseBtn;
    Ref<Text> currentScore;
    /// The score's pop texts, and their colours for a gain and a loss.
    std::optional<Pool> addScore;
    Color gainColor, lossColor;
    Ref<Object> Tips;
    /// By `TipsType`.
    std::vector<Ref<Text>> TipChildren;
    /// The fever gauge as it fills, and the full one that replaces it during fever.
    Ref<Image> LanBg;
    Ref<Object> HuangBg;
    Ref<Object> fever;
    Ref<CrownTrack> track;
    /// What the coin level does not have, and what only it has.
    std::vector<Ref<Object>> songWidgets;
    Ref<Object> CoinLevelShow;
    Ref<Text> coinCount;
    Ref<Object> ShieldGameplayGo;
    Ref<Text> ShieldNumberTxt;
    Ref<Object> frameAni;
    /// Child n stands for the countdown's step n.
    Ref<Object> StartNumber;

    void HideTipsChildren() const;
    /// Takes away what the last run left.
    void Clear();
    void DressFor(bool coinLevel);
    /// Every frame.
    void FollowRun() const;

    void SetCupTime(const std::string& times) override { CupTime = times; }
    void SetSongTime(float seconds) override { songTime = seconds; }
    void CreateScorePool(int copies) override { addScore->Fill(copies); }
    void ResetGamePlayWndUI() override;
    void SetFrameAlphaAndScale() override { frameAni->SetActive(false); }

    void OpenGameSetting() override;
    void HidePrepareState() override;
    void ShowPlayState() override;
    void ShowStartNum(int digit) override;

    void SetAddScoreText(int points) override;
    void RefreshUIScore() override;
    void ShowTips(TipsType type, int combo) override;
    void SetFeverSchedule(float fill) override { LanBg->fillAmount = fill; }
    void FeverPsFunc(bool play) override;
    void ShowFeverFlag(bool show) override;
    void FlashShieldFrame() override;
    void RefreshShieldNumber() override;
    std::optional<Vec2> ShowTrophy(int index) override { return track->Light(index); }

private:
    void SetTrophyBgPos() const;

    GameplayWnd& board;
    std::string CupTime;
    float songTime = 0;  // seconds
    int popsOnScreen = 0;
};

}  // namespace fivelane
