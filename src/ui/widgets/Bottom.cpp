/*
 * Shows which tab is selected by switching between two children of each tab. A tap on an
 * unselected tab plays a sound and then goes through `Select`, which other code can also call
 * without the sound.
 */
#include "ui/widgets/Bottom.h"

#include "audio/playback/SoundEffectManager.h"
#include "engine/canvas/Controls.h"
#include "services/analytics/AnalyticHelper.h"

namespace fivelane {

void Bottom::OnStart() {
    for (const Ref<Object>& tab : itemContent) {
        Ref(tab->Find("UnSelect"))->Require<Button>().onClick.Subscribe(*this, [this, tab] {
            OnTabTapped(*tab);
        });
    }
}

void Bottom::OnTabTapped(const Object& tab) {
    if (tab.name == "Car") AnalyticHelper::FireEvent(Event_Type::btn_main_shop, {AnalyticHelper::UserNew()});
    SoundEffectManager::Instance().PlaySoundEffect(SoundEffectType::click);
    Select(tab);
}

void Bottom::Select(const Object& selected) {
    for (const Ref<Object>& tab : itemContent) {
        // Tabs are told apart by address, not name. The button sits on "UnSelect", so the selected
        // tab has it hidden and takes no further tap.
        Ref(tab->Find("Select"))->SetActive(tab.Get() == &selected);
        Ref(tab->Find("UnSelect"))->SetActive(tab.Get() != &selected);
    }
}

}  // namespace fivelane
