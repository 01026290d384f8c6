#pragma once

#include "builtin/BuiltInServer.h"
#include "net/NetworkManager.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

Json operator""_j(const char* text, std::size_t length);

/// The request client and the offline server against the built-in server, without the rest of the game.
class NetTest : public EngineTest {
protected:
    struct Answer {
        Json reply;
        ServerErrors errors;
        bool arrived = false;

        std::vector<int> codes() const;
    };

    NetTest();

    /// Quits without saving, and creates a new client on the same files.
    void restart();
    void createClient(const std::string& baseUrl);
    /// The requests of start-up, up to the press of Play. Gives the initial data that the game would apply.
    Json startUp();

    ServerResponseCallBack into(Answer& answer);
    void await(const Answer& answer);
    Answer get(const std::string& path, Json parameters = {});
    Answer upload();
    Json offline(const std::string& path, Json parameters = {});
    Json win(int lid, int score);
    Json buy(const std::string& code) { return offline(RequestURLS::BUY, {{"code", code}}); }
    Json user() { return offline(RequestURLS::GET_USER_DATA)["userData"]; }
    int boosters(const std::string& id);

    /// The next requests for paths that contain `path` get this response.
    void answerWith(const std::string& path, HttpResponse response) { scripted[path] = std::move(response); }
    Json saved(const std::string& kind);
    /// As in a folder that was saved before the player's files were kept twice.
    void dropCopy(const std::string& kind) { machine.files.contents.erase(kind + ".copy.json"); }
    /// A board of nine rows of nine cells of that code.
    static Json board(const Json& cell) {
        Json rows = Json::array();
        for (int y = 0; y < 9; ++y)
            rows.push_back(Json(std::vector<Json>(9, cell)));
        return rows;
    }
    Json lastBody() const { return *parseJson(*requests.back().body); }

    static inline const HttpResponse NO_NETWORK = {.status = 0, .error = "no network"};

    /// One for the whole test, as one game has one.
    BuiltInServer server;
    Ref<NetworkManager> network;
    /// Seconds of game time to wait for an answer.
    float patience = 30;
    std::vector<HttpRequest> requests;
    std::map<std::string, HttpResponse> scripted;
};
