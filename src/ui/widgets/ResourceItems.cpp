/*
 * Shows amounts, daily rewards and unseen-feature badges, and keeps them current. A counter reads
 * its amount through `getter` whenever an update message arrives, redraws, and then announces a
 * change to whoever listens. Reward tags are switched by their owner, while a badge remembers its
 * click in stored data.
 */
#include "ui/widgets/ResourceItems.h"

#include "core/save/DiamondsManager.h"
#include "core/save/Stored.h"
#include "core/util/GameUtility.h"
#include "engine/Messages.h"
#include "engine/canvas/Controls.h"
#include "engine/canvas/Text.h"
#include "ui/widgets/Visibility.h"

namespace fivelane {
namespace {

std::string InUnits(int amount, int unit, std::string_view unitName) {
    // Cuts instead of rounding: 12,345,678 in units of 10,000 gives tenth 5 and so "1234.5" before
    // the unit. `unit` must be at least 10, or this divides by zero.
    const int tenth = amount / (unit / 10) % 10;
    return fmt::format("{}{}{}", amount / unit, tenth > 0 ? fmt::format(".{}", tenth) : "", unitName);
}

}  // namespace

std::string ResourceText(int amount) {
    // The limits themselves stay in the smaller form: 1,000,000 is written with commas, and
    // 1,000,001 becomes "100万".
    if (amount > 1'000'000'000) return InUnits(amount, 100'000'000, "亿");
    if (amount > 1'000'000) return InUnits(amount, 10'000, "万");
    return GameUtility::CommaSeperated(amount);
}

void UIResourceItem::OnCreate() {
    if (btnAdd) btnAdd->GetOrAdd<Button>().onClick.Subscribe(*this, &UIResourceItem::OnAddClick);
    if (!getter && type == Diamonds) getter = [] { return DiamondsManager::Instance().Diamonds(); };
    Messages::Listen(*this, EMessageType::UpdateResource, MessageFilter::UI,
                     [this](const Message&) { UpdateValueChange(); });
}

void UIResourceItem::UpdateValueChange() {
    const int before = std::exchange(curValue, getter ? getter() : 0);
    value->SetText(ResourceText(curValue));
    // The first reading replaces the initial 0 and is not announced, nor is any later change from
    // 0. `curValue` is already new here, so listeners can read it from the counter.
    if (before > 0 && curValue != before)
        Messages::Send(EMessageType::ResourceChanged, MessageFilter::UI, Ref(*this));
}

void UIResourceItem::AddValueChangeListener(const Tracked& owner,
                                            std::function<void(const Message&)> handler) {
    Messages::Listen(owner, EMessageType::ResourceChanged, MessageFilter::UI, std::move(handler));
}

void UIResourceItem::RemoveValueChangeListener(const Tracked& owner) {
    Messages::StopListening(owner, EMessageType::ResourceChanged, MessageFilter::UI);
}

void UIResourceItem::OnAddClick() {
    if (messageType == GameMessageType::NONE) return;
    if (onAddClick) onAddClick();
    Messages::Send(NameOf(messageType));
}

void UIRewardItem::OnCreate() {
    // The child is needed only when `showNum` is not set beforehand.
    if (!showNum) showNum = Ref(GetObject().FindNamed("rewardNum"))->Require<Text>();
    if (!rewardTag) rewardTag = GetObject().FindNamed("rewardTag");
    if (!activeRewardTag) activeRewardTag = GetObject().FindNamed("rewardAnim");
    Reset();
}

void UIRewardItem::Reset() {
    // Touches neither tag unless both exist, whereas the setters below each cope with a missing
    // one.
    if (!rewardTag || !activeRewardTag) return;
    SetRewarded(false);
    SetActive(false);
}

void UIRewardItem::SetRewarded(bool rewarded) { SetActiveIfThere(rewardTag, rewarded); }

void UIRewardItem::SetActive(bool claimable) { SetActiveIfThere(activeRewardTag, claimable); }

void RedPoint::OnStart() {
    // Stored under the type's name, so badges of the same type share one record. The click handler
    // captures a copy, because this local is gone by then.
    const Stored<int> clicked{NameOf(type)};
    RedPointGo->SetActive(clicked.Get() == 0);
    btn->onClick.Subscribe(*this, [this, clicked] {
        clicked.Set(1);
        RedPointGo->SetActive(false);
    });
}

}  // namespace fivelane
