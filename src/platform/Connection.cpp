/*
 * Carries one request through a libcurl easy handle and passes what arrives on to its Transfer.
 * After Join, libcurl calls OnHeader and OnBody: header lines are collected, and the first body
 * bytes begin the transfer before they are delivered. Finish ends it with an empty text or
 * libcurl's error. The handle keeps a pointer to this object, which therefore must stay where it
 * is.
 */
#include "platform/Connection.h"

#include <fmt/format.h>

#include "platform/Ascii.h"
#include "platform/Clock.h"

namespace fivelane::platform {
namespace {

constexpr long MostRedirects = 8;
constexpr long BufferBytes = 200 * 1024L;

// Header lines come from libcurl with their line end, and values usually with a blank after the
// colon.
std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view Blanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(Blanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

}  // namespace

Connection::Connection(Transfer transfer, const std::string& url, const HttpOptions& options,
                       const Clock& clock)
    : transfer(std::move(transfer)), clock(clock) {
    // The function is variadic, so a value must already have the type that libcurl reads: 1L for a
    // long option, not 1.
    const auto set = [this](CURLoption option, auto value) { Curl().easy_setopt(easy.get(), option, value); };
    set(CURLOPT_URL, url.c_str());
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    set(CURLOPT_FOLLOWLOCATION, 1L);
    set(CURLOPT_MAXREDIRS, MostRedirects);
    set(CURLOPT_USERAGENT, "Fivelane");
    set(CURLOPT_BUFFERSIZE, BufferBytes);
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_QUICK_EXIT, 1L);  // An abort must not wait for a name look-up.
    if (url.find("://127.0.0.1") != std::string::npos) set(CURLOPT_NOPROXY, "127.0.0.1");
    set(CURLOPT_HEADERFUNCTION, &OnHeader);
    set(CURLOPT_HEADERDATA, this);
    set(CURLOPT_WRITEFUNCTION, &OnBody);
    set(CURLOPT_WRITEDATA, this);

    // libcurl does not copy this list, so it is a member, declared before `easy` and thus freed
    // after it.
    for (const auto& [name, value] : options.headers) {
        requestHeaders.reset(
            Curl().slist_append(requestHeaders.release(), fmt::format("{}: {}", name, value).c_str()));
    }
    set(CURLOPT_HTTPHEADER, requestHeaders.get());
    // The size goes first: it tells libcurl how many bytes to copy, so a body may contain zero
    // bytes.
    if (options.postBody) {
        set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(options.postBody->size()));
        set(CURLOPT_COPYPOSTFIELDS, options.postBody->data());
    }
}

// The handle has to leave the group before the member's destructor cleans it up.
Connection::~Connection() {
    if (joined) Curl().multi_remove_handle(joined, easy.get());
}

void Connection::Join(CURLM* group) {
    if (joined) return;
    joined = group;
    // Starts the stall timer, which would otherwise count from 0.
    Heard();
    if (Curl().multi_add_handle(group, easy.get()) != CURLM_OK) Finish(CURLE_FAILED_INIT);
}

void Connection::Finish(CURLcode result) {
    // A response without a body has not begun yet, as OnBody was not called.
    if (result == CURLE_OK) BeginOnce();
    transfer.Finish(result == CURLE_OK ? "" : Curl().easy_strerror(result));
}

void Connection::FailIfStalled() {
    if (joined && clock.Seconds() - heardAt >= Http::StallSeconds) {
        transfer.Finish(fmt::format("No data for {} seconds", Http::StallSeconds));
    }
}

std::size_t Connection::OnHeader(char* bytes, std::size_t, std::size_t count, void* self) {
    static_cast<Connection*>(self)->ReadHeaderLine(Trimmed({bytes, count}));
    return count;
}

std::size_t Connection::OnBody(char* bytes, std::size_t, std::size_t count, void* self) {
    auto& connection = *static_cast<Connection*>(self);
    connection.Heard();
    connection.BeginOnce();
    // Taking fewer bytes than offered makes libcurl abort the request, which is how a refused
    // delivery stops it.
    return connection.transfer.Deliver({bytes, count}) ? count : 0;
}

void Connection::ReadHeaderLine(std::string_view line) {
    Heard();
    if (line.starts_with("HTTP/")) {
        // A redirect or a proxy may have answered before; only the last response counts.
        headers.clear();
        // "HTTP/1.1 404 Not Found" gives "Not Found". The trimmed "HTTP/2 200" has no second blank
        // and gives an empty reason.
        const std::size_t afterStatus = line.find(' ', line.find(' ') + 1);
        reason = afterStatus == std::string_view::npos ? "" : line.substr(afterStatus + 1);
    } else if (const std::size_t colon = line.find(':'); colon != std::string_view::npos) {
        // Names are stored in lower case, so look-ups must use it too; of a repeated header the
        // last value stays.
        headers[AsciiLower(line.substr(0, colon))] = Trimmed(line.substr(colon + 1));
    }
}

void Connection::BeginOnce() {
    // Not called for header lines, because a redirect may still be followed by another response.
    if (transfer.HasBegun()) return;
    long status = 0;
    Curl().easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
    transfer.Begin(static_cast<int>(status), reason, headers);
}

void Connection::Heard() {
    heardAt = clock.Seconds();
    heardAtWall = std::chrono::steady_clock::now();
}

}  // namespace fivelane::platform
