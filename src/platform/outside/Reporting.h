#pragma once

// The outside services that the game only tells things to. Main thread only; none of them ever blocks.

#include <string>
#include <string_view>

#include "platform/outside/Properties.h"

namespace fivelane::platform {

class AppAnalytics {
public:
    static constexpr char ValueParameter[] = "value";
    static constexpr char CurrencyParameter[] = "currency";

    virtual ~AppAnalytics() = default;
    /// A parameter is a double, a 64-bit integer or a text.
    virtual void LogEvent(std::string_view name, const Properties& parameters) = 0;
};

class ProductAnalytics {
public:
    virtual ~ProductAnalytics() = default;

    /// While it is off, nothing is sent.
    virtual void EnableTracking(bool on) = 0;
    virtual void CalibrateClock(std::string_view timeServer) = 0;
    virtual void SetAppId(std::string_view appId) = 0;
    virtual std::string DeviceId() const = 0;
    virtual std::string DistinctId() const = 0;

    /// Sent with every later event.
    virtual void SetSuperProperties(const Properties& properties) = 0;
    virtual void UserSet(const Properties& properties) = 0;
    /// Leaves alone the properties that the user already has.
    virtual void UserSetOnce(const Properties& properties) = 0;

    /// An empty `time` means now.
    virtual void Track(std::string_view name, const Properties& properties, std::string_view time) = 0;
    /// Counted once for each device.
    virtual void TrackFirst(std::string_view name) = 0;
    /// From now on the service reports the install and the app's start and end by itself.
    virtual void EnableAutoTrack() = 0;
};

class Attribution {
public:
    virtual ~Attribution() = default;
    virtual void Start(const Properties& additionalData) = 0;
    /// Every value is a text.
    virtual void SendEvent(std::string_view name, const Properties& values) = 0;
};

class Social {
public:
    virtual ~Social() = default;
    /// Reports that the app was opened, first starting the service if need be.
    virtual void ActivateApp() = 0;
    /// Dropped until the service has started.
    virtual void LogEvent(std::string_view name, const Properties& parameters) = 0;
};

class CrashReports {
public:
    virtual ~CrashReports() = default;
    /// Nothing is reported before this.
    virtual void Start(std::string_view appId) = 0;
    virtual void Report(std::string_view what) = 0;
};

}  // namespace fivelane::platform
