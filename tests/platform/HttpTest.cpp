/*
 * Sends requests to a server on this machine and to local files, and checks what the request and
 * its receiver are told. Nothing completes inside Send: requests advance in BeginFrame, so a test
 * has to run frames until its request is done. The receiver writes its calls into one string,
 * which lets a test compare the whole course of an answer at once.
 */
#include <gmock/gmock.h>

#include "platform/Platform.h"
#include "session/TempFolder.h"
#include "support/LoopbackServer.h"
#include "support/Process.h"

namespace fivelane::platform {
namespace {

using testing::HasSubstr;

struct Recorder : HttpReceiver {
    void OnHeaders(const HttpRequest& request) override {
        story += fmt::format("[{} {}]", request.Status(), request.ContentLength().value_or(0));
    }
    // The two special words let a test refuse data from outside. "stop" is recorded before it is
    // refused and so shows up in the story; "throw" does not. Both must arrive in one piece to be
    // recognised.
    bool OnData(std::string_view bytes) override {
        if (bytes == "throw") throw std::runtime_error("no room");
        story += bytes;
        return bytes != "stop";
    }
    void OnComplete() override { story += "[end]"; }

    std::string story;
};

class HttpTest : public testing::Test {
protected:
    // Has no limit of its own. It ends because each frame moves the stepped clock by a tenth of a
    // second, so that a silent connection runs into its timeout.
    std::shared_ptr<HttpRequest> Fetch(std::string url, HttpOptions options = {}) {
        auto request = device.http.Send(std::move(url), std::move(options));
        EXPECT_FALSE(request->IsDone());
        while (!request->IsDone()) device.BeginFrame();
        return request;
    }

