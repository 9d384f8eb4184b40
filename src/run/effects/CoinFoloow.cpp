/*
 * Moves the item's first child straight towards the car, frame by frame while the player is going,
 * and recycles the whole item once the next step would bring it close enough.
 */
#include "run/effects/CoinFoloow.h"

#include "engine/Time.h"
#include "run/car/PlayerController.h"
#include "run/road/GameobjectPool.h"

namespace fivelane {

void CoinFoloow::OnStart() {
    const auto player = PlayerController::Instance();
    isCanMove = player && player->car && GetObject().ChildCount() > 0;
}

void CoinFoloow::OnFrame() {
    const auto player = PlayerController::Instance();
    if (!isCanMove || !player || !player->isGo || !player->car) return;

    Transform& body = GetObject().Child(0).transform;
    const Vec3 way = player->car->transform.Position() - body.Position();
    const float step = coinSpeed * Time::Delta();
    // Returning here also keeps a zero distance away from normalize. With a step of 0.5, the item
    // goes back at less than 0.9 units.
    if (glm::length(way) - step < AdsrobDistance)
        return GameobjectPool::Instance()->RecycleObject(GetObject());
    body.SetPosition(body.Position() + glm::normalize(way) * step);
}

}  // namespace fivelane
