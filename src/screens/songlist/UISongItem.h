#pragma once

#include "audio/playback/SoundManager.h"
#include "screens/songlist/UIMainList.h"

namespace fivelane {

class Button;
class Image;
class UICrownList;

/// A song's card: it previews the song, marks it as a favourite and starts a run.
class UISongItem final : public UIItemView {
public:
    Ref<Text> mSongName, mSongAuthor;
    Ref<Image> mSongCover;
    Ref<UICrownList> mCrownList;
    /// Each holds one child for every card style, corner tag and difficulty, of which one at most shows.
    Ref<Object> mBackground, tagGo, HardLevelGo;
    Ref<Object> mFevorite;
    Ref<Button> mBtnFevorite, mBtnTryPlay, mBtnTryPause, mBtnEnter;
    /// A ring that drains while the preview downloads.
    Ref<Image> mLoadProgress;

    /// Null until it is given a song.
    const SongLevelData* Song() const { return mPlayData; }
    /// Shows the song as it now stands, without unlocking it.
    void completeGameOnUpdate();
    /// A style that does not exist gives the last one.
    void SetCardType(int type);
    static bool LevelReached(int level);

private:
    void OnInit() override;
    void OnUpdate() override;
    void OnFrame() override;

    void OnClickTryPlay();
    void OnClickTryPause();
    void OnClickFevorite();
    void OnClickEnter();

    void UpdateState();
    void ShowPlaying(bool playing);

    SongLevelData* mPlayData = nullptr;
    float timer = 0;  ///< seconds since the preview was last looked at
};

}  // namespace fivelane
