/*
 * Makes files from recipes on several threads, and skips those whose inputs match the digest kept
 * in their stamp file. Bake claims the outputs, shares the recipes among the workers and gathers
 * their errors, while BakeIfStale handles one recipe. RemoveLeftovers deletes whatever is
 * unclaimed, so it belongs after the last Bake.
 */
#include "bake/Oven.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <thread>

namespace fivelane::bake {

Recipe Verbatim(Path output, std::string bytes) {
    // Taken before `bytes` moves into the function. BakeIfStale hashes this digest once more for
    // the stamp.
    std::string digest = Sha1(bytes);
    return {std::move(output), std::move(digest), [bytes = std::move(bytes)] { return bytes; }};
}

Oven::Oven(Path assets, Path stamps) : assets(std::move(assets)), stamps(std::move(stamps)) {}

void Oven::Bake(const std::vector<Recipe>& recipes) {
    for (const Recipe& recipe : recipes) {
        // Claims last as long as the Oven, so a repeat in a later call throws too, and no two
        // workers write the same output.
        if (!claimed.insert(recipe.output).second)
            throw BakeError("{} is made twice", recipe.output.string());
    }

    std::atomic<size_t> next = 0;
    std::atomic<int> made = 0;
    std::mutex failuresLock;
    std::string failures;
    const auto work = [&] {
        // Each index goes to one worker: with 3 recipes and 2 workers, 0 to 2 are handed out, then
        // 3 and 4 end the loops.
        for (size_t index = next++; index < recipes.size(); index = next++) {
            try {
                made += BakeIfStale(recipes[index]);
            } catch (const std::exception& error) {
                const std::lock_guard lock(failuresLock);
                failures += fmt::format("\n  {}: {}", recipes[index].output.string(), error.what());
            }
        }
    };
    std::vector<std::jthread> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (auto& worker : workers) worker = std::jthread(work);
    // Destroying a jthread joins it, so `made` and `failures` are final from here on.
    workers.clear();

    madeCount += made;
    if (!failures.empty()) throw BakeError("some assets could not be made:{}", failures);
}

bool Oven::BakeIfStale(const Recipe& recipe) const {
    const Path output = assets / recipe.output;
    const Path stamp = stamps / recipe.output;
    const std::string digest = Sha1(recipe.inputs);
    if (exists(output) && exists(stamp) && ReadFile(stamp) == digest) return false;

    // Without its stamp, an output that an interrupted bake leaves behind counts as stale.
    remove(stamp);
    // If this throws, an older output stays without a stamp and is tried again by the next bake.
    WriteFile(output, recipe.make());
    WriteFile(stamp, digest);
    return true;
}

void Oven::RemoveLeftovers() const {
    for (const Path& root : {assets, stamps}) {
        for (const Path& file : FilesUnder(root)) {
            if (claimed.contains(file.lexically_relative(root))) continue;
            remove(file);
            // Climbs from the deleted file, removing folders left empty, and stops at the root or
            // at the first folder still in use.
            for (Path folder = file.parent_path(); folder != root && is_empty(folder);) {
                remove(folder);
                folder = folder.parent_path();
            }
        }
    }
}

}  // namespace fivelane::bake
