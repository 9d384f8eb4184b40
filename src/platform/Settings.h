#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace fivelane::platform {

/// Hosts, keys, ids and switches: content/settings.json with the launch's overrides. It never changes, so
/// any thread may read it. A key may be a dotted path into nested objects ("device.memoryMb").
/// A missing key, or a value of another type, gives the fallback.
class Settings {
public:
    /// Each layer is a JSON object that overrides the layers before it key by key; empty ones are skipped.
    /// Throws std::runtime_error for anything else.
    explicit Settings(const std::vector<std::string>& layers = {});

    std::string Text(std::string_view key, std::string_view fallback = "") const;
    bool Flag(std::string_view key, bool fallback = false) const;
    int Int(std::string_view key, int fallback = 0) const;
    double Number(std::string_view key, double fallback = 0) const;
    /// The text members of an object.
    std::map<std::string, std::string> Texts(std::string_view key) const;
    /// Any value as JSON text; empty when the key is missing.
    std::string Json(std::string_view key) const;

private:
    struct Tree;
    std::shared_ptr<const Tree> tree;
};

}  // namespace fivelane::platform
