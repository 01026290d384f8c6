#include "builtin/BuiltInServer.h"

#include "builtin/ServerContent.h"
#include "net/Query.h"
#include "net/RequestURLS.h"
#include "net/offline/DataType.h"
#include "net/offline/SaveManager.h"
#include "platform/io/Resources.h"
#include "services/lang/LangManager.h"
#include "services/util/Utils.h"

#include <limits>

namespace {

namespace Languages = Match3Core::Localization::Languages;

constexpr const char* CONTENT_KEYS[] = {DataType::CONFIG_DATA, DataType::PURCHASES_DATA, "offers", "videoAds",
                                        "postingData"};

constexpr std::string_view ACKNOWLEDGED[] = {RequestURLS::SYNC_LOCAL_DATA, RequestURLS::APP_STAT_OFFLINE,
                                             RequestURLS::SOCIAL_AUTH, RequestURLS::SOCIAL_LOGOUT,
                                             RequestURLS::DeepLink};

struct Address {
    explicit Address(const std::string& url) {
        const std::string bare = url.substr(0, url.find('?'));
        const auto slash = std::min(bare.find('/', bare.find("//") + 2), bare.size());
        origin = bare.substr(0, slash);
        path = bare.substr(std::min(slash + 1, bare.size()));
    }

    std::string origin;
    std::string path;
};

HttpResponse ok(const Json& reply) {
    return {.body = toJsonText(reply)};
}

Json login(const std::string& url, const std::string& origin) {
    const std::vector<std::string> sent = Query::valuesIn(url, "uid");
    const bool known = !sent.empty() && !sent.front().empty();
    return {
        {"uid", known ? Json(sent.front()) : member(ServerContent::initial(DataType::USER_DATA), "id")},
        // The protocol needs a session; this server checks none.
        {"sessionId", "local"},
        {"t", false},
        {"serverUrl", origin},
        {"static", origin},
        {"version", 1},
    };
}

/// What a player who has lost these records starts from. The episodes that the saved progress reaches into are open.
Json freshData(const std::string& kind, const BuiltInServer::LoadSaved& loadSaved) {
    Json fresh = ServerContent::initial(kind);
    if (kind != DataType::EPISODES_DATA)
        return fresh;
    const Json progress = loadSaved(DataType::PROGRESS_DATA).value_or(Json());
    for (Json& episode : fresh)
        if (findMember(progress, Utils::Text(member(episode, "startLevelIndex"))))
            episode["unlocked"] = true;
    return fresh;
}

/// The records that the saved list lacks, which nobody else could supply again; none when it lacks none.
std::optional<Json> lostRecords(const Json& saved, const Json& fresh) {
    if (!saved.is_array() || !fresh.is_array())
        return std::nullopt;
    Json lost = Json::array();
    for (const Json& record : fresh) {
        const auto isTheSame = [&record](const Json& each) { return member(each, "id") == member(record, "id"); };
        if (std::none_of(saved.begin(), saved.end(), isTheSame))
            lost.push_back(record);
    }
    if (lost.empty())
        return std::nullopt;
    return std::optional<Json>(std::in_place, std::move(lost));
}

/// The session after the one that the player's copy of the configuration keeps. A new player, one whose copy is lost,
/// or one whose count is out of range starts from the first.
int nextSession(const BuiltInServer::LoadSaved& loadSaved) {
    const Json counted = member(loadSaved(DataType::CONFIG_DATA).value_or(Json()), "sessionNumber");
    const std::int64_t last = counted.is_number_integer() ? counted.get<std::int64_t>() : 0;
    return last > 0 && last < std::numeric_limits<int>::max() ? static_cast<int>(last) + 1 : 1;
}

Json initialData(const BuiltInServer::LoadSaved& loadSaved, int session) {
    Json reply = Json::object();
    for (const char* key : CONTENT_KEYS)
        reply[key] = ServerContent::initial(key);
    for (const Json& level : ServerContent::levels())
        reply[DataType::LEVELS_DATA_SHORT].push_back(ServerContent::shortRecord(level));
    reply["sessionNumber"] = session;
    reply[DataType::CONFIG_DATA]["sessionNumber"] = session;
    // A saved record is never sent: sent back, it would restart the life timer and replay "justOpened". A kind that
    // is saved whole is left out altogether; sent empty, it would wipe the map. A list that lacks records brings them
    // alone, marked so. Start-up takes the rest from the offline server.
    for (const char* kind : DataType::UPLOADED) {
        const Json fresh = freshData(kind, loadSaved);
        if (const std::optional<Json> saved = loadSaved(kind); !saved) {
            reply[kind] = fresh;
        } else if (const std::optional<Json> lost = lostRecords(*saved, fresh)) {
            reply[kind] = *lost;
            reply[DataType::ONLY_LOST].push_back(kind);
        }
    }
    return reply;
}

Json levelVersions() {
    Json versions = Json::array();
    for (const Json& level : ServerContent::levels())
        versions.push_back({{"lid", member(level, "lid")}, {"version", member(level, "version")}});
    return versions;
}

Json levelDescriptions(const std::vector<std::string>& ids) {
    Json wanted = Json::array();
    for (const Json& level : ServerContent::levels())
        if (ids.empty() || std::count(ids.begin(), ids.end(), Utils::Text(member(level, "lid"))) > 0)
            wanted.push_back(level);
    return wanted;
}

/// A language without a table of its own gets the English one.
std::optional<std::string> languageFile(const std::string& path) {
    for (const std::string_view code : Languages::ALL) {
        if (path == fmt::format("lang/{}.json", code)) {
            const auto table = Resources::text("content/" + path);
            return table ? table : Resources::text("content/lang/en.json");
        }
    }
    return std::nullopt;
}

} // namespace

/// A kind that a new player has not saved yet is normal here, and not worth a warning.
BuiltInServer::BuiltInServer()
    : BuiltInServer([](const std::string& kind) {
          return SaveManager::HasSavedData(kind) ? SaveManager::Load(kind) : std::nullopt;
      }) {}

BuiltInServer::BuiltInServer(LoadSaved loadSaved) : loadSaved_(std::move(loadSaved)) {}

HttpResponse BuiltInServer::operator()(const HttpRequest& request) const {
    const Address address(request.url);
    const std::string& path = address.path;
    if (path.starts_with(RequestURLS::CLIENT_AUTH)) {
        session_->reset();
        return ok(login(request.url, address.origin));
    }
    if (path == RequestURLS::CLIENT_INIT) {
        // Each start-up is a session, opened by its login. The initial data that the start screen reloads after a
        // sign-in or a sign-out stays in it, or a rule for the second session could be passed over.
        if (!*session_)
            *session_ = nextSession(loadSaved_);
        return ok(initialData(loadSaved_, **session_));
    }
    if (path == RequestURLS::GET_LEVELS_VERSIONS)
        return ok(levelVersions());
    if (path == RequestURLS::GET_LEVELS_DATA)
        return ok(levelDescriptions(Query::valuesIn(request.url, "ids[]")));
    if (std::find(std::begin(ACKNOWLEDGED), std::end(ACKNOWLEDGED), path) != std::end(ACKNOWLEDGED))
        return ok(Json::object());
    if (auto table = languageFile(path))
        return {.body = std::move(*table)};
    return {.status = 404, .error = "404 Not Found", .headers = {{"STATUS", "HTTP/1.1 404 Not Found"}}};
}
