#pragma once

// Components that show what the player has, or has yet to see.

#include <functional>
#include <string>

#include "core/framework/Vocabulary.h"
#include "core/util/ItemConstData.h"
#include "engine/Messages.h"
#include "engine/scene/Object.h"

namespace fivelane {

class Button;
class Text;

/// "1,280"; above a million in units of 万, and above a thousand million of 亿, cut to one decimal.
std::string ResourceText(int amount);

/// A live counter, redrawn on every "UpdateResource" message. It reports a change with "ResourceChanged",
/// whose data is a `Ref<UIResourceItem>`.
class UIResourceItem : public Component {
public:
    static constexpr int Diamonds = 2;

    Ref<Text> value;
    /// The plus button; may be empty.
    Ref<Object> btnAdd;
    /// What the plus button sends, after calling `onAddClick`. With `NONE` it does neither.
    GameMessageType messageType = GameMessageType::NONE;
    std::function<void()> onAddClick;
    int type = Diamonds;
    /// Gives the amount. When it is not set, a counter of `Diamonds` reads the wallet and any other shows 0.
    std::function<int()> getter;

    /// Hears the "ResourceChanged" of every counter, until `owner` is gone or stops.
    static void AddValueChangeListener(const Tracked& owner, std::function<void(const Message&)> handler);
    static void RemoveValueChangeListener(const Tracked& owner);

    int CurValue() const { return curValue; }
    void SetVisible(bool visible) { GetObject().SetActive(visible); }
    void UpdateValueChange();
    void OnAddClick();

private:
    void OnCreate() override;
    void OnStart() override { UpdateValueChange(); }

    int curValue = 0;
};

/// One day of the daily bonus. What is not set is looked for among the children "rewardNum", "rewardTag" and
/// "rewardAnim".
class UIRewardItem : public Component {
public:
    Ref<Object> rewardTag;        ///< marks a claimed day
    Ref<Object> activeRewardTag;  ///< marks the day that can be claimed
    Ref<Text> showNum;

    void Reset();
    void SetRewarded(bool rewarded);
    void SetActive(bool claimable);

private:
    void OnCreate() override;
};

/// A badge on a button, gone for good after the button's first click.
class RedPoint : public Component {
public:
    ItemConstData::RedPointType type{};
    Ref<Object> RedPointGo;
    Ref<Button> btn;

private:
    void OnStart() override;
};

}  // namespace fivelane
