/*
 * Numbers an episode's level buttons across the whole map: button "3" under id 2 becomes level 33.
 */
#include "meta/map/MapEpisode.h"

#include "meta/map/LevelButton.h"

namespace Match3Core::Map {

void MapEpisode::SetLevelsNumbers() {
    for (LevelButton* button : object().getAllInChildren<LevelButton>())
        button->Init(std::stoi(button->object().name) + id * LEVELS);
}

} // namespace Match3Core::Map
