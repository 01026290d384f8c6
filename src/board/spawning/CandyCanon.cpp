/*
 * Fills the three queues that a spawn cell tries in turn; without simple candies, only the given
 * types remain.
 */
#include "board/spawning/CandyCanon.h"

#include "board/model/TokenTypes.h"

CandyCanon::CandyCanon(std::vector<int> ownTypes, std::vector<int> commonTypes, bool noSimpleTokensSpawn) {
    using namespace TokenTypes;
    elementsQueue = std::move(ownTypes);
    commonElementsQueue = std::move(commonTypes);
    if (!noSimpleTokensSpawn) {
        boostersQueue = {BLOCKER_REMOVER, STRIPED_MAKER, LUCKY_CANDY};
        // SIMPLE_CANDY stays last: TokenSpawner's rule for it is always due, so types behind it
        // would never get a turn.
        for (const int type : {EXTRA_TIME_CANDY, CHAMELEON_CANDY, MYSTERY_CANDY, SIMPLE_CANDY})
            commonElementsQueue.push_back(type);
    }
}
