/*
 * Fills the plate from one song's record, with a DIY song taking its cover, author and crowns from
 * other sources than a listed one.
 */
#include "screens/gameplay/SongPlate.h"

#include "core/tables/SongData.h"
#include "engine/canvas/Text.h"
#include "ui/localization/LanguageManager.h"
#include "ui/widgets/SpriteManager.h"
#include "ui/widgets/Visibility.h"

namespace fivelane {

void SongPlate::Show(const SongLevelData& song) const {
    const bool diy = song.diyType > 0;
    diyCover->SetActive(diy);
    // A DIY song leaves the old sprite in place, as diyCover is shown instead.
    if (!diy) SpriteManager::SetCoverSprite(*cover, song.Cover);
    author->SetText(diy ? LanguageManager::GetString("diy_my_song") : song.Author);
    crowns->SetNum(diy ? song.cupGetNum : song.CrownNum());
    // Hard counts from 1 and children from 0, so Hard 3 shows child 2.
    ShowOnlyChild(*difficulty, song.Hard - 1);
}

}  // namespace fivelane
