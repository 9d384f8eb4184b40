// The reporting services, each as a file of JSON lines in the data folder.

#include <fmt/chrono.h>
#include <nlohmann/json.hpp>

#include <utility>

#include "platform/BoundedFile.h"
#include "platform/Files.h"
#include "platform/Platform.h"
#include "platform/outside/Outside.h"

namespace fivelane::platform {
namespace {

std::filesystem::path EventsFolder(const Platform& platform) { return platform.paths.data / "events"; }

// One service's event file, a JSON object on each line. Every reporting class below owns one, and
// they differ in what they let through to it.
class Journal {
public:
    Journal(const Platform& platform, const std::string& service)
        : clock(platform.clock), file(EventsFolder(platform) / (service + ".jsonl"), SizeLimit) {}

    void Append(std::string_view event, const Properties& properties = {}, std::string_view time = {}) {
        // UTC in whole seconds, ending in Z. It needs a name of its own because the view chosen
        // below points into it.
        const std::string now =
            fmt::format("{:%FT%TZ}", fmt::gmtime(std::chrono::system_clock::to_time_t(clock.Calendar())));
        std::string line = ToJson({{"event", event}, {"time", time.empty() ? std::string_view(now) : time}});
        // The line ends in a brace, and the properties go in just before it:
        // {"event":"x","time":"t"} becomes {"event":"x","time":"t","properties":{}}. The leading
        // comma is right because two members always come first.
        line.insert(line.size() - 1, ",\"properties\":" + ToJson(properties));
        file.AppendLine(line);
    }

private:
    // 512 times 1024, or 524,288 bytes.
    static constexpr std::uintmax_t SizeLimit = 512 << 10;

    const Clock& clock;
    BoundedFile file;
};

class LocalAppAnalytics final : public AppAnalytics {
public:
    explicit LocalAppAnalytics(Platform& platform) : journal(platform, "app") {}

    void LogEvent(std::string_view name, const Properties& parameters) override {
        journal.Append(name, parameters);
    }

private:
    Journal journal;
};

// Besides its journal this service keeps a user file, with the properties set so far and the
// events already counted as first. `tracking` gates all writing to both.
class LocalProductAnalytics final : public ProductAnalytics {
public:
    explicit LocalProductAnalytics(Platform& platform)
        : journal(platform, "product"),
          deviceId(platform.device.id),
          userFile(EventsFolder(platform) / "user.json") {
        // A missing or damaged file parses to a discarded value, which contains nothing. Each part
        // is checked on its own, so a bad one becomes an empty object without costing the other.
        const auto stored = nlohmann::json::parse(ReadFile(userFile).value_or(""), nullptr, false);
        for (const char* part : {"properties", "firstEvents"}) {
            const bool whole = stored.contains(part) && stored[part].is_object();
            user[part] = whole ? stored[part] : nlohmann::json::object();
        }
    }

    ~LocalProductAnalytics() override {
        // This still goes through `Track`, so no end is written while tracking is off.
        if (autoTracking) Track("app_end", {}, {});
    }

    void EnableTracking(bool on) override { tracking = on; }
    // The file is stamped by the device's own clock and serves one app, so these two have nothing to set.
    void CalibrateClock(std::string_view) override {}
    void SetAppId(std::string_view) override {}
    std::string DeviceId() const override { return deviceId; }
    std::string DistinctId() const override { return "player-" + deviceId; }

    void SetSuperProperties(const Properties& properties) override { superProperties = properties; }
    void UserSet(const Properties& properties) override { ChangeUser("user_set", properties, true); }
    void UserSetOnce(const Properties& properties) override {
        ChangeUser("user_set_once", properties, false);
    }

    void Track(std::string_view name, const Properties& properties, std::string_view time) override {
        if (!tracking) return;
        Properties all = superProperties;
        // The event's own properties come last because `ToJson` lets a later value win: a super
        // property level=1 and an event's level=2 are written as level 2.
        all.insert(all.end(), properties.begin(), properties.end());
        journal.Append(name, all, time);
    }

