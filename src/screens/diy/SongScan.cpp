/*
 * Runs the search for the player's own songs as a routine behind the searching panel. On Android
 * the device is scanned, a job names the files, and the routine then replaces the list in
 * DIYSoundDataManager and opens the picker. On iOS the system picker runs instead, and its result
 * goes to SongImport.
 */
#include "screens/diy/SongScan.h"

#include "audio/diy/DIYSoundDataManager.h"
#include "audio/diy/SongImport.h"
#include "core/framework/Seams.h"
#include "core/mysongs/SavedSongs.h"
#include "core/mysongs/SongNames.h"
#include "engine/CurrentPlatform.h"
#include "screens/diy/DiyBoards.h"
#include "screens/popups/PopWnd.h"
#include "services/ads/OpenAdManager.h"

namespace fivelane::GlobalFunc {
namespace {

constexpr float ToastSeconds = 3;

Routine Scan() {
    auto scanning = CurrentPlatform().music.Scan();
    // The condition may hold a reference across the wait, because the local lives in the
    // coroutine's frame.
    co_await Until([&] { return scanning.IsDone(); });
    // The names that the saved songs' files have now, as names come and go with the files beside them.
    auto naming = CurrentPlatform().jobs.Run(
        [folder = CurrentPlatform().music.Folder(), paths = scanning.Take(),
         untitled = Notices::Instance().Text("diy_untitled"), savedFiles = SavedSongs::Files()] {
            // The job works on its own copies of the folder, the paths, the text and the saved
            // files, all captured by value.
            std::vector<SoundFile> files = NameSoundFiles(folder, paths, untitled);
            SavedSongs::SongOfFile songOfFile;
            for (const SoundFile& file : files)
                if (savedFiles.contains(file.soundPath)) songOfFile.emplace(file.soundPath, file.soundName);
            return std::pair(std::move(files), std::move(songOfFile));
        });
    co_await Until([&] { return naming.IsDone(); });
    PopWnd::Instance()->HideSearching();
    DIYSoundDataManager& sounds = DIYSoundDataManager::Instance();
    // Must come before the sources are added, so that files of an earlier scan don't linger in the
    // list.
    sounds.Reset();
    const auto [files, songOfFile] = naming.Take();
    for (const SoundFile& file : files) sounds.AddSource(file.soundName, file.soundPath);
    // Done before the picker opens, so that saved songs already go by their files' present names
    // when the player sees the list.
    SavedSongs::FollowFiles(songOfFile);
    DIYMusicSelectWnd::Instance()->Show();
}

Routine Pick() {
    auto picking = CurrentPlatform().music.Pick();
    co_await Until([&] { return picking.IsDone(); });
    PopWnd::Instance()->HideSearching();
    SongImport::Instance().onSongExportFinish(picking.Take());
}

/// One search at a time, behind the searching panel.
void Search(Routine search) {
    // The routine passed in has to hide the panel itself once its answer is there, as Scan and
    // Pick do; nothing here does it.
    PopWnd::Instance()->ShowSearching();
    PopWnd::Instance()->RestartRoutine("searchSongs", std::move(search));
}

}  // namespace

void GetPerMissionScanning() {
    using platform::Permission;
    if (CurrentPlatform().device.IsIos()) return Search(Pick());

    platform::Activity& activity = CurrentPlatform().activity;
    Log::Info("result:  {}", static_cast<int>(activity.GetPermission()));
    // The permission is read afresh for each decision, as the request below may change it. Granted
    // skips the request and scans; Refused is not asked again and ends in the toast.
    if (activity.GetPermission() != Permission::Refused) OpenAdManager::Instance().pauseOnOther = true;
    if (activity.GetPermission() == Permission::NotGranted) activity.RequestPermission();
    if (activity.GetPermission() == Permission::Granted) return ScanningSongs();
    Notices::Instance().Toast("diy_no_permission", ToastSeconds, true);
}

void ScanningSongs() { Search(Scan()); }

}  // namespace fivelane::GlobalFunc
