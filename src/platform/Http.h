#pragma once

// Polled requests for http://, https:// and file:// addresses. Main thread only: a request changes, and its
// receiver is called, only inside Http::Poll at the start of a frame.

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fivelane::platform {

class Clock;
class HttpRequest;
class Jobs;

/// The address of a local file. What follows "file://" is the path as it stands; nothing is escaped.
std::string FileUrl(const std::filesystem::path& path);
/// The path of such an address.
std::filesystem::path PathOfFileUrl(std::string_view url);
/// Percent-escapes everything but unreserved characters and "/", for a file name in a web address.
std::string EscapeUrlPath(std::string_view path);

/// Takes a response's body as it arrives, whatever its status. An exception fails the request.
class HttpReceiver {
public:
    virtual ~HttpReceiver() = default;
    /// The status and headers are known. Called once, before any data.
    virtual void OnHeaders(const HttpRequest& /*request*/) {}
    /// False stops the transfer, which then fails.
    virtual bool OnData(std::string_view bytes) = 0;
    /// The whole body has arrived and the request has not failed.
    virtual void OnComplete() {}
};

struct HttpOptions {
    std::map<std::string, std::string> headers;
    std::optional<std::string> postBody;     ///< Empty makes a GET.
    std::shared_ptr<HttpReceiver> receiver;  ///< Empty collects the body in the request.
    /// A body collected in the request that would be longer fails as a network error. Empty, or more than
    /// `Http::MostAnswerBytes`, is that.
    std::optional<std::uint64_t> mostBytes;
};

/// One request and its answer. Dropping the last pointer to it aborts it.
class HttpRequest {
public:
    const std::string& Url() const { return url; }
    bool IsDone() const { return done; }
    /// Done without a whole answer: no route, a bad certificate, a cut or stalled connection, an abort.
    bool IsNetworkError() const { return Failed() && !IsHttpError(); }
    /// Done with a status of 400 or more. A local file that cannot be read is a 404.
    bool IsHttpError() const { return done && status >= 400; }
    bool Failed() const { return !error.empty(); }
    /// Empty unless it failed. For an HTTP error it is like "HTTP/1.1 416 Range Not Satisfiable".
    const std::string& Error() const { return error; }

    /// 0 until the headers have arrived.
    int Status() const { return status; }
    /// A response header, by its name in any case.
    std::optional<std::string> Header(std::string_view name) const;
    std::optional<std::uint64_t> ContentLength() const;
    std::uint64_t BytesReceived() const { return received; }
    /// 0 until a byte of the body has arrived, above 0 from then on, 1 once all of it has.
    float Progress() const;
    /// Stays empty when there is a receiver.
    const std::string& Body() const { return body; }
    std::string TakeBody() { return std::move(body); }

    /// Ends it at once as a network error, unless it is done. The receiver is not called again.
    void Abort();

private:
    friend class Transfer;

    std::string url;
    bool done = false;
    int status = 0;
    std::string error;
    std::map<std::string, std::string> headers;  ///< By lower-case name.
    std::uint64_t received = 0;
    std::string body;
};

class Http {
public:
    /// A connection that delivers nothing for this long fails as a network error.
    static constexpr double StallSeconds = 30;
    /// An answer from the network that has no receiver, and so is held in the request, may be this long
    /// (far more than any list or setting); a longer one fails as a network error.
    static constexpr std::uint64_t MostAnswerBytes = 32 << 20;

    Http(const Clock& clock, Jobs& jobs);
    ~Http();

    /// Never done at once, not even with a bad address. Redirects are followed and certificates checked.
    [[nodiscard]] std::shared_ptr<HttpRequest> Send(std::string url, HttpOptions options = {});

    /// Moves every request on. On a stepped clock it gives a server a moment of real time to answer.
    void Poll();

    /// How many requests for anything but local files this launch has made.
    int NetworkRequestCount() const;

private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace fivelane::platform
