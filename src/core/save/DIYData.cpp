/*
 * Keeps each DIY song's record in the preference store, one key per field, under an id worked out
 * from the song's name. Loading sets that id before it reads the rest; saving expects it to be set
 * already. A run's score and cup go to the song being played instead.
 */
#include "core/save/DIYData.h"

#include <algorithm>

#include "core/framework/Seams.h"
#include "core/save/Stored.h"
#include "core/tables/SongData.h"
#include "core/util/GlobalFunc.h"

namespace fivelane {
namespace {

// The cup of song 42 is kept under "DIYCup42", so changing a field's text loses what is already
// saved.
std::string Key(std::string_view field, int songId) { return fmt::format("DIY{}{}", field, songId); }

}  // namespace

void DIYData::WriteToPresis() const {
    Store::Write(Key("audioPath", songId), audioPath);
    Store::Write(Key("noteName", songId), noteName);
    Store::Write(Key("sceneId", songId), sceneId);
    Store::Write(Key("type", songId), type);
    Store::Write(Key("videoId", songId), videoId);
}

void DIYData::GetFromPresis(std::string_view name) {
    songName = std::string(name);
    songId = GlobalFunc::GetDIYSongId(songName);
    audioPath = Store::Read(Key("audioPath", songId), std::string_view());
    // With nothing stored, this field and the next three keep what the record held before the
    // call.
    noteName = Store::Read(Key("noteName", songId), noteName);
    sceneId = Store::Read(Key("sceneId", songId), sceneId);
    type = Store::Read(Key("type", songId), type);
    videoId = Store::Read(Key("videoId", songId), videoId);
    score = Store::Read(Key("Score", songId), 0);
    cup = GetDIYScore(songId);
}

void DIYData::SetDIYScore(int score) {
    if (const SongLevelData* song = GameStatus::Instance().PlayingSong())
        Store::Write(Key("Score", song->SongId), score);
}

// The song's record goes on serving a replay, whose prepare screen shows its crowns.
void DIYData::SetDIYCup(int cup) {
    SongLevelData* const song = GameStatus::Instance().PlayingSong();
    if (!song) return;
    song->cupGetNum = std::max(cup, GetDIYScore(song->SongId));
    Store::Write(Key("Cup", song->SongId), song->cupGetNum);
}

int DIYData::GetDIYScore(int songId) { return Store::Read(Key("Cup", songId), 0); }

void DIYData::WriteAll() const {
    WriteToPresis();
    Store::Write(Key("Score", songId), score);
    Store::Write(Key("Cup", songId), cup);
}

void DIYData::Forget(std::string_view name) {
    const int songId = GlobalFunc::GetDIYSongId(name);
    // The empty path marks the record as gone for `GetFromPresis`; chart, scene, type and video
    // stay stored.
    Store::Write(Key("audioPath", songId), std::string_view());
    Store::Write(Key("Score", songId), 0);
    Store::Write(Key("Cup", songId), 0);
}

}  // namespace fivelane
