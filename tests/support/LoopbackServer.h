#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace fivelane {

/// A web server on 127.0.0.1 for one test. A path with no answer gets 404.
class LoopbackServer {
public:
    struct Request {
        std::string method;
        std::string path;  ///< Unescaped, without the query.
        std::map<std::string, std::string> headers;
        std::string body;
    };

    /// With status 200, a Range header is honoured as a real server would: 206, or 416 past the end.
    struct Answer {
        std::string body;
        int status = 200;
        std::map<std::string, std::string> headers;
        bool ignoreRange = false;
        /// Sends only this many bytes of the body, then cuts the connection...
        std::optional<std::size_t> cutAfter;
        /// ...or holds it open, silent, until the server ends.
        std::optional<std::size_t> stallAfter;
        /// Sends the body this many bytes a second.
        std::optional<std::size_t> bytesPerSecond;
    };

    /// With `selfSignedTls` it speaks HTTPS under a certificate that nobody trusts.
    explicit LoopbackServer(bool selfSignedTls = false);
    ~LoopbackServer();

    /// `path` starts with a slash.
    std::string Url(std::string_view path = "") const;
    /// An address at which nothing listens.
    static std::string DeadUrl() { return "http://127.0.0.1:1"; }

    /// Each of these replaces the path's earlier answer. A handler runs on one of the server's threads.
    void Serve(const std::string& path, Answer answer);
    void Handle(const std::string& path, std::function<Answer(const Request&)> handler);
    /// Serves the files of `folder` under `prefix`, such as "/android/", where a path has no answer of its
    /// own.
    void ServeFolder(std::string prefix, std::filesystem::path folder);

    /// Every request so far, oldest first.
    std::vector<Request> Requests() const;

private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace fivelane
