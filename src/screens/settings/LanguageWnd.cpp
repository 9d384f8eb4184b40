/*
 * Fills the language rows, marks the one in use and switches language on a tap. Each row hands
 * back its native name, which is turned into an index, then into the name that `UseLanguage`
 * takes.
 */
#include "screens/settings/LanguageWnd.h"

#include "audio/playback/SoundManager.h"
#include "core/util/GameLog.h"
#include "run/level/GameManager.h"
#include "ui/localization/LanguageManager.h"

namespace fivelane {

bool LanguageWnd::OnInit() {
    LanguageManager::LanguageChanged().Subscribe(*this, &LanguageWnd::HandleLanguageChanged);
    for (std::size_t index = 0; const Ref<UILanguageItem>& item : languageItems) {
        // Rows pair with names by position; `at` throws if there are more rows than names.
        item->SetData(std::string(LanguageManager::languageNativeNames.at(index++)));
        item->OnClickAction = [this](const std::string& nativeName) { ButtonsChangeLanguage(nativeName); };
    }
    return true;
}

void LanguageWnd::HandleLanguageChanged(const std::string& newLangName) {
    GameLog::Debug("Current Language Is {}", newLangName);
    UpdateBoard();
}

void LanguageWnd::UpdateBoard() {
    const int current = LanguageManager::GetLangIndex(LanguageManager::textsLanguage());
    // Sets every row, so the old choice is cleared as the new one is marked.
    for (int index = 0; const Ref<UILanguageItem>& item : languageItems)
        item->SetSelected(index++ == current);
}

void LanguageWnd::ButtonsChangeLanguage(std::string_view nativeName) {
    const int index = LanguageManager::GetNativeLangIndex(nativeName);
    // An unknown name changes nothing and leaves the board open.
    if (index < 0) return;
    SoundManager::Instance()->Play(SoundManager::Sound::buttonDown);
    const std::string_view name = LanguageManager::languageNames[index];
    LanguageManager::UseLanguage(name);
    Log::Info("Translator.UseLanguage {}", name);
    GameManager::Instance().OnClickOpenSetting();
}

}  // namespace fivelane
