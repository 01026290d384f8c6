/*
 * Receives quest JSON at start-up and through the "quests" update key, stores one shared record
 * per quest, and groups the records of each batch by type. Only the hidden-object group is passed
 * on, to HiddenQuestManager. Both entry points go through parseQuestDatas, so a quest that is
 * already stored is refreshed whichever way it arrives.
 */
#include "meta/quests/QuestsManager.h"

#include "meta/progress/GameProgressManager.h"
#include "meta/quests/HiddenQuestManager.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "services/util/Utils.h"
#include "shell/Managers.h"

namespace Match3Core::Map::Quest {

UpdateKeys QuestsManager::updateKeys() {
    return {{"quests", {this, &QuestsManager::updateQuestData}}};
}

void QuestsManager::initQests(const Json& list, int lastOpenedLevel) {
    if (!list.is_array()) {
        Log::warning("The quests of the initial data are not a list");
        return;
    }
    // Judged by the raw list, before parsing, and never set back to false by a later empty list.
    available = available || !list.empty();
    for (const auto& [type, quests] : parseQuestDatas(list))
        if (Strings::toUpper(type) == Strings::toUpper(QuestType::HIDDEN_OBJECT))
            manager<HiddenQuestManager>().loadQuestData(quests, lastOpenedLevel);
}

void QuestsManager::updateQuestData(const Json& value) {
    if (value.is_null())
        return;
    // A single record is wrapped into a list of one, so both forms take the same path.
    for (const auto& [type, quests] : parseQuestDatas(value.is_array() ? value : Json::array({value})))
        if (type == QuestType::HIDDEN_OBJECT)
            manager<HiddenQuestManager>().updateQuestData(quests, manager<GameProgressManager>().lastOpenedLevel);
}

QuestsManager::Groups QuestsManager::parseQuestDatas(const Json& list) {
    Groups groups;
    for (const Json& element : list) {
        const QuestDataPtr quest = parseQuestData(element);
        if (!quest)
            continue;
        // Types "a", "b", "a" give two groups: "a" with two quests, then "b" with one.
        auto group =
            std::find_if(groups.begin(), groups.end(), [&](const auto& each) { return each.first == quest->type; });
        // Insertion may move the groups, so the iterator is replaced by the one that insert
        // returns.
        if (group == groups.end())
            group = groups.insert(group, {quest->type, {}});
        group->second.push_back(quest);
    }
    return groups;
}

QuestDataPtr QuestsManager::parseQuestData(const Json& questData) {
    QuestDataPtr result;
    Utils::TryRead("a quest", [&] {
        const Json* id = findMember(questData, "id");
        if (const QuestDataPtr known = id ? getQuestDataById(Utils::Int(*id)) : nullptr) {
            // Refreshed in place, so holders of the shared pointer see the change. The result is
            // set afterwards: if the update throws, it stays null and the caller skips the
            // element.
            known->updateFromObject(questData);
            result = known;
        } else if ((result = QuestData::fromObject(questData))) {
            _questsData.push_back(result);
        } else {
            throw FormatError("it is not an object");
        }
    });
    return result;
}

QuestDataPtr QuestsManager::getQuestDataById(int id) const {
    const auto found = std::find_if(_questsData.begin(), _questsData.end(),
                                    [id](const QuestDataPtr& quest) { return quest->id == id; });
    return found == _questsData.end() ? nullptr : *found;
}

} // namespace Match3Core::Map::Quest
