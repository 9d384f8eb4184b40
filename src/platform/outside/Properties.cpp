/*
 * Writes properties as one line of compact JSON in list order; a repeated name keeps its first
 * place but takes the last value.
 */
#include "platform/outside/Properties.h"

#include <nlohmann/json.hpp>

namespace fivelane::platform {

std::string ToJson(const Properties& properties) {
    auto json = nlohmann::ordered_json::object();
    for (const EventProperty& property : properties) {
        std::visit([&](const auto& value) { json[property.name] = value; }, property.value);
    }
    return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace fivelane::platform
