#pragma once

#include <functional>
#include <string>

namespace fivelane::platform {

/// The player's consent to advertising tracking. Main thread only.
class TrackingConsent {
public:
    enum class Status { NotDetermined, Restricted, Denied, Authorized };

    virtual ~TrackingConsent() = default;

    virtual bool IsNeeded() const = 0;
    virtual Status Current() const = 0;
    /// Shows the prompt; `answer` is given the new status's number as text.
    virtual void Request(std::function<void(const std::string&)> answer) = 0;
};

}  // namespace fivelane::platform
