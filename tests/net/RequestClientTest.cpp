/*
 * Sends requests through the network client to a server whose answers the tests prepare, and
 * checks both ends: the addresses that go out, and the codes, data and menus that come of the
 * replies. The fixture puts two recorders among the managers, one for menus opened and closed, one
 * for values dispatched from a reply. Both write to plain lists, so the order of events can be
 * compared as well as their content. A test first sets the answer for a path, then sends, and
 * steps the robot where it has to wait for the reply.
 */
#include "net/ErrorManager.h"
#include "net/IResponsibleManager.h"
#include "net/NetTest.h"
#include "net/ServerRequester.h"
#include "net/SyncManager.h"
#include "platform/ui/Text.h"
#include "services/lang/LangManager.h"
#include "services/util/Utils.h"
#include "shell/Managers.h"
#include "shell/menus/IMenuManager.h"
#include "shell/menus/dialogs/ErrorMenu.h"

namespace {

using namespace RequestURLS;
using testing::ElementsAre;

/// Notes which menus are opened, and stands in for the alert.
struct Menus final : Object, IMenuManager, IMenu {
    // Returns itself as the opened menu, so that closing the alert lands in the same list as its
    // opening.
    IMenu* AddMenu(std::string_view menuId, ShowPriority, const MenuParams& parameters, OnComplete, OnComplete,
                   bool) override {
        // An error menu is noted by the text it shows, any other menu by its id.
        const auto* error = dynamic_cast<const ErrorMenuParams*>(&parameters);
        events.emplace_back(error ? error->errorText : std::string(menuId));
        return this;
    }
    void StartCloseAnimation() override { events.emplace_back("closed"); }

    void CloseAll(bool) override {}
    void Init(const MenuParams&, OnComplete, OnComplete) override {}
    void StartShowAnimation() override {}
    void ShowComplete() override {}
    void Hide() override {}
    void CloseComplete() override {}
    void SetOver() override {}

    std::vector<std::string> events;
};

/// Reads integers from its keys.
struct Listener final : Object, IResponsibleManager {
    UpdateKeys updateKeys() override {
        // The order counts: the first reply below names activatedBoosters ahead of boosters, and
        // the boosters value is still expected first.
        return {{"boosters", {this, &Listener::take}}, {"activatedBoosters", {this, &Listener::take}}};
    }
    void take(const Json& value) { taken.push_back(Utils::Int(value)); }

    std::vector<int> taken;
};

class RequestClient : public NetTest {
protected:
    RequestClient() {
        // The recorders take the places of the menu and boosters managers, which is how the client
        // comes to call them.
        Managers::instance().SetManager(ManagerType::MENU_MANAGER, menus);
        Managers::instance().SetManager(ManagerType::BOOSTERS_MANAGER, listener);
    }

    // Sends the request and returns its address without the server's part. That part is cut off by
    // length and not compared, so the address must begin with it.
    std::string urlOf(const std::string& path, Json parameters) {
        get(path, std::move(parameters));
        return requests.back().url.substr(std::string_view(BuiltInServer::URL).size());
    }

