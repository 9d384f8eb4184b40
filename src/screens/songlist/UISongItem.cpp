/*
 * Runs a song's card from the row it is given to the start of a run. `OnUpdate` takes the song out
 * of the row and draws it; from then on `OnFrame` polls the sound manager, and `UpdateState` turns
 * the answer into a play button, a pause button or a download ring. The play, pause and favourite
 * handlers refresh the card themselves. A row that holds no song leaves `mPlayData` null, and
 * drawing, polling and clicks then do nothing.
 */
#include "screens/songlist/UISongItem.h"

#include "core/save/GameDataManager.h"
#include "core/util/Const.h"
#include "engine/Time.h"
#include "engine/canvas/Controls.h"
#include "engine/canvas/Text.h"
#include "run/level/GameManager.h"
#include "services/analytics/AnalyticDataHelper.h"
#include "ui/widgets/SpriteManager.h"
#include "ui/widgets/Visibility.h"
#include "ui/windows/WindowManager.h"

namespace fivelane {
namespace {

constexpr float PollSeconds = 0.2f;

WndName CurrentBoard() { return WindowManager::Instance()->currentBoard; }

}  // namespace

void UISongItem::OnInit() {
    mBtnTryPlay->onClick.Subscribe(*this, &UISongItem::OnClickTryPlay);
    mBtnTryPause->onClick.Subscribe(*this, &UISongItem::OnClickTryPause);
    mBtnFevorite->onClick.Subscribe(*this, &UISongItem::OnClickFevorite);
    mBtnEnter->onClick.Subscribe(*this, &UISongItem::OnClickEnter);
}

void UISongItem::OnUpdate() {
    const auto* song = std::get_if<SongLevelData*>(&Data());
    // A reused cell must let go of its former song, or its buttons would still act on it.
    mPlayData = song ? *song : nullptr;
    if (!mPlayData) return;
    completeGameOnUpdate();
    // An open song is recorded as unlocked once its card has been drawn.
    if (mPlayData->LockType() == LOCKTYPE::OPEN && !mPlayData->IsUnLock()) mPlayData->SetIsUnLock(true);
}

void UISongItem::completeGameOnUpdate() {
    if (!mPlayData) return;
    const SongLevelData& song = *mPlayData;
    mSongName->SetText(song.Name);
    mSongAuthor->SetText(song.Author);
    mSongCover->GetObject().name = "Image_" + song.Cover;
    SpriteManager::SetCoverSprite(*mSongCover, song.Cover);
    mCrownList->SetNum(song.CrownNum());
    mFevorite->SetActive(song.Fevorite());
    SetCardType(song.CardType);
    // Tags and difficulties count from 1: a tag of 2 asks for child 1, and 0 asks for child -1,
    // which matches none.
    ShowOnlyChild(*tagGo, song.RightUpTag - 1);
    ShowOnlyChild(*HardLevelGo, song.Hard - 1);
    // `UpdateState` leaves these buttons alone during a download, so a reused cell would otherwise
    // keep the former song's pause button.
    ShowPlaying(false);
    UpdateState();
}

void UISongItem::SetCardType(int type) {
    // With 4 children, type 9 gives child 3 and type -2 gives child 0. There must be at least one
    // child, since `std::clamp` needs an upper bound no lower than 0.
    ShowOnlyChild(*mBackground, std::clamp(type, 0, mBackground->ChildCount() - 1));
}

bool UISongItem::LevelReached(int level) {
    // A save without the key counts as level 1.
    return GameDataManager::GetInt(PrefsType::levelUnlocked, 1) >= level;
}

void UISongItem::OnFrame() {
    if (!mPlayData || (timer += Time::Delta()) <= PollSeconds) return;
    timer = 0;
    UpdateState();
}

// Needs a song; the callers check for one first.
void UISongItem::UpdateState() {
    const SoundManager& sound = *SoundManager::Instance();
    const PlayState state = sound.GetPlayState(Const::GetSongPath(mPlayData->File));
    Object& ring = mLoadProgress->GetObject();
    if (state != PlayState::load) {
        ring.SetActive(false);
        return ShowPlaying(state == PlayState::play);
    }
    // A download that is all but over does not bring the ring back.
    const float progress = sound.GetLoadProgress(mPlayData->File);
    if (!ring.Active() && progress < 1) ring.SetActive(true);
    // At a progress of 0.25 the ring is still 0.75 full.
    mLoadProgress->fillAmount = 1 - progress;
}

void UISongItem::ShowPlaying(bool playing) {
    mBtnTryPlay->GetObject().SetActive(!playing);
    mBtnTryPause->GetObject().SetActive(playing);
}

void UISongItem::OnClickTryPlay() {
    if (!mPlayData) return;
    if (CurrentBoard() == WndName::level)
        AnalyticDataHelper::SetButtonClick("004", Event_DataPage::main, mPlayData->SongId);
    SoundManager::Instance()->PlayMusic(Const::GetSongPath(mPlayData->File));
    AnalyticHelper::SongEvent(Event_Type::btn_listen, mPlayData->SongId);
    GameDataManager::Instance().PlaySongId = mPlayData->SongId;
    // Swaps the buttons at once instead of at the next poll.
    UpdateState();
}

void UISongItem::OnClickTryPause() {
    if (!mPlayData) return;
    SoundManager::Instance()->StopMusic();
    UpdateState();
    AnalyticHelper::SongEvent(Event_Type::btn_listen_stop, mPlayData->SongId);
}

void UISongItem::OnClickFevorite() {
    if (!mPlayData) return;
    AnalyticDataHelper::SetButtonClick("003", Event_DataPage::main, mPlayData->SongId);
    const bool favourite = !mPlayData->Fevorite();
    mPlayData->SetFevorite(favourite);
    mFevorite->SetActive(favourite);
    AnalyticHelper::SongEvent(
        favourite ? Event_Type::btn_main_addtofavorite : Event_Type::btn_main_cancelfavorite,
        mPlayData->SongId);
}

void UISongItem::OnClickEnter() {
    if (!mPlayData) return;
    // The board and the id are read before `EnterGame`, so the event sent after it names the board
    // the press came from, whatever that call changes.
    const WndName board = CurrentBoard();
    const int songId = mPlayData->SongId;
    AnalyticDataHelper::SetButtonClick(
        "000", board == WndName::gameOver ? Event_DataPage::result : Event_DataPage::main, songId);
    GameManager::Instance().currentSongId = songId;
    GameManager::Instance().EnterGame(mPlayData, Event_Type::btn_main_play);
    AnalyticHelper::FireEvent(
        Event_Type::gt_button_play,
        {{"btn_position", fmt::format("{}_song_{}", NameOf(board), songId)}, {"btn_position_type", "song"}});
}

}  // namespace fivelane
