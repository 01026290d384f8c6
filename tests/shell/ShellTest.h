#pragma once

#include "builtin/BuiltInServer.h"
#include "dev/GameDriver.h"
#include "meta/progress/GameProgressManager.h"
#include "meta/progress/UserDataManager.h"
#include "platform/core/Log.h"
#include "shell/Managers.h"
#include "shell/menus/MenuManager.h"
#include "shell/navigation/UIManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

/// The whole game, on a server that answers as the built-in one does until a test says otherwise.
class ShellTest : public testing::Test {
protected:
    static constexpr const char* CONFIRM_SIGN_IN = "SignInConfirm";
    static constexpr const char* CANCEL_SIGN_IN = "SignInCancel";

    ShellTest() {
        game.useServer([this](const HttpRequest& request) { return answer(request); });
    }

    /// Requests for that path fail, as with no network; "" is every path.
    void breakPath(const std::string& path) {
        tampering[path] = [](HttpResponse& response) { response = {.status = 0, .error = "no connection"}; };
    }
    void editReply(const std::string& path, const std::function<void(Json&)>& edit) {
        tampering[path] = [edit](HttpResponse& response) {
            Json reply = *parseJson(response.body);
            edit(reply);
            response.body = toJsonText(reply);
        };
    }

    /// The addresses asked for under that path, in order.
    std::vector<std::string> requested(const std::string& path) const {
        std::vector<std::string> found;
        std::copy_if(urls.begin(), urls.end(), std::back_inserter(found),
                     [&](const auto& url) { return isFor(url, path); });
        return found;
    }

    static MenuManager& menus() { return manager<MenuManager>(); }
    static UIManager& ui() { return manager<UIManager>(); }
    static UserDataManager& user() { return manager<UserDataManager>(); }
    static GameProgressManager& progress() { return manager<GameProgressManager>(); }

    std::map<std::string, std::function<void(HttpResponse&)>> tampering;
    std::vector<std::string> urls;
    GameDriver game;

private:
    static bool isFor(const std::string& url, const std::string& path) {
        const std::string address = url.substr(0, url.find('?')) + "/";
        return path.empty() || address.find("/" + path + "/") != std::string::npos;
    }

    HttpResponse answer(const HttpRequest& request) {
        urls.push_back(request.url);
        HttpResponse response = BuiltInServer()(request);
        for (const auto& [path, tamper] : tampering) {
            if (isFor(request.url, path)) {
                tamper(response);
            }
        }
        return response;
    }
};
