/*
 * Chooses what the results board's button leads to and starts it on a click. Refresh has the board
 * make the choice and shapes the button to it; the click reads that same choice back from the
 * board. The click count is stored and decides whether the guide shows at the next Refresh.
 */
#include "screens/results/GameOverNextSong.h"

#include "core/tables/SongData.h"
#include "engine/canvas/Controls.h"
#include "run/level/GameManager.h"
#include "screens/results/GameOverWnd.h"
#include "services/analytics/AnalyticDataHelper.h"

namespace fivelane {
namespace {

constexpr int GuidedClicks = 2;

void PlayNextSong() {
    NextSongGuideNumber.Add(1);
    SongLevelData* const next = GameOverWnd::Instance()->NextSongLevelData;
    if (!next) return;

    GameManager& game = GameManager::Instance();
    if (next->SongId == SongLevelData::CoinLevelId) {
        // The coin level leaves currentSongId at the song before it.
        game.isCoinLevel = true;
    } else {
        // Sent before currentSongId moves on, so the click carries the old song's id.
        AnalyticDataHelper::SetButtonClick("102", AnalyticDataHelper::CurrentPage(), game.currentSongId);
        game.currentSongId = next->SongId;
    }
    game.EnterGame(next, Event_Type::btn_main_play);
}

}  // namespace

void GameOverNextSong::OnCreate() { NextBtn->onClick.Subscribe(*this, PlayNextSong); }

void GameOverNextSong::Refresh() const {
    GameOverWnd& board = *GameOverWnd::Instance();
    board.GetNextSongInGameOver();
    GetObject().SetActive(board.NextSongLevelData != nullptr);
    if (!board.NextSongLevelData) return;

    const bool coinLevel = board.NextSongLevelData->SongId == SongLevelData::CoinLevelId;
    FreeNext->SetActive(!coinLevel);
    CoinNext->SetActive(coinLevel);
    guide->SetActive(NextSongGuideNumber.Get() < GuidedClicks);
}

}  // namespace fivelane
