#pragma once

#include <string>
#include <string_view>

namespace fivelane {

/// The saved record of a DIY song: an audio file of the player's, with a chart made for it.
struct DIYData {
    std::string songName;
    int songId = 0;  ///< `GlobalFunc::GetDIYSongId(songName)`
    std::string audioPath;
    std::string noteName;  ///< the chart file's name, without extension
    int sceneId = 0;
    int type = 0;
    std::string videoId;
    int score = 0;
    int cup = 0;  ///< the most trophies won in a run

    /// Stores all but the score and the cup.
    void WriteToPresis() const;
    /// Reads the record saved for `name`. If there is none, `audioPath` comes out empty.
    void GetFromPresis(std::string_view name);

    /// For the song being played; without one they do nothing. The stored cup never decreases.
    static void SetDIYScore(int score);
    static void SetDIYCup(int cup);
    /// The stored cup, despite the name.
    static int GetDIYScore(int songId);
    /// Stores the whole record, score and cup too, under `songName`.
    void WriteAll() const;
    /// Leaves the name with no file, score or cup, so that a file named so later starts afresh.
    static void Forget(std::string_view name);
};

}  // namespace fivelane
