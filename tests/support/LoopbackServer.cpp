/*
 * Answers HTTP or HTTPS requests on a loopback port from the handlers and folders a test
 * registers, and records each request. One thread listens while pool threads answer: a request is
 * matched to a handler, then to a folder, then to a 404, and the result is sent whole, paced, cut
 * or stalled as its `Answer` says. A mutex guards the handlers, folders and record, which test and
 * server threads share, and an atomic flag releases waiting answers at shutdown.
 */
#include "support/LoopbackServer.h"

#include <httplib.h>

#include <atomic>
#include <mutex>
#include <thread>
#include <utility>

#include "platform/Files.h"

namespace fivelane {
namespace {

std::unique_ptr<httplib::Server> SelfSignedServer() {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(
        EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"),
                               -1, -1, 0);
    // Issuer and subject are the same name, and the key signs its own certificate, which is what
    // makes it self-signed. It is valid from an hour ago to an hour ahead.
    X509_set_issuer_name(certificate.get(), name);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

void ApplyRange(LoopbackServer::Answer& answer, std::size_t first) {
    const std::size_t size = answer.body.size();
    const bool inside = first < size;
    answer.status = inside ? 206 : 416;
    answer.headers["Content-Range"] =
        inside ? fmt::format("bytes {}-{}/{}", first, size - 1, size) : fmt::format("bytes */{}", size);
    answer.body.erase(0, first);
}

}  // namespace

struct LoopbackServer::State {
    std::unique_ptr<httplib::Server> server;
    std::string address;
    std::thread thread;
    std::atomic<bool> ending = false;

    std::mutex mutex;
    std::map<std::string, std::function<Answer(const Request&)>> handlers;
    std::map<std::string, std::filesystem::path> folders;
    std::vector<Request> requests;

    Answer AnswerTo(const Request& request) {
        std::unique_lock lock(mutex);
        // Recorded before the lookup, so requests that end in a 404 are listed too.
        requests.push_back(request);
        if (handlers.contains(request.path)) {
            // The handler is copied and the lock released before the call, so a handler may itself
            // call `Serve` or `Requests` without deadlock, and a slow one does not hold up other
            // requests.
            const auto handler = handlers[request.path];
            lock.unlock();
            return handler(request);
        }
        for (const auto& [prefix, folder] : folders) {
            if (!request.path.starts_with(prefix)) continue;
            // A file missing from one folder does not end the search: a later matching prefix may
            // still have it.
            if (auto bytes = platform::ReadFile(folder / request.path.substr(prefix.size()))) return {*bytes};
        }
        return {"No such file", 404};
    }

    void Respond(const httplib::Request& in, httplib::Response& out) {
        Answer answer = AnswerTo({in.method, in.path, {in.headers.begin(), in.headers.end()}, in.body});
        // Ranges are answered here, so that a test can have a server that ignores them.
        const auto ranges = std::exchange(const_cast<httplib::Request&>(in).ranges, {});
        if (!ranges.empty() && answer.status == 200 && !answer.ignoreRange)
            ApplyRange(answer, ranges[0].first);

        out.status = answer.status;
        out.headers.insert(answer.headers.begin(), answer.headers.end());
        if (answer.bytesPerSecond) {
            return out.set_content_provider(
                answer.body.size(), "application/octet-stream",
                [this, answer](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                    // Each call sends one second's share, then waits 100 times 10 ms. A body of
                    // 2500 bytes at 1000 a second goes out as 1000, 1000 and 500. The short slices
                    // let shutdown interrupt the wait.
                    const std::size_t count = std::min(*answer.bytesPerSecond, answer.body.size() - offset);
                    if (!sink.write(answer.body.data() + offset, count)) return false;
                    for (int slice = 0; slice < 100 && !ending; ++slice)
                        std::this_thread::sleep_for(std::chrono::milliseconds(10));
                    return !ending;
                });
        }
        if (!answer.cutAfter && !answer.stallAfter)
            return out.set_content(answer.body, "application/octet-stream");
        out.set_content_provider(answer.body.size(), "application/octet-stream",
                                 [this, answer](std::size_t, std::size_t, httplib::DataSink& sink) {
                                     // The full body size has been announced, so stopping early
                                     // leaves the client with an incomplete transfer. If both
                                     // limits are set, the stall wins.
                                     const std::size_t sent =
                                         answer.stallAfter ? *answer.stallAfter : *answer.cutAfter;
                                     sink.write(answer.body.data(), std::min(sent, answer.body.size()));
                                     if (answer.stallAfter) ending.wait(false);
                                     return false;
                                 });
    }
};

LoopbackServer::LoopbackServer(bool selfSignedTls) : state(std::make_unique<State>()) {
    static constexpr std::size_t Threads = 16;  // Each stalled answer holds one.
    state->server = selfSignedTls ? SelfSignedServer() : std::make_unique<httplib::Server>();
    httplib::Server& server = *state->server;
    const auto respond = [this](const httplib::Request& in, httplib::Response& out) {
        state->Respond(in, out);
    };
    server.Get(".*", respond).Post(".*", respond).set_keep_alive_max_count(1).set_tcp_nodelay(true);
    // The server takes ownership of the raw pointer returned here.
    server.new_task_queue = [] { return std::make_unique<httplib::ThreadPool>(Threads).release(); };
    // Binding happens before the thread starts, so the port the system picked is already part of
    // the address.
    state->address = fmt::format("{}://127.0.0.1:{}", selfSignedTls ? "https" : "http",
                                 server.bind_to_any_port("127.0.0.1"));
    state->thread = std::thread([&server] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    // The flag must be set and announced before the join: a stalled answer sleeps until then, and
    // the listening thread cannot finish while a pool thread is still busy.
    state->ending = true;
    state->ending.notify_all();
    state->server->stop();
    state->thread.join();
}

std::string LoopbackServer::Url(std::string_view path) const { return state->address + std::string(path); }

void LoopbackServer::Serve(const std::string& path, Answer answer) {
    // Fixed answers are stored as handlers too, so the latest `Serve` or `Handle` for a path wins,
    // and each request gets its own copy.
    Handle(path, [answer = std::move(answer)](const Request&) { return answer; });
}

void LoopbackServer::Handle(const std::string& path, std::function<Answer(const Request&)> handler) {
    const std::lock_guard lock(state->mutex);
    state->handlers[path] = std::move(handler);
}

void LoopbackServer::ServeFolder(std::string prefix, std::filesystem::path folder) {
    const std::lock_guard lock(state->mutex);
    state->folders[std::move(prefix)] = std::move(folder);
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests() const {
    const std::lock_guard lock(state->mutex);
    return state->requests;
}

}  // namespace fivelane
