/*
 * Puts Preferences through kills, damaged files, full disks, vanished folders and foreign files,
 * then reopens the store to see what it holds. The fixture gives every test a folder of its own,
 * and KillWhile runs a store in a forked process that SIGKILL ends, so that no destructor tidies
 * up. MidWrite works inside one process instead: it wraps SQLite's default file layer and strikes
 * before a chosen file operation. Stores live in inner scopes or single statements where the file
 * is opened again, because a second one throws while the first is open; closing one saves what is
 * pending.
 */
#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <mutex>
#include <random>
#include <thread>

#include "platform/Files.h"
#include "platform/Preferences.h"
#include "session/TempFolder.h"
#include "support/FullDisk.h"
#include "support/LogCapture.h"
#include "support/Process.h"
#include "support/TakeAway.h"

namespace fivelane::platform {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

class PreferencesTest : public testing::Test {
protected:
    /// Runs `play` in another process and kills that after `life`.
    void KillWhile(const std::function<void(Preferences&)>& play, std::chrono::microseconds life) {
        const pid_t child = fork();
        if (child == 0) {
            // Opened after the fork, since a fork copies only the calling thread: a writer thread
            // started earlier would be missing in the child.
            Preferences preferences(file);
            // When play returns, the child waits below for its end. Leaving this block would run
            // the rest of the parent's test a second time.
            play(preferences);
            while (true) pause();
        }
        std::this_thread::sleep_for(life);
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        // A child that ended by itself gives 0 here and one that crashed gives its own signal, so
        // both fail the test.
        EXPECT_EQ(WTERMSIG(status), SIGKILL);
    }

