#include "screens/diy/DiyCards.h"

#include "audio/diy/DIYSoundDataManager.h"
#include "core/framework/Seams.h"
#include "engine/canvas/Controls.h"
#include "engine/text/Utf8.h"
#include "platform/Http.h"
#include "run/level/GameManager.h"
#include "screens/diy/DiyBoards.h"
#include "screens/diy/DiySongLoad.h"
#include "screens/diy/SongScan.h"
#include "services/ads/AdGates.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/AnalyticHelper.h"
#include "ui/widgets/Visibility.h"

namespace fivelane {
namespace {

constexpr std::size_t LongestName = 20;
constexpr std::size_t LongestMark = 12;  // of what tells a cut name apart, kept after the cut
/// The ways to ask for a DIY song, as analytics numbers them.
constexpr int ByAd = 1, ForFree = 2;

}  // namespace

void UISongDIY::OnInit() {
    freePlayBtn->onClick.Subscribe(*this, &UISongDIY::OnFreeBtnClick);
    addPlayBtn->onClick.Subscribe(*this, &UISongDIY::OnPlayBtnClick);
    DIYSoundDataManager::Instance().OnCanPlayDIYChange.Subscribe(*this, &UISongDIY::OnStateChange);
}

void UISongDIY::OnEnable() {
    const DIYSoundDataManager& sounds = DIYSoundDataManager::Instance();
    OnStateChange(sounds.CanPlayDIY());
    flag->SetActive(sounds.FirstPoint());
}

void UISongDIY::OnStateChange(bool canPlay) {
    freePlayBtn->GetObject().SetActive(canPlay);
    addPlayBtn->GetObject().SetActive(!canPlay);
}

void UISongDIY::OnFreeBtnClick() {
    GlobalFunc::GetPerMissionScanning();
    AnalyticHelper::FireEvent(Event_Type::btn_main_playmysong, {{"type", ForFree}});
}

void UISongDIY::OnPlayBtnClick() {
    if (!GameManager::Instance().DiyAds) return DIYSoundDataManager::Instance().SetCanPlayDIY(true);
    AdsManager::Instance().AnnounceRequest(Event_DataPage::main, AdSituation::DiySong);
    GlobalFunc::ShowRewardAd(AdType::diySound, *this);
    AnalyticHelper::FireEvent(Event_Type::btn_main_playmysong, {{"type", ByAd}});
}

void UISongDIY::OnAdRewarded(bool rewarded) {
    if (!rewarded) return;
    OnFreeBtnClick();
    DIYSoundDataManager::Instance().SetCanPlayDIY(true);
    AnalyticHelper::FireEvent(Event_Type::adv_show_success,
                              {{"ad_position", "main_mysong"}, {"ad_position_type", "mysong"}});
    DIYSoundDataManager::Instance().SetFirstPoint(false);  // the dot goes from the next showing on
}

void UISongSavedDIY::OnInit() {
    playBtn->onClick.Subscribe(*this, [this] {
        if (const auto* record = std::get_if<DIYData>(&Data()))
            PlayDiySong(record->audioPath, record->songName, WndName::level);
    });
}

void UISongSavedDIY::OnUpdate() {
    const auto* record = std::get_if<DIYData>(&Data());
    cupList->SetNum(record ? record->cup : 0);
    if (!record) return;
    // Cut as every other board cuts a name, with a mark that there is more, but before what tells the file
    // apart from others of its name, where that is short.
    const std::filesystem::path file = platform::PathOfFileUrl(record->audioPath);
    const std::string name =
        ShownSongName(record->songName, file.string(), Notices::Instance().Text("diy_untitled"));
    const std::vector<std::string_view> graphemes = Utf8::Graphemes(name);
    if (graphemes.size() <= LongestName) return songName->SetText(name);
    const std::size_t mark = MarkGraphemes(record->songName, file);
    const std::size_t head = mark <= LongestMark ? LongestName - mark : LongestName;
    std::string shown(Utf8::FirstGraphemes(name, head));
    shown += "…";
    if (mark <= LongestMark)
        for (const std::string_view grapheme : std::span(graphemes).last(mark)) shown += grapheme;
    songName->SetText(shown);
}

}  // namespace fivelane
