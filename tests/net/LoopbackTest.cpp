#include "net/NetTest.h"
#include "platform/desktop/CurlHttp.h"

#include <httplib.h>

#include <future>
#include <thread>

namespace {

using namespace std::chrono_literals;

/// The built-in server's answers, and every way of answering badly, on a port of this machine.
class LoopbackServer {
public:
    LoopbackServer() {
        server.set_tcp_nodelay(true);
        // One request for each connection, so no worker thread is left holding an idle one.
        server.set_keep_alive_max_count(1);
        answer("/500", 500, R"({"userData": {}})");
        answer("/html", 200, "<html>Welcome to our hotel</html>");
        answer("/list", 200, "[1]");
        answer("/scalar", 200, "7");
        answer("/empty", 200, "");
        answer("/odd-errors", 200, R"({"errors": "many"})");
        // The client must not follow this: the test expects the bare 302 and an empty reply.
        server.Get("/to-file", [](const auto&, auto& response) { response.set_redirect("file:///etc/hostname"); });
        // Blocks its worker until the destructor fulfils the promise, so the client sees a
        // connection that never sends a byte.
        server.Get("/silent", [this](const auto&, auto&) { stopped.wait(); });
        // Announces 100 bytes, sends 2 and gives up. What arrived is valid JSON by itself, so only
        // the length tells the client that the transfer failed.
        server.Get("/cut-off", [](const auto&, httplib::Response& response) {
            response.set_content_provider(100, "application/json",
                                          [](std::size_t, std::size_t, httplib::DataSink& sink) {
                                              sink.write("{}", 2);
                                              return false;
                                          });
        });
        server.Post("/echo", [](const httplib::Request& request, httplib::Response& response) {
            response.body = Json{{"type", request.get_header_value("Content-Type")}, {"body", request.body}}.dump();
        });
        server.Post("/mobile/sync-offline", [this](const httplib::Request& request, httplib::Response& response) {
            // Handlers run on the server's worker threads, while the test's thread reads the
            // uploads.
            const std::lock_guard lock(mutex);
            uploads.push_back(Json::parse(request.body));
            response.body = syncReply.dump();
        });
        // Each request gets a new BuiltInServer whose lookup finds nothing, so no state passes
        // from one answer to the next. It expects a whole URL, hence the prefix.
        const auto builtIn = [this](const httplib::Request& request, httplib::Response& response) {
            const HttpResponse answered =
                BuiltInServer([](const std::string&) { return std::optional<Json>(); })({url + request.target});
            response.status = answered.status;
            response.body = answered.body;
            const std::lock_guard lock(mutex);
            // Level downloads alone are altered: each key of levelChange replaces the one in every
            // level, such as numberOfColours by 9.
            if (request.path == "/app/levels_all" && !levelChange.is_null()) {
                Json levels = Json::parse(answered.body);
                for (Json& level : levels)
                    level.update(levelChange);
                response.body = levels.dump();
            }
        };
        // The catch-all routes come last because httplib takes the first registered pattern that
        // matches; placed earlier they would hide the special paths.
        server.Get(".*", builtIn);
        server.Post(".*", builtIn);

        // The system picks a free port. The address is complete before the thread starts, so the
        // handlers can read it without the lock.
        url = fmt::format("http://127.0.0.1:{}", server.bind_to_any_port("127.0.0.1"));
        thread = std::thread([this] { server.listen_after_bind(); });
        // Without this wait, a test could send its first request, or the destructor could stop the
        // server, before it runs.
        while (!server.is_running()) {
            std::this_thread::yield();
        }
    }

    ~LoopbackServer() {
        // This has to come first: it frees a handler still held in "/silent", without which the
        // listening thread could not finish and join() would wait forever.
        stop.set_value();
        server.stop();
        thread.join();
    }

    std::string url;
    /// What the upload's reply holds.
    Json syncReply = Json::object();
    /// Keys that replace those of every level that is downloaded.
    Json levelChange;

    // The body of the latest upload, or null when none has come.
    Json lastUpload() {
        const std::lock_guard lock(mutex);
        return uploads.empty() ? Json() : uploads.back();
    }

private:
    void answer(const std::string& path, int status, std::string body) {
        server.Get(path, [status, body](const auto&, auto& response) {
            response.status = status;
            response.body = body;
        });
    }

    httplib::Server server;
    std::mutex mutex;
    std::vector<Json> uploads;
    std::thread thread;
    std::promise<void> stop;
    // Must stay below the promise, since members are initialised in order of declaration. It is a
    // shared future so that several handlers can wait on it.
    std::shared_future<void> stopped = stop.get_future();
};

class Loopback : public NetTest {
protected:
    Loopback() {
        // Keeps curl from sending these requests to a proxy that the environment names.
        setenv("no_proxy", "127.0.0.1", 1);
        // Frames pass at once, while a socket takes real time.
        robot.afterFrame = [] { std::this_thread::sleep_for(2ms); };
        // Game time runs far ahead of the socket's real time, so the usual limit could pass before
        // an answer comes.
        patience = 3600;
        connect();
    }
    // The engine belongs to the base class and would outlive curl, which it uses, so it is
    // destroyed here before the members go.
    ~Loopback() override { engine.reset(); }