    void TrackFirst(std::string_view name) override {
        // Tracking is tested first, so an event dropped while it is off is not marked and can
        // still be counted later. `emplace` reports false for a name that is already there.
        if (!tracking || !user["firstEvents"].emplace(name, true).second) return;
        // The mark is saved before the event is written, so a stop between the two loses the event
        // and does not count it twice.
        SaveUser();
        Track(name, {}, {});
    }

    void EnableAutoTrack() override {
        // Only the first call in a launch does anything, even if tracking was off and both events
        // were dropped. Tracking has to be enabled before this for them to be written.
        if (std::exchange(autoTracking, true)) return;
        TrackFirst("app_install");
        Track("app_start", {}, {});
    }

private:
    // The journal gets the operation with all the given properties, including those that
    // `user_set_once` then leaves unchanged in the user file.
    void ChangeUser(std::string_view operation, const Properties& properties, bool overwrite) {
        if (!tracking) return;
        journal.Append(operation, properties);
        const nlohmann::json before = user["properties"];
        // Passing through `ToJson` also replaces ill-formed text, on which the plain dump in
        // `SaveUser` would throw.
        user["properties"].update(nlohmann::json::parse(ToJson(properties)));
        // Laying the old values on top restores those that existed: with a=1 before and a=2, b=3
        // given, the result is a=1, b=3.
        if (!overwrite) user["properties"].update(before);
        // Setting the same values again costs no write of the user file.
        if (user["properties"] != before) SaveUser();
    }

    void SaveUser() const { ReplaceFile(userFile, user.dump()); }

    Journal journal;
    std::string deviceId;
    std::filesystem::path userFile;
    // An object with two members: "properties" by name, and "firstEvents" with true for each name
    // counted.
    nlohmann::json user;
    Properties superProperties;
    bool tracking = false;
    bool autoTracking = false;
};

class LocalAttribution final : public Attribution {
public:
    explicit LocalAttribution(Platform& platform) : journal(platform, "attribution") {}

    void Start(const Properties& additionalData) override { journal.Append("start", additionalData); }
    void SendEvent(std::string_view name, const Properties& values) override { journal.Append(name, values); }

private:
    Journal journal;
};

class LocalSocial final : public Social {
public:
    explicit LocalSocial(Platform& platform) : journal(platform, "social") {}

    // Each call writes a line, not only the one that starts the service.
    void ActivateApp() override {
        started = true;
        journal.Append("activate_app");
    }
    void LogEvent(std::string_view name, const Properties& parameters) override {
        if (started) journal.Append(name, parameters);
    }

private:
    Journal journal;
    bool started = false;
};

class LocalCrashReports final : public CrashReports {
public:
    explicit LocalCrashReports(Platform& platform) : journal(platform, "crashes") {}

    void Start(std::string_view) override { started = true; }
    void Report(std::string_view what) override {
        if (started) journal.Append("exception", {{"what", what}});
    }

private:
    Journal journal;
    bool started = false;
};

}  // namespace

std::unique_ptr<AppAnalytics> MakeLocalAppAnalytics(Platform& platform) {
    return std::make_unique<LocalAppAnalytics>(platform);
}

std::unique_ptr<ProductAnalytics> MakeLocalProductAnalytics(Platform& platform) {
    return std::make_unique<LocalProductAnalytics>(platform);
}

std::unique_ptr<Attribution> MakeLocalAttribution(Platform& platform) {
    return std::make_unique<LocalAttribution>(platform);
}

std::unique_ptr<Social> MakeLocalSocial(Platform& platform) {
    return std::make_unique<LocalSocial>(platform);
}

std::unique_ptr<CrashReports> MakeLocalCrashReports(Platform& platform) {
    return std::make_unique<LocalCrashReports>(platform);
}

}  // namespace fivelane::platform
