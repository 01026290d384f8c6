/*
 * Controls the gate after an episode, which offers the next one through OpenEpisodeMenu and
 * disappears when it opens.
 */
#include "meta/map/MapGate.h"

#include "meta/comics/ComicsShown.h"
#include "meta/episodes/EpisodeName.h"
#include "meta/episodes/OpenEpisodeMenu.h"
#include "meta/map/MapManager.h"
#include "shell/Managers.h"
#include "shell/menus/MenuManager.h"
#include "shell/menus/MenuType.h"

namespace Match3Core::Map {

void MapGate::awake() {
    // The gate names the episode behind it: with episodeId 0 the title is the one for id 1, such
    // as "Episode 2".
    episodeTitle->text = localizedEpisodeTitle(episodeId + 1);
    episodeName->text = localizedEpisodeName(episodeId + 1);
}

void MapGate::activate() {
    activated = true;
    if (!isLastGate)
        openButton->setActive(ComicsShown::final(episodeId));
}

void MapGate::open() {
    activated = false;
    unlocked = true;
    object().setActive(false);
}

void MapGate::Buy() {
    const OnComplete onBought{object().getInParents<MapManager>(), &MapManager::EpisodePurchaseComplete};
    manager<MenuManager>().AddMenu(MenuType::OPEN_EPISODE_MENU, ShowPriority::Low,
                                   OpenEpisodeMenuParams(episodeId + 1, onBought));
}

} // namespace Match3Core::Map
