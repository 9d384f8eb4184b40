/*
 * Gives scripts their general commands: waiting, pointer and keyboard input, the app's life cycle,
 * screenshots and checks. The handlers take their arguments from the line's words in order, and
 * words left over make Driver::Do fail the line. They report trouble by throwing Failure, which
 * ends the script in Driver::Run. They keep nothing between commands; what lasts is in the Driver
 * and its options.
 */
#include <fmt/format.h>

#include "drive/Commands.h"
#include "drive/Driver.h"
#include "engine/CurrentPlatform.h"

namespace fivelane::drive {
namespace {

// Seconds that `until` waits when the script names no limit.
constexpr double DefaultPatience = 60;

/// Takes a sign of comparison if one comes next.
Relation TakeRelation(Words& words) {
    const std::map<std::string, Relation> signs{{"=", Relation::Equal},   {"!=", Relation::NotEqual},
                                                {"<", Relation::Less},    {"<=", Relation::AtMost},
                                                {">", Relation::Greater}, {">=", Relation::AtLeast}};
    // Reads ahead on a copy, so that a word that is no sign stays in `words` as the value. A sign
    // that ends the line counts as the value too: `expect toast =` compares the toast with "=".
    Words ahead = words;
    const auto sign = signs.find(ahead.Next());
    if (sign == signs.end() || ahead.AtEnd()) return Relation::Equal;
    words = ahead;
    return sign->second;
}

// Checks once, without waiting. The wanted value is the whole rest of the line, so it may contain
// spaces.
void Expect(Driver& driver, Words& words) {
    const std::string key = words.Next();
    const Relation relation = TakeRelation(words);
    const StateValue value = driver.state.Read(key);
    if (!Holds(value, relation, words.Rest())) throw Failure(fmt::format("{} is {}", key, ToJson(value)));
}

void Until(Driver& driver, Words& words) {
    const std::string key = words.Next();
    const Relation relation = TakeRelation(words);
    // A single word, unlike in Expect, because a time limit may follow: `until score >= 100 20`
    // waits up to 20 s for a score of 100.
    const std::string wanted = words.Next();
    const double seconds = words.NumberOr(DefaultPatience);
    if (!driver.WaitUntil([&] { return Holds(driver.state.Read(key), relation, wanted); }, seconds)) {
        throw Failure(fmt::format("after {} s, {} is {}", seconds, key, ToJson(driver.state.Read(key))));
    }
}

Vec2 TakePoint(Words& words) {
    // Taken in a statement of its own, since C++ does not fix the order in which a call's
    // arguments are evaluated and x must be read before y.
    const double x = words.Number();
    return Driver::ScreenPoint(x, words.Number());
}

void Drag(Driver& driver, Words& words) {
    const Vec2 from = TakePoint(words);
    const Vec2 to = TakePoint(words);
    driver.Drag(from, to, words.Number());
}

void Wheel(Driver& driver, Words& words) {
    const Vec2 point = TakePoint(words);
    driver.TurnWheel(point, static_cast<float>(words.Number()));
}

void PressKey(Driver& driver, Words& words) {
    const auto key = platform::KeyNamed(words.Next());
    if (!key) throw Failure("there is no such key");
    driver.TapKey(*key);
}

void Relaunch(Driver& driver, Words& words) {
    const std::chrono::duration<double> away(words.NumberOr(0));
    // The options change between Quit and Launch, so the old session ends under the old date and
    // the next one starts under the new. `relaunch 86400` comes back a day later; without a number
    // the date stays as it is.
    driver.Quit();
    *driver.options.date += std::chrono::round<std::chrono::milliseconds>(away);
    driver.options.continueRecord = true;
    driver.Launch();
}

void Shot(Driver& driver, Words& words) {
    const std::filesystem::path file = driver.shots / words.Rest();
    if (!App::Current().Screenshot().SavePng(file)) throw Failure("cannot write " + file.string());
}

}  // namespace

// The handlers hold `driver` by reference. They are stored in its own command map, so they do not
// outlive it.
void AddBasicCommands(Driver& driver) {
    driver.AddCommand("wait", [&](Words& words) { driver.Wait(words.Number()); });
    driver.AddCommand("until", [&](Words& words) { Until(driver, words); });
    driver.AddCommand("drag", [&](Words& words) { Drag(driver, words); });
    driver.AddCommand("wheel", [&](Words& words) { Wheel(driver, words); });
    driver.AddCommand("type", [&](Words& words) { driver.Type(words.Rest()); });
    driver.AddCommand("key", [&](Words& words) { PressKey(driver, words); });
    driver.AddCommand("background", [&](Words&) { driver.Background(); });
    driver.AddCommand("foreground", [&](Words&) { driver.Foreground(); });
    driver.AddCommand("relaunch", [&](Words& words) { Relaunch(driver, words); });
    driver.AddCommand("shot", [&](Words& words) { Shot(driver, words); });
    driver.AddCommand("state", [&](Words&) { driver.output << driver.state.Json() << std::endl; });
    driver.AddCommand("expect", [&](Words& words) { Expect(driver, words); });
}

}  // namespace fivelane::drive
