#pragma once

// The incremental core of the bake. Staleness goes by content alone, never by file times.

#include <functional>
#include <set>

#include "bake/Files.h"

namespace fivelane::bake {

/// How to make one file of the assets folder.
struct Recipe {
    Path output;                        ///< Relative to the assets folder.
    std::string inputs;                 ///< All that the output depends on: the bytes, or digests of them.
    std::function<std::string()> make;  ///< Returns the output's bytes. Runs on any thread.
};

/// A recipe whose output is `bytes`, for what costs less to make than to check.
Recipe Verbatim(Path output, std::string bytes);

class Oven {
public:
    /// `stamps` mirrors `assets`, with the digest of each output's inputs in place of the output.
    Oven(Path assets, Path stamps);

    /// Makes the stale outputs, in parallel. Tries them all, then throws if any failed.
    void Bake(const std::vector<Recipe>& recipes);

    /// Removes every file that no recipe given to Bake has claimed.
    void RemoveLeftovers() const;

    const Path& Assets() const { return assets; }
    int MadeCount() const { return madeCount; }

private:
    bool BakeIfStale(const Recipe& recipe) const;

    Path assets;
    Path stamps;
    std::set<Path> claimed;
    int madeCount = 0;
};

}  // namespace fivelane::bake
