/*
 * Turns text keys into wording in the current language. The table is parsed once into the shared
 * `State`, and selecting a language copies one of its columns into `dict`, with English kept
 * beside it in `defaultDict`. Lookups first run `Init`, which makes the initial selection as soon
 * as the table can be loaded, then try the two dictionaries in turn. `UseLanguage` is the path for
 * later changes: it replaces the texts, sets the font language, stores the name and raises the
 * events that labels listen to.
 */
#include "ui/localization/LanguageManager.h"

#include <algorithm>
#include <set>

#include "core/framework/Seams.h"
#include "core/util/Strings.h"
#include "engine/CurrentPlatform.h"
#include "engine/Faults.h"
#include "engine/PerLaunch.h"
#include "engine/text/Bidi.h"
#include "engine/text/Fonts.h"
#include "engine/text/Utf8.h"
#include "platform/Log.h"

namespace fivelane::LanguageManager {
namespace {

constexpr std::string_view English = "English";

struct State {
    std::optional<std::vector<LanguageData>> AllLanguageText;
    Dictionary dict, defaultDict;
    std::string usedLanguage{English};
    bool initiated = false;
    // Keys already reported as missing, so that a label refreshed many times reports its key once.
    std::set<std::string> reportedKeys;
    Event<const std::string&> willChange, changed;
};

State& Current() { return PerLaunch<State>(); }

bool LoadTable() {
    auto& table = Current().AllLanguageText;
    if (!table) table = TableParser::Parse<LanguageData>(TableName);
    return table.has_value();
}

std::string_view ColumnOf(std::string_view language) {
    // "Chinese" has no column of its own and borrows the simplified texts, while `usedLanguage`
    // keeps the plain name.
    return language == "Chinese" ? "ChineseSimplified" : language;
}

std::string_view Lookup(std::string_view key) {
    Init();
    State& state = Current();
    // The order is the fallback: current language, then English. An empty cell counts as missing,
    // so an untranslated row shows its English text.
    for (const Dictionary* dictionary : {&state.dict, &state.defaultDict}) {
        const auto entry = dictionary->find(key);
        if (entry != dictionary->end() && !entry->second.empty()) return entry->second;
    }
    // Until the table has loaded every key misses, so nothing is reported before that. `second` is
    // true only when the key was not in the set yet.
    if (state.initiated && !key.empty() && state.reportedKeys.emplace(key).second) {
        Faults::Report(fmt::format("Missing language key \"{}\"", key));
    }
    return {};
}

}  // namespace

void Init() {
    State& state = Current();
    // Without the table English would be selected, and stored over the player's own choice.
    if (state.initiated || !LoadTable()) return;
    // Must be set before `UseLanguage` below, which calls `Init` again and would otherwise recurse
    // without end.
    state.initiated = true;
    state.defaultDict = LoadDictionary(English).value_or(Dictionary());

    const platform::Platform& platform = CurrentPlatform();
    const std::string language = platform.preferences.GetString(PreferenceKey, platform.device.language);
    // Asked before `UseLanguage`, which writes this preference; afterwards the log would name the
    // stored choice as the source on a first start too.
    const bool stored = platform.preferences.HasKey(PreferenceKey);
    UseLanguage(language);
    Log::Info("Use {} language: {}", stored ? "prefs" : "system", language);
}

bool Loaded() {
    Init();
    return Current().initiated;
}

bool LoadNow() {
    auto& table = Current().AllLanguageText;
    // Fills the same slot as `LoadTable`, so the `Init` inside `Loaded` finds the table there and
    // does not parse it again.
    if (!table) {
        if (const auto text = TableSource::Instance().TextNow(TableName))
            table = TableParser::ParseText<LanguageData>(*text, TableName);
    }
    return Loaded();
}

const std::string& usedLanguage() {
    Init();
    return Current().usedLanguage;
}

std::string_view textsLanguage() { return ColumnOf(usedLanguage()); }

std::optional<std::string> usedLanguageSL() {
    // Before the first selection this is English, the initial value of the state.
    const std::string& name = Current().usedLanguage;
    return name == "Hindi" ? std::nullopt : std::optional(name);
}

bool rightToLeft() { return usedLanguage() == "Arabic"; }

bool isAsianLanguageSelected() {
    const std::string& name = usedLanguage();
    return name == "ChineseSimplified" || name == "ChineseTraditional" || name == "Japanese";
}

void UseLanguage(std::string_view language) {
    // A code becomes a name, such as "pt-BR" to "Portuguese"; a name matches no code and passes
    // unchanged. A code can also lead to a language without a column: "SV" gives "Swedish", finds
    // no dictionary and ends as English.
    std::string name(IsoCodeToLanguageName(language).value_or(language));
    Init();
    State& state = Current();
    const auto dictionary = LoadDictionary(ColumnOf(name));
    if (!dictionary) name = English;
    state.dict = dictionary.value_or(state.defaultDict);
    state.usedLanguage = name;
    // The index cannot be -1 here: a dictionary is only found for a column of `Languages`, and
    // without one the name has just become English.
    Fonts::Instance().language = Languages[GetLangIndex(ColumnOf(name))].tag;
    CurrentPlatform().preferences.SetString(PreferenceKey, name);

    state.willChange.Raise(name);
    state.changed.Raise(name);
}

Event<const std::string&>& LanguageWillChange() { return Current().willChange; }

Event<const std::string&>& LanguageChanged() { return Current().changed; }

std::optional<Dictionary> LoadDictionary(std::string_view language) {
    if (!LoadTable()) return std::nullopt;
    return DictionaryOf(*Current().AllLanguageText, language);
}

std::optional<Dictionary> DictionaryOf(std::span<const LanguageData> rows, std::string_view language) {
    Dictionary dictionary;
    for (const LanguageData& row : rows) {
        // A cell left empty is still stored, as empty text, and `Lookup` passes over it. With a
        // name that is no column, no row adds anything and the result is `nullopt`.
        if (const auto text = row.GetValue(language)) dictionary.emplace(row.Key, *text);
    }
    return dictionary.empty() ? std::nullopt : std::optional(std::move(dictionary));
}

// Changes the texts alone: the language name stays and no event is raised, so labels keep their
// wording until they refresh. The next `UseLanguage` overwrites it, as does the first `Init` that
// succeeds.
void UseDictionary(Dictionary dictionary) { Current().dict = std::move(dictionary); }

std::string GetString(std::string_view key, TextFormatting formatting) {
    // The view points into a dictionary of the state and is valid only until that is replaced, so
    // each branch below returns a string of its own.
    const std::string_view text = Lookup(key);
    if (formatting == TextFormatting::ForceTileCase) return Utf8::ToTitle(text);
    if (text.empty()) return std::string(key);
    switch (formatting) {
        case TextFormatting::ForceLowerCase: return Utf8::ToLower(text);
        // The capital of the Turkish i keeps its dot; a plain I is another letter.
        case TextFormatting::ForceUpperCase:
            return Utf8::ToUpper(usedLanguage() == "Turkish" ? ReplaceAll(text, "i", "İ")
                                                             : std::string(text));
        default: return std::string(text);
    }
}

std::string GetString(std::string_view key, const std::vector<std::string>& newVals,
                      TextFormatting formatting) {
    return GetString(key, {}, newVals, formatting);
}

std::string GetString(std::string_view key, const std::vector<std::string>& oldVals,
                      const std::vector<std::string>& newVals, TextFormatting formatting) {
    // Formatting comes before the values go in. They keep their own case, but a placeholder has to
    // match the text as formatted: under `ForceUpperCase`, "{name}" is already "{NAME}".
    std::string text = GetString(key, formatting);
    for (std::size_t i = 0; i < newVals.size(); ++i) {
        // "Win X" with the old value "X" and the new values "5" and "coins" becomes "Win 5", then
        // "Win 5 coins". Each step works on the last result, so a value that contains a later
        // placeholder has that part replaced too.
        text = i < oldVals.size() ? ReplaceAll(text, oldVals[i], newVals[i]) : InsertString(text, newVals[i]);
    }
    return text;
}

std::string InsertString(std::string_view original, std::string_view toInsert) {
    return fmt::format("{} {}", original, toInsert);
}

std::string ValidateText(std::string_view text) { return Bidi::ToVisualOrder(text, rightToLeft()); }

std::string GetValidatedString(std::string_view key) { return ValidateText(GetString(key)); }

bool ValidateFont(FontStyle font, const Dictionary& dictionary) {
    // One text with a lacking character fails the font; an empty dictionary passes.
    return std::ranges::all_of(dictionary, [font](const auto& entry) {
        return Fonts::Instance().Lacking(entry.second, font).empty();
    });
}

}  // namespace fivelane::LanguageManager
