#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/Faults.h"
#include "engine/scene/Ref.h"

namespace fivelane {

/// The part of `Event` that does not depend on its arguments.
class EventBase {
public:
    EventBase() = default;
    ~EventBase() { Clear(); }
    EventBase(const EventBase&) = delete;
    EventBase& operator=(const EventBase&) = delete;

    /// Ends every subscription of `owner`.
    void Unsubscribe(const Tracked& owner);
    void Clear();
    bool HasSubscribers() const;

protected:
    struct Subscription {
        Lifetime owner;  // cleared when the subscription is ended
        std::function<void(void* arguments)> call;
    };

    void Add(const Tracked& owner, std::function<void(void*)> call);
    void Deliver(void* arguments) const;

private:
    std::vector<std::shared_ptr<Subscription>> subscriptions;
};

/// Calls its subscribers in the order they subscribed. A subscription ends with its owner.
/// Handlers may subscribe (heard from the next raise), unsubscribe (at once) and destroy the event itself.
/// An exception out of a handler is a fault, and the others still run. Main thread only.
template <class... Args>
class Event : public EventBase {
public:
    template <class Handler>
    void Subscribe(const Tracked& owner, Handler handler) {
        Add(owner, [handler = std::move(handler)](void* arguments) mutable {
            std::apply(handler, *static_cast<std::tuple<Args&...>*>(arguments));
        });
    }

    /// `event.Subscribe(*this, &Board::OnTap)`.
    template <class Owner, class Class, class... Params>
    void Subscribe(Owner& owner, void (Class::*method)(Params...)) {
        Subscribe(owner, [&owner, method](Args&... args) { (owner.*method)(args...); });
    }

    void Raise(Args... args) const {
        std::tuple<Args&...> arguments(args...);
        Deliver(&arguments);
    }
};

}  // namespace fivelane
