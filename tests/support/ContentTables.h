#pragma once

#include <fstream>
#include <sstream>

#include "core/framework/Seams.h"

namespace fivelane {

/// Serves tables straight from content/, for tests that skip the start-up scene:
/// `TableSource::Install<ContentTables>()`.
class ContentTables : public TableSource {
public:
    std::optional<std::string> Text(std::string_view name) const override {
        std::ifstream file("content/" + std::string(name) + ".txt");
        std::ostringstream text;
        return text << file.rdbuf() ? std::optional(text.str()) : std::nullopt;
    }
};

}  // namespace fivelane
