/*
 * Turns a typed line into a developer command. `Run` builds the table of commands, picks the first
 * whose word matches, cuts the word out of the text and hands the rest to the action, which
 * answers an `Outcome`. `Plain` wraps effects that need no value, and `Taking` those that need a
 * number. The actions hold references to the panel and the game, so the table is used within the
 * call and not kept.
 */
#include "devtools/gm/GmCommands.h"

#include <utility>

#include "core/save/DataManager.h"
#include "core/save/DiamondsManager.h"
#include "core/save/GameDataManager.h"
#include "core/tables/CarData.h"
#include "core/util/ItemConstData.h"
#include "core/util/Strings.h"
#include "devtools/gm/BackDoorManager.h"
#include "engine/CurrentPlatform.h"
#include "run/level/GameManager.h"
#include "services/ads/AdRevenue.h"

namespace fivelane::GmCommands {
namespace {

using enum Outcome;
using Action = std::function<Outcome(std::string_view value)>;

struct Command {
    /// Empty for a command that the settings switch off.
    std::string word;
    Action run;
    // When set, text that merely contains the word passes on to the later commands.
    bool wholeText = false;

    // The empty test comes first because an empty string is found in any text, so a command that
    // is switched off would catch everything.
    bool Matches(std::string_view text) const {
        return !word.empty() && (wholeText ? text == word : Contains(text, word));
    }
};

std::string Word(std::string_view command) {
    return CurrentPlatform().settings.Text(fmt::format("devTools.commands.{}", command));
}

// The value is dropped, so extra characters around the word do not stop the command.
Action Plain(std::function<void()> effect) {
    return [effect = std::move(effect)](std::string_view) {
        effect();
        return Done;
    };
}

/// `effect` may answer false to refuse a number.
template <class Number, class Effect>
Action Taking(std::optional<Number> (*parse)(std::string_view), Effect effect, Outcome refusal = BadValue) {
    return [=](std::string_view text) {
        const std::optional<Number> number = parse(text);
        // A failed parse and an effect that refuses give the same answer. `diyNoteRank` passes
        // `Ignored` for it, so its bad values are not reported as worth correcting.
        if (!number) return refusal;
        // Chosen at compile time, since a void result could not be tested in the other branch.
        if constexpr (std::is_void_v<decltype(effect(*number))>) {
            effect(*number);
            return Done;
        } else {
            return effect(*number) ? Done : refusal;
        }
    };
}

// An id without a car answers false, which `Taking` turns into `BadValue`.
bool UnlockCar(int id) {
    const CarData* const car = CarDataManager::Instance().GetItem(id);
    if (car) car->SetIsUnLock(true);
    return car != nullptr;
}

void UnlockMileageCars() {
    for (const CarData* car : CarDataManager::Instance().GetAllItem())
        if (car->LockType() == CARLOCKTYPE::MILE) car->SetIsUnLock(true);
}

void UnlockAllCars() {
    for (const CarData* car : CarDataManager::Instance().GetAllItem())
        if (!car->IsUnLock()) car->SetIsUnLock(true);
}

void JoinDefaultChannel() {
    GameDataManager::PlayerPrefsSetString("OtherChannel", GameManager::GetChannel("Default"));
}

// The typed amount replaces the stored total and is not added to it.
void FeedRevenue(double dollars) {
    DataManager::Total_Ads_Revenue.Set(dollars);
    Log::Error("{}", NumberText(dollars));
    AdRevenue::ImpressSuccessAdRevenue(dollars);
}

/// In the order in which they are tried.
std::vector<Command> AllCommands(BackDoorManager& panel) {
    GameManager& game = GameManager::Instance();
    ItemConstData::LaunchState& launch = ItemConstData::State();
    std::string showChannel = Word("defaultChannel");
    // If the setting is `abc@`, typing `abc@` reaches the command that joins the channel, which
    // stands earlier in the table, and typing `abc` reaches only the one that shows it.
    if (showChannel.ends_with('@')) showChannel.pop_back();
    // A word that is part of another must stand after it: with `ab` ahead of `abc`, the text
    // `abc5` would run the first with the value `c5`.
    return {
        {Word("addDiamonds"), Taking(ParseInt, AddDiamonds)},
        {Word("unlockSongs"), Plain(BackDoorManager::UnlockAllSong)},
        {Word("noAds"), Plain([&] { game.openADS = false; })},
        {Word("noDiyAds"), Plain([&] { game.DiyAds = false; }), true},
        {Word("diyNoteRank"), Taking(
                                  ParseInt, [&](int rank) { game.diyNoteRank = rank; }, Ignored)},
        {Word("showSensitivity"), Plain([&] { panel.ShowSensitivity(); })},
        {Word("carSpeed"), Taking(ParseFloat, [&](float speed) { game.CarSpeed = speed; })},
        {Word("timingOffset"), Taking(ParseInt, [](int ms) { DataManager::ChangeTime.Set(ms); })},
        {Word("unlockCar"), Taking(ParseInt, UnlockCar)},
        {Word("unlockMileageCars"), Plain(UnlockMileageCars)},
        {Word("mileage"), Taking(ParseInt, [&](int mileage) { launch.MilegaNumber = mileage; })},
        {Word("renderScale"), Taking(ParseInt, [&](int percent) { launch.RtCameraNum = float(percent); })},
        {Word("defaultChannel"), Plain(JoinDefaultChannel)},
        {showChannel, Plain([&] { panel.ShowChannel(); })},
        {Word("showHitTimes"), Plain([&] { panel.ShowHitTimes(); })},
        {Word("unlockCars"), Plain(UnlockAllCars)},
        {Word("adRevenue"), Taking(ParseDouble, FeedRevenue)},
    };
}

}  // namespace

Outcome Run(std::string_view text, BackDoorManager& panel) {
    // Each occurrence of the word is cut, wherever it stands: for the word `gem`, both `gem50` and
    // `50gem` leave `50`.
    for (const Command& command : AllCommands(panel))
        if (command.Matches(text)) return command.run(ReplaceAll(text, command.word, ""));
    return Ignored;
}

bool AddDiamonds(int amount) {
    DiamondsManager& wallet = DiamondsManager::Instance();
    // The sum is made in 64 bits, where it cannot overflow: 2147483000 + 1000 gives 2147484000,
    // which is above the int limit of 2147483647 and is refused. A negative amount is checked
    // against the lower limit in the same way.
    if (!std::in_range<int>(std::int64_t{wallet.Diamonds()} + amount)) return false;
    wallet.AddDiamonds(amount);
    return true;
}

}  // namespace fivelane::GmCommands
