/*
 * Plays at random from a seeded stream and throws when the player has lost something or cannot go
 * on. After a random start, actions follow one another; when the game asks to quit it is launched
 * again, and otherwise about one action in fifty is followed by a check. The check mends the
 * network, lets the traveller settle, and compares the belongings with those of the check before,
 * kept in `known`. The draws share one stream, so adding, dropping or reordering one changes what
 * a seed plays from there on.
 */
#include "journeys/Monkey.h"

#include "builtin/BuiltInServer.h"
#include "level/LevelConfig.h"
#include "meta/map/MapManager.h"
#include "meta/progress/GameProgressManager.h"
#include "net/Register.h"
#include "platform/core/Log.h"
#include "platform/scene/Collider.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/World.h"
#include "platform/sdk/Kits.h"
#include "platform/sdk/LocalAdKit.h"
#include "platform/sdk/LocalSocialKit.h"
#include "shell/Managers.h"
#include "support/Found.h"

#include <sstream>

using namespace std::chrono_literals;

namespace {

constexpr int ACTIONS_PER_CHECK = 50;
constexpr int LEVELS_PER_EPISODE = 15;
constexpr int FULL_LIVES = 5;

bool isPastStartScreen() {
    return GameSceneManager::ActiveScene() != GameScene::Preloader;
}

[[noreturn]] void failWith(const char* what, const Belongings& before, const Belongings& after) {
    std::ostringstream text;
    text << what << "\n  before: " << before << "\n  after:  " << after;
    throw std::runtime_error(text.str());
}

} // namespace

// The server's lambda holds `this`, so a monkey must stay where it was built.
Monkey::Monkey(int seed) : chance(seed) {
    game.options.seed = seed;
    game.useServer([this](const HttpRequest& request) { return answer(request); });
}

void Monkey::play(int actions) {
    startAsSomebody();
    for (int done = 0; done < actions; ++done) {
        act();
        // The quit comes first, because a game that has stopped cannot be settled or checked.
        if (Engine::current().quitRequested) {
            relaunch();
        } else if (oneIn(ACTIONS_PER_CHECK)) {
            proveInputWorks();
        }
    }
    // Judges the actions since the last random check as well.
    proveInputWorks();
}

void Monkey::startAsSomebody() {
    const int anyLevel = chance.range(0, Register::levelsCount);
    // The division rounds down to the episode's first level: 87 gives 5 * 15 + 14 = 89. The choice
    // below can also be 87 % 35 = 17, 87 % 50 = 37, 87 itself or 0. The episode's end is listed
    // twice and so comes twice as often.
    const int episodeEnd = anyLevel / LEVELS_PER_EPISODE * LEVELS_PER_EPISODE + LEVELS_PER_EPISODE - 1;
    // The early levels have the tutorials and the new boosters.
    const int level = oneOf({0, anyLevel % 35, anyLevel % 50, anyLevel, episodeEnd, episodeEnd});
    // Level 0 is not seeded, so this player begins with an empty disk.
    if (level > 0) {
        game.seed({.level = level,
                   .gold = oneOf({0, 20, 500}),
                   .lives = oneOf({0, 1, 5, 5}),
                   .boosters = oneOf({0, 1, 9}),
                   .tutorialsDone = oneIn(4)});
    }
    showsInterstitials = oneIn(3);
    game.launch();
}

HttpResponse Monkey::answer(const HttpRequest& request) {
    // The draw runs from 0 to 99, so 0 percent lets no request fail and 100 fails each one. It is
    // made even at 0 percent and moves the stream on.
    if (chance.range(0, 100) < failingPercent) {
        return {.status = oneOf({0, 500}), .error = "no answer"};
    }
    HttpResponse response = BuiltInServer()(request);
    // Adds the three show points to what the server already sends, in this one reply; the others
    // pass unchanged.
    if (showsInterstitials && request.url.find("app/initial") != std::string::npos) {
        Json reply = Json::parse(response.body);
        for (const char* showPoint : {"levelWin", "levelLose", "levelQuit"}) {
            reply["videoAds"]["showParams"].push_back({{"showPoint", showPoint}});
        }
        response.body = reply.dump();
    }
    return response;
}

// Mischief

