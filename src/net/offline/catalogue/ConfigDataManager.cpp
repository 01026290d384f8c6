#include "net/offline/catalogue/ConfigDataManager.h"

#include "net/RequestURLS.h"
#include "net/offline/Fields.h"

namespace Match3Core::Virtual::Server::DataManagers::Config {
namespace {

enum class Form { Integer, Text, Language, List, RequiredValue, Flag, RequiredFlag };

struct Key {
    const char* name;
    Form form;
};

constexpr Key KEYS[] = {
    {"episodeReward", Form::Integer},
    {"levelReward", Form::List},
    {"tutorialType", Form::Integer},
    {"sessionNumber", Form::Integer},
    {"limitFriendsSend", Form::Integer},
    {"extraTimeMax", Form::Integer},
    {"stripedMakerMax", Form::Integer},
    {"blockerRemoverMax", Form::Integer},
    {"extraTimeSpawn", Form::Integer},
    {"stripedMakerSpawn", Form::Integer},
    {"version", Form::Integer},
    {"blockerRemoverSpawn", Form::Integer},
    {"serverUrl", Form::Text},
    {"api", Form::Text},
    {"socketUrl", Form::Text},
    {"payserverUrl", Form::Text},
    {"appId", Form::Text},
    {"lang", Form::Language},
    {"giftTypesContent", Form::RequiredValue},
    {"socketPorts", Form::List},
    {"dev", Form::Flag},
    {"massInvite", Form::RequiredFlag},
    {"sound", Form::RequiredFlag},
    {"music", Form::RequiredFlag},
    {"clientsideFriends", Form::RequiredFlag},
    {"isShowMobNewStartScreen", Form::Flag},
    {"ingredientMovesBased", Form::Flag},
    {"ingredientMax", Form::Integer},
    {"ingredientSpawn", Form::Integer},
};

Json blank(Form form) {
    if (form == Form::Integer)
        return 0;
    return form == Form::Flag || form == Form::RequiredFlag ? Json(false) : Json();
}

Json read(const Json& data, const Key& key) {
    switch (key.form) {
    case Form::Integer:
        return Fields::integer(data, key.name, -1);
    case Form::Text:
        return Fields::text(data, key.name, "");
    case Form::Language:
        return Fields::text(data, key.name, "en");
    case Form::List:
        return Fields::keptList(data, key.name);
    case Form::Flag:
        return Fields::flag(data, key.name, false);
    case Form::RequiredFlag:
        return Fields::flag(data, key.name);
    case Form::RequiredValue:
        break;
    }
    return Fields::required(data, key.name);
}

} // namespace

ConfigData::ConfigData() {
    for (const Key& key : KEYS)
        values[key.name] = blank(key.form);
}

ConfigData ConfigData::fromObject(const Json& data) {
    ConfigData config;
    config.UpdateConfig(data);
    return config;
}

void ConfigData::UpdateConfig(const Json& data) {
    for (const Key& key : KEYS)
        values[key.name] = read(data, key);
}

DataCollector ConfigDataManager::processRequest(const std::string& requestType, const Json& /*requestParams*/) {
    return requestType == RequestURLS::CLIENT_INIT ? prepareRequestResult(getSavingData()) : DataCollector();
}

bool ConfigDataManager::UpdateData(const Json& data) {
    return Utils::TryRead(type, [&] { configData = ConfigData::fromObject(data); });
}

} // namespace Match3Core::Virtual::Server::DataManagers::Config
