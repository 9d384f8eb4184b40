#pragma once

#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/scene/Component.h"

namespace fivelane {

/// Travels along and lays an endless strip of tiles ahead of itself, never the same kind twice running.
class Move : public Component {
public:
    float speed = 0;  ///< units a second
    Vec3 forward = axis::Forward;
    std::vector<std::string> Tiles;  ///< template names
    float zPos = 0;                  ///< where the next tile goes
    int starTiles = 2;               ///< laid at the start

private:
    void OnStart() override;
    void OnFrame() override;
    void LayTile();

    int prevRand = -1;
};

}  // namespace fivelane
