#pragma once

#include "engine/scene/Object.h"

namespace fivelane {

class Button;

/// The results board's main button: on to the next song, or to the coin level when that is due.
class GameOverNextSong : public Component {
public:
    Ref<Button> NextBtn;
    /// The button's faces for a song and for the coin level.
    Ref<Object> FreeNext, CoinNext;
    /// Points at the button until it has been used twice.
    Ref<Object> guide;

    /// Has the board choose the next song. With none, the button is hidden.
    void Refresh() const;

private:
    void OnCreate() override;
};

}  // namespace fivelane
