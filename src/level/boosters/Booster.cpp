/*
 * Holds what the boosters share: the sound of a use, the release of the booster buttons, and the
 * search for their own button.
 */
#include "level/boosters/Booster.h"

#include "level/ILevelState.h"
#include "level/hud/LevelHud.h"
#include "services/sound/SoundManager.h"
#include "shell/EventManager.h"

namespace Match3Core::Boosters {

void Booster::useBooster() {
    playSound(SoundType::BOOSTER_SELECT);
}

void Booster::init() {
    EventManager::BlockBoostersButtons(false);
}

BoosterButton* Booster::button() const {
    return levelState.hud().getBoosterBtnById(id);
}

} // namespace Match3Core::Boosters