    TempFolder folder;
    std::filesystem::path file = folder / "preferences.db";
};

TEST_F(PreferencesTest, ValuesKeepTheirTypesOverARelaunch) {
    // The length is given because the text holds a zero byte, at which the plain constructor would
    // stop: 29 characters of SQL, the zero, 0xFF and 3 bytes of UTF-8 make 34.
    const std::string odd("'; DROP TABLE preferences; --\0\xFF歌", 34);
    // 2.0f and "12" both look like whole numbers, so a store that kept only the value and not its
    // type could bring them back as something else.
    const Preferences::Values expected{{"int", INT32_MIN}, {"float", 0.1f}, {"whole", 2.0f},
                                       {"digits", "12"},   {"empty", ""},   {odd, odd}};
    {
        Preferences preferences(file);
        preferences.SetInt("wiped", 1);
        // Puts the key on disk first, so that DeleteAll has a stored row to remove and not just a
        // pending change.
        preferences.Flush();
        preferences.DeleteAll();
        preferences.Commit();
        preferences.SetInt("deleted", 1);
        // Committed as a string and set as an int below: the later write has to replace the type
        // along with the value.
        preferences.SetString("int", "of another type at first");
        preferences.Commit();
        preferences.DeleteKey("deleted");
        preferences.SetInt("int", INT32_MIN);
        preferences.SetFloat("float", 0.1f);
        preferences.SetFloat("whole", 2);
        preferences.SetString("digits", "12");
        preferences.SetString("empty", "");
        // Neither Commit nor Flush follows these last changes; closing the store at the end of the
        // scope has to save them.
        preferences.SetString(odd, odd);
        EXPECT_EQ(preferences.All(), expected);
    }
    const Preferences preferences(file);
    EXPECT_EQ(preferences.All(), expected);
    EXPECT_EQ(preferences.GetInt("digits", -1), -1);
}

TEST_F(PreferencesTest, AKillAtAnyMomentNeverLeavesHalfAFrame) {
    constexpr int Keys = 50;
    // Every string ends in its frame's number, so strings of two different frames can't pass for
    // one frame: after frame 8, all 50 end in 8.
    const auto valueOf = [](int frame) { return std::string(500, 'x') + std::to_string(frame); };
    std::mt19937 random(7);
    int frames = 0;
    // Goes on past 40 rounds until some frame has survived, as a run that saw only empty stores
    // would prove nothing.
    for (int round = 0; round < 40 || frames == 0; ++round) {
        KillWhile(
            [&](Preferences& preferences) {
                for (int frame = preferences.GetInt("frame") + 1;; ++frame) {
                    // Every seventh frame passes through an empty store, which must not be what a
                    // kill leaves behind.
                    if (frame % 7 == 0) preferences.DeleteAll();
                    preferences.SetInt("frame", frame);
                    for (int key = 0; key < Keys; ++key)
                        preferences.SetString(std::to_string(key), valueOf(frame));
                    // Flushing keeps the file busy, so that most kills land inside a write.
                    round % 4 ? void(preferences.Flush()) : preferences.Commit();
                }
            },
            std::chrono::microseconds(random() % 40'000));

        const Preferences reopened(file);
        // A frame seen after one kill has been saved, so no later kill may take the count back
        // below it.
        ASSERT_GE(reopened.GetInt("frame"), frames);
        frames = reopened.GetInt("frame");
        for (int key = 0; key < Keys; ++key) {
            ASSERT_EQ(reopened.GetString(std::to_string(key)), frames ? valueOf(frames) : "");
        }
    }
    EXPECT_FALSE(exists(folder / "preferences.db.damaged-1"));
}

TEST_F(PreferencesTest, ANewPlayerKilledWhileTheStoreIsMadeIsNotToldOfLostProgress) {
    std::mt19937 random(11);
    for (int round = 0; round < 60; ++round) {
        for (const char* suffix : {"", "-wal", ".last-good"}) std::filesystem::remove(file.string() + suffix);
        KillWhile([](Preferences& preferences) { preferences.SetInt("frame", 1), preferences.Commit(); },
                  std::chrono::microseconds(random() % 4'000));
        const Preferences reopened(file);
        ASSERT_FALSE(reopened.LostSomeAtLaunch()) << "round " << round;
    }
    EXPECT_FALSE(exists(folder / "preferences.db.damaged-1"));
}

TEST_F(PreferencesTest, CommittedFramesReachTheDiskUnaskedAndAnOpenOneDoesNot) {
    KillWhile(
        [](Preferences& preferences) {
            for (const int diamonds : {10, 20, 30}) {
                preferences.SetInt("diamonds", diamonds);
                preferences.Commit();
                std::this_thread::sleep_for(10ms);
            }
            // Has no Commit after it, so it must stay off the disk even though the writer has over
            // a second to take it.
            preferences.SetInt("diamonds", 0);
        },
        1500ms);
    EXPECT_EQ(Preferences(file).GetInt("diamonds"), 30);
}

TEST_F(PreferencesTest, ADamagedFileIsSetAsideAndWhatCanStillBeReadOfItIsKept) {
    constexpr int Keys = 2000;
    {
        Preferences preferences(file);
        for (int key = 0; key < Keys; ++key) preferences.SetInt(std::to_string(key), key);
    }
    const std::string sound = *ReadFile(file);
    const struct {
        std::string bytes;
        // A lower bound, since the rows lost depend on how they lie in the pages: at least 666 of
        // 2000 from half a file, 1800 from one with little damage.
        std::size_t leastKept;
    } damages[] = {{"", 0},
                   {sound.substr(0, 1), 0},
                   {"not a database, but long enough to be taken for one", 0},
                   // The rows of the pages that are left are found by their digests.
                   {sound.substr(0, sound.size() / 2), Keys / 3},
                   {sound.substr(0, sound.size() - 100), Keys * 9 / 10},
                   {std::string(sound).replace(8192, 4096, 4096, '\x55'), Keys * 9 / 10}};
    for (std::size_t index = 0; index < std::size(damages); ++index) {
        SCOPED_TRACE(index);
        folder.Write(file, damages[index].bytes);
        // Without the copy that the last launch kept, which would give back the rest.
        std::filesystem::remove(file.string() + ".last-good");
        std::size_t kept = 0;
        {
            Preferences preferences(file);
            kept = preferences.All().size();
            EXPECT_TRUE(preferences.LostSomeAtLaunch() || kept == Keys);
            EXPECT_GE(kept, damages[index].leastKept);
            for (const auto& [key, value] : preferences.All())
                EXPECT_EQ(value, Preferences::Value(std::stoi(key)));
            preferences.SetString("fresh", "1");
        }
        const Preferences relaunched(file);
        EXPECT_FALSE(relaunched.LostSomeAtLaunch());
        EXPECT_EQ(relaunched.All().size(), kept + 1);
        EXPECT_EQ(ReadFile(folder / fmt::format("preferences.db.damaged-{}", index + 1)),
                  damages[index].bytes);
    }
}

TEST_F(PreferencesTest, OnAFullDiskPlayGoesOnAndIsSavedOnceThereIsRoom) {
    for (const int launch : {1, 2}) {
        const LogCapture log;
        std::optional<FullDisk> full(0);
        Preferences preferences(file);
        const int launches = preferences.GetInt("launches") + 1;
        preferences.SetInt("launches", launches);
        preferences.SetInt("diamonds", 1);
        const bool saved = preferences.Flush();
        preferences.SetInt("diamonds", 2);
        // From here there is room, and closing the store at the end of the round saves both
        // values, so the next launch counts 1 + 1 = 2.
        full.reset();

        EXPECT_FALSE(saved);
        EXPECT_EQ(launches, launch);
        EXPECT_THAT(log.Text(), HasSubstr("Cannot save progress"));
    }
    EXPECT_EQ(Preferences(file).All(), (Preferences::Values{{"launches", 2}, {"diamonds", 2}}));
}

/// Stands between the store and SQLite's own files, to do something at a chosen step of what SQLite asks of
/// them: what happens to the files in the middle of a write. One at a time, and it must outlive the stores
/// opened under it.
class MidWrite {
public:
    // Looks up the default before registering its own, then copies it, so that everything but the
    // name and xOpen works as before.
    MidWrite() : plain(sqlite3_vfs_find(nullptr)), wrapped(*plain) {
        wrapped.zName = "mid-write";
        wrapped.xOpen = Open;
        current = this;
        sqlite3_vfs_register(&wrapped, 1);
    }
    ~MidWrite() {
        // Makes the plain one the default again before the wrapped one goes, so SQLite isn't left
        // to pick a default itself.
        sqlite3_vfs_register(plain, 1);
        sqlite3_vfs_unregister(&wrapped);
        current = nullptr;
    }
    MidWrite(const MidWrite&) = delete;
    MidWrite& operator=(const MidWrite&) = delete;

    /// Runs `doIt` once, before the `step`th read, write, sync, lock or other use of an open file from now,
    /// on whichever thread makes that use.
    void Arm(int step, std::function<void()> doIt) {
        const std::lock_guard lock(guard);
        stepsLeft = step;
        action = std::move(doIt);
    }
    bool Done() const {
        const std::lock_guard lock(guard);
        return !action;
    }

private:
    void Step() {
        std::function<void()> due;
        {
            const std::lock_guard lock(guard);
            // With 3 steps left, two uses count down to 1 and the third takes the action out,
            // leaving it empty so that it runs once.
            if (action && --stepsLeft == 0) due = std::exchange(action, {});
        }
        // Runs outside the lock, since an action that used an SQLite file would come back here and
        // wait for itself.
        if (due) due();
    }

    // SQLite's method table takes plain functions, so each replaced method gets its own instance,
    // which counts a step and then calls the same member of the file's real table.
    template <auto Method, class... Arguments>
    static int Stepped(sqlite3_file* file, Arguments... arguments) {
        current->Step();
        return (current->RealOf(file)->*Method)(file, arguments...);
    }

    static int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
        current->Step();
        const int code = current->plain->xOpen(current->plain, name, file, flags, outFlags);
        if (code != SQLITE_OK || !file->pMethods) return code;
        const std::lock_guard lock(current->guard);
        // Each file keeps the kind of SQLite's own methods that it was given.
        auto [ours, made] = current->methods.try_emplace(file->pMethods, *file->pMethods);
        if (made) {
            using M = sqlite3_io_methods;
            // The methods not named here, such as xClose, stay SQLite's own and don't count as
            // steps.
            ours->second.xRead = Stepped<&M::xRead, void*, int, sqlite3_int64>;
            ours->second.xWrite = Stepped<&M::xWrite, const void*, int, sqlite3_int64>;
            ours->second.xTruncate = Stepped<&M::xTruncate, sqlite3_int64>;
            ours->second.xSync = Stepped<&M::xSync, int>;
            ours->second.xFileSize = Stepped<&M::xFileSize, sqlite3_int64*>;
            ours->second.xLock = Stepped<&M::xLock, int>;
            ours->second.xUnlock = Stepped<&M::xUnlock, int>;
            ours->second.xFileControl = Stepped<&M::xFileControl, int, void*>;
        }
        // Map nodes don't move when others are added, so these addresses stay good while files are
        // open.
        current->real[&ours->second] = file->pMethods;
        file->pMethods = &ours->second;
        return SQLITE_OK;
    }

    const sqlite3_io_methods* RealOf(sqlite3_file* file) const {
        const std::lock_guard lock(guard);
        return real.at(file->pMethods);
    }

    static inline MidWrite* current = nullptr;
    sqlite3_vfs* plain;
    sqlite3_vfs wrapped;
    // Patched copies by the original table they were made from; real leads back the other way.
    std::map<const sqlite3_io_methods*, sqlite3_io_methods> methods;
    std::map<const sqlite3_io_methods*, const sqlite3_io_methods*> real;
    mutable std::mutex guard;  ///< the store's writer takes its steps on a thread of its own
    int stepsLeft = 0;
    std::function<void()> action;
};

TEST_F(PreferencesTest, AFolderTakenAwayIsMadeAgainWithAllThatWasSaved) {
    const std::filesystem::path data = folder / "data";
    create_directory(data);
    {
        Preferences preferences(data / "preferences.db");
        preferences.SetInt("diamonds", 410);
        ASSERT_TRUE(preferences.Flush());
        TakeAway(data);
        // Only this key has changed since the last write, yet a folder made anew needs diamonds as
        // well, so the store must write all it holds.
        preferences.SetInt("crowns", 3);
        EXPECT_TRUE(preferences.Flush());
        // While a file stands where the folder was, nothing can be saved, and then all of it is.
        TakeAway(data);
        folder.Write(data, "not a folder");
        preferences.SetInt("trophies", 3);
        EXPECT_FALSE(preferences.Flush());
        std::filesystem::remove(data);
        EXPECT_TRUE(preferences.Flush());
    }
    EXPECT_EQ(Preferences(data / "preferences.db").All(),
              (Preferences::Values{{"diamonds", 410}, {"crowns", 3}, {"trophies", 3}}));
}

TEST_F(PreferencesTest, AFolderTakenAwayAtAnyStepOfAWriteIsMadeAgainWithAllOfTheProgress) {
    // The number of steps in a write isn't fixed here, so step grows until a write ends with the
    // action still waiting; that leaves the inner loop only.
    for (const bool takenBefore : {false, true})
        for (int step = 1;; ++step) {
            SCOPED_TRACE(testing::Message()
                         << "taken away at step " << step << (takenBefore ? " of making it again" : ""));
            const TempFolder folder;
            const std::filesystem::path data = folder / "data";
            create_directory(data);
            {
                MidWrite storage;
                Preferences preferences(data / "preferences.db");
                preferences.SetInt("diamonds", 410);
                ASSERT_TRUE(preferences.Flush());
                // Taken away before the write as well, so that it is made again in the middle of being so.
                if (takenBefore) TakeAway(data);
                // And a file put in its place, until the next write.
                storage.Arm(step, [&] {
                    // When the folder was already gone there may be nothing to move, and an
                    // exception mustn't pass through SQLite's C code.
                    std::error_code notMadeYet;
                    rename(data, folder / "gone", notMadeYet);
                    folder.Write(data, "not a folder");
                    RemoveOnceLeft(folder / "gone");
                });
                preferences.SetInt("hearts", 2);
                // The result depends on the step that was struck, so it is left unchecked; the
                // flush after the file is gone must succeed.
                preferences.Flush();
                // Every step of the write has been tried.
                if (!storage.Done()) break;
                std::filesystem::remove(data);
                preferences.SetInt("crowns", 3);
                EXPECT_TRUE(preferences.Flush());
            }
            EXPECT_EQ(Preferences(data / "preferences.db").All(),
                      (Preferences::Values{{"diamonds", 410}, {"hearts", 2}, {"crowns", 3}}));
        }
}

TEST_F(PreferencesTest, AFolderTakenAwayOnANearlyFullDiskLeavesNoHalfStoreAndIsSavedOnceThereIsRoom) {
    const std::filesystem::path small = folder / "small";
    create_directory(small);
    if (Process(fmt::format("mount -t tmpfs -o size=3m tmpfs '{}' 2>/dev/null", small.string())).Wait() != 0)
        GTEST_SKIP() << "This machine cannot mount a small folder";
    // A shared_ptr runs its deleter even for null, so this unmounts on every way out, after the
    // store declared below it has closed.
    const std::shared_ptr<void> unmount(nullptr, [&](void*) {
        if (Process(fmt::format("umount '{}' 2>/dev/null", small.string())).Wait() != 0)
            Process(fmt::format("umount -l '{}'", small.string())).Wait();
    });
    const std::filesystem::path data = small / "data";
    const std::filesystem::path store = data / "preferences.db";
    create_directory(data);
    std::optional<Preferences> preferences(std::in_place, store);
    // Progress, and cached answers of some 1 MB.
    for (int answer = 0; answer < 4; ++answer)
        preferences->SetString(fmt::format("answer{}", answer), std::string(250'000, 'a'));
    preferences->SetInt("diamonds", 820);
    ASSERT_TRUE(preferences->Flush());

    int round = 0;
    // The answers alone take 1,000,000 bytes; the growing room lets the new store fail at
    // different points or succeed, so the result is compared and not fixed.
    for (const std::uintmax_t left : {1'500'000, 1'700'000, 1'900'000, 2'100'000, 2'200'000}) {
        SCOPED_TRACE(left);
        TakeAway(data);
        const std::uintmax_t free = std::filesystem::space(small).available;
        // With 2,900,000 bytes free and 1,500,000 to be left, the filler takes 1,400,000; the test
        // for less keeps the unsigned difference from wrapping.
        folder.Write(small / "filler", std::string(free > left ? free - left : 0, 'x'));
        preferences->SetInt("round", ++round);
        const bool saved = preferences->Flush();
        // Nothing half made is left in the store's place or beside it. The writer tries again on its own
        // while the disk is full, and a new store stands beside its place while one of those tries makes it,
        // so what must hold is that none is left there between them.
        EXPECT_EQ(exists(store), saved);
        const auto halfMade = [&] {
            return std::filesystem::exists(store.string() + ".new") ||
                   std::filesystem::exists(store.string() + ".new-wal");
        };
        bool lingers = halfMade();
        // Up to 200 looks, 5 ms apart, give the writer about a second to clear up after a try.
        for (int look = 0; lingers && look < 200; ++look) {
            std::this_thread::sleep_for(5ms);
            lingers = halfMade();
        }
        EXPECT_FALSE(lingers);
        std::filesystem::remove(small / "filler");
        EXPECT_TRUE(preferences->Flush());
    }
    preferences.reset();
    const Preferences relaunched(store);
    EXPECT_FALSE(relaunched.LostSomeAtLaunch());
    EXPECT_EQ(relaunched.GetInt("round"), round);
    EXPECT_EQ(relaunched.GetInt("diamonds"), 820);
    EXPECT_EQ(relaunched.GetString("answer3").size(), 250'000u);
}

TEST_F(PreferencesTest, AFileMovedOverTheStoreAfterItsLastWriteGetsAllOfItAtTheNextFlushAndIsKeptAside) {
    {
        Preferences preferences(file);
        preferences.SetInt("diamonds", 820);
        ASSERT_TRUE(preferences.Flush());
        // The open store still holds the old, now nameless file, so a flush has to look at the
        // path even with nothing new to write.
        std::filesystem::rename(folder.Write("stranger", "not the game's"), file);
        EXPECT_TRUE(preferences.Flush());
    }
    EXPECT_EQ(Preferences(file).All(), (Preferences::Values{{"diamonds", 820}}));
    EXPECT_EQ(ReadFile(file.string() + ".replaced-1"), "not the game's");
}

TEST_F(PreferencesTest, AStoreKilledAfterAnotherWasPutInItsPlacePlaysNoneOfItsJournalOntoThatOne) {
    const std::filesystem::path theirs = folder / "theirs.db";
    // A temporary, closed again by the end of the statement, so the file is whole and free to be
    // moved.
    Preferences(theirs).SetInt("theirs", 1);
    KillWhile(
        [&](Preferences& preferences) {
            for (int value = 0; value < 50; ++value) preferences.SetString(std::to_string(value), "mine");
            preferences.Flush();
            // As a backup tool puts an old copy back, while the game runs.
            std::filesystem::rename(theirs, file);
        },
        500ms);
    // The writer may still have seen the stranger before the kill, and then given the store's values a file
    // of their own and kept the stranger aside. Either way, the stranger reads whole and nothing is damaged.
    const Preferences relaunched(file);
    EXPECT_FALSE(relaunched.LostSomeAtLaunch());
    const Preferences::Values stranger{{"theirs", 1}};
    if (relaunched.All() == stranger) return;
    EXPECT_EQ(relaunched.All().size(), 50u);
    const Preferences aside(file.string() + ".replaced-1");
    EXPECT_FALSE(aside.LostSomeAtLaunch());
    EXPECT_EQ(aside.All(), stranger);
}

TEST_F(PreferencesTest, TheRoomOfALargeValueIsGivenBackAtTheLaunchAfterItIsDeleted) {
    {
        Preferences preferences(file);
        preferences.SetString("answer", std::string(8 << 20, 'x'));
        preferences.SetInt("diamonds", 410);
    }
    Preferences(file).DeleteKey("answer");
    // SQLite keeps freed pages in the file, so deleting alone doesn't shrink it; the launch in the
    // next line does.
    EXPECT_GT(std::filesystem::file_size(file), 8u << 20);
    EXPECT_EQ(Preferences(file).All(), (Preferences::Values{{"diamonds", 410}}));
    EXPECT_LT(std::filesystem::file_size(file), 1u << 20);
}

TEST_F(PreferencesTest, ASecondLaunchCannotShareTheFile) {
    // The second round shows that the file is free again once the first store is closed, despite
    // the refused attempt.
    for (int launch = 0; launch < 2; ++launch) {
        const Preferences first(file);
        EXPECT_THROW(Preferences{file}, std::runtime_error);
    }
}

}  // namespace
}  // namespace fivelane::platform
