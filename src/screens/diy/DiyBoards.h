#pragma once

#include <memory>
#include <optional>

#include "platform/Jobs.h"
#include "screens/diy/SoundFiles.h"
#include "ui/windows/Window.h"

namespace fivelane {

class Button;
class InputField;
class RecyclingList;
class Text;

/// A row of the picker. The list reuses it for whichever file is in view.
class UISelectDIYItem : public Component {
public:
    Ref<Button> itemBtn;
    Ref<Text> title;
    Ref<Object> selectedFalg;

    void Init(const SoundFile& file, std::function<void()> onClick);
    void SelectItem(bool selected) const { selectedFalg->SetActive(selected); }
};

/// The picker: lists the files of the last scan, filters them by a typed pattern and plays the chosen one.
class DIYMusicSelectWnd : public Window<DIYMusicSelectWnd> {
public:
    Ref<InputField> inputField;
    Ref<Button> clearInput, cancelSearchBtn, closeBtn, geneRateBtn;
    Ref<RecyclingList> itemList;
    /// In place of the list: the scan found nothing in `searchedFolder`, or the filter left nothing.
    Ref<Object> noFiles, noMatch;
    Ref<Text> searchedFolder;

    WndName Name() const override { return WndName::diyMusic; }

private:
    bool OnInit() override;
    void OnPrepare() override;
    void OnShow() override;
    void OnFrame() override;

    void OnItemClick(std::optional<int> file);
    void OnInputFieldChanged(const std::string& text);
    void OnClearInputBtnClick();
    void OnCancelSearchBtnClick();
    void OnGeneRateBtnClick();

    void ShowRows(std::vector<int> newRows);
    bool SelectionShown() const;
    void FillRow(Object& cell, int row);

    std::shared_ptr<const std::vector<SoundFile>> files;  // shared with the filter's job
    platform::Job<std::vector<int>> filtering;
    std::vector<int> rows;          // into `files`
    std::optional<int> selectItem;  // into `files`; the filter may hide it
};

/// Asks whether to play the file that the iOS music picker handed over.
class IOSSoundConfirm : public Window<IOSSoundConfirm> {
public:
    Ref<Button> playBtn, closeBtn;
    Ref<Text> title;

    WndName Name() const override { return WndName::iosConfirm; }

private:
    bool OnInit() override;
    void OnPrepare() override;
};

/// Adds both.
void AddDiyBoards();

}  // namespace fivelane