    // Held here as well as among the managers, so that the tests can read the lists.
    std::shared_ptr<Menus> menus = std::make_shared<Menus>();
    std::shared_ptr<Listener> listener = std::make_shared<Listener>();
};

TEST_F(RequestClient, ValuesAreEscapedAndRepeatedKeysKeepTheirForm) {
    EXPECT_EQ(urlOf("a", {}), "a");
    // A null value drops its key, while an empty string keeps it. The & and # inside uid are
    // escaped, so the value cannot add a second uid or cut the address short.
    EXPECT_EQ(urlOf("a", {{"none", nullptr}, {"empty", ""}, {"uid", "1&uid=2 #"}}), "a?empty=&uid=1%26uid%3D2%20%23");
    // A value may repeat its own key: "&ids[]=" and "&apply=" stay as separators. The "&c" that
    // follows names another key, so it belongs to the value and becomes %26c.
    EXPECT_EQ(urlOf("a", {{"ids[]", "12&ids[]=40"}, {"apply", "A&apply=B&c"}}),
              "a?ids[]=12&ids[]=40&apply=A&apply=B%26c");
    // An empty session id is left out and not sent as an empty parameter.
    network->config()[NetworkConfig::sessionId] = "";
    EXPECT_EQ(urlOf(CLIENT_INIT, {}), "app/initial?s=0&e=150");
    network->config()[NetworkConfig::sessionId] = "x/y";
    EXPECT_EQ(urlOf(CLIENT_INIT, {}), "app/initial?s=0&e=150&sessionId=x%2Fy");
    // A sessionId given by the caller replaces the stored x/y, and the address carries just the
    // one.
    EXPECT_EQ(urlOf(CLIENT_INIT, {{"sessionId", "z"}}), "app/initial?sessionId=z&s=0&e=150");
}

TEST_F(RequestClient, OnlyAReplyWithoutErrorsIsDispatched) {
    // The mere presence of "errors" stops the dispatch, even as an empty list with no codes. A
    // code may be a number in a string, "13", or a known name, here 42; an unknown name or a
    // missing code counts as 0. An entry that is no object spoils the whole list, which then gives
    // a single 0. A value that cannot be read costs itself and not its neighbour.
    const struct {
        const char* body;
        std::vector<int> codes;
        std::vector<int> taken;
    } cases[] = {
        {R"({"activatedBoosters": 2, "other": 0, "boosters": 1})", {}, {1, 2}},
        {R"({"boosters": "unreadable", "activatedBoosters": 2})", {}, {2}},
        {R"({"boosters": 1, "errors": []})", {}, {}},
        {R"({"boosters": 1, "errors": [{"code": "13"}, {"code": "SYNC_STATUS"}, {"code": "OTHER"}, {}]})",
         {13, 42, 0, 0},
         {}},
        {R"({"boosters": 1, "errors": [{"code": 1}, 2]})", {0}, {}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.body);
        // The listener serves all the cases, so what the last one left must go first.
        listener->taken.clear();
        answerWith("/a", {.body = each.body});
        EXPECT_EQ(get("a").codes(), each.codes);
        EXPECT_EQ(listener->taken, each.taken);
        EXPECT_EQ(NetworkManager::connected, !each.taken.empty());
    }
}

TEST_F(RequestClient, OnlyAGetWithACallbackAndNoErrorRecordRefreshesTheOfflineData) {
    // The version marks the reply: whichever the offline server reports later is the last that
    // reached it. A null `errors` leaves the member out, which is not the same as an empty list.
    const auto replyWith = [](int version, const char* errors) {
        Json reply = R"({"config": {"giftTypesContent": {}, "massInvite": true, "sound": true, "music": true,
                                    "clientsideFriends": true}})"_j;
        reply["config"]["version"] = version;
        if (errors)
            reply["errors"] = Json::parse(errors);
        return toJsonText(reply);
    };
    const auto offlineVersion = [this] { return offline(CLIENT_INIT)["config"]["version"]; };

    // An empty error list does not hinder the refresh, although it stops the dispatch to the
    // managers.
    answerWith("/a", {.body = replyWith(1, "[]")});
    EXPECT_TRUE(get("a").errors.empty());
    EXPECT_EQ(offlineVersion(), 1);

    answerWith("/a", {.body = replyWith(2, R"([{"code": 1}])")});
    get("a");
    // Version 3 carries no errors, so what keeps it out is the way it is asked for: first a GET
    // without a callback, then a POST with one.
    answerWith("/a", {.body = replyWith(3, nullptr)});
    network->GetRequest("a", Json(), {}, false, false);
    network->PostRequest("a", Json::object(), unowned<const Json&, const ServerErrors&>([](auto&, auto&) {}), false);
    // Time for both replies to arrive; without it the version would still be 1 merely because
    // nothing had come yet.
    robot.step(3);
    EXPECT_EQ(offlineVersion(), 1);
}

TEST_F(RequestClient, WaitingAddsUpToTheAlertWhichDelaysItsReply) {
    ServerRequester::showLoader = true;
    Answer answer;
    // The list is checked before each wait of 0.6 s, so one wait in the background and two in
    // front, 1.2 s, must not raise the alert. It is the last request that does.
    for (const bool inBackground : {true, false, false, false}) {
        EXPECT_TRUE(menus->events.empty());
        // Cleared for each request, so that `arrived` at the end speaks of the last one.
        answer = {};
        machine.http.stalled = true;
        network->GetRequest("a", Json(), into(answer), inBackground, false);
        robot.wait(0.6f);
        // The reply is free to come from here on, yet for the last request it is held until the
        // alert is done.
        machine.http.stalled = false;
        robot.step();
    }
    robot.wait(0.7f);
    EXPECT_THAT(menus->events, ElementsAre("longResponseAlert"));
    robot.wait(0.4f);
    EXPECT_THAT(menus->events, ElementsAre("longResponseAlert", "closed"));
    // Closing begins before the reply is handed over: at "closed" it is still held, and 0.2 s
    // later it is there.
    EXPECT_FALSE(answer.arrived);
    robot.wait(0.2f);
    EXPECT_TRUE(answer.arrived);
}

