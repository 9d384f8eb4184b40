/*
 * Runs the about board. `OnInit` wires the buttons once, while `OnPrepare` redoes what may differ
 * between visits. Asking for consent opens the ad service's page and starts a routine that polls
 * it once a frame behind the loading cover.
 */
#include "screens/settings/AboutusWnd.h"

#include "engine/CurrentPlatform.h"
#include "engine/Time.h"
#include "engine/canvas/Text.h"
#include "services/Services.h"
#include "ui/localization/LanguageManager.h"

namespace fivelane {
namespace {

constexpr float LongestConsentWait = 5;

}  // namespace

std::string VersionText() {
    return LanguageManager::GetString("version") + " " + CurrentPlatform().device.appVersion;
}

bool AboutusWnd::OnInit() {
    FuWuTiaoKuanBtn->onClick.Subscribe(*this, &AboutusWnd::FuWuTiaoKuanFuc);
    YinSiZhengCeBtn->onClick.Subscribe(*this, &AboutusWnd::YinSiZhengCeFuc);
    closeTeam->onClick.Subscribe(*this, [this] { team->Hide(); });
    closeTiaoyue->onClick.Subscribe(*this, [this] { tiaoYue->Hide(); });
    ResetConsentBtn->onClick.Subscribe(*this, &AboutusWnd::ResetConsent);
    // `VersionText` is put together in code from a translated word, so the label must be set again
    // when the language changes.
    LanguageManager::LanguageChanged().Subscribe(*this, [this](const std::string&) { RefreshVersion(); });
    return true;
}

void AboutusWnd::OnPrepare() {
    ResetConsentBtn->GetObject().SetActive(OutsideServices().ads->NeedsConsentFlow());
    RefreshVersion();
}

void AboutusWnd::RefreshVersion() { Version->SetText(VersionText()); }

void AboutusWnd::ResetConsent() {
    OutsideServices().ads->ShowConsentFlow();
    RestartRoutine("consent", WaitForConsent());
}

Routine AboutusWnd::WaitForConsent() {
    const auto asking = [] {
        return OutsideServices().ads->ShownPage() == platform::AdService::Page::ConsentFlow;
    };
    loading->SetActive(true);
    // Counts real seconds down from 5 and stops early once the consent page is no longer shown, so
    // a page that stays open cannot hold the spinner for good.
    for (float loadingTime = LongestConsentWait; loadingTime >= 0 && asking();
         loadingTime -= Time::RealDelta())
        co_await NextFrame();
    loading->SetActive(false);
}

}  // namespace fivelane
