/*
 * Runs the board for choosing one of the scanned songs and the board that confirms an imported
 * one; both end in PlayDiySong. OnPrepare copies the scanned songs into `files`, and `rows` and
 * `selectItem` hold places in that list, not songs. Typing starts a search as a job, and OnFrame
 * puts its result on screen once it is done, so the rows may trail the text for a while. The list
 * calls FillRow for the cells it shows.
 */
#include "screens/diy/DiyBoards.h"

#include <numeric>

#include "audio/diy/DIYSoundDataManager.h"
#include "audio/diy/SongImport.h"
#include "core/framework/Seams.h"
#include "engine/CurrentPlatform.h"
#include "engine/canvas/InputField.h"
#include "engine/canvas/RecyclingList.h"
#include "engine/canvas/Text.h"
#include "engine/text/Utf8.h"
#include "screens/diy/DiySongLoad.h"
#include "services/analytics/AnalyticHelper.h"
#include "ui/windows/WindowManager.h"

namespace fivelane {
namespace {

void CloseWnd() { WindowManager::Instance()->SwitchBoard(WndName::level); }

}  // namespace

void UISelectDIYItem::Init(const SoundFile& file, std::function<void()> onClick) {
    ShowTitle(*title, file.soundName, file.soundPath);
    // The list reuses its cells, so the handler of the row shown before has to go, or a tap would
    // choose both.
    itemBtn->onClick.Unsubscribe(*this);
    itemBtn->onClick.Subscribe(*this, std::move(onClick));
}

bool DIYMusicSelectWnd::OnInit() {
    itemList->fill = [this](Object& cell, int row) { FillRow(cell, row); };
    inputField->onValueChanged.Subscribe(*this, &DIYMusicSelectWnd::OnInputFieldChanged);
    clearInput->onClick.Subscribe(*this, &DIYMusicSelectWnd::OnClearInputBtnClick);
    cancelSearchBtn->onClick.Subscribe(*this, &DIYMusicSelectWnd::OnCancelSearchBtnClick);
    geneRateBtn->onClick.Subscribe(*this, &DIYMusicSelectWnd::OnGeneRateBtnClick);
    closeBtn->onClick.Subscribe(*this, CloseWnd);
    return true;
}

void DIYMusicSelectWnd::OnPrepare() {
    std::vector<SoundFile> scanned;
    const std::string untitled = Notices::Instance().Text("diy_untitled");
    for (const auto& [name, path] : DIYSoundDataManager::Instance().sourceDict)
        scanned.push_back({name, path, ShownSongName(name, path, untitled)});
    std::vector<int> all(scanned.size());
    std::iota(all.begin(), all.end(), 0);

    // Shared and constant, so a search still running on the last list keeps that list alive.
    files = std::make_shared<const std::vector<SoundFile>>(std::move(scanned));
    // Drops a search begun at an earlier opening, whose results are places in the former list.
    filtering = {};
    inputField->SetText("", Notify::No);
    searchedFolder->SetText(CurrentPlatform().music.Folder().string());
    ShowRows(std::move(all));
    OnItemClick(std::nullopt);
}

void DIYMusicSelectWnd::OnShow() { AnalyticHelper::FireEvent(Event_Type::show_scanning); }

void DIYMusicSelectWnd::OnFrame() {
    if (filtering.IsDone()) ShowRows(filtering.Take());
    const bool typed = !inputField->GetText().empty();
    clearInput->GetObject().SetActive(typed);
    // Cancel is also offered while the field is being edited with nothing typed.
    cancelSearchBtn->GetObject().SetActive(typed || inputField->IsEditing());
}

void DIYMusicSelectWnd::OnItemClick(std::optional<int> file) {
    selectItem = file;
    geneRateBtn->interactable = SelectionShown();
    itemList->Refill();
}

bool DIYMusicSelectWnd::SelectionShown() const {
    // With 3 chosen, rows 0, 3, 7 give true and rows 0, 7 give false. The choice itself is kept
    // and counts again once its row returns.
    return selectItem && std::ranges::find(rows, *selectItem) != rows.end();
}

void DIYMusicSelectWnd::OnInputFieldChanged(const std::string& text) {
    // The new search takes the former one's place, so a late result for older text is not shown.
    filtering = CurrentPlatform().jobs.Run(
        [files = files, text](const std::stop_token& stop) { return FilterSounds(*files, text, stop); });
}

void DIYMusicSelectWnd::OnClearInputBtnClick() {
    OnItemClick(std::nullopt);
    // Set silently, because the next line starts the search itself and one is enough.
    inputField->SetText("", Notify::No);
    OnInputFieldChanged("");
}

void DIYMusicSelectWnd::OnCancelSearchBtnClick() {
    inputField->Deactivate();
    OnClearInputBtnClick();
}

void DIYMusicSelectWnd::OnGeneRateBtnClick() {
    if (!SelectionShown()) return;
    const SoundFile& file = files->at(*selectItem);
    PlayDiySong(platform::FileUrl(file.soundPath), file.soundName, Name());
}

void DIYMusicSelectWnd::ShowRows(std::vector<int> newRows) {
    rows = std::move(newRows);
    itemList->Show(static_cast<int>(rows.size()));
    itemList->Scroll().SetOffset(0);
    noFiles->SetActive(files->empty());
    // An empty folder and a search without a match are told apart, so at most one of the two notes
    // shows.
    noMatch->SetActive(!files->empty() && rows.empty());
    geneRateBtn->GetObject().SetActive(!rows.empty());
    geneRateBtn->interactable = SelectionShown();  // a hidden row is not played
}

void DIYMusicSelectWnd::FillRow(Object& cell, int row) {
    const int file = rows.at(row);
    auto& item = cell.Require<UISelectDIYItem>();
    // Holds the place in `files` and not the row, which may stand for another song after a search.
    item.Init(files->at(file), [this, file] { OnItemClick(file); });
    item.SelectItem(selectItem == file);
}

bool IOSSoundConfirm::OnInit() {
    SongImport::Instance().OnSongPicked.Subscribe(*this, [this] { Show(); });
    closeBtn->onClick.Subscribe(*this, CloseWnd);
    playBtn->onClick.Subscribe(*this, [] {
        // Read at the tap, since the song is picked after OnInit has run and may change between
        // taps.
        const std::filesystem::path picked = DIYSoundDataManager::Instance().iosDIYPath;
        PlayDiySong(platform::FileUrl(picked), SongNameOf(picked), WndName::level);
    });
    return true;
}

void IOSSoundConfirm::OnPrepare() {
    const std::filesystem::path picked = DIYSoundDataManager::Instance().iosDIYPath;
    ShowTitle(*title, SongNameOf(picked), picked);
}

}  // namespace fivelane
