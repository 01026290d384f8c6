#pragma once

#include "builtin/BuiltInServer.h"
#include "dev/GameDriver.h"
#include "meta/progress/UserDataManager.h"
#include "platform/sdk/Kits.h"
#include "platform/sdk/LocalAnalyticsKit.h"
#include "platform/ui/Text.h"
#include "shell/Managers.h"
#include "shell/menus/MenuManager.h"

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

    /// Keys that replace those of the initial data.
    Json initialData = {{"offers", Json::array()}};
    /// Requests whose address holds this text fail.
    std::string failing;
    std::vector<HttpRequest> requests;
    GameDriver game;

private:
    HttpResponse answer(const HttpRequest& request) {
        requests.push_back(request);
        if (!failing.empty() && request.url.find(failing) != std::string::npos) {
            return {.status = 0, .error = "no connection"};
        }
        HttpResponse response = BuiltInServer()(request);
        if (request.url.find("app/initial") != std::string::npos) {
            Json reply = Json::parse(response.body);
            reply.update(initialData);
            response.body = reply.dump();
        }
        return response;
    }
};
