/*
 * Connects the client under test to a simulated network whose handler records each request, then
 * answers from the scripted responses or else from the built-in server. Replies come through
 * callbacks: get(), upload() and startUp() run frames until theirs has arrived, while offline()
 * expects its answer before the request call returns. saved() and boosters() look at the stored
 * records and not at the client.
 */
#include "net/NetTest.h"

#include "net/SyncManager.h"
#include "net/offline/SaveManager.h"
#include "shell/Managers.h"

Json operator""_j(const char* text, std::size_t length) {
    return Json::parse(text, text + length);
}

std::vector<int> NetTest::Answer::codes() const {
    std::vector<int> found;
    for (const ServerError& error : errors) {
        found.push_back(error.code);
    }
    return found;
}

NetTest::NetTest() {
    Log::setLevel(Log::Level::Off);
    machine.http.handler = [this](const HttpRequest& request) {
        requests.push_back(request);
        // The map is sorted by path, so when several scripted paths occur in the URL, the first in
        // that order wins.
        for (const auto& [path, response] : scripted) {
            if (request.url.find(path) != std::string::npos) {
                return response;
            }
        }
        return server(request);
    };
    createClient(BuiltInServer::URL);
}

// The recorded requests and the scripted responses carry over to the new client.
void NetTest::restart() {
    relaunch();
    createClient(BuiltInServer::URL);
}

void NetTest::createClient(const std::string& baseUrl) {
    network = SceneObject::create("NetworkManager").add<NetworkManager>();
    network->Setup("4", "app", baseUrl);
    Managers::instance().SetManager(ManagerType::NETWORK_MANAGER, *network);
}

Json NetTest::startUp() {
    network->UpdateVirtualServerData({{"authData", get(RequestURLS::CLIENT_AUTH).reply}});
    // On a first launch nothing is saved, so nothing is uploaded. Later, the upload goes before
    // the initial data is fetched, so the server hears of offline play first.
    if (SaveManager::HasSavedData("userData")) {
        upload();
    }
    Answer initial;
    // The raw reply is not the result: CompleteInitialData() adds to it and then fills the answer,
    // which is why the wait below is on that one.
    network->GetRequest(RequestURLS::CLIENT_INIT, {Owner::none(), [&](const Json& reply, const ServerErrors&) {
                                                       network->CompleteInitialData(reply, into(initial));
                                                   }});
    await(initial);
    // One entry that asks for two levels, 0 and 1.
    const Json firstLevels = {{"ids[]", "0&ids[]=1"}};
    network->UpdateVirtualServerData({{"levels", get(RequestURLS::GET_LEVELS_DATA, firstLevels).reply["data"]}});
    network->SaveAllDataManagers();
    return initial.reply;
}

ServerResponseCallBack NetTest::into(Answer& answer) {
    // Holds a reference, so the answer must outlive the request; waiting in the function that owns
    // it ensures that.
    return {Owner::none(), [&answer](const Json& reply, const ServerErrors& errors) {
                answer = {reply, errors, true};
            }};
}

void NetTest::await(const Answer& answer) {
    // Running out of patience fails the test but does not stop it: the caller goes on with an
    // empty answer.
    EXPECT_TRUE(robot.waitUntil([&] { return answer.arrived; }, patience));
}

NetTest::Answer NetTest::get(const std::string& path, Json parameters) {
    Answer answer;
    network->GetRequest(path, std::move(parameters), into(answer), false, false);
    await(answer);
    return answer;
}

NetTest::Answer NetTest::upload() {
    Answer answer;
    SyncManager::SendSyncRequest(into(answer));
    await(answer);
    return answer;
}

Json NetTest::offline(const std::string& path, Json parameters) {
    Answer answer;
    // The last argument sends the request to the offline server, which answers within this call,
    // so no frames are needed.
    network->GetRequest(path, std::move(parameters), into(answer), false, true);
    EXPECT_TRUE(answer.arrived && answer.errors.empty());
    return answer.reply;
}

Json NetTest::win(int lid, int score) {
    return offline(RequestURLS::END_GAME, {{"lid", lid}, {"result", 0}, {"score", score}});
}

int NetTest::boosters(const std::string& id) {
    for (const Json& booster : saved("boosters")) {
        if (booster["id"] == id) {
            return booster["count"];
        }
    }
    // Tells a booster without a record from one that is used up, which gives 0.
    return -1;
}

Json NetTest::saved(const std::string& kind) {
    return SaveManager::Load(kind).value_or(Json());
}
