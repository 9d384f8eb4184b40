/*
 * Keeps the notification schedule in memory and mirrors it in a JSON file, so that entries and the
 * last id given out survive a restart. The constructor reads the file back, and sending or
 * cancelling rewrites it. No timer runs here: whether a notification has been delivered or
 * received is worked out from its fire time and the calendar clock at the moment someone asks.
 */
#include <nlohmann/json.hpp>

#include <algorithm>
#include <utility>

#include "platform/Files.h"
#include "platform/Platform.h"
#include "platform/outside/Outside.h"

namespace fivelane::platform {
namespace {

class LocalNotifications final : public Notifications {
public:
    // Hearing starts at the launch, so what came due before it is never handed out by
    // `TakeReceived`. `heardUntil` is computed from `clock`, which must therefore stay declared
    // before it.
    explicit LocalNotifications(Platform& platform)
        : clock(platform.clock),
          file(platform.paths.data / "notifications.json"),
          heardUntil(clock.Calendar()) {
        if (const auto text = ReadFile(file)) Read(*text);
    }

    void RegisterChannel(const NotificationChannel& channel) override { channels.push_back(channel.id); }

    int Send(Notification notification) override {
        // An unknown channel only earns a warning; the notification is scheduled all the same.
        if (std::ranges::count(channels, notification.channel) == 0) {
            Log::Warning("A notification names the unknown channel '{}'", notification.channel);
        }
        // Whatever id the caller filled in is overwritten. Counting up before use makes the first
        // id 1, and saving `lastId` keeps a cancelled id from being given out again after a
        // restart.
        notification.id = ++lastId;
        schedule.push_back(std::move(notification));
        Save();
        return lastId;
    }

    void Cancel(int id) override {
        // The file is rewritten only if an entry was really removed.
        if (std::erase_if(schedule, [id](const Notification& each) { return each.id == id; })) Save();
    }

    Status StatusOf(int id) const override {
        const auto found = std::ranges::find(schedule, id, &Notification::id);
        if (found == schedule.end()) return Status::Idle;
        // Delivered entries stay in the schedule, so they keep answering `Delivered` until they
        // are cancelled.
        return found->fireTime <= clock.Calendar() ? Status::Delivered : Status::Scheduled;
    }

    std::vector<Notification> TakeReceived() override {
        // The window excludes its start and includes its end, so no entry is reported twice while
        // the clock runs forward. Asked at 100 and again at 160, the second call gives fire times
        // 101 to 160, and the next begins after 160.
        const auto since = std::exchange(heardUntil, clock.Calendar());
        std::vector<Notification> received;
        for (const Notification& each : schedule) {
            if (each.fireTime > since && each.fireTime <= heardUntil) received.push_back(each);
        }
        return received;
    }

    bool OpenedFromNotification() const override { return false; }

private:
    void Read(const std::string& text) {
        try {
            const auto json = nlohmann::json::parse(text);
            // An exception further down keeps `lastId` and the entries read before the damaged
            // one.
            lastId = json.at("lastId");
            for (const auto& each : json.at("schedule")) {
                const std::chrono::sys_seconds fireTime{
                    std::chrono::seconds(each.at("fireTime").get<std::uint32_t>())};
                schedule.push_back({each.at("title"), each.at("text"), each.at("smallIcon"),
                                    each.at("largeIcon"), fireTime, each.at("channel"), each.at("id")});
            }
        } catch (const nlohmann::json::exception& error) {
            Log::Warning("The notification schedule is damaged: {}", error.what());
        }
    }

    void Save() const {
        nlohmann::json json{{"lastId", lastId}, {"schedule", nlohmann::json::array()}};
        for (const Notification& each : schedule) {
            json["schedule"].push_back({{"id", each.id},
                                        {"title", each.title},
                                        {"text", each.text},
                                        {"smallIcon", each.smallIcon},
                                        {"largeIcon", each.largeIcon},
                                        {"channel", each.channel},
                                        {"fireTime", each.fireTime.time_since_epoch().count()}});
        }
        // Ill-formed UTF-8 in a title or text is replaced, where the default handling would throw.
        ReplaceFile(file, json.dump(2, ' ', false, nlohmann::json::error_handler_t::replace));
    }

    const Clock& clock;
    std::filesystem::path file;
    std::chrono::system_clock::time_point heardUntil;
    std::vector<std::string> channels;
    std::vector<Notification> schedule;
    int lastId = 0;
};

}  // namespace

std::unique_ptr<Notifications> MakeLocalNotifications(Platform& platform) {
    return std::make_unique<LocalNotifications>(platform);
}

}  // namespace fivelane::platform
