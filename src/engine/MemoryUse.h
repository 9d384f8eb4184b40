#pragma once

// What the game's owners of large buffers hold, counted by the owners themselves: clips, meshes, texts,
// and what each texture and render target costs the drawing library. Like the allocator's statistics, it
// describes the process rather than a launch, so it outlives the `App`. Any thread.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace fivelane::MemoryUse {

/// Counts `bytes` under `owner` while it lives. An empty one counts nothing.
class Held {
public:
    Held() = default;
    /// `owner` names a kind of thing, such as "meshes" or "texture 512 x 512 rgba".
    Held(std::string_view owner, std::int64_t bytes);
    Held(Held&& other) noexcept;
    Held& operator=(Held&& other) noexcept;
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;
    ~Held();

    struct Account;

private:
    Account* account = nullptr;
    std::int64_t bytes = 0;
};

struct Line {
    std::string owner;
    std::int64_t bytes = 0;
    std::int64_t count = 0;  ///< of the things held
};

/// Every owner that holds something, the largest first.
std::vector<Line> Owners();

/// What the allocator has handed out and not yet been given back, where it can tell; 0 elsewhere.
std::int64_t HeapInUse();

}  // namespace fivelane::MemoryUse
