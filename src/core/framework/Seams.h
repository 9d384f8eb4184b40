#pragma once

// What the lower layers need to ask of the higher ones. Each class here is its own harmless default;
// a higher layer derives from it and installs the result. Main thread only.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/framework/Vocabulary.h"
#include "engine/PerLaunch.h"

namespace fivelane {

struct SongLevelData;

template <class Interface>
class Seam {
public:
    virtual ~Seam() = default;

    /// The implementation installed in this launch, or the default one.
    static Interface& Instance() { return *PerLaunch<Slot>().current; }

    /// Makes an `Implementation` from `args` the instance for the rest of the launch.
    template <class Implementation, class... Args>
    static Implementation& Install(Args&&... args) {
        PerLaunch<Slot>().current = std::make_unique<Implementation>(std::forward<Args>(args)...);
        return static_cast<Implementation&>(Instance());
    }

private:
    struct Slot {
        std::unique_ptr<Interface> current = std::make_unique<Interface>();
    };
};

/// Where the player is.
class GameStatus : public Seam<GameStatus> {
public:
    virtual WndName CurrentBoard() const { return WndName::none; }
    /// A song was chosen and its level is about to load (`GameManager::PrepareEnterGame`).
    virtual bool IsEnteringRun() const { return false; }
    /// The car is driving.
    virtual bool IsRunMoving() const { return false; }
    /// The song of the current or last run (`LevelManager::playSongData`); null before the first.
    virtual SongLevelData* PlayingSong() const { return nullptr; }
};

/// Words for the player, by language key.
class Notices : public Seam<Notices> {
public:
    virtual std::string Text(std::string_view key) const { return std::string(key); }
    /// Whether `Text` words a key from the language table yet, rather than giving the key back.
    virtual bool HasTexts() const { return false; }
    /// Reads the language table at once if it has not loaded yet. Whether `Text` words keys now.
    virtual bool LoadTexts() { return HasTexts(); }
    /// Shows the key's text for a while. A forced toast replaces one that is showing.
    virtual void Toast(std::string_view /*key*/, float /*seconds*/, bool /*force*/) {}
};

/// The texts of tables and charts.
class TableSource : public Seam<TableSource> {
public:
    /// The text loaded under a name such as "Tables/CarData"; empty when there is none. Never blocks.
    virtual std::optional<std::string> Text(std::string_view /*name*/) const { return std::nullopt; }
    /// The same, read at once from where it is kept if it has not loaded yet, for the rare caller that cannot
    /// wait for the next frame.
    virtual std::optional<std::string> TextNow(std::string_view name) const { return Text(name); }
    /// The text that the game was shipped with, when `Text` is another (a download); else empty.
    virtual std::optional<std::string> BuiltInText(std::string_view /*name*/) const { return std::nullopt; }
};

}  // namespace fivelane
