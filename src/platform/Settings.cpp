/*
 * Merges layers of JSON text into one tree, later layers over earlier ones, and answers typed
 * look-ups by dotted key. The getters go through `Tree::At`, so a missing key and a value of the
 * wrong type both end in the fallback or an empty result.
 */
#include "platform/Settings.h"

#include <nlohmann/json.hpp>

namespace fivelane::platform {

struct Settings::Tree {
    nlohmann::json root = nlohmann::json::object();
    // Stays null, so it fails each getter's type check; `At` can return a reference to it.
    nlohmann::json missing;

    const nlohmann::json& At(std::string_view key) const {
        const nlohmann::json* node = &root;
        while (true) {
            // For "a.b", the first pass finds "a" and the second "b" inside it. `find` on a node
            // that is not an object gives `end()`.
            const std::size_t dot = key.find('.');
            const auto member = node->find(key.substr(0, dot));
            if (member == node->end()) return missing;
            if (dot == std::string_view::npos) return *member;
            node = &*member;
            key.remove_prefix(dot + 1);
        }
    }
};

Settings::Settings(const std::vector<std::string>& layers) {
    auto merged = std::make_shared<Tree>();
    for (const std::string& layer : layers) {
        if (layer.empty()) continue;
        // The parser's own message would quote the text, which may hold a key.
        const auto parsed = nlohmann::json::parse(layer, nullptr, /*allow_exceptions=*/false);
        // A failed parse gives a discarded value, which is no object either.
        if (!parsed.is_object()) throw std::runtime_error("the settings are not a JSON object");
        // Objects merge member by member, arrays are replaced whole, and a null removes the
        // member.
        merged->root.merge_patch(parsed);
    }
    tree = std::move(merged);
}

std::string Settings::Text(std::string_view key, std::string_view fallback) const {
    const auto& value = tree->At(key);
    return value.is_string() ? value.get<std::string>() : std::string(fallback);
}

bool Settings::Flag(std::string_view key, bool fallback) const {
    const auto& value = tree->At(key);
    return value.is_boolean() ? value.get<bool>() : fallback;
}

int Settings::Int(std::string_view key, int fallback) const {
    const auto& value = tree->At(key);
    // 3.0 is not an integer here and gives the fallback.
    return value.is_number_integer() ? value.get<int>() : fallback;
}

double Settings::Number(std::string_view key, double fallback) const {
    const auto& value = tree->At(key);
    return value.is_number() ? value.get<double>() : fallback;
}

std::map<std::string, std::string> Settings::Texts(std::string_view key) const {
    std::map<std::string, std::string> texts;
    const auto& object = tree->At(key);
    if (!object.is_object()) return texts;
    for (auto member = object.begin(); member != object.end(); ++member) {
        if (member->is_string()) texts[member.key()] = member->get<std::string>();
    }
    return texts;
}

std::string Settings::Json(std::string_view key) const {
    const auto& value = tree->At(key);
    // A string comes back with its JSON quotes.
    return value.is_null() ? "" : value.dump();
}

}  // namespace fivelane::platform
