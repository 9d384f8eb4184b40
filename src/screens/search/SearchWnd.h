#pragma once

#include "screens/search/SongSearch.h"
#include "ui/windows/Window.h"

namespace fivelane {

class Button;
class InputField;
class UIMainList;

/// Lists the songs that match what the player types, as they type.
class SearchWnd : public Window<SearchWnd> {
public:
    Ref<InputField> searchBox;
    Ref<Button> cleanTxtBtn, cancelBtn;
    Ref<UIMainList> mainlist;

    WndName Name() const override { return WndName::search; }

private:
    bool OnInit() override;
    void OnShow() override;
    void OnHide() override;

    /// A text that is no valid pattern leaves the list as it is.
    void Search(const std::string& typed);

    std::optional<SongSearch> search;  // made each time the board shows
};

void AddSearchBoard();

}  // namespace fivelane
