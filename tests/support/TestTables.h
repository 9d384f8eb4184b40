#pragma once

#include <algorithm>
#include <map>
#include <string>

#include "core/framework/Seams.h"

namespace fivelane {

/// Tables written out in a test: `TableSource::Install<TestTables>(TestTables::Texts{...})`.
class TestTables : public TableSource {
public:
    using Texts = std::map<std::string, std::string, std::less<>>;

    /// By name, such as "Tables/CarData". A text starts at its field names, and has ';' in place of tabs.
    explicit TestTables(Texts texts) : texts(std::move(texts)) {}

    std::optional<std::string> Text(std::string_view name) const override {
        const auto found = texts.find(name);
        if (found == texts.end()) return std::nullopt;
        std::string text = "titles\n" + found->second;
        std::ranges::replace(text, ';', '\t');
        return text;
    }

    Texts texts;
};

}  // namespace fivelane
