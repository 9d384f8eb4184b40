// A remote-configuration answer, read as the local service reads it and merged into the tuning values.
// Every value keeps its default's type, so a number stays a number, and the cached values read back the same.

#include "platform/outside/Outside.h"
#include "services/remoteconfig/RemoteData.h"
#include "support/FuzzSetup.h"

namespace {

using fivelane::RemoteData::Key;

struct Snapshot {
    std::vector<std::optional<std::string>> texts;
    std::vector<int> numbers;
    bool operator==(const Snapshot&) const = default;
};

Snapshot Take() {
    Snapshot snapshot;
    for (auto key = Key{}; !fivelane::NameOf(key).empty();
         key = static_cast<Key>(static_cast<int>(key) + 1)) {
        const auto text = fivelane::RemoteData::GetString(key);
        snapshot.texts.push_back(text);
        // A key that holds a number answers as one, whatever the server sent.
        snapshot.numbers.push_back(text ? 0 : fivelane::RemoteData::GetInt(key));
    }
    return snapshot;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace fivelane;
    fuzz::Launched();
    static const Snapshot defaults = Take();

    std::map<std::string, std::string> values;
    const std::string failure = platform::ReadRemoteConfigAnswer(fuzz::AsText(data, size), values);
    fuzz::Require(failure.empty() || values.empty(), "a refused answer gives no values");
    RemoteData::MergeValues(values);

    const Snapshot merged = Take();
    for (std::size_t i = 0; i < merged.texts.size(); ++i)
        fuzz::Require(merged.texts[i].has_value() == defaults.texts[i].has_value(), "a value keeps its type");
    RemoteData::LoadFromPrefs();
    fuzz::Require(Take() == merged, "the cached values read back the same");
    return 0;
}
