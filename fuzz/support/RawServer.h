#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <thread>

namespace fivelane::fuzz {

/// Listens on 127.0.0.1 and answers each connection, once its request has arrived, with whatever bytes it
/// was last given, status line and headers included, and then closes it.
class RawServer {
public:
    RawServer();
    ~RawServer();
    RawServer(const RawServer&) = delete;
    RawServer& operator=(const RawServer&) = delete;

    /// Such as "http://127.0.0.1:4321".
    std::string Url() const;
    void Answer(std::string bytes);

private:
    void Serve();

    int listener = -1;
    int port = 0;
    std::atomic<bool> stopping = false;
    std::mutex mutex;
    std::string answer;
    std::thread thread;
};

}  // namespace fivelane::fuzz
