/*
 * Sets off the finish effects: ShowFireworks plays its look and hides the flag on a timer, while
 * ShowFlog runs a coroutine once the car enters its trigger.
 */
#include "run/effects/ShowFireworks.h"

namespace fivelane {

void ShowFireworks::playFireworks(float time) {
    fireworks->Play();
    After(time, [this] {
        if (flagMesh) flagMesh->SetActive(false);
    });
}

void ShowFireworks::yanhua1() const {
    playFireworks();
    Effzd->Require<Animator>().Play("EffZd");
}

void ShowFlog::OnTriggerEnter(Object& other) {
    if (other.tag == "Car") StartRoutine(playFireworks(pairInterval));
}

Routine ShowFlog::playFireworks(float time) {
    for (std::size_t i = 0; i < left.size(); ++i) {
        left[i]->Play();
        // The right side needs at least as many bursts as the left, or at() throws.
        right.at(i)->Play();
        co_await Seconds(time);
    }
}

}  // namespace fivelane
