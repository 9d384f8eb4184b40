#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/Http.h"

namespace fivelane::platform {

/// The side of a request that fills it in, whether from a file or from the network. Private to Http.
class Transfer {
public:
    Transfer(const std::shared_ptr<HttpRequest>& request, std::string url,
             std::shared_ptr<HttpReceiver> receiver);

    /// A body collected in the request that grows past this fails the request.
    void LimitBody(std::uint64_t bytes) { mostBodyBytes = bytes; }

    /// False once the request is done, aborted or dropped; the calls below then do nothing.
    bool IsWanted() const;

    /// Announces the response. Header names are in lower case.
    void Begin(int status, std::string reason, std::map<std::string, std::string> headers);
    bool HasBegun() const { return begun; }
    /// False when no more is wanted.
    bool Deliver(std::string_view bytes);
    /// Ends the request: with an HTTP error if the status is one, else with `networkError` if there is one.
    void Finish(std::string networkError = "");

private:
    /// Runs a step on the request if it is still wanted; an exception from the receiver fails it.
    void Guarded(const std::function<void(HttpRequest&)>& step);
    void End(HttpRequest& request, std::string networkError) const;

    std::weak_ptr<HttpRequest> target;
    std::shared_ptr<HttpReceiver> receiver;
    std::string reason;
    bool begun = false;
    std::uint64_t mostBodyBytes = UINT64_MAX;
};

}  // namespace fivelane::platform
