#pragma once

#include "engine/scene/Component.h"

namespace fivelane {

class Image;
class Text;
class UICrownList;
struct SongLevelData;

/// What the prepare screen shows of a song besides its name and best score.
class SongPlate : public Component {
public:
    Ref<Image> cover;
    Ref<Text> author;
    Ref<UICrownList> crowns;
    /// Holds one child for each difficulty.
    Ref<Object> difficulty;
    /// Takes the cover's place for a DIY song.
    Ref<Object> diyCover;

    void Show(const SongLevelData& song) const;
};

}  // namespace fivelane