void Monkey::act() {
    struct Action {
        int perMille;
        void (Monkey::*run)();
        const char* name;
    };
    // The weights add up to 1000, the bound of the draw below. With a smaller sum some draws would
    // do nothing, and with a larger one the last entries would lose part of their share.
    static constexpr Action ACTIONS[] = {
        {380, &Monkey::tapControl, "taps a control"},
        {40, &Monkey::holdControl, "holds a control"},
        {70, &Monkey::tapAnywhere, "taps"},
        {40, &Monkey::dragAnywhere, "drags"},
        {70, &Monkey::touchBoard, "touches the board"},
        {120, &Monkey::makeMove, "makes a move"},
        {40, &Monkey::goToNewestLevel, "goes to the newest level"},
        {150, &Monkey::wait, "waits"},
        {10, &Monkey::pressBack, "presses back"},
        {35, &Monkey::pressDevelopmentKey, "presses a key"},
        {15, &Monkey::jumpClock, "moves the clock"},
        {20, &Monkey::changeNetwork, "changes the network"},
        {3, &Monkey::upsetKits, "upsets the kits"},
        {3, &Monkey::resize, "resizes the window"},
        {4, &Monkey::kill, "kills the game"},
    };
    const std::string screen = game.topMenu().empty() ? Scenes::activeName() : game.topMenu();
    screens.insert(screen);
    int pick = chance.range(0, 1000);
    for (const Action& action : ACTIONS) {
        // The draw is used up entry by entry: 425 becomes 45, then 5, then -65, and the third
        // action runs.
        if ((pick -= action.perMille) < 0) {
            // Logged before the action runs, so that the log of a failure ends with its cause.
            Log::debug("Frame {}, {}: the monkey {}", Time::frameCount(), screen, action.name);
            (this->*action.run)();
            break;
        }
    }
    // Most faults hide in the few frames that a window takes to open or close.
    game.robot.step(oneOf({0, 0, 3, 10, 25}));
}

void Monkey::tapAnywhere() {
    game.robot.tap(anyPoint());
}

void Monkey::dragAnywhere() {
    // Two statements fix the order of the draws; as arguments of one call they could be evaluated
    // either way round, and a seed would not play the same with each compiler.
    const Vec2 from = anyPoint();
    const Vec2 to = anyPoint();
    game.robot.drag(from, to, chance.range(1, 12));
}

void Monkey::tapControl() {
    const auto point = anyControl();
    // The point is picked once, so a second tap lands on the same spot even if the control has
    // moved or gone.
    for (int taps = oneOf({1, 1, 1, 2}); point && taps > 0; --taps) {
        game.robot.tap(*point);
    }
}

void Monkey::holdControl() {
    if (const auto point = anyControl()) {
        game.robot.press(*point);
        // Something else happens while the finger is down: a key in 4 of 16 cases, the clock in 3
        // and a wait in 9.
        oneIn(4) ? pressDevelopmentKey() : oneIn(4) ? jumpClock() : wait();
        game.robot.release(*point);
    }
}

void Monkey::touchBoard() {
    if (!Traveller::isInLevel()) {
        return;
    }
    const Point cell{chance.range(0, LevelConfig::PLAY_FIELD_WIDTH), chance.range(0, LevelConfig::PLAY_FIELD_HEIGHT)};
    const Vec2 from = Traveller::screenPointOf(cell);
    // The neighbour may lie outside the field, as (-1, 0) does beside (0, 0); such a swipe has to
    // be harmless too.
    const Vec2 to = Traveller::screenPointOf(cell + oneOf<Point>({{0, 1}, {0, -1}, {1, 0}, {-1, 0}}));
    // A swap can be made by a swipe or by tapping one cell after the other.
    if (oneIn(2)) {
        game.robot.drag(from, to, 2);
    } else {
        game.robot.tap(from);
        game.robot.tap(to);
    }
}

void Monkey::makeMove() {
    if (traveller.isOnBoard()) {
        traveller.swipeMove();
    } else {
        traveller.dealWithScreen();
    }
}

void Monkey::goToNewestLevel() {
    if (const MapManager* map = MapManager::find()) {
        game.robot.tap(*map->avatar);
    }
}

void Monkey::pressBack() {
    game.robot.hitKey(Key::Back);
    // In one case of four whatever came up is left for the next actions to meet.
    if (!oneIn(4)) {
        wait();
        game.robot.tap(found(SceneObject::find("DialogNo")));
    }
}

void Monkey::pressDevelopmentKey() {
    game.robot.hitKey(oneOf({Key::W, Key::W, Key::L, Key::L, Key::M, Key::E, Key::R, Key::I}));
}

void Monkey::wait() {
    // The limit is drawn first and is itself left out, so waits last 1 to 239 frames and short
    // ones are more frequent.
    game.robot.step(chance.range(1, oneOf({30, 90, 240})));
}

void Monkey::jumpClock() {
    // Two of the steps stop just short of half an hour and of a day, so that play itself crosses
    // the mark; the negative ones set the clock back.
    game.machine.clock.time +=
        oneOf<std::chrono::seconds>({29min + 58s, 2h, 23h + 59min + 55s, 25h, 9000h, -10min, -30h});
}

void Monkey::changeNetwork() {
    // Both settings last until the next change; a check lifts them, and a kill may lift the stall.
    game.machine.http.stalled = oneIn(4);
    failingPercent = oneOf({0, 0, 40, 100});
}

void Monkey::upsetKits() {
    // The cast to a reference throws if another kit is in use. A check does not reset these
    // failures, so the calm player has to cope with them.
    auto& adverts = dynamic_cast<LocalAdKit&>(*kits().adverts);
    adverts.displayFails = oneIn(2);
    adverts.videosAreSkipped = oneIn(2);
    auto& social = dynamic_cast<LocalSocialKit&>(*kits().social);
    social.picturesFail = oneIn(2);
    social.sharesFail = oneIn(2);
}

