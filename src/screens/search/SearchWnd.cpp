/*
 * Connects the search field to the song list: each change of text goes through Search, which asks
 * SongSearch for rows and hands them to the list.
 */
#include "screens/search/SearchWnd.h"

#include "engine/canvas/InputField.h"
#include "screens/songlist/UIMainList.h"
#include "ui/windows/WindowManager.h"

namespace fivelane {

bool SearchWnd::OnInit() {
    searchBox->onValueChanged.Subscribe(*this, &SearchWnd::Search);
    cleanTxtBtn->onClick.Subscribe(*this, [this] {
        searchBox->SetText("");
        searchBox->Activate();
    });
    cancelBtn->onClick.Subscribe(*this, [] { WindowManager::Instance()->SwitchBoard(WndName::level); });
    return true;
}

void SearchWnd::OnShow() {
    // Made afresh before Search runs, so that names and locks are current.
    search.emplace();
    searchBox->SetText("", Notify::No);
    searchBox->Activate();
    Search("");
}

void SearchWnd::OnHide() { searchBox->Deactivate(); }

void SearchWnd::Search(const std::string& typed) {
    cleanTxtBtn->GetObject().SetActive(!typed.empty());
    // Before the first showing there is no search yet, and the list is left alone.
    if (auto rows = search ? search->RowsFor(typed) : std::nullopt) mainlist->InitData(std::move(*rows));
}

}  // namespace fivelane
