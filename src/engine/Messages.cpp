/*
 * Routes each message to an Event picked by its name and filter together. The channels last as
 * long as the launch.
 */
#include "engine/Messages.h"

#include <map>

#include "engine/Event.h"
#include "engine/PerLaunch.h"

namespace fivelane::Messages {
namespace {

struct Channels {
    std::map<std::pair<std::string, std::string>, Event<const Message&>> byNameAndFilter;
};

Event<const Message&>& Channel(std::string_view name, std::string_view filter) {
    // The first use makes the channel, whether it comes from a listener or a sender. Map nodes
    // stay put, so a handler may open new channels while this one is being raised.
    return PerLaunch<Channels>().byNameAndFilter[{std::string(name), std::string(filter)}];
}

}  // namespace

void Listen(const Tracked& owner, std::string_view name, std::string_view filter, Handler handler) {
    Channel(name, filter).Subscribe(owner, std::move(handler));
}

void Listen(const Tracked& owner, std::string_view name, Handler handler) {
    // The empty filter is a channel of its own, not a wildcard: a message sent with a filter is
    // not heard here.
    Listen(owner, name, {}, std::move(handler));
}

void StopListening(const Tracked& owner, std::string_view name, std::string_view filter) {
    Channel(name, filter).Unsubscribe(owner);
}

void Send(std::string_view name, std::string_view filter, std::any data) {
    const Message message{std::string(name), std::string(filter), std::move(data)};
    Channel(name, filter).Raise(message);
}

}  // namespace fivelane::Messages
