#include "audio/diy/DIYSoundAsset.h"

#include "core/framework/Seams.h"
#include "core/tables/SongData.h"

namespace fivelane {

void DIYSoundAsset::SetDIYAudioClip(AudioClipPtr clip) {
    AudioDIY = std::move(clip);
    // Until the DIY run is entered this is still the song of the run before, whose row must keep its length.
    SongLevelData* song = GameStatus::Instance().PlayingSong();
    if (AudioDIY && song && song->diyType > 0) song->SongTime = AudioDIY->Length() * 1000;
}

}  // namespace fivelane
