/*
 * Sends web requests through libcurl and reads local files in jobs, with both reported through the
 * same Transfer calls. Send sorts a request into one of three lists in State: file reads,
 * connections, or requests that must fail because libcurl is not loaded. Poll then works through
 * the lists in that order. On a stepped clock it also waits a little real time for answers.
 */
#include "platform/Http.h"

#include <fmt/format.h>

#include <algorithm>
#include <list>
#include <utility>

#include "platform/Clock.h"
#include "platform/Connection.h"
#include "platform/Files.h"
#include "platform/Jobs.h"

namespace fivelane::platform {
namespace {

using namespace std::chrono_literals;
using WallClock = std::chrono::steady_clock;

constexpr std::string_view FileScheme = "file://";

// A stepped clock would outrun any server, so a frame waits in real time for a connection that has been
// heard from lately: long for its first news, and briefly for more.
constexpr auto PatienceForNews = 300ms;
constexpr auto PatienceForMore = 15ms;

struct FileRead {
    Transfer transfer;
    Job<std::optional<std::string>> job;

    // Presents a file as a web answer. One of 1200 bytes becomes status 200 with a content-length
    // of 1200 and a single delivery; one that cannot be read becomes a 404 without a body.
    void Poll() {
        if (!job.IsDone()) return;
        if (const auto bytes = job.Take()) {
            transfer.Begin(200, "OK", {{"content-length", std::to_string(bytes->size())}});
            transfer.Deliver(*bytes);
        } else {
            transfer.Begin(404, "Not Found", {});
        }
        transfer.Finish();
    }
};

}  // namespace

std::string FileUrl(const std::filesystem::path& path) { return std::string(FileScheme) + path.string(); }

std::filesystem::path PathOfFileUrl(std::string_view url) {
    // An address without the scheme comes back unchanged.
    return url.starts_with(FileScheme) ? url.substr(FileScheme.size()) : url;
}

std::string EscapeUrlPath(std::string_view path) {
    constexpr std::string_view Plain = "-._~/";
    std::string escaped;
    for (const char letter : path) {
        const auto byte = static_cast<unsigned char>(letter);
        // The cast matters because isalnum is undefined for negative values, and the bound keeps a
        // locale from adding letters. In UTF-8, "a é" becomes "a%20%C3%A9". A "%" is escaped too,
        // so escaping twice changes the result.
        if ((byte < 0x80 && std::isalnum(byte)) || Plain.find(letter) != std::string_view::npos) {
            escaped += letter;
        } else {
            escaped += fmt::format("%{:02X}", byte);
        }
    }
    return escaped;
}

struct Http::State {
    State(const Clock& clock, Jobs& jobs) : clock(clock), jobs(jobs) {}

    const Clock& clock;
    Jobs& jobs;
    int networkRequests = 0;
    /// Made by the first network request, so that an offline launch never loads the library.
    std::unique_ptr<CURLM, CurlMultiCleanup> group;
    // Lists, because a receiver may send a request while they are being walked.
    std::list<FileRead> files;
    // Declared after `group`, so these are destroyed while it still exists.
    std::list<Connection> connections;
    /// Requests to the network when libcurl could not be loaded, to be failed at the next poll.
    std::list<Transfer> unreachable;

    void Pump() {
        // Unwanted connections go before libcurl runs, so they take no further part in the
        // transfer.
        connections.remove_if([](const Connection& connection) { return !connection.IsWanted(); });
        for (Connection& connection : connections) connection.Join(group.get());
        int count = 0;
        Curl().multi_perform(group.get(), &count);
        while (const CURLMsg* message = Curl().multi_info_read(group.get(), &count)) {
            for (Connection& connection : connections) {
                // A finished connection stays in the list until the next Pump, since erasing it
                // here would break the walk.
                if (connection.Owns(message->easy_handle)) connection.Finish(message->data.result);
            }
        }
    }

    // A connection last heard from 100 ms before the poll holds the frame until 200 ms into it. If
    // news comes at 40 ms, the wait ends at 55 ms unless more arrives. One silent for over 300 ms
    // holds up nothing.
    bool ExpectsNews(WallClock::time_point pollStart) const {
        return std::ranges::any_of(connections, [&](const Connection& connection) {
            const bool heardThisFrame = connection.LastHeard() > pollStart;
            return connection.IsWanted() &&
                   WallClock::now() <
                       connection.LastHeard() + (heardThisFrame ? PatienceForMore : PatienceForNews);
        });
    }

    void PollConnections() {
        for (Connection& connection : connections) connection.Join(group.get());
        const auto pollStart = WallClock::now();
        Pump();
        if (clock.IsStepped()) {
            do {
                if (std::ranges::none_of(connections, &Connection::IsWanted)) break;
                // Sleeps for at most a millisecond or until a socket has something, so the loop
                // neither spins nor overruns its patience by much.
                Curl().multi_poll(group.get(), nullptr, 0, /*timeout_ms=*/1, nullptr);
                Pump();
            } while (ExpectsNews(pollStart));
        }
        // Comes after pumping, so that data which arrived during this poll is taken in before a
        // stall is judged.
        for (Connection& connection : connections) connection.FailIfStalled();
    }
};

Http::Http(const Clock& clock, Jobs& jobs) : state(std::make_unique<State>(clock, jobs)) {}

Http::~Http() = default;

std::shared_ptr<HttpRequest> Http::Send(std::string url, HttpOptions options) {
    auto request = std::make_shared<HttpRequest>();
    Transfer transfer(request, url, std::move(options.receiver));
    if (url.starts_with(FileScheme)) {
        auto job = state->jobs.Run([path = url.substr(FileScheme.size())] { return ReadFile(path); });
        state->files.push_back({std::move(transfer), std::move(job)});
    } else {
        // Counted even when the library is missing and the request is bound to fail.
        ++state->networkRequests;
        if (!Curl().loaded) {
            state->unreachable.push_back(std::move(transfer));
            return request;
        }
        if (!state->group) state->group.reset(Curl().multi_init());
        // A caller can lower the limit but not raise it: asking for 64 MiB still gives 32 MiB.
        transfer.LimitBody(std::min(options.mostBytes.value_or(MostAnswerBytes), MostAnswerBytes));
        state->connections.emplace_back(std::move(transfer), url, options, state->clock);
    }
    return request;
}

void Http::Poll() {
    // A file request sent by a receiver during this walk joins the end of the list and is polled
    // in the same walk.
    for (FileRead& file : state->files) file.Poll();
    state->files.remove_if([](const FileRead& file) { return !file.transfer.IsWanted(); });
    // The list is emptied first, so a request sent while these fail waits for the next poll.
    for (auto failing = std::exchange(state->unreachable, {}); Transfer & transfer : failing) {
        transfer.Finish("The network library could not be loaded");
    }
    // Send makes `group` before it adds the first connection, so a list with entries means that
    // the handle exists.
    if (!state->connections.empty()) state->PollConnections();
}

int Http::NetworkRequestCount() const { return state->networkRequests; }

}  // namespace fivelane::platform
