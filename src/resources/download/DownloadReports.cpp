/*
 * Turns the start, success and failure of scheduler requests into analytics events. The path
 * decides which are sent: songs and charts have events of their own, while other files appear only
 * when they fail. `DownTaskRunner` calls `Sent` for each attempt, so a download that stalls twice
 * is counted three times, whereas the scheduler reports an outcome at most once per request.
 */
#include "resources/download/DownloadReports.h"

#include <re2/re2.h>

#include "core/tables/SongData.h"
#include "core/util/Const.h"
#include "core/util/Strings.h"
#include "engine/CurrentPlatform.h"
#include "services/analytics/AnalyticDataHelper.h"

namespace fivelane::DownloadReports {
namespace {

bool IsSong(const DownTask& task) { return Contains(task.path, Const::SongPath); }
bool IsChart(const DownTask& task) { return Contains(task.path, Const::NotePath); }
std::string FileName(const DownTask& task) { return std::filesystem::path(task.path).filename().string(); }

// `pattern` needs one capture group, whose text is returned. Without a match the result is empty.
std::string FirstMatch(const std::string& text, const char* pattern) {
    std::string match;
    RE2::PartialMatch(text, pattern, &match);
    return match;
}

/// The song whose id is the first number in the file's name.
Properties SongOf(const DownTask& task) {
    // "1001.mp3" gives 1001. When no number can be read the id is 0, and a song that is not in the
    // table is sent with an empty name.
    const int id =
        ParseInt(FirstMatch(std::filesystem::path(task.path).stem().string(), R"((\d+))")).value_or(0);
    const SongLevelData* const song = SongDataManager::Instance().GetItem(id);
    return {{"song_id", id}, {"song_name", song ? song->Name : std::string()}};
}

void FirePaged(Event_Type type, Properties properties) {
    AnalyticHelper::FireEvent(type, std::move(properties), /*paged=*/true);
}

}  // namespace

void Sent(const DownTask& task) {
    if (IsSong(task)) {
        FirePaged(Event_Type::request_song, {{"sid", FileName(task)}});
        AnalyticDataHelper::Track(Event_DataType::song_load_request, SongOf(task));
    } else if (IsChart(task)) {
        FirePaged(Event_Type::request_points, {{"sid", FileName(task)}});
    }
}

void Succeeded(const DownTask& task) {
    // A song that was merely read, with nothing to save, is not counted.
    if (task.IsDownload() && IsSong(task))
        AnalyticDataHelper::Track(Event_DataType::song_load_success, SongOf(task));
}

// A failed song sends four events, a chart two and any other file just the general one.
void Failed(const DownTask& task, const std::string& error) {
    const platform::Device& device = CurrentPlatform().device;
    FirePaged(Event_Type::network_err, {{"lan", device.language}, {"type", error}});

    const Properties failure{{"lan", device.language}, {"sid", FileName(task)}, {"r", error}};
    if (IsSong(task)) {
        // Takes exactly four digits between non-digits: "/1001.mp3" gives 1001, but "/10012.mp3"
        // gives an empty id.
        FirePaged(Event_Type::song_load_fail, {{"songid", FirstMatch(task.url, R"(\D(\d{4})(?:\D|$))")},
                                               {"err", error},
                                               {"FileURL", task.url},
                                               {"NetReachable", device.IsOnline()}});
        FirePaged(Event_Type::download_song_failed, failure);
        Properties song = SongOf(task);
        song.emplace_back("fail_reason", error);
        AnalyticDataHelper::Track(Event_DataType::song_load_fail, song);
    } else if (IsChart(task)) {
        FirePaged(Event_Type::download_points_failed, failure);
    }
}

}  // namespace fivelane::DownloadReports