    void connect(HttpPatience limits = {}) {
        // The old engine must go first, because emplace() below destroys the CurlHttp that it was
        // built on.
        engine.reset();
        engine.emplace(machine.outside(curl.emplace(limits)), 1, Screen::MIN_WIDTH);
        createClient(server->url);
    }

    std::optional<LoopbackServer> server{std::in_place};
    std::optional<CurlHttp> curl;
};

TEST_F(Loopback, AGoodServerStartsTheGameAndTakesItsUploads) {
    // The characters that separate parameters must arrive as part of the value, so they have to be
    // escaped on the way.
    EXPECT_EQ(get("mobile/start/app", {{"uid", "a&b=c é"}}).reply["uid"], "a&b=c é");
    EXPECT_EQ(startUp()["userData"]["life"], 5);
    EXPECT_EQ(network->GetLevelsVersions().size(), 2u);
    EXPECT_TRUE(upload().errors.empty());

    Answer echo;
    network->PostRequest("echo", {{"name", "é"}}, into(echo), false);
    await(echo);
    EXPECT_EQ(echo.reply, R"({"type": "application/json", "body": "{\"name\":\"é\"}"})"_j);
}

TEST_F(Loopback, EveryBadReplyIsOneErrorAndEveryOddOneIsWrapped) {
    // A status other than 200 is passed on as the error's code and its body is dropped; a failed
    // transfer or unreadable text has code 0. An "errors" that is no list also counts as an error,
    // but the reply is kept. A list, a number or an empty body is no error and comes wrapped under
    // "data".
    const struct {
        const char* path;
        std::vector<int> codes;
        Json reply;
    } cases[] = {
        {"unknown", {404}, "{}"_j},
        {"500", {500}, "{}"_j},
        {"html", {0}, "{}"_j},
        {"cut-off", {0}, "{}"_j},
        {"to-file", {302}, "{}"_j},
        {"odd-errors", {0}, R"({"errors": "many"})"_j},
        {"list", {}, R"({"data": [1]})"_j},
        {"scalar", {}, R"({"data": 7})"_j},
        {"empty", {}, R"({"data": null})"_j},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.path);
        const Answer answer = get(each.path);
        EXPECT_EQ(answer.codes(), each.codes);
        EXPECT_EQ(answer.reply, each.reply);
    }
}

TEST_F(Loopback, ASilentOrRefusingServerFailsTheTransfer) {
    connect({.forNextByte = 50ms});
    EXPECT_THAT(get("silent").codes(), testing::ElementsAre(0));

    // Connects while the server still exists, because createClient() reads its address; only then
    // is the server taken away, so that the port refuses.
    connect();
    server.reset();
    EXPECT_THAT(get("list").codes(), testing::ElementsAre(0));
    EXPECT_FALSE(NetworkManager::connected);
}

TEST_F(Loopback, AKindThatWasSetAsideIsNotUploadedAndTheServersCopyIsTaken) {
    startUp();
    win(0, 3000);
    // Half a record, as an interrupted write would leave, and no copy to restore it from.
    machine.files.contents["progress.json"] = R"({"0": {"sco)";
    dropCopy("progress");
    server->syncReply = R"({"progress": {"0": {"score": 3000, "stars": 2, "unlocked": true}}})"_j;
    // A new client on the damaged files has to leave this kind out of its upload, or the server's
    // good copy could be overwritten.
    connect();
    EXPECT_TRUE(upload().errors.empty());
    const Json body = server->lastUpload();
    EXPECT_FALSE(body.contains("progress"));
    EXPECT_TRUE(body.contains("userData") && body.contains("mapEpisodes") && body.contains("boosters"));
    EXPECT_EQ(saved("progress")["0"]["stars"], 2);
}

TEST_F(Loopback, ALevelThatTheGameCannotReadCostsNoLifeAndNoBooster) {
    server->levelChange = {{"numberOfColours", 9}};
    startUp();
    network->UpdateVirtualServerData(R"({"boosters": [{"id": "TOKEN_REMOVER", "type": "TOKEN_REMOVER", "count": 2,
                                                       "restrictions": {"availableInLevel": 1, "freeCount": 0}}]})"_j);
    // An empty object is the offline server's refusal, so neither the life nor the booster may be
    // taken.
    EXPECT_EQ(offline(RequestURLS::START_GAME, {{"lid", 0}, {"boosters", "TOKEN_REMOVER"}}), Json::object());
    // boosters() reads the saved record, so anything taken in memory has to be written before the
    // check.
    network->SaveAllDataManagers();
    EXPECT_EQ(user()["life"], 5);
    EXPECT_EQ(boosters("TOKEN_REMOVER"), 2);
}

} // namespace
