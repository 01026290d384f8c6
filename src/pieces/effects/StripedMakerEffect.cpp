/*
 * Sends the critters off together and reports once, when the last has arrived. Each roll needs a
 * fresh placeBack, or awake for the first, because that refills the arrival counter.
 */
#include "pieces/effects/StripedMakerEffect.h"

#include "pieces/effects/Critter.h"
#include "services/sound/SoundManager.h"

void StripedMakerEffect::awake() {
    for (Critter* critter : critters)
        critter->Init();
    placeBack(object().position());
}

void StripedMakerEffect::placeBack(Vec3 position) {
    cancelInvoke();
    object().setPosition(position);
    leftToComplete = 0;
    // The counter serves as the index 0, 1, 2 and ends up holding the number of critters.
    for (Critter* critter : critters)
        critter->takeStartPose(leftToComplete++);
}

void StripedMakerEffect::GoToPosition(Vec3 position, float delay, OnComplete onComplete) {
    goComplete = std::move(onComplete);
    invoke(delay, [this, position] {
        for (Critter* critter : critters)
            critter->GoToPosition(position, {this, &StripedMakerEffect::CritterGoComplete});
        playSound(SoundType::SNAKES_GO);
    });
}

void StripedMakerEffect::CritterGoComplete() {
    if (--leftToComplete == 0)
        AllCrittersGoComplete();
}

void StripedMakerEffect::AllCrittersGoComplete() {
    object().destroy();
    goComplete();
}
