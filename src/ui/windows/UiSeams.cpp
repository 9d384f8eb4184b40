/*
 * Answers the lower layers' questions about the current board and passes their texts and toasts to
 * the UI, through objects that `InstallUiSeams` puts in place. Both cope with a UI root that does
 * not exist yet.
 */
#include "ui/windows/UiSeams.h"

#include "ui/localization/LanguageManager.h"
#include "ui/windows/ToastWnd.h"
#include "ui/windows/WindowManager.h"

namespace fivelane {
namespace {

class UiNotices : public Notices {
public:
    // In logical order, which both labels and the system's notifications expect.
    std::string Text(std::string_view key) const override { return LanguageManager::GetString(key); }
    bool HasTexts() const override { return LanguageManager::Loaded(); }
    bool LoadTexts() override { return LanguageManager::LoadNow(); }

    void Toast(std::string_view key, float seconds, bool force) override {
        // The key is translated here, as `ToastWnd` takes finished text. Without a toast object
        // the call does nothing.
        if (const auto toast = ToastWnd::Instance()) toast->ShowToast(Text(key), seconds, force);
    }
};

}  // namespace

WndName BoardStatus::CurrentBoard() const {
    const auto manager = WindowManager::Instance();
    return manager ? manager->currentBoard : WndName::none;
}

void InstallUiSeams() {
    GameStatus::Install<BoardStatus>();
    Notices::Install<UiNotices>();
}

}  // namespace fivelane
