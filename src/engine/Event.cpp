/*
 * Keeps the list of subscriptions and delivers a raise to those whose owner is still alive. Ending
 * a subscription only blanks its owner. Entries are shared pointers, so a delivery already under
 * way, which walks its own copy of the list, sees that change at once.
 */
#include "engine/Event.h"

#include <algorithm>

namespace fivelane {

void EventBase::Unsubscribe(const Tracked& owner) {
    for (const auto& subscription : subscriptions) {
        if (subscription->owner == owner.GetLifetime()) subscription->owner = {};
    }
}

void EventBase::Clear() {
    // Blanking comes before dropping: a running delivery still holds these entries and must skip
    // them.
    for (const auto& subscription : subscriptions) subscription->owner = {};
    subscriptions.clear();
}

bool EventBase::HasSubscribers() const {
    return std::ranges::any_of(subscriptions, [](const auto& each) { return each->owner.Alive(); });
}

void EventBase::Add(const Tracked& owner, std::function<void(void*)> call) {
    // Ended entries are swept out here, so repeated subscribing does not pile them up.
    std::erase_if(subscriptions, [](const auto& each) { return !each->owner.Alive(); });
    subscriptions.push_back(
        std::make_shared<Subscription>(Subscription{owner.GetLifetime(), std::move(call)}));
}

void EventBase::Deliver(void* arguments) const {
    // A copy, because a handler may change the list or destroy this event.
    const auto listening = subscriptions;
    for (const auto& subscription : listening) {
        if (subscription->owner.Alive())
            Faults::Guard("event handler", [&] { subscription->call(arguments); });
    }
}

}  // namespace fivelane
