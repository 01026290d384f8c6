/*
 * Carries start-up from the request for the initial data to the play buttons, one network callback
 * at a time. A complete reply configures the start screen; with the virtual server in use, the
 * stored levels are then checked against the server's versions, and missing or changed ones are
 * fetched. ClientInitFailed may repeat the first step once on the virtual server. The chain ends
 * in FinishLoading or in an error message.
 */
#include "net/ErrorManager.h"
#include "net/NetworkManager.h"
#include "net/Register.h"
#include "net/RequestURLS.h"
#include "net/offline/DataType.h"
#include "net/offline/SaveManager.h"
#include "services/util/Utils.h"
#include "shell/startup/InitialData.h"
#include "shell/startup/Main.h"
#include "shell/startup/StartScreen.h"

namespace {

Json allLevels() {
    return {{"s", 0}, {"e", Register::levelsCount}};
}

/// The ids of the levels that are missing or out of date, joined as a repeated "ids[]". Throws at a malformed list.
std::string staleLevelIds(const Json& versions, const std::map<std::string, int>& stored) {
    if (!versions.is_array())
        throw FormatError("not a list");
    std::string ids;
    for (const Json& level : versions) {
        const std::string lid = std::to_string(Utils::Int(level.at("lid")));
        const auto found = stored.find(lid);
        // Any difference counts, whether the stored version is lower or higher. Levels 3 and 7
        // give "3&ids[]=7": the first id has no prefix because LevelsVersionsResult passes the
        // string under the key "ids[]".
        if (found == stored.end() || found->second != Utils::Int(member(level, "version")))
            ids += ids.empty() ? lid : "&ids[]=" + lid;
    }
    return ids;
}

} // namespace

void Main::ClientInit(bool virtualServer) {
    const auto onReply = [this, virtualServer](const Json& reply, const ServerErrors& errors) {
        ClientInitResult(virtualServer, reply, errors);
    };
    networkManager->GetRequest(RequestURLS::CLIENT_INIT, {{"sessionId", networkManager->sessionId()}}, {this, onReply},
                               false, virtualServer);
}

void Main::ClientInitResult(bool virtualServer, const Json& reply, const ServerErrors& errors) {
    if (!errors.empty()) {
        ClientInitFailed(virtualServer, errors.front());
        return;
    }
    const auto apply = [this, virtualServer](const Json& complete, const ServerErrors& /*errors*/) {
        if (InitialData::isComplete(complete))
            InitResult(complete);
        else
            ClientInitFailed(virtualServer, ServerError());
    };
    // A real server's reply is completed first and then comes back to the same lambda, so both
    // kinds pass isComplete before InitResult uses them.
    if (virtualServer)
        apply(reply, errors);
    else
        networkManager->CompleteInitialData(reply, {this, apply});
}

void Main::ClientInitFailed(bool virtualServer, const ServerError& error) {
    // The second attempt passes true, so if it fails as well it ends in the error message and
    // cannot start a third.
    if (!virtualServer && Register::useVirtualServer && SaveManager::HasSavedData(DataType::USER_DATA))
        ClientInit(true);
    else
        ErrorManager::ShowError(error);
}

void Main::InitResult(const Json& reply) {
    startScreen->Configure(InitialData::apply(reply));
    if (Register::useVirtualServer) {
        // Leaves the last fifth of the bar for the levels; FinishLoading fills it.
        currentProgress = 0.8f;
        LoadLevels(false);
    } else {
        FinishLoading();
    }
}

void Main::LoadLevels(bool forceLoad) {
    if (forceLoad || !SaveManager::HasSavedData(DataType::LEVELS_DATA)) {
        networkManager->GetRequest(RequestURLS::GET_LEVELS_DATA, allLevels(), {this, &Main::LevelsLoadingResult}, false,
                                   false);
    } else {
        networkManager->GetRequest(RequestURLS::GET_LEVELS_VERSIONS, allLevels(), {this, &Main::LevelsVersionsResult},
                                   false, false);
    }
}

void Main::LevelsVersionsResult(const Json& reply, const ServerErrors& errors) {
    std::string ids;
    const auto compare = [&] { ids = staleLevelIds(member(reply, "data"), networkManager->GetLevelsVersions()); };
    // Without a usable version list nothing can be compared, so the whole range is fetched.
    // Passing true skips the version request, which would otherwise be sent again when levels are
    // stored.
    if (!errors.empty() || !Utils::TryRead("the level versions", compare)) {
        LoadLevels(true);
    } else if (ids.empty()) {
        FinishLoading();
    } else {
        Json parameters = allLevels();
        parameters["ids[]"] = ids;
        networkManager->GetRequest(RequestURLS::GET_LEVELS_DATA, std::move(parameters),
                                   {this, &Main::LevelsLoadingResult}, false, false);
    }
}

void Main::LevelsLoadingResult(const Json& reply, const ServerErrors& errors) {
    if (const Json& levels = member(reply, "data"); errors.empty() && levels.is_array()) {
        // Reached after a full download and after one of stale levels only, so the list may hold
        // just a few levels.
        networkManager->UpdateVirtualServerData({{DataType::LEVELS_DATA, levels}});
    } else if (!SaveManager::HasSavedData(DataType::LEVELS_DATA)) {
        ErrorManager::ShowError(errors.empty() ? ServerError() : errors.front());
        return;
    }
    // A failed download still gets here if levels are stored: the player goes on with those.
    FinishLoading();
}

void Main::FinishLoading() {
    currentProgress = 1;
    startScreen->ShowPlayButtons();
}
