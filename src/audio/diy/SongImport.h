#pragma once

#include <string>

#include "engine/Event.h"
#include "engine/scene/Component.h"

namespace fivelane {

/// Receives the file that the player picked in the iOS music picker.
class SongImport : public Component {
public:
    /// The component of the object "SongImportBehaviour", which is made when there is none.
    static SongImport& Instance();

    /// The picker's callback. An empty path means that nothing was picked.
    void onSongExportFinish(const std::string& filePath);

    /// Whether or not a file was picked: time to hide the searching indicator.
    Event<> OnPickerClosed;
    /// `DIYSoundDataManager::iosDIYPath` is set: time to ask the player to confirm.
    Event<> OnSongPicked;
};

}  // namespace fivelane
