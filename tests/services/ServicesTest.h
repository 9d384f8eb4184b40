#pragma once

#include <sstream>

#include "core/framework/Seams.h"
#include "platform/Files.h"
#include "services/Services.h"
#include "services/analytics/AnalyticDataHelper.h"
#include "services/remoteconfig/CloudServices.h"
#include "support/LaunchTest.h"

namespace fivelane {

/// A launch whose services are brought up as the start-up scene does it.
class ServicesTest : public LaunchTest {
protected:
    struct Board : GameStatus {
        WndName CurrentBoard() const override { return current; }
        WndName current = WndName::level;
    };

    /// Keys stand for their words: reminders are made only once there are words for them.
    struct Words : Notices {
        bool HasTexts() const override { return true; }
    };

    ServicesTest() {
        onLaunch = [this] {
            board = &GameStatus::Install<Board>();
            Notices::Install<Words>();
            if (beforeServices) beforeServices();
            CreateServices();
            AnalyticHelper::Initialize();
            AnalyticDataHelper::InitStart();
            CloudServices::Instance().InitStart();
        };
    }

    /// The lines that a service's journal has gained since it was last asked for.
    std::vector<std::string> NewLines(const std::string& service) {
        const std::string text =
            platform::ReadFile(options.data / "events" / (service + ".jsonl")).value_or("");
        std::istringstream unread(text.substr(std::exchange(bytesRead[service], text.size())));
        std::vector<std::string> lines;
        for (std::string line; std::getline(unread, line);) lines.push_back(line);
        return lines;
    }

    /// The names of the events on those lines.
    std::vector<std::string> NewEvents(const std::string& service) {
        constexpr std::size_t NameStart = std::string_view(R"({"event":")").size();
        std::vector<std::string> names = NewLines(service);
        for (std::string& line : names) line = line.substr(NameStart, line.find('"', NameStart) - NameStart);
        return names;
    }

    void SkipJournals() {
        for (const char* service : {"app", "product", "attribution"}) NewLines(service);
    }

    void BeAway(double seconds) {
        Background();
        CurrentPlatform().clock.Skip(seconds);
        Foreground();
        Step(2);
    }

    std::function<void()> beforeServices;
    Board* board = nullptr;

private:
    std::map<std::string, std::size_t> bytesRead;
};

}  // namespace fivelane
