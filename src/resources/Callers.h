#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace fivelane {

/// Who is waiting for each file that is on its way. The scheduler keeps only the newest callback of a
/// request, so that callback answers them all from here.
template <class Content>
class Callers {
public:
    using Callback = std::function<void(Content)>;

    /// A `preview` is forgotten when the file is asked for again: it must not start to play over that.
    void Add(const std::string& path, Callback callback, bool preview = false) {
        std::vector<Caller>& callers = byPath[path];
        std::erase_if(callers, [](const Caller& caller) { return caller.preview; });
        callers.push_back({std::move(callback), preview});
    }

    /// Whether anyone but a preview is waiting for it.
    bool IsNeeded(const std::string& path) const {
        const auto found = byPath.find(path);
        return found != byPath.end() && !found->second.front().preview;
    }

    /// Oldest first. A caller may ask for the file again meanwhile.
    void Answer(const std::string& path, const Content& content) {
        if (const auto callers = byPath.extract(path)) {
            for (const Caller& caller : callers.mapped()) caller.callback(content);
        }
    }

    void Forget(const std::string& path) { byPath.erase(path); }

private:
    struct Caller {
        Callback callback;
        bool preview;
    };

    std::map<std::string, std::vector<Caller>> byPath;
};

}  // namespace fivelane
