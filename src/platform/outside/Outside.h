#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/outside/AdService.h"
#include "platform/outside/Notifications.h"
#include "platform/outside/RemoteConfigService.h"
#include "platform/outside/Reporting.h"
#include "platform/outside/TrackingConsent.h"

namespace fivelane::platform {

struct Platform;

// The local services. With the default settings none of them opens a connection.

/// These append to "<data>/events/<service>.jsonl": app, product, attribution, social and crashes.
std::unique_ptr<AppAnalytics> MakeLocalAppAnalytics(Platform& platform);
std::unique_ptr<ProductAnalytics> MakeLocalProductAnalytics(Platform& platform);
std::unique_ptr<Attribution> MakeLocalAttribution(Platform& platform);
std::unique_ptr<Social> MakeLocalSocial(Platform& platform);
std::unique_ptr<CrashReports> MakeLocalCrashReports(Platform& platform);
/// A JSON object at the setting "remoteConfigUrl".
std::unique_ptr<RemoteConfigService> MakeLocalRemoteConfig(Platform& platform);
/// Adds the text, number and true-or-false members of such an object to `values`, numbers as JSON and
/// true and false as "1" and "0". Returns why the answer is refused, or an empty text.
std::string ReadRemoteConfigAnswer(std::string_view body, std::map<std::string, std::string>& values);
/// Every load fails unless the setting "adInventory" is on.
std::unique_ptr<AdService> MakeLocalAdService(Platform& platform);
/// Keeps the schedule in "<data>/notifications.json".
std::unique_ptr<Notifications> MakeLocalNotifications(Platform& platform);
/// Answers from the settings object "trackingConsent".
std::unique_ptr<TrackingConsent> MakeLocalTrackingConsent(Platform& platform);

/// The outside services of one launch. A port, or a test, puts its own in their place.
struct Outside {
    explicit Outside(Platform& platform)
        : appAnalytics(MakeLocalAppAnalytics(platform)),
          productAnalytics(MakeLocalProductAnalytics(platform)),
          attribution(MakeLocalAttribution(platform)),
          social(MakeLocalSocial(platform)),
          crashReports(MakeLocalCrashReports(platform)),
          remoteConfig(MakeLocalRemoteConfig(platform)),
          ads(MakeLocalAdService(platform)),
          notifications(MakeLocalNotifications(platform)),
          trackingConsent(MakeLocalTrackingConsent(platform)) {}

    std::unique_ptr<AppAnalytics> appAnalytics;
    std::unique_ptr<ProductAnalytics> productAnalytics;
    std::unique_ptr<Attribution> attribution;
    std::unique_ptr<Social> social;
    std::unique_ptr<CrashReports> crashReports;
    std::unique_ptr<RemoteConfigService> remoteConfig;
    std::unique_ptr<AdService> ads;
    std::unique_ptr<Notifications> notifications;
    std::unique_ptr<TrackingConsent> trackingConsent;
};

}  // namespace fivelane::platform
