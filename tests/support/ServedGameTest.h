#pragma once

#include "builtin/BuiltInServer.h"
#include "dev/GameDriver.h"
#include "meta/progress/UserDataManager.h"
#include "net/RequestURLS.h"
#include "platform/sdk/Kits.h"
#include "platform/sdk/LocalAnalyticsKit.h"
#include "platform/ui/Text.h"
#include "shell/Managers.h"
#include "shell/menus/MenuManager.h"
#include "support/Found.h"

#include <gmock/gmock.h>

/// The whole game against the built-in server's answers, which a test can watch, change or fail.
class ServedGameTest : public testing::Test {
protected:
    ServedGameTest() {
        game.useServer([this](const HttpRequest& request) { return answer(request); });
    }

    static int gold() { return manager<UserDataManager>().balance(); }

    template <class Local, class Kit>
    static Local& local(const Ref<Kit>& kit) {
        return dynamic_cast<Local&>(*kit);
    }

    /// How many lines of the analytics log hold `part`.
    static long reported(const std::string& part) {
        const auto& lines = local<LocalAnalyticsKit>(kits().analytics).lines();
        return std::count_if(lines.begin(), lines.end(),
                             [&part](const std::string& line) { return line.find(part) != std::string::npos; });
    }

    void relaunchToMap() {
        game.launch();
        game.passStartScreen();
        game.settleOnMap();
    }

    /// Requests for that path fail, as with no network; "" is every path.
    void breakPath(const std::string& path) {
        tampering[path] = [](HttpResponse& response) { response = {.status = 0, .error = "no connection"}; };
    }
    void editReply(const std::string& path, const std::function<void(Json&)>& edit) {
        tampering[path] = [edit](HttpResponse& response) {
            Json reply = found(parseJson(response.body));
            edit(reply);
            response.body = toJsonText(reply);
        };
    }

    /// The addresses asked for under that path, in order.
    std::vector<std::string> requested(const std::string& path) const {
        std::vector<std::string> found;
        for (const HttpRequest& request : requests) {
            if (isFor(request.url, path)) {
                found.push_back(request.url);
            }
        }
        return found;
    }

    /// Keys that replace those of the initial data.
    Json initialData = {{"offers", Json::array()}};
    /// By path.
    std::map<std::string, std::function<void(HttpResponse&)>> tampering;
    std::vector<HttpRequest> requests;
    /// One for the whole test, as one game has one.
    BuiltInServer server;
    GameDriver game;

private:
    static bool isFor(const std::string& url, const std::string& path) {
        const std::string address = url.substr(0, url.find('?')) + "/";
        return path.empty() || address.find("/" + path + "/") != std::string::npos;
    }

    HttpResponse answer(const HttpRequest& request) {
        requests.push_back(request);

        HttpResponse response = server(request);
        if (isFor(request.url, RequestURLS::CLIENT_INIT)) {
            Json reply = Json::parse(response.body);
            reply.update(initialData);
            response.body = reply.dump();
        }
        for (const auto& [path, tamper] : tampering) {
            if (isFor(request.url, path)) {
                tamper(response);
            }
        }
        return response;
    }
};
