/*
 * Sends requests and gives each caller its reply as an object with a list of errors. GetRequest
 * and PostRequest build the address and go through WaitForRequest, which counts foreground
 * requests and parses the reply; LoadStatic goes straight to send and passes on the raw response.
 * Meanwhile update measures the waiting and opens the long-response alert. If the alert is open
 * when no foreground request is left, the callback is held back until the alert has been told to
 * close.
 */
#include "net/ServerRequester.h"

#include "net/DebugText.h"
#include "net/Query.h"
#include "net/Redaction.h"
#include "net/RequestURLS.h"
#include "platform/core/StaticReset.h"
#include "platform/core/Strings.h"
#include "platform/io/Resources.h"
#include "shell/Managers.h"
#include "shell/menus/IMenu.h"
#include "shell/menus/IMenuManager.h"
#include "shell/menus/MenuType.h"

namespace Match3Core::Network {
namespace {

constexpr float maxWaitTime = 1.5f;
/// So that the alert does not flash.
constexpr float beforeCloseWait = 0.8f;
constexpr float afterCloseWait = 0.4f;

const StaticReset reset([] {
    ServerRequester::showLoader = false;
    ServerRequester::debugLevelIndex = 0;
});

struct Reply {
    Json data = Json::object();
    ServerErrors errors;
};

// Anything but a list of objects becomes one default error, so a malformed "errors" still counts
// as a failure. An empty list means success.
ServerErrors readErrors(const Json& list) {
    const auto isObject = [](const Json& element) { return element.is_object(); };
    if (!list.is_array() || !std::all_of(list.begin(), list.end(), isObject))
        return {ServerError()};
    ServerErrors errors;
    for (const Json& element : list)
        errors.emplace_back(element);
    return errors;
}

// A missing file is reported like a failed transfer, with status 0 and an error text, so readReply
// needs no special case for it.
HttpResponse preparedReply(const std::string& file) {
    if (std::optional<std::string> text = Resources::text(file))
        return {.body = std::move(*text)};
    return {.status = 0, .error = "there is no " + file};
}

Reply readReply(const HttpResponse& www) {
    Reply reply;
    if (!www.error.empty()) {
        // A transfer can break off after a status that is no error.
        reply.errors.push_back(www.status >= 300 ? ServerError(www) : ServerError());
        return reply;
    }
    // An empty body is taken as null and not as unreadable, so it ends up as {"data": null}
    // without an error.
    std::optional<Json> body = www.body.empty() ? std::optional(Json()) : parseJson(www.body);
    if (!body) {
        // Something other than the game server has answered, such as a hotel's login page.
        reply.errors.emplace_back();
    } else if (!body->is_object()) {
        // Callbacks are promised an object, so a bare list such as [1, 2] arrives as {"data": [1,
        // 2]}.
        reply.data["data"] = std::move(*body);
    } else {
        reply.data = std::move(*body);
        if (const Json* errors = findMember(reply.data, "errors"))
            reply.errors = readErrors(*errors);
    }
    return reply;
}

} // namespace

void ServerRequester::GetRequest(const std::string& path, const Json& parameters, ServerResponseCallBack callback,
                                 bool inBackground) {
    std::string url = BaseUrl;
    // Prepared replies do not depend on the parameters: a level's file is chosen by
    // debugLevelIndex alone, and any other by its path.
    if (!DEBUG)
        url += path + Query::build(parameters);
    else if (path == RequestURLS::START_GAME)
        url += fmt::format("Levels/{}.json", debugLevelIndex);
    else
        url += Strings::replaceAll(path, "/", "") + ".json";
    writeDebugText("ServerRequester.GetRequest() url:" + redactedText(url));
    WaitForRequest({url}, std::move(callback), inBackground);
}

void ServerRequester::PostRequest(const std::string& path, const Json& parameters, ServerResponseCallBack callback,
                                  bool inBackground) {
    if (DEBUG)
        return;
    const std::string url = BaseUrl + path;
    writeDebugText("ServerRequester.PostRequest() url:" + redactedText(url));
    WaitForRequest({url, toJsonText(parameters), {{"Content-Type", "application/json"}}}, std::move(callback),
                   inBackground);
}

void ServerRequester::LoadStatic(const std::string& url, StaticLoadingResult callback) {
    send({url}, std::move(callback));
}

void ServerRequester::update() {
    if (requestCount == 0 || isWaitShow)
        return;
    // Three waits of 0.6 seconds in a row reach 1.8 and open the alert during the third, although
    // none of them is long by itself. While showLoader is off the time still adds up, so the alert
    // can open as soon as it is switched on.
    waitTimer += Time::deltaTime;
    auto* menus = showLoader && waitTimer >= maxWaitTime ? findManager<IMenuManager>() : nullptr;
    if (menus) {
        isWaitShow = true;
        longResponseAlert = menus->AddMenu(MenuType::LONG_RESPONSE_ALERT, ShowPriority::Low, {}, {}, {}, true);
    }
}

void ServerRequester::send(HttpRequest request, StaticLoadingResult done) {
    // The debug mode replaces only addresses under BaseUrl; a static file from elsewhere is still
    // fetched over the network.
    if (DEBUG && request.url.starts_with(BaseUrl))
        invoke(0, [done, response = preparedReply(request.url)] { done(response); });
    else if (isWebAddress(request.url))
        http().send(std::move(request), std::move(done));
    else
        invoke(0, [done] { done({.status = 0, .error = "only http and https addresses are followed"}); });
}

void ServerRequester::WaitForRequest(HttpRequest request, ServerResponseCallBack callback, bool inBackground) {
    // A background request weighs 0, so the same addition and subtraction serve both kinds and it
    // cannot bring up the alert by itself.
    const int weight = inBackground ? 0 : 1;
    requestCount += weight;
    const auto onResponse = [this, callback, weight](const HttpResponse& www) {
        // The count drops before the callback runs, so a request sent from the callback is counted
        // afresh, and the check below sees whether other foreground requests still wait.
        requestCount -= weight;
        Reply reply = readReply(www);
        // The check avoids redacting a whole body when no debug text is wanted.
        if (hasDebugText())
            writeDebugText("ServerRequester.WaitForRequest() error:" + www.error + " text:" + redactedReply(www.body));
        // While other foreground requests wait, the alert stays open and this callback runs at
        // once. Otherwise the reply is moved into the delayed call, since the local one is gone by
        // then.
        if (requestCount == 0 && isWaitShow)
            closeAlertThen({this, [callback, late = std::move(reply)] { callback(late.data, late.errors); }});
        else
            callback(reply.data, reply.errors);
    };
    send(std::move(request), {this, onResponse});
}

void ServerRequester::closeAlertThen(OnComplete then) {
    // The callback comes 0.8 + 0.4 = 1.2 seconds after the reply. The timer and the flag are reset
    // after the first 0.8, so update can measure new requests from then on.
    invoke(beforeCloseWait, [this, then] {
        // A second reply can come here during the first 0.8 seconds, while isWaitShow is still
        // true. The exchange leaves it a null alert, so the closing animation starts once and both
        // callbacks still run.
        if (const Ref<IMenu> alert = std::exchange(longResponseAlert, nullptr))
            alert->StartCloseAnimation();
        isWaitShow = false;
        waitTimer = 0;
        delayCall(afterCloseWait, then);
    });
}

} // namespace Match3Core::Network
