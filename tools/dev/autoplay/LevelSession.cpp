/*
 * Starts the game inside this process against a built-in server and steers it to one level. The
 * constructor installs the request handler, launches the application, waits until the level data
 * is there and then begins to collect end reports. openLevel must come before level, board,
 * screenPoint or swipe, because these go through the level pointer that it fills. Touches go to
 * the robot in screen coordinates, so the board and the camera convert a cell first.
 */
#include "dev/autoplay/LevelSession.h"

#include "board/PlayField.h"
#include "builtin/BuiltInServer.h"
#include "builtin/ServerContent.h"
#include "level/LevelManager.h"
#include "level/LevelState.h"
#include "net/NetworkManager.h"
#include "net/offline/DataType.h"
#include "platform/core/Random.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Scenes.h"
#include "services/util/Utils.h"
#include "shell/Managers.h"
#include "shell/navigation/UIManager.h"

namespace Autoplay {
namespace {

constexpr int SWIPE_FRAMES = 2;

/// The built-in server, with `level` in place of the campaign.
InProcessHttp::Handler serverOffering(const Json& level, int lid) {
    // Both values are captured by copy, since the handler is used long after this call has
    // returned.
    return [level, lid](const HttpRequest& request) {
        if (request.url.find(RequestURLS::GET_LEVELS_DATA) != std::string::npos)
            return HttpResponse{.body = toJsonText(Json::array({level}))};

        HttpResponse response = BuiltInServer()(request);
        if (request.url.find(RequestURLS::CLIENT_INIT) != std::string::npos) {
            Json reply = parseJson(response.body).value();
            Json& records = reply[DataType::LEVELS_DATA_SHORT];
            // Every record loses its tutorial before the offered level's record is written at its
            // index, so a tutorial can come only from that level.
            for (Json& record : records)
                record.erase("tutorial");
            records[lid] = ServerContent::shortRecord(level);
            response.body = toJsonText(reply);
        }
        return response;
    };
}

bool levelsAreLoaded() {
    auto* network = findManager<NetworkManager>();
    return network && findManager<UIManager>() && !network->GetLevelsVersions().empty();
}

LevelState* findLevelState() {
    SceneObject* object = SceneObject::find("LevelState");
    return object ? object->get<LevelState>() : nullptr;
}

} // namespace

LevelSession::LevelSession(Json description, std::uint64_t seed, bool withTutorial) : _seed(seed) {
    _describedLid = Match3Core::Level::LevelData::CreateFromObject(description)->lid;
    // An id outside the campaign takes place 0: with 100 levels, 99 stays 99, while 100 and -1
    // become 0.
    _lid = _describedLid >= 0 && _describedLid < Register::levelsCount ? _describedLid : 0;
    description["lid"] = _lid;
    if (!withTutorial)
        description.erase("tutorial");

    // The handler must be in place before the launch, because the start-up already sends requests.
    machine.http.handler = serverOffering(description, _lid);
    _application.emplace(machine.outside(), LaunchOptions{.server = BuiltInServer::URL, .seed = seed});
    if (!robot.waitUntil(levelsAreLoaded))
        throw std::runtime_error("the start-up did not load the level");

    // The listener keeps this session's address, so the session must stay where it was built.
    manager<NetworkManager>().onRequest.add(Owner::none(), [this](const std::string& path, const Json& parameters) {
        if (path == RequestURLS::END_GAME)
            _endReports.push_back(parameters);
    });
}

void LevelSession::openLevel() {
    // Seeded as the scene is about to be built, so that no change to the start-up changes how a seed plays.
    manager<UIManager>().StartGame(_lid);
    // Each miss seeds again, so the last seeding directly precedes the step that brings the level
    // state, however many steps the wait took.
    const bool opened = robot.waitUntil([this] {
        _level = findLevelState();
        if (!_level)
            Random::seed(_seed);
        return _level != nullptr;
    });
    if (!opened)
        throw std::runtime_error("the level's scene did not open");
}

LevelState& LevelSession::level() const {
    return *_level;
}

PlayField& LevelSession::board() const {
    return *_level->playField;
}

Vec2 LevelSession::screenPoint(Point cell) const {
    return Camera::main().worldToScreen(board().TileToGlobal(cell.x, cell.y));
}

void LevelSession::swipe(Point from, Point to) {
    robot.drag(screenPoint(from), screenPoint(to), SWIPE_FRAMES);
}

} // namespace Autoplay
