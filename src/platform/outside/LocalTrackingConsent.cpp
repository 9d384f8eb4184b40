/*
 * Plays the consent prompt from settings that are read once, at construction. `Request` moves the
 * current status to the configured answer and reports it before returning. Nothing is written
 * back, so the next launch starts from the settings again.
 */
#include "platform/Platform.h"
#include "platform/outside/Outside.h"

namespace fivelane::platform {
namespace {

class LocalTrackingConsent final : public TrackingConsent {
public:
    explicit LocalTrackingConsent(const Settings& settings)
        : needed(settings.Flag("trackingConsent.needed")),
          status(StatusOf(settings.Int("trackingConsent.status"))),
          playersAnswer(StatusOf(settings.Int("trackingConsent.answer"))) {}

    bool IsNeeded() const override { return needed; }
    Status Current() const override { return status; }

    void Request(std::function<void(const std::string&)> answer) override {
        // Set before the callback runs, so that `Current` already agrees with what the callback is
        // told.
        status = playersAnswer;
        answer(std::to_string(static_cast<int>(status)));
    }

private:
    // Numbers 0 to 3 are statuses; others, such as -1 or 4, count as not determined. The test
    // relies on `Authorized` being the last enumerator.
    static Status StatusOf(int number) {
        return number < 0 || number > static_cast<int>(Status::Authorized) ? Status::NotDetermined
                                                                           : static_cast<Status>(number);
    }

    bool needed;
    Status status;
    Status playersAnswer;
};

}  // namespace

std::unique_ptr<TrackingConsent> MakeLocalTrackingConsent(Platform& platform) {
    return std::make_unique<LocalTrackingConsent>(platform.settings);
}

}  // namespace fivelane::platform
