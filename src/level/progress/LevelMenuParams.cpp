/*
 * Turns the state of a lost level into goal lines, the score first and then the level's own goal.
 */
#include "level/progress/LevelMenuParams.h"

std::vector<LevelObjective> LooseMenuParams::objectives() const {
    const int needed = levelData->scoreNeeded[0];
    // Reaching the bound is enough: with 5000 needed, a score of 5000 completes the line and 4999
    // does not.
    std::vector<LevelObjective> lines = {{LevelObjectiveTypes::SCORE, needed, score, score >= needed}};
    if (levelData->type == LevelTypes::ORDER) {
        lines.push_back({.type = LevelObjectiveTypes::ORDER, .complete = itemsToOrder <= 0});
    } else if (levelData->type == LevelTypes::BREAK) {
        lines.push_back({LevelObjectiveTypes::CLEAR_JELLY, numClearTargets, clearTargetsRemoved,
                         clearTargetsRemoved >= numClearTargets});
    } else if (levelData->type == LevelTypes::DROP_DOWN) {
        lines.push_back({.type = LevelObjectiveTypes::DROP_DOWN_INGREDIENT, .complete = ingredientsLeft <= 0});
    }
    return lines;
}
