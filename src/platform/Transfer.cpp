/*
 * Carries one HTTP answer from whatever fetches it to the request its caller holds. Begin records
 * the status and headers, Deliver hands bytes to the receiver or, without one, gathers them in the
 * body, and Finish settles the error. All three work through Guarded, which skips a step once the
 * request is done or dropped, so after an Abort the fetching side learns from IsWanted that it can
 * stop.
 */
#include "platform/Transfer.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

#include "platform/Ascii.h"

namespace fivelane::platform {
namespace {

constexpr int FirstErrorStatus = 400;
constexpr int RangeNotSatisfiable = 416;

}  // namespace

std::optional<std::string> HttpRequest::Header(std::string_view name) const {
    const auto header = headers.find(AsciiLower(name));
    return header == headers.end() ? std::nullopt : std::optional(header->second);
}

// The whole text must be a number that fits: a missing header, "12a" or a value past 64 bits gives
// no length.
std::optional<std::uint64_t> HttpRequest::ContentLength() const {
    const std::string text = Header("Content-Length").value_or("");
    std::uint64_t length = 0;
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), length);
    if (failure != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return length;
}

float HttpRequest::Progress() const {
    constexpr float OfUnknownLength = 0.5f;
    if (done && !Failed()) return 1;
    if (received == 0) return 0;
    const std::uint64_t length = ContentLength().value_or(0);
    // 50 bytes of 200 give 0.25. A length of zero counts as unknown, and the cap holds when more
    // arrives than was announced.
    return length ? std::min(1.0f, static_cast<float>(received) / static_cast<float>(length))
                  : OfUnknownLength;
}

void HttpRequest::Abort() {
    if (done) return;
    done = true;
    status = 0;
    error = "Request aborted";
}

Transfer::Transfer(const std::shared_ptr<HttpRequest>& request, std::string url,
                   std::shared_ptr<HttpReceiver> receiver)
    : target(request), receiver(std::move(receiver)) {
    request->url = std::move(url);
}

bool Transfer::IsWanted() const {
    const auto request = target.lock();
    return request && !request->done;
}

// The locked pointer keeps the request alive while the step runs, even if its holder lets go
// meanwhile.
void Transfer::Guarded(const std::function<void(HttpRequest&)>& step) {
    const auto request = target.lock();
    if (!request || request->done) return;
    try {
        step(*request);
    } catch (const std::exception& failure) {
        End(*request, fmt::format("The receiver failed: {}", failure.what()));
    }
}

void Transfer::Begin(int status, std::string statusReason, std::map<std::string, std::string> headers) {
    begun = true;
    // Servers word this one differently, and resuming a download depends on recognising it.
    reason = status == RangeNotSatisfiable ? "Range Not Satisfiable" : std::move(statusReason);
    Guarded([&](HttpRequest& request) {
        request.status = status;
        request.headers = std::move(headers);
        if (receiver) receiver->OnHeaders(request);
    });
}

bool Transfer::Deliver(std::string_view bytes) {
    if (bytes.empty()) return IsWanted();
    Guarded([&](HttpRequest& request) {
        request.received += bytes.size();
        // Tested before appending, so a piece that would cross the limit is not stored at all.
        if (!receiver && request.body.size() + bytes.size() > mostBodyBytes) {
            End(request, fmt::format("The answer is longer than {} bytes", mostBodyBytes));
        } else if (!receiver) {
            request.body += bytes;
        } else if (!receiver->OnData(bytes) && !request.done) {
            // A receiver that aborted the request from inside OnData keeps that error, hence the
            // test of done.
            End(request, "The receiver stopped the transfer");
        }
    });
    return IsWanted();
}

void Transfer::Finish(std::string networkError) {
    Guarded([&](HttpRequest& request) {
        End(request, std::move(networkError));
        if (receiver && !request.Failed()) receiver->OnComplete();
    });
}

// An HTTP error outranks the network's: status 404 with reason "Not Found" gives "HTTP/1.1 404 Not
// Found", whatever networkError says.
void Transfer::End(HttpRequest& request, std::string networkError) const {
    request.done = true;
    request.error = request.status >= FirstErrorStatus ? fmt::format("HTTP/1.1 {} {}", request.status, reason)
                                                       : std::move(networkError);
}

}  // namespace fivelane::platform
