#include "app/SplashScene.h"

#include "app/HomeScene.h"
#include "app/StartupRules.h"
#include "core/save/DataManager.h"
#include "core/save/DiamondsManager.h"
#include "core/save/GameDataManager.h"
#include "core/tables/SongData.h"
#include "core/util/ItemConstData.h"
#include "core/util/Timer.h"
#include "engine/CurrentPlatform.h"
#include "engine/Screen.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Controls.h"
#include "engine/canvas/Text.h"
#include "engine/tween/Tween.h"
#include "resources/ResourceManager.h"
#include "run/doors/SelectDoorManager.h"
#include "run/level/GameManager.h"
#include "services/CountryLookup.h"
#include "services/Services.h"
#include "services/ads/AdsEventExecutor.h"
#include "services/ads/AdsManager.h"
#include "services/ads/OpenAdManager.h"
#include "services/analytics/ATTManager.h"
#include "services/analytics/AnalyticDataHelper.h"
#include "services/remoteconfig/CloudServices.h"
#include "ui/localization/LanguageManager.h"

namespace fivelane {
namespace {

/// This many frames of waiting advance the bar, which then stops short of full.
constexpr int LoopNunmber = 200;
constexpr float WaitingStep = 1.5f / LoopNunmber, MostWhileWaiting = 0.95f;
/// Of the bar a second, once all is loaded.
constexpr float FinishingSpeed = 6;
constexpr float OpenAdDelay = 5, OpenAdPatience = 3;
constexpr float FadeSeconds = 0.2f;
/// By then the loading board has covered the song list.
constexpr float LoadingBoardSeconds = 0.35f;
/// How long a returning player waits for the server's lists and the updates they bring. A server that answers
/// at a trickle would otherwise hold the game at its splash for ever; what is still on its way goes on in
/// the background, as it would after a failure.
constexpr double RemoteCheckSeconds = 15;
constexpr int LowFrameRate = 30, LeastTierForHighQuality = 4;
/// The most pixels across at which a weak device draws the showrooms. Others draw them at the screen's size.
constexpr int HomeRenderTexture = 512;

bool IsReturning() { return DataManager::IsFirstPlayInst.Get() != 0; }

/// Stores the memory tier and gives its label.
std::string calcMemorySize() {
    const auto tier = MemoryTier(CurrentPlatform().device.memoryMb);
    if (!tier) {
        Log::Info("检查内存大小");
        return "0";
    }
    ItemConstData::State().PlyaerMemory = *tier;
    return fmt::format("{}g", *tier);
}

void StartServiceLayers() {
    AnalyticHelper::Initialize();
    AnalyticDataHelper::InitStart();
    ATTManager::InitStart();
    CloudServices::Instance().InitStart();
    Timer::Instance().AddTimeEvent(std::make_shared<TimeEvent>(
        TimeEvent{.delay = OpenAdDelay, .action = [] { Timer::Instance().needWaitOpenAd = false; }}));
    // The analytics listen to the wallet, so it opens after them.
    GameDataManager::Instance();
    DiamondsManager::Instance();
}

void ReportLaunch() {
    AnalyticHelper::FireEvent(Event_Type::get_start_app);
    // A locale with no country gives "Error", which is no country: the next source fills it instead.
    if (const std::string country = DataManager::GetISOCountry();
        DataManager::PlayerCountry.Get().empty() && country != "Error") {
        DataManager::PlayerCountry.Set(country.substr(0, 2));
        Log::Info("测试获得本地语言:{}", DataManager::PlayerCountry.Get());
    }
    AnalyticHelper::FireEvent(Event_Type::gt_ram, {AnalyticHelper::UserNew(), {"Memeory", calcMemorySize()}});
    AnalyticHelper::FireEvent(Event_Type::gt_open, {AnalyticHelper::UserNew()});
}

void InitSocialSdk() { OutsideServices().social->ActivateApp(); }

bool IsWeakAndroid() {
    return !CurrentPlatform().device.IsIos() && ItemConstData::State().PlyaerMemory < LeastTierForHighQuality;
}

void ChooseQuality() {
    Screen::QualitySettings& quality = Screen::Quality();
    if (CurrentPlatform().device.IsIos()) {
        quality.targetFrameRate = LowFrameRate;
    } else if (IsWeakAndroid()) {
        quality.targetFrameRate = LowFrameRate;
        quality.antiAliasing = 1;
        Log::Info("玩家小于3g内存  默认低配模式");
    } else {
        quality.antiAliasing = 2;
        Log::Info("玩家大于3g内存  高配模式");
    }
}

/// Falls back on the table's first song, since a regional or updated table may lack the one asked for.
void EnterSong(int songId) {
    SongLevelData* song = SongDataManager::Instance().GetItem(songId);
    if (!song) song = SongDataManager::Instance().GetFirstItem();
    if (!song) return Log::Error("There is no song to start with");
    SelectDoorManager::Instance().GetCarDate();
    Log::Info("Starting with song {}", song->SongId);
    GameManager& game = GameManager::Instance();
    game.currentSongId = song->SongId;
    game.EnterGame(song, Event_Type::btn_main_play);
}

}  // namespace

void SplashScene::OnCreate() {
    AdsEventExecutor::Initialize();
    CreateServices();
    Screen::Quality().textureLimit = TextureLimit(Screen::Height());
    Log::Info("Memory tier {}", calcMemorySize());
    StartCrashReports();
    StartRoutine(LoadCountryInfo());
}

Routine SplashScene::Start() {
    ResourceManager& resources = ResourceManager::Instance();
    const auto report = [this] { resourcesReported = true; };
    PrintRecordStartupTime("GameStart");
    PrintRecordStartupTime("ResourceManagerInit Start");
    resources.BeginInit(*this, report);
    co_await WaitForResources();
    PrintRecordStartupTime("Load Config all");
    resources.LoadAllConfig(*this, report);
    co_await WaitForResources();

    Log::Info("System language {}, language in use {}", CurrentPlatform().device.language,
              LanguageManager::usedLanguage());
    loadingText->SetText(LanguageManager::GetString("loading..."));
    StartServiceLayers();
    PrintRecordStartupTime("Splash Start");
    ReportLaunch();
    KeepDates(IsReturning());
    ChooseQuality();

    PrintRecordStartupTime("Load Config");
    PrintRecordStartupTime("Load Init Remote");
    if (IsReturning()) {
        AnalyticHelper::FireEvent(Event_Type::get_receive_load);
        resources.InitRemote(*this);
        resources.WaitforFinish(*this, report);
        co_await WaitForResources(RemoteCheckSeconds);
    }
    PrintRecordStartupTime("Load Config all wait");
    PrintRecordStartupTime("Load Config Finish");
    StartRoutine(LoadMenuScene());
    InitSocialSdk();
}

Routine SplashScene::WaitForResources(double patience) {
    const double deadline = Time::RealNow() + patience;
    while (!std::exchange(resourcesReported, false)) {
        if (Time::RealNow() >= deadline) {
            Log::Warning("Going on without the server, which has not finished in {} s", patience);
            co_return;
        }
        if (waitnum++ < LoopNunmber)
            AdvanceBar(std::min(WaitingStep, MostWhileWaiting - loadingSlider->Value()));
        co_await NextFrame();
    }
}

Routine SplashScene::LoadMenuScene() {
    PrintRecordStartupTime("Load MainMenu");
    AnalyticHelper::FireEvent(Event_Type::get_home_load);
    Scenes::Load(HomeScene::SceneName);
    PrintRecordStartupTime("Load Scene Finish");
    HomeScene::Instance().InitHomeScene();
    if (IsWeakAndroid()) HomeScene::Instance().LimitShowroomWidth(HomeRenderTexture);
    while (loadingSlider->Value() < 1) {
        AdvanceBar(FinishingSpeed * Time::RealDelta());
        co_await NextFrame();
    }

    PrintRecordStartupTime("ShowOpenAd");
    OpenAdManager::Instance().ShouldShowAPPOpen();
    AnalyticDataHelper::Track(Event_DataType::sdk_success);
    PrintRecordStartupTime("ShowOpenAd Finish");
    if (!IsReturning()) {
        co_await EnterGuideSong();
        co_return;
    }

    const bool coldStart = ItemConstData::State().m_OpenColdStart;
    if (coldStart) {
        PrintRecordStartupTime("ColdStart");
        ItemConstData::State().isColdStart = true;
        EnterSong(ColdStartSongId(SongDataManager::Instance().SongLevelDataSortList));
    }
    GameManager::Instance().StartEnterGame();
    AnalyticDataHelper::Track(Event_DataType::ui_isreday);
    PrintRecordStartupTime("Load MainMenu Finish");
    FadeOut(coldStart ? LoadingBoardSeconds : 0);
    PrintRecordStartupTime("Enter Game");
    co_await WaitOpenAd();
}

// The level loader unloads this scene once the song has loaded.
Routine SplashScene::EnterGuideSong() {
    GameManager& game = GameManager::Instance();
    game.StartEnterGame();
    constexpr int FramesToChooseSong = 3;
    for (int frame = 0; frame < FramesToChooseSong; ++frame) co_await NextFrame();
    PrintRecordStartupTime("FirstEnterGame");
    game.UserIsFirst = true;
    game.GuideSongID = game.currentSongId;
    EnterSong(game.GuideSongID);
    FadeOut(LoadingBoardSeconds);
}

Routine SplashScene::WaitOpenAd() {
    co_await Seconds(OpenAdDelay);
    const double deadline = Time::Now() + OpenAdPatience;
    co_await Until([&] { return AdsManager::Instance().IsOpenAdReady() || Time::Now() > deadline; });
    OpenAdManager::Instance().ShouldShowAPPOpen();
    Scenes::Unload(SceneName);
}

void SplashScene::AdvanceBar(float amount) { loadingSlider->SetValue(loadingSlider->Value() + amount); }

void SplashScene::FadeOut(float delay) {
    tween::Value(*this, 1.0f, 0.0f, FadeSeconds, [this](float alpha) { splashRoot->alpha = alpha; })
        .Delayed(delay)
        .InRealTime()
        .OnComplete([this] { splashRoot->GetObject().SetActive(false); });
}

void SplashScene::PrintRecordStartupTime(std::string_view step) {
    const double now = Time::RealNow();
    Log::Info("{} 加载 {:.3f}", step, now - std::exchange(lastRecordStartupTime, now));
}

}  // namespace fivelane