TEST_F(RequestClient, ErrorsAreShownInThePlayersLanguageOrByTheirCode) {
    // A single string is known, so the errors after the first have no text of their own and show
    // their code and message. Errors of the server are marked "srvs", a plain text "clnt".
    LangManager::instance().SetStrings({{"networkAlert", "No network"}});
    ErrorManager::ShowError(ServerError());
    ErrorManager::ShowError(ServerError(R"({"code": 2, "id": null, "message": "poor"})"_j));
    ErrorManager::ShowError(get("unknown").errors.at(0));
    ErrorManager::ShowError("oops");
    EXPECT_THAT(menus->events, ElementsAre("srvs No network", "srvs Error #2 with message poor",
                                           "srvs Error #404 with message  404 Not Found", "clnt oops"));
}

TEST_F(RequestClient, AStaticAddressThatIsNotOnTheWebIsNotFollowed) {
    NetworkManager::staticUrl = "file:///etc";
    // The callback would carry start-up on, so its running at all is the failure. An error menu is
    // expected in its place, with no request sent.
    network->LoadLocalizationFile("en", unowned([] { FAIL() << "start-up must stop"; }));
    robot.step(3);
    EXPECT_TRUE(requests.empty());
    EXPECT_THAT(menus->events, ElementsAre("Ошибка загрузки файла локализации!!!"));
}

TEST_F(RequestClient, TheDebugModeReadsPreparedFilesAndSendsNothing) {
    // The requester sits on the same object as the network manager. With a folder as its base, a
    // path names a file in it, and the parameters play no part in finding that file.
    ServerRequester& requester = *network->object().get<ServerRequester>();
    requester.DEBUG = true;
    requester.BaseUrl = "content/server/";

    EXPECT_EQ(get("user/Data", {{"ignored", 1}}).reply["life"], 5);
    // A file that is not there comes back as an error with code 0, not as an empty reply.
    EXPECT_THAT(get("no/such").codes(), ElementsAre(0));
    // The statistics are not sent in this mode, and their callback must not run either.
    network->PostRequest(APP_STAT_OFFLINE, Json::object(),
                         unowned<const Json&, const ServerErrors&>([](const Json&, const ServerErrors&) { FAIL(); }),
                         true);
    robot.step(3);
    EXPECT_TRUE(requests.empty());
}

TEST_F(RequestClient, AFailedStepOfASocialLoginEndsTheReplacementMode) {
    answerWith("/app/", NO_NETWORK);
    SyncManager::updateAfterSync = true;
    // The query is part of the path here, so the login has to be recognised with parameters behind
    // it.
    network->PostRequest(std::string(SOCIAL_AUTH) + "?sessionId=1", Json::object(), {}, false);
    robot.step(3);
    // Reads the flag and sets it again in one step, so that the failure of the second request is
    // tested from the same start.
    EXPECT_FALSE(std::exchange(SyncManager::updateAfterSync, true));
    get(CLIENT_INIT);
    EXPECT_FALSE(SyncManager::updateAfterSync);
}

TEST_F(RequestClient, NoLogOrDebugTextShowsASecret) {
    // The text object exists before the first request, so that the client has somewhere to write
    // what it receives.
    const Text& debugText = SceneObject::create("debugText").add<Text>("", TextStyle());
    // Captures from before the secret is set, so that nothing written with it is missed.
    const Log::Capture log;
    network->config()[NetworkConfig::sessionId] = "SECRET";
    // The secret sits in a nested object, in a list, and in the query of an address that is itself
    // a value. The last must lose its token and keep "b=1".
    answerWith(
        "/login",
        {.body =
             R"({"authData": {"sessionId": "SECRET"}, "list": [{"token": "SECRET"}], "next": "/a?token=SECRET&b=1"})"});
    // Neither this page nor the cut reply below is valid JSON, so hiding the secret cannot rely on
    // parsed members and has to work on the raw text.
    answerWith("/page", {.body = "<html>sessionId SECRET</html>"});
    answerWith("/cut", {.body = R"({"sessionId": "SECRET", "userData": {"li)"});
    get("login");
    get("page");
    get("cut");
    // Here the secret travels outwards, in the address and in the body.
    network->PostRequest("a?sessionId=SECRET", {{"token", "SECRET"}}, {}, false);
    network->SaveAllDataManagers();

    EXPECT_THAT(debugText.text, testing::HasSubstr("/a?token=***&b=1"));
    EXPECT_THAT(debugText.text, testing::HasSubstr("text:<html>sessionId ***</html>"));
    EXPECT_THAT(debugText.text, testing::HasSubstr(R"(text:{"sessionId": "***", "userData": {"li)"));
    EXPECT_THAT(debugText.text, testing::Not(testing::HasSubstr("SECRET")));
    // Shows that the capture holds something; an empty log would pass the next check without
    // proving anything.
    EXPECT_TRUE(log.contains("to authData"));
    EXPECT_FALSE(log.contains("SECRET"));
}

} // namespace
