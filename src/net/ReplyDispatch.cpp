/*
 * Offers a reply to a fixed list of managers, calling a manager's handler for each key it declares
 * that the reply contains.
 */
#include "net/ReplyDispatch.h"

#include "net/IResponsibleManager.h"
#include "services/util/Utils.h"
#include "shell/Managers.h"

void RequestGateWay(const Json& response) {
    if (!Managers::init())
        return;
    using namespace ManagerType;
    // Handlers run in the order of this list, not in the order of the reply's keys. A manager that
    // is not registered is passed over.
    for (const char* name :
         {USER_DATA_MANAGER, GAME_PROGRESS_MANAGER, EPISODES_MANAGER, QUESTS_MANAGER, OFFER_MANAGER,
          PURCHASABLE_PACKAGE_MANAGER, AD_MANAGER, POSTING_MANAGER, BOOSTERS_MANAGER, TUTORIAL_MANAGER}) {
        auto* responsible = Managers::instance().GetManager<IResponsibleManager>(name);
        if (!responsible)
            continue;
        for (const UpdateKey& update : responsible->updateKeys())
            if (const Json* value = findMember(response, update.key))
                Utils::TryRead(update.key, [&] { update.handler(*value); });
    }
}
