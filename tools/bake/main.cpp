// fivelane-bake SOURCE BUILD: makes BUILD/assets from SOURCE/content.

#include "bake/BuiltIn.h"

using namespace fivelane::bake;

int main(int argc, char** argv) try {
    if (argc != 3) throw BakeError("usage: fivelane-bake SOURCE-FOLDER BUILD-FOLDER");
    const Path source = argv[1];
    const Path build = argv[2];

    Oven oven(build / "assets", build / "asset-stamps");
    oven.Bake(BuiltInRecipes(source / "content"));
    oven.RemoveLeftovers();
    if (oven.MadeCount() > 0) fmt::print("Baked {} assets\n", oven.MadeCount());
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "fivelane-bake: {}\n", error.what());
    return 1;
}
