#pragma once

#include <vector>

#include "screens/popups/PopWnd.h"
#include "screens/results/Rewards.h"
#include "ui/windows/Window.h"

namespace fivelane {

class CountingText;
class GameOverNextSong;
class ParticleSystem;
class Text;
class UIMainList;

/// The results board. Showing it ends the run and credits what that earned; the crowns and the counting
/// numbers only tell of it afterwards.
class GameOverWnd : public Window<GameOverWnd> {
public:
    Ref<Text> LevelName, BestScore, Completion, Combe;
    Ref<CountingText> ThisScore, AddDiamond;
    /// Shown for a new best, for every note taken and for the end road's extra diamonds.
    Ref<Object> bestImage, allComPic, extraReward;
    std::vector<Ref<Object>> Crowns;
    /// One mark for each difficulty, all of them in `hardFlag`.
    std::vector<Ref<Object>> HardLevel;
    Ref<Object> hardFlag;
    Ref<Object> replayBtn;
    Ref<GameOverNextSong> nextSong;
    Ref<ParticleSystem> SaHuaParticle;
    /// The recommended songs. The rest of the board scrolls with them.
    Ref<UIMainList> uimainlist;

    /// A free song is due. It stays due, over later runs too, until `PopFreeSong`.
    bool isPopFreeSong = false;
    /// Null when there is none to offer.
    SongLevelData* NextSongLevelData = nullptr;

    WndName Name() const override { return WndName::gameOver; }

    /// Ends the run. Once it has ended, further calls do nothing.
    void CallGameOverPanel();
    void GetNextSongInGameOver();
    /// Gives the free song that is due, within the remote limit, on its page over this board or the song
    /// list. On any other board it stays due.
    void PopFreeSong();
    /// The same, for the crowns gathered since the last one.
    void PopFreeSongForStars();

private:
    static constexpr std::string_view CrownRoutine = "playTrophyAnimation";

    void OnPrepare() override { SetGameOverPaenl(); }
    void OnShow() override;
    void OnHide() override;
    void OnLeave(WndName to) override;

    void SetGameOverPaenl();
    void ShowNumbers(const SongLevelData& song, const Earnings& earned) const;
    void ShowRecommendedSongs() const;
    void LightCrowns(int count) const;
    Routine playTrophyAnimation();

    void JudgeFreeSong(const SongLevelData& song, const Earnings& earned);
    void MakeFreeSongDue(PopWnd::PopFreeSongType reason);
    void OfferGifts();
    /// What the crowns lead to: the showroom back to the saved car, the gifts and the free song. Once a run.
    void MakeOffers();

    RunResult run;  ///< the last one
    bool offersMade = true;
};

void AddResultsBoard();

}  // namespace fivelane