void Monkey::resize() {
    // Set in the engine for the running game and in the options for later launches. The range
    // leaves out its upper bound, hence the + 1.
    Engine::current().screenWidth = game.options.screenWidth = chance.range(Screen::MIN_WIDTH, Screen::MAX_WIDTH + 1);
}

void Monkey::kill() {
    // Nothing is compared if the kill comes on the start screen.
    const std::optional<Belongings> before = isPastStartScreen() ? std::optional(Belongings::now()) : std::nullopt;
    const auto files = game.machine.files.contents;
    game.quit();
    // Undoes whatever quitting wrote, which makes a kill out of a quit.
    game.machine.files.contents = files;
    game.launch();
    // Half of the kills go straight on to the next action, so that the launch itself meets some
    // mischief.
    if (!before || oneIn(2)) {
        return;
    }
    game.machine.http.stalled = false;
    game.waitForStartScreen();
    // Stars, boosters and hidden objects must be the same; gold and episode may have grown, and
    // one life may be gone.
    const Belongings after = Belongings::now();
    // Time gives lives and opens episodes, and an advert's gold may still have been on its way.
    if (after.stars != before->stars || after.boosters != before->boosters || after.found != before->found ||
        after.gold < before->gold || after.episode < before->episode || after.lives < before->lives - 1) {
        failWith("a kill changed what the player has", *before, after);
    }
}

void Monkey::relaunch() {
    game.quit();
    // The tester's panel has a button that clears everything and quits.
    if (!game.machine.files.exists("progress.json")) {
        known = {};
    }
    game.launch();
}

Vec2 Monkey::anyPoint() {
    // Braces evaluate from left to right, so x is drawn before y whatever the compiler.
    return {chance.range(0.f, Screen::size().x), chance.range(0.f, Screen::size().y)};
}

std::optional<Vec2> Monkey::anyControl() {
    std::vector<const SceneObject*> candidates;
    for (const auto& root : World::current().roots) {
        for (const Control* control : root->getAllInChildren<Control>()) {
            candidates.push_back(&control->object());
        }
    }
    // Things on the map react without being controls. They count while the map is not blocked, and
    // an object that has a control is in the list already.
    for (const Collider* collider : World::current().colliders) {
        if (collider && collider->isActiveAndEnabled() && !collider->object().get<Control>() &&
            !GameDriver::isMapBlocked()) {
            candidates.push_back(&collider->object());
        }
    }
    // Sometimes one that is covered or switched off, which must not react.
    const bool anyOnScreen = oneIn(8);
    while (!candidates.empty()) {
        // Swapping a random candidate to the back and dropping it tries each at most once, so the
        // loop ends even if none will do.
        std::swap(candidates[chance.range(0, static_cast<int>(candidates.size()))], candidates.back());
        const SceneObject& object = *candidates.back();
        candidates.pop_back();
        const Vec2 point = Robot::middleOf(object);
        if (anyOnScreen ? Rect{{}, Screen::size()}.contains(point) : Robot::isTappable(object)) {
            Log::debug("The monkey picks {}/{}", object.parent()->name, object.name);
            return point;
        }
    }
    return std::nullopt;
}

// Checks

void Monkey::proveInputWorks() {
    Log::debug("Frame {}: a calm player takes over", Time::frameCount());
    // The network is mended first, so that a dead end found now is the game's own.
    game.machine.http.stalled = false;
    failingPercent = 0;
    traveller.settle();
    // Compared before the next step, which may itself change what the player has.
    checkNothingIsLost();
    traveller.takeNextStep();
}

void Monkey::checkNothingIsLost() {
    const Belongings now = Belongings::now();
    // More stars and new levels are fine, fewer or missing ones are not. At the first check
    // `known` is empty and nothing can be missing.
    const bool starsKept = std::ranges::all_of(known.stars, [&now](const auto& level) {
        return now.stars.contains(level.first) && now.stars.at(level.first) >= level.second;
    });
    // `includes` needs sorted ranges, which sets are.
    if (!starsKept || now.episode < known.episode || !std::ranges::includes(now.found, known.found)) {
        failWith("progress was lost", known, now);
    }
    // Episodes count from zero: with episode 2 open, at least 30 levels must be won.
    if (std::ssize(now.stars) < now.episode * LEVELS_PER_EPISODE) {
        failWith("an episode opened before its time", known, now);
    }
    const bool owesBoosters = std::ranges::any_of(now.boosters, [](const auto& booster) { return booster.second < 0; });
    if (now.gold < 0 || now.lives < 0 || now.lives > FULL_LIVES || owesBoosters) {
        failWith("a count is out of range", known, now);
    }
    // Taken over after the checks have passed, so it is a state known to be good.
    known = now;
}
