// An update, end to end, from a stock static web server.

#include <netinet/in.h>

#include <thread>

#include "core/tables/CarData.h"
#include "resources/ResourceTest.h"
#include "support/Process.h"
#include "support/Sounds.h"

namespace fivelane {
namespace {

using namespace std::chrono_literals;

/// A port that nothing is using.
int FreePort() {
    // sin_port stays zero in the initialiser, so bind lets the system pick a free port. Nothing
    // holds the port once the probe is closed; it is merely likely to be still free when nginx
    // binds it.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    EXPECT_EQ(bind(probe, reinterpret_cast<sockaddr*>(&address), size), 0);
    // Overwrites `address` with the port that was really bound; without this the function would
    // return the 0 it asked for.
    getsockname(probe, reinterpret_cast<sockaddr*>(&address), &size);
    close(probe);
    return ntohs(address.sin_port);
}

class RealServer : public ResourceTest {
protected:
    // `port` has its default initialiser run before this body, so it is already chosen here. The
    // base constructor has pointed the settings at the loopback server, and this call replaces
    // that address.
    RealServer() { UseServer(fmt::format("http://127.0.0.1:{}", port)); }

    /// `rate` is bytes a second; 0 is unlimited.
    void StartNginx(int rate) {
        // Doubled braces come out of fmt as single ones; the two single pairs take the port and
        // the rate. Relative paths resolve against the -p folder, so `root www` serves what
        // Publish writes. The log line carries the status and the Range header because the test
        // reads both.
        folder.Write("nginx.conf", fmt::format(R"(
            daemon off; master_process off; pid nginx.pid; error_log error.log;
            events {{}}
            http {{
                log_format brief '$uri $status $http_range'; access_log access.log brief;
                client_body_temp_path tmp; proxy_temp_path tmp; fastcgi_temp_path tmp;
                uwsgi_temp_path tmp; scgi_temp_path tmp;
                server {{ listen 127.0.0.1:{}; root www; limit_rate {}; }}
            }})",
                                               port, rate));
        nginx.emplace(fmt::format("env PATH=\"$PATH:/usr/sbin\" nginx -p '{}/' -e error.log -c nginx.conf",
                                  folder.Path().string()));
        // The pid file appears once it is listening.
        for (int tries = 0; tries < 1000 && !exists(folder / "nginx.pid"); ++tries)
            std::this_thread::sleep_for(10ms);
        ASSERT_TRUE(exists(folder / "nginx.pid"))
            << FileUtility::LoadFile(folder / "error.log").value_or("no nginx");
    }

    void RequestSong() {
        // An empty optional means no answer yet, while a held null means the load failed. Without
        // the reset, AwaitSong would return at once with the previous song.
        song.reset();
        Resources().LoadAudio(
            Resources(), "2000", [this](AudioClipPtr clip) { song = clip; },
            [this](float part, const std::string&) { progress = part; });
    }

    AudioClipPtr AwaitSong() {
        EXPECT_TRUE(WaitUntil([this] { return song.has_value(); }, 60));
        return song.value_or(nullptr);
    }

    const int port = FreePort();
    std::optional<Process> nginx;
    std::optional<AudioClipPtr> song;
    float progress = 0;
};

TEST_F(RealServer, AChangedTableAndAnInterruptedSongArriveAndOutliveTheLaunch) {
    const std::string mp3 = TestSound::Clicks(120, 20).Encode(TestSound::Mp3);
    Publish(2, {{"Tables/CarData.txt", "titles\nCarId\tModel\tName\n1\tcomet\tUpdated\n"}},
            {{"Songs/2000.mp3", mp3}});
    // The limit of 2000 bytes a second keeps the song in transfer long enough to kill the server
    // in the middle of it.
    ASSERT_NO_FATAL_FAILURE(StartNginx(2000));
    ASSERT_TRUE(CheckForUpdates());

    RequestSong();
    ASSERT_TRUE(WaitUntil([this] { return progress > 0; }));
    nginx.reset();
    EXPECT_EQ(AwaitSong(), nullptr);
    // The partial download stays in the cache under a .temp name, and its size is the offset from
    // which the next request must go on.
    const std::size_t received = Cached("resources/Songs/2000.mp3.temp").value_or("").size();
    ASSERT_GT(received, 0u);

    ASSERT_NO_FATAL_FAILURE(StartNginx(0));
    RequestSong();
    EXPECT_NE(AwaitSong(), nullptr);
    nginx.reset();
    // Had 4000 bytes arrived, the line would have to contain "206 bytes=4000-": a partial answer
    // to a request that starts right after them.
    EXPECT_THAT(*FileUtility::LoadFile(folder / "access.log"),
                testing::HasSubstr(fmt::format("/android/resources/Songs/2000.mp3 206 bytes={}-", received)));
    EXPECT_TRUE(Cached("resources/Songs/2000.mp3") == mp3);

    // No server runs from here on, so the table and the song can come only from what the cache
    // kept.
    Relaunch();
    ASSERT_EQ(CarDataManager::Instance().GetAllCount(), 1);
    EXPECT_EQ(CarDataManager::Instance().GetItem(1)->Name, "Updated");
    RequestSong();
    ASSERT_NE(AwaitSong(), nullptr);
    EXPECT_NEAR((*song)->Length(), 20, 0.1);
}

}  // namespace
}  // namespace fivelane
