#pragma once

// The current language and its texts. The first use after the language table has loaded selects the
// player's stored choice, or else the system's language. Main thread only.

#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Event.h"
#include "engine/text/TextLayout.h"
#include "ui/localization/Languages.h"

namespace fivelane {

enum class TextFormatting { None, ForceLowerCase, ForceUpperCase, ForceTileCase };

namespace LanguageManager {

using Dictionary = std::map<std::string, std::string, std::less<>>;

inline constexpr std::string_view TableName = "Translator/Languages";
inline constexpr std::string_view PreferenceKey = "UsedLanguage_DataName";

void Init();
/// Whether the language table has loaded, so that texts are worded; tries to load it first.
bool Loaded();
/// Reads the table at once when it has not loaded yet, for a caller that cannot wait for it; then `Loaded`.
bool LoadNow();

/// A name of `Languages`, or "Chinese" when the system did not say which.
const std::string& usedLanguage();
/// The name of the language whose texts are in use, for showing the choice: as `usedLanguage`, but
/// ChineseSimplified for "Chinese".
std::string_view textsLanguage();
/// The same as `usedLanguage`, without selecting one first. Empty for Hindi, which systems do not report
/// by that name.
std::optional<std::string> usedLanguageSL();
bool rightToLeft();
/// Chinese or Japanese, which are written without spaces.
bool isAsianLanguageSelected();

/// Selects by name or code, stores the choice and tells every label. An unknown one selects English.
void UseLanguage(std::string_view language);
/// Both carry the new name, and both are raised when its texts are already in use.
Event<const std::string&>& LanguageWillChange();
Event<const std::string&>& LanguageChanged();

/// One column of the table; empty when there is no such column or no table. Of two rows with one key the
/// first counts.
std::optional<Dictionary> LoadDictionary(std::string_view language);
/// The same, of these rows.
std::optional<Dictionary> DictionaryOf(std::span<const LanguageData> rows, std::string_view language);
void UseDictionary(Dictionary dictionary);

/// The text in the current language, else in English, else the key itself (which is a fault).
/// It is in logical order: right for a label, and for joining to other text.
std::string GetString(std::string_view key, TextFormatting formatting = TextFormatting::None);
/// The text, followed by each value after a space.
std::string GetString(std::string_view key, const std::vector<std::string>& newVals,
                      TextFormatting formatting = TextFormatting::None);
/// The text with each of `oldVals` replaced by the value at its place; further values are appended.
std::string GetString(std::string_view key, const std::vector<std::string>& oldVals,
                      const std::vector<std::string>& newVals,
                      TextFormatting formatting = TextFormatting::None);
std::string InsertString(std::string_view original, std::string_view toInsert);

/// `text` marked with the current language's direction, in the order it is shown, with Arabic joined.
/// Join texts before this step, not after it, or a right-to-left line reads in the wrong order.
std::string ValidateText(std::string_view text);
std::string GetValidatedString(std::string_view key);

/// Whether every text of `dictionary` can be drawn in `font` or the faces that stand in for it.
bool ValidateFont(FontStyle font, const Dictionary& dictionary);

}  // namespace LanguageManager
}  // namespace fivelane
