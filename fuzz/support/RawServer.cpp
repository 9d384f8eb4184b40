/*
 * Serves one connection at a time on a background thread: it waits for a connection, reads the
 * request, copies the current answer, sends it and closes. The constructor returns with the socket
 * already listening, so the address can be used at once. The answer is shared with the calling
 * thread under a mutex, and the stop flag is atomic.
 */
#include "support/RawServer.h"

#include <fmt/format.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace fivelane::fuzz {
namespace {

/// Reads until the blank line that ends a request's headers, or until the asker stops.
void ReadRequest(int connection) {
    // Everything received is kept and searched, so a blank line split between two reads, such as
    // "\r\n\r" and then "\n", is still found.
    std::string request;
    char buffer[4096];
    while (request.find("\r\n\r\n") == std::string::npos) {
        pollfd ready{connection, POLLIN, 0};
        if (poll(&ready, 1, 2000) <= 0) return;
        const ssize_t read = recv(connection, buffer, sizeof buffer, 0);
        if (read <= 0) return;
        request.append(buffer, static_cast<std::size_t>(read));
    }
}

void SendAll(int connection, std::string_view bytes) {
    while (!bytes.empty()) {
        // MSG_NOSIGNAL makes a connection closed by the peer an error here; otherwise SIGPIPE
        // would end the program.
        const ssize_t sent = send(connection, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent <= 0) return;
        bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
}

}  // namespace

RawServer::RawServer() {
    listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    // The port was left at zero, so the system picks a free one, and getsockname then reports
    // which.
    if (listener < 0 || bind(listener, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        listen(listener, 16) != 0 ||
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        throw std::runtime_error("cannot listen on 127.0.0.1");
    }
    port = ntohs(address.sin_port);
    thread = std::thread([this] { Serve(); });
}

RawServer::~RawServer() {
    stopping = true;
    shutdown(listener, SHUT_RDWR);
    close(listener);
    thread.join();
}

std::string RawServer::Url() const { return fmt::format("http://127.0.0.1:{}", port); }

void RawServer::Answer(std::string bytes) {
    const std::lock_guard lock(mutex);
    answer = std::move(bytes);
}

void RawServer::Serve() {
    while (!stopping) {
        pollfd ready{listener, POLLIN, 0};
        // The wait ends after 100 ms so that the stop flag is seen even when nobody connects.
        if (poll(&ready, 1, 100) <= 0) continue;
        const int connection = accept(listener, nullptr, nullptr);
        if (connection < 0) continue;
        ReadRequest(connection);
        std::string bytes;
        {
            const std::lock_guard lock(mutex);
            bytes = answer;
        }
        SendAll(connection, bytes);
        shutdown(connection, SHUT_WR);
        close(connection);
    }
}

}  // namespace fivelane::fuzz
