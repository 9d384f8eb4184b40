/*
 * Passes the result of the music picker on to the listeners, through a component that is found by
 * its object's name or added on first use.
 */
#include "audio/diy/SongImport.h"

#include "audio/diy/DIYSoundDataManager.h"
#include "engine/scene/Scenes.h"
#include "platform/Log.h"

namespace fivelane {

SongImport& SongImport::Instance() {
    constexpr char objectName[] = "SongImportBehaviour";
    Object* holder = Scenes::FindNamed(objectName);
    return (holder ? *holder : Scenes::Persistent().AddChild(objectName)).GetOrAdd<SongImport>();
}

void SongImport::onSongExportFinish(const std::string& filePath) {
    Log::Info("On Export Finish {}", filePath);
    OnPickerClosed.Raise();
    if (filePath.empty()) return;
    // Set before the event, so that its listeners find the new path.
    DIYSoundDataManager::Instance().iosDIYPath = filePath;
    OnSongPicked.Raise();
}

}  // namespace fivelane