    TempFolder folder;
    LoopbackServer server;
    // Declared after the folder, which its options already use, and therefore also shut down
    // before the folder and the server go.
    Platform device{{.data = folder / "data", .headless = true, .steppedFps = 10}};
};

TEST_F(HttpTest, FollowsRedirectsAndPosts) {
    const std::string large(3 << 20, 'x');
    server.Serve("/old",
                 {.body = "moved", .status = 302, .headers = {{"Location", "/a%20b"}, {"X-Old", "1"}}});
    server.Serve("/a b", {.body = large, .headers = {{"X-New", "2"}}});
    const auto request = Fetch(server.Url("/old"));
    // Compared with == so that a failure does not print three megabytes.
    EXPECT_TRUE(request->Body() == large);
    EXPECT_EQ(request->Progress(), 1);
    // Header names match in any case, and the headers of the redirect itself are gone.
    EXPECT_EQ(request->Header("x-NEW"), "2");
    EXPECT_EQ(request->Header("X-Old"), std::nullopt);

    const std::string path = "/50% #1?歌";
    // The length is given because the text holds a zero byte, at which a plain C string would end.
    const std::string bytes("a\0b", 3);
    server.Handle(path,
                  [](const auto& posted) { return LoopbackServer::Answer{posted.method + posted.body}; });
    EXPECT_EQ(Fetch(server.Url(EscapeUrlPath(path)), {.postBody = bytes})->Body(), "POST" + bytes);
}

TEST_F(HttpTest, AReceiverIsCompletedOnlyByAWholeGoodAnswer) {
    // story is what the receiver sees. "bytes=2-" leaves 4 of the 6 bytes; "bytes=6-" starts past
    // the last one and gives 416. The body of a 503 is still handed over, but no row with an error
    // ends in "[end]".
    const struct {
        LoopbackServer::Answer answer;
        std::string range, story, error;
        bool httpError = false;
    } cases[]{
        {{"abcdef"}, "bytes=2-", "[206 4]cdef[end]", ""},
        {{""}, "", "[200 0][end]", ""},
        {{"abcdef"}, "bytes=6-", "[416 0]", "HTTP/1.1 416 Range", true},
        {{"stop", 503}, "", "[503 4]stop", "HTTP/1.1 503", true},
        {{.body = "abcdef", .cutAfter = 3}, "", "[200 6]abc", "partial"},
        {{"stop"}, "", "[200 4]stop", "stopped"},
        {{"throw"}, "", "[200 5]", "no room"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.story);
        server.Serve("/song", each.answer);
        const auto recorder = std::make_shared<Recorder>();
        const auto request =
            Fetch(server.Url("/song"), {.headers = {{"Range", each.range}}, .receiver = recorder});
        EXPECT_EQ(recorder->story, each.story);
        EXPECT_THAT(request->Error(), HasSubstr(each.error));
        EXPECT_EQ(request->IsHttpError(), each.httpError);
        // A failure is of one kind or the other: an answer with an error status is an HTTP error,
        // and whatever broke off is a network error.
        EXPECT_EQ(request->IsNetworkError(), !each.error.empty() && !each.httpError);
    }
}

TEST_F(HttpTest, WhatCannotBeReachedOrTrustedIsANetworkError) {
    LoopbackServer impostor(/*selfSignedTls=*/true);
    // A redirect from the network to a local file must not be followed, or the file's text would
    // arrive as the answer.
    server.Serve("/steal",
                 {.status = 302, .headers = {{"Location", FileUrl(folder.Write("secret", "1234"))}}});
    for (const std::string& url : {LoopbackServer::DeadUrl(), std::string(), server.Url("/steal")}) {
        EXPECT_TRUE(Fetch(url)->IsNetworkError()) << url;
    }
    EXPECT_THAT(Fetch(impostor.Url("/"))->Error(), HasSubstr("certificate"));
    // The connection is given up at the certificate, before any request is sent.
    EXPECT_TRUE(impostor.Requests().empty());
}

TEST_F(HttpTest, ASilentConnectionFailsAfterThirtySeconds) {
    server.Serve("/slow", {.body = "abcd", .stallAfter = 1});
    const auto request = Fetch(server.Url("/slow"));
    EXPECT_TRUE(request->IsNetworkError());
    // One of four bytes arrived before the silence.
    EXPECT_EQ(request->Progress(), 0.25f);
    // Thirty seconds of the stepped clock, about 300 frames.
    EXPECT_NEAR(device.clock.Seconds(), 30, 1);
}

TEST_F(HttpTest, AnAbortedOrDroppedRequestNeverCallsItsReceiver) {
    server.Serve("/song", {"abc"});
    for (const std::string& url : {server.Url("/song"), FileUrl(folder.Write("song", "abc"))}) {
        const auto recorder = std::make_shared<Recorder>();
        const auto aborted = device.http.Send(url, {.receiver = recorder});
        aborted->Abort();
        device.http.Send(url, {.receiver = recorder}).reset();
        // A later request to the same address runs to its end, which gives the two before it time
        // to call the receiver if they were going to.
        Fetch(url);
        EXPECT_TRUE(aborted->IsNetworkError());
        EXPECT_EQ(recorder->story, "");
        // The aborted request is still held here, so it must have let go of its receiver when it
        // was aborted.
        EXPECT_EQ(recorder.use_count(), 1);
    }
}

TEST_F(HttpTest, LocalFilesOfAnyNameArriveOnTheNextFrame) {
    // Names that a careless address would change: "%41" must not turn into "A", "#" and "?" must
    // not cut the name short, and the last is not valid UTF-8.
    for (const char* name : {"a b.mp3", "100%.mp3", "%41.mp3", "#1?|.mp3", "أغنية 歌.ogg", "\xFF.wav"}) {
        const auto request = device.http.Send(FileUrl(folder.Write(name, name)));
        device.BeginFrame();
        EXPECT_EQ(request->Body(), name);
    }
    // Files answer in the terms of HTTP: a missing one is a 404.
    EXPECT_EQ(Fetch(FileUrl(folder / "missing"))->Status(), 404);
    EXPECT_TRUE(Fetch(FileUrl(folder.Path()))->IsHttpError());
    EXPECT_EQ(device.http.NetworkRequestCount(), 0);
}

TEST(HttpDeathTest, TheNetworkLibraryIsLoadedByTheFirstRequestToTheNetwork) {
    // This style runs the test in a newly started process, where no earlier test can have loaded
    // the library.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto loadsOnlyWhenNeeded = [] {
        TempFolder folder;
        LoopbackServer server;
        server.Serve("/list", {"abc"});
        Platform device{{.data = folder / "data", .headless = true, .steppedFps = 10}};
        const auto local = device.http.Send(FileUrl(folder.Write("list", "abc")));
        while (!local->IsDone()) device.BeginFrame();
        // Has to be read before the remote request is sent, as that one loads the library for
        // good.
        const bool offline = !IsLibraryLoaded("libcurl") && local->Body() == "abc";
        const auto remote = device.http.Send(server.Url("/list"));
        while (!remote->IsDone()) device.BeginFrame();
        return offline && IsLibraryLoaded("libcurl") && remote->Body() == "abc";
    };
    EXPECT_EXIT(std::exit(loadsOnlyWhenNeeded() ? 0 : 1), testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace fivelane::platform
