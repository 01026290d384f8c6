/*
 * Seeds the offline server with a hand-written player before each test, and gives short names to
 * requests that tests of that player repeat. The constructor hands the whole state over in one
 * update and then saves it, so a test begins with the same player in memory and in the files. The
 * helpers send their request through offline() and return the reply or a part of it.
 */
#pragma once

#include "net/NetTest.h"

/// A small game of its own in the offline server, so that the rules are tested apart from the campaign's numbers.
class PlayerTest : public NetTest {
protected:
    PlayerTest() {
        // The episodes split levels 0 to 5 into pairs, with just the first pair unlocked. CANE
        // asks for level 2, which lies in the second pair, and CAKE for level 9, past the last of
        // them.
        Json player = R"({
            "userData": {"balance": 100, "life": 5, "lifeTimeout": -100000, "isNew": true},
            "progress": {"0": {"score": 0, "stars": 0, "unlocked": true}},
            "tutorials": [],
            "mapEpisodes": [
                {"id": 0, "startLevelIndex": 0, "finishLevelIndex": 1, "unlocked": true},
                {"id": 1, "startLevelIndex": 2, "finishLevelIndex": 3},
                {"id": 2, "startLevelIndex": 4, "finishLevelIndex": 5}],
            "boosters": [
                {"id": "CANE", "type": "CANE", "count": 3, "restrictions": {"availableInLevel": 2, "freeCount": 2}},
                {"id": "CAKE", "type": "CAKE", "count": 3, "restrictions": {"availableInLevel": 9, "freeCount": 1}}],
            "quests": [{"id": 1, "type": "hidden_object", "episodeId": 0, "status": "active", "descriptionId": "q",
                "reward": [{"type": "gold", "count": 30}, {"type": "life", "count": 1}, {"type": "gold", "count": 20}],
                "tasks": [{"id": 1, "count": 2, "currentCount": 0, "availableOnLevel": 0, "descriptionId": "t",
                           "status": "active", "type": "spoon"}]}],
            "levels": [{"lid": 0, "type": 1, "episode": 0, "protocol": 1.1, "numberOfColours": 4,
                        "scoreNeeded": [1000, 3000, 6000]}],
            "levelsDataShort": [
                {"lid": 0, "type": 1, "scoreNeeded": [1000, 3000, 6000], "tutorial": {"id": 3, "steps": []}},
                {"lid": 1, "type": 0, "scoreNeeded": [1000, 3000, 6000]}],
            "purchases": [
                {"id": "canes", "code": "canes", "finalPrice": 120, "items": [{"type": "CANE", "count": 3}]},
                {"id": "lives", "code": "lives", "finalPrice": 10, "items": [{"type": "life", "count": 5}]},
                {"id": "gate", "code": "gate", "finalPrice": 30, "items": [{"type": "levelPack", "count": 1}]},
                {"id": "gold", "code": "gold", "freeCount": 5, "items": [{"type": "gold", "count": 50}]},
                {"id": "moves1", "result": 2552, "count": 1}, {"id": "moves2", "result": 2552, "count": 2},
                {"id": "moves3", "result": 2552, "count": 3}, {"id": "time1", "result": 456, "count": 1}]
        })"_j;
        // The board comes from a function, so it is set once the literal is parsed, but before the
        // update that hands the level over.
        player["levels"][0]["playField"] = board(17);
        network->UpdateVirtualServerData(player);
        network->SaveAllDataManagers();
    }

    Json startLevel() { return offline(RequestURLS::START_GAME, {{"lid", 0}}); }
    // The reward names gold twice, 30 and 20: code that keeps one entry for a type would give less
    // than the full 50.
    Json completeQuest() { return offline(RequestURLS::QUEST_COMPLETED, {{"qid", 1}}); }
    // The id serves as the position in the list, which holds while the reply keeps the seeded
    // order 0, 1, 2.
    Json episode(int id) { return offline(RequestURLS::PROGRESS)["mapEpisodes"][id]; }
};
