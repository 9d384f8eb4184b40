#include "run/scenery/Move.h"

#include "engine/Random.h"
#include "engine/Time.h"
#include "run/road/GameobjectPool.h"

namespace fivelane {
namespace {

constexpr float TileLength = 50, LaidAhead = 100;
constexpr int CopiesOfEachTile = 2;

}  // namespace

void Move::OnStart() {
    for (const std::string& tile : Tiles) PoolManager::Instance()->CreatePool(tile, CopiesOfEachTile);
    for (int i = 0; i < starTiles; ++i) LayTile();
}

void Move::OnFrame() {
    Transform& transform = GetTransform();
    if (zPos < transform.Position().z + LaidAhead) LayTile();
    transform.SetPosition(transform.Position() + forward * speed * Time::Delta());
}

void Move::LayTile() {
    if (Tiles.empty()) return;
    const int kinds = static_cast<int>(Tiles.size());
    // Stepping on by less than a full round picks evenly among the other kinds, and repeats a lone one.
    prevRand = prevRand < 0 ? Random::Range(0, kinds) : (prevRand + Random::Range(1, kinds)) % kinds;
    PoolManager::Instance()->Reuse(Tiles[prevRand], {{0, 0, zPos}});
    zPos += TileLength;
}

}  // namespace fivelane
