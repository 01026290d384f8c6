#include "level/boosters/Booster.h"

#include "level/ILevelState.h"
#include "level/hud/LevelHud.h"
#include "services/sound/SoundManager.h"

namespace Match3Core::Boosters {

void Booster::useBooster() {
    playSound(SoundType::BOOSTER_SELECT);
}

BoosterButton* Booster::button() const {
    return levelState.hud().getBoosterBtnById(id);
}

} // namespace Match3Core::Boosters
