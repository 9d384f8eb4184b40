/*
 * Keeps a running total of bytes and holders for each owner name. A Held adds itself to its
 * account when made and takes itself off when destroyed; moving hands that duty over. Accounts are
 * never removed, so the pointer in a Held stays valid.
 */
#include "engine/MemoryUse.h"

#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <map>
#include <mutex>
#include <utility>

namespace fivelane::MemoryUse {

struct Held::Account {
    // Atomic because a Held changes them without taking the lock, which guards only the map.
    std::atomic<std::int64_t> bytes = 0, count = 0;
};

namespace {

struct Accounts {
    std::mutex mutex;
    std::map<std::string, Held::Account, std::less<>> byOwner;  ///< whose nodes never move
};

Accounts& All() {
    // Never destroyed, so that what outlives `main` may still give back what it holds.
    static auto* const accounts = new Accounts;
    return *accounts;
}

}  // namespace

Held::Held(std::string_view owner, std::int64_t bytes) : bytes(bytes) {
    Accounts& all = All();
    {
        const std::scoped_lock lock(all.mutex);
        const auto found = all.byOwner.find(owner);
        // The name is copied into a string only when the owner is new.
        account =
            &(found != all.byOwner.end() ? found : all.byOwner.try_emplace(std::string(owner)).first)->second;
    }
    account->bytes += bytes;
    ++account->count;
}

Held::Held(Held&& other) noexcept
    : account(std::exchange(other.account, nullptr)), bytes(std::exchange(other.bytes, 0)) {}

Held& Held::operator=(Held&& other) noexcept {
    // Takes over what this one held and gives it back on leaving the function.
    Held old(std::move(*this));
    account = std::exchange(other.account, nullptr);
    bytes = std::exchange(other.bytes, 0);
    return *this;
}

Held::~Held() {
    if (!account) return;
    account->bytes -= bytes;
    --account->count;
}

std::vector<Line> Owners() {
    Accounts& all = All();
    std::vector<Line> lines;
    {
        const std::scoped_lock lock(all.mutex);
        // Owners that hold nothing any more keep their account and are passed over here.
        for (const auto& [owner, account] : all.byOwner)
            if (account.count > 0) lines.push_back({owner, account.bytes, account.count});
    }
    std::ranges::sort(lines, std::greater{}, &Line::bytes);
    return lines;
}

std::int64_t HeapInUse() {
#ifdef __GLIBC__
    const auto heap = mallinfo2();
    // Large blocks that glibc maps separately are not part of the first figure, so both are added.
    return static_cast<std::int64_t>(heap.uordblks + heap.hblkhd);
#else
    return 0;
#endif
}

}  // namespace fivelane::MemoryUse
