#pragma once

// Messages by name, for senders that do not know their listeners. Delivery is immediate, in the order the
// listeners were added, with the guarantees of `Event`. Main thread only.

#include <any>
#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/Ref.h"

namespace fivelane {

struct Message {
    std::string name;
    std::string filter;
    std::any data;
};

namespace Messages {

using Handler = std::function<void(const Message&)>;

/// Hears the messages sent with this name and exactly this filter, until `owner` is gone.
void Listen(const Tracked& owner, std::string_view name, std::string_view filter, Handler handler);
/// Hears the messages sent with this name and no filter.
void Listen(const Tracked& owner, std::string_view name, Handler handler);
void StopListening(const Tracked& owner, std::string_view name, std::string_view filter = {});

void Send(std::string_view name, std::string_view filter = {}, std::any data = {});

}  // namespace Messages
}  // namespace fivelane
