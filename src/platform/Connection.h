#pragma once

#include <chrono>
#include <memory>

#include "platform/CurlLibrary.h"
#include "platform/Transfer.h"

namespace fivelane::platform {

/// One request on the network, carried by libcurl, which must be `loaded`. Private to Http.
class Connection {
public:
    Connection(Transfer transfer, const std::string& url, const HttpOptions& options, const Clock& clock);
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection();

    /// Starts it, unless it has started. Not to be called from inside a receiver.
    void Join(CURLM* group);
    bool Owns(const CURL* handle) const { return easy.get() == handle; }
    void Finish(CURLcode result);
    void FailIfStalled();

    bool IsWanted() const { return transfer.IsWanted(); }
    /// By the wall clock, when it started or last received anything.
    std::chrono::steady_clock::time_point LastHeard() const { return heardAtWall; }

private:
    static std::size_t OnHeader(char* bytes, std::size_t, std::size_t count, void* self);
    static std::size_t OnBody(char* bytes, std::size_t, std::size_t count, void* self);
    void ReadHeaderLine(std::string_view line);
    void BeginOnce();
    void Heard();

    Transfer transfer;
    const Clock& clock;
    std::unique_ptr<curl_slist, CurlListFree> requestHeaders;
    std::unique_ptr<CURL, CurlEasyCleanup> easy{Curl().easy_init()};
    CURLM* joined = nullptr;

    std::string reason;
    std::map<std::string, std::string> headers;
    double heardAt = 0;
    std::chrono::steady_clock::time_point heardAtWall;
};

}  // namespace fivelane::platform
