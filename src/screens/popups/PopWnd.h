#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/save/Stored.h"
#include "engine/scene/Object.h"

namespace fivelane {

class CoinRewardPage;
class FreeCarPage;
class FreeColorPage;
class FreeSongPage;
class PopPage;
class RatePage;
class ShieldPage;
struct SongLevelData;

/// 1 once the free-colour page has been opened.
inline constexpr Stored<int> FreeColorGiven{"FreeColor"};

/// The popup host: it queues what is worth a popup, and shows at most one page for each pass.
class PopWnd : public Component {
public:
    /// The board whose queue a pass serves.
    enum class PopPosition { level, gameover, gameplay };
    /// Only `freeCar`, `freeColor` and `getCoin` are ever shown from a queue.
    enum class PopPriorityType {
        freeCar = 1,
        freeColor,
        mile,
        recommendCar,
        rate,
        diamondsong,
        getCoin,
        extra
    };
    /// Why a free song is offered.
    enum class PopFreeSongType { ThreeStar, DoubleOne, HaveStar };

    /// Empty until the home scene has made it.
    static Ref<PopWnd> Instance();
    PopWnd();

    Ref<FreeCarPage> freeCarPage;
    Ref<CoinRewardPage> coinPage;
    Ref<FreeColorPage> UnlockFreeColorGo;
    Ref<FreeSongPage> UnlockSongGo;
    Ref<ShieldPage> shieldPage;
    Ref<RatePage> RateUs;
    Ref<PopPage> searchRoot;

    std::vector<PopPriorityType> LevelPanelPopList, GameOverPanelPopList, GamePlayPanelPopList;
    /// Shows the first page that this position's queue calls for, and empties all three queues.
    void PopPanelFunc(PopPosition position);

    // The free song

    PopFreeSongType popFreeSongType = PopFreeSongType::ThreeStar;
    /// The song of the free-song page; null once that has closed.
    SongLevelData* songleveldata = nullptr;
    /// By song name: its audio was fetched ahead of its offer.
    std::map<std::string, bool> BeforeHandDic;
    /// Unlocks the song and offers to play it. Null only forgets the last one.
    void SetUnlockSongActive(SongLevelData* songdata, bool active);
    void SetPopFreeSongPlayState(bool isPlay);

    // The rating page

    /// From its opening until the next return to the song list.
    bool isPopRateUs = false;
    void ShowPopWndRateUs();

    // The overlay shown while the device is searched for audio files

    void ShowSearching();
    void HideSearching();

    /// A run of `song` is entered. The song list's pages close: the run's loading board takes the song list's
    /// place, and a page over it would be the only thing to tap. The results' gifts stay for the next song.
    void Entering(const SongLevelData* song);

private:
    void OnStart() override { PopPanelFunc(PopPosition::level); }

    void OfferFreeColor();
    void OfferFreeCar();
};

/// Adds the host and its pages to the UI root.
void AddPopups();

}  // namespace fivelane
