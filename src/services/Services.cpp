/*
 * Sets up the launch's outside services and managers, and passes faults on to the crash reports.
 */
#include "services/Services.h"

#include "engine/CurrentPlatform.h"
#include "engine/Faults.h"
#include "services/KeptAnswers.h"
#include "services/ads/AdsManager.h"
#include "services/ads/OpenAdManager.h"
#include "services/analytics/ProductSession.h"
#include "services/analytics/VisitCounter.h"
#include "services/notifications/MobileNotificationManager.h"
#include "services/remoteconfig/CloudServices.h"

namespace fivelane {

platform::Outside& OutsideServices() {
    // The wrapper builds the `Outside` from the current platform, so `PerLaunch` needs no
    // arguments to make one.
    struct Holder {
        platform::Outside outside{CurrentPlatform()};
    };
    return PerLaunch<Holder>().outside;
}

void CreateServices() {
    // This comes first, so that no manager made below can read an oversized answer.
    DropOversizedAnswers();
    Log::Info("The attribution service starts with the product analytics");
    VisitCounter::Instance();
    ProductSession::Instance();
    CloudServices::Instance();
    AdsManager::Instance();
    OpenAdManager::Instance();
    if (!CurrentPlatform().device.IsIos()) MobileNotificationManager::Instance();
}

void StartCrashReports() {
    // The service is started before faults are forwarded to it.
    OutsideServices().crashReports->Start(CurrentPlatform().settings.Text("crashReportAppId"));
    Faults::Forward([](std::string_view what) { OutsideServices().crashReports->Report(what); });
}

}  // namespace fivelane
