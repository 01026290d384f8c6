#include "board/model/PlayFieldCodes.h"
#include "board/spawning/SpawnerFactory.h"
#include "dev/lint/LevelPlan.h"

#include <numeric>
#include <set>

namespace Lint {
namespace {

using namespace PlayFieldCodes;

/// Long enough for scripts of different lengths to meet in every way.
constexpr int TURNS_FOLLOWED = 360;

struct ByRows {
    bool operator()(Point a, Point b) const { return std::tie(a.y, a.x) < std::tie(b.y, b.x); }
};
/// A tile is known by the cell on which it starts.
using Tiles = std::set<Point, ByRows>;
using CellMap = std::map<Point, Point, ByRows>;
/// The tile on each cell, during one turn.
using Arrangement = CellMap;
/// Pairs of a tile that a piece leaves and the tile that it comes to.
using Passages = std::vector<std::pair<Point, Point>>;

bool isExit(const TileData& tile) {
    return tile.spawnPlace == DROP_DOWN_EXIT || tile.spawnPlace == DROP_DOWN_EXIT2;
}

bool isSpawner(const TileData& tile) {
    return tile.spawnPlace != 0 && !isExit(tile);
}

/// The steps of one round of a script, the way back included.
std::vector<Point> roundOf(const MovingTileData& main) {
    std::vector<Point> steps;
    for (const MotionStepData& step : main.motion)
        steps.push_back(step.isWait() ? Point{} : Point{step.value1, step.value2});
    if (main.yoyo) {
        std::size_t back = steps.size();
        while (back > 1 && steps[back - 1] == Point{})
            --back;
        while (back > 0)
            steps.push_back(Point{} - steps[--back]);
    }
    return steps;
}

/// The round of every moving tile.
std::map<Point, std::vector<Point>, ByRows> checkScripts(const LevelPlan& plan, const Subject& level) {
    const auto& moving = plan.data->movingTiles;
    std::map<Point, std::vector<Point>, ByRows> rounds;
    for (const MovingTileData& tile : moving) {
        level.require(std::ranges::count(moving, tile.id, &MovingTileData::id) == 1, "two moving tiles have the id {}",
                      tile.id);
        const auto main = std::ranges::find(moving, tile.parentId == -1 ? tile.id : tile.parentId, &MovingTileData::id);
        if (!level.require(main != moving.end() && main->parentId == -1, "moving tile {} has no main tile", tile.id))
            continue;
        const std::vector<Point> steps = roundOf(*main);
        if (std::accumulate(steps.begin(), steps.end(), Point{}) != Point{})
            level.require(tile.parentId != -1, "the script of moving tile {} does not return", tile.id);
        else if (!steps.empty())
            rounds[{tile.x, tile.y}] = steps;
    }
    return rounds;
}

/// Every arrangement that the tiles take, up to the first accident.
std::vector<Arrangement> followTiles(const LevelPlan& plan, const Subject& level) {
    const auto rounds = checkScripts(plan, level);
    CellMap places;
    for (const TileData& tile : plan.tiles)
        places[tile.cell()] = tile.cell();

    std::vector<Arrangement> seen;
    for (int turn = 0; turn < (rounds.empty() ? 1 : TURNS_FOLLOWED); ++turn) {
        Arrangement arrangement;
        for (const auto& [tile, place] : places)
            if (!level.require(isOnBoard(place.x, place.y) && arrangement.emplace(place, tile).second,
                               "a block hits a tile or the edge at {} after {} moves", place.ToString(), turn))
                return seen;
        if (std::ranges::find(seen, arrangement) == seen.end())
            seen.push_back(arrangement);
        for (const auto& [tile, steps] : rounds)
            places[tile] = places[tile] + steps[turn % steps.size()];
    }
    return seen;
}

/// The camera zooms but never pans.
void checkFraming(const std::vector<Arrangement>& arrangements, const Subject& level) {
    Point low{BOARD_SIZE, BOARD_SIZE};
    Point high{};
    for (const Arrangement& arrangement : arrangements) {
        for (const auto& [cell, tile] : arrangement) {
            low = {std::min(low.x, cell.x), std::min(low.y, cell.y)};
            high = {std::max(high.x, cell.x), std::max(high.y, cell.y)};
        }
    }
    const Point offCentre = low + high - Point{BOARD_SIZE - 1, BOARD_SIZE - 1};
    level.require(offCentre.x == 0 && std::abs(offCentre.y) <= 1, "the shape is not centred");
    level.require(low.x == 0 || high.y - low.y < 7, "a narrow board is enlarged, and over 7 rows it meets the HUD");
}

/// The exit of each entrance.
CellMap checkPortals(const LevelPlan& plan, const std::vector<Arrangement>& arrangements, const Subject& level) {
    constexpr int DRAWN = 13;
    CellMap portals;
    for (const auto& ends : plan.data->portals) {
        const Point in{ends[0][0], ends[0][1]};
        const Point out{ends[1][0], ends[1][1]};
        portals[in] = out;
        level.require(ends == std::vector<std::vector<int>>{{in.x, in.y, DRAWN}, {out.x, out.y, DRAWN}},
                      "the portal at {} is not drawn", in.ToString());
        level.require(std::ranges::none_of(arrangements,
                                           [in](const auto& on) {
                                               return on.contains(in + Point{0, 1});
                                           }),
                      "a tile lies under the portal at {}", in.ToString());
        level.require(!isSpawner(plan[out]), "the portal at {} comes out on a spawner", in.ToString());
    }
    for (const auto& [in, out] : portals) {
        Point cell = out;
        for (int step = 0; step < BOARD_SIZE * BOARD_SIZE && plan[cell].exists; ++step)
            cell = portals.contains(cell) ? portals.at(cell) : cell + Point{0, 1};
        level.require(!plan[cell].exists, "the portal at {} leads into a loop", in.ToString());
    }
    return portals;
}

/// Where a piece can go by one of `offsets`, or through a portal, in any turn.
Passages passagesBy(std::initializer_list<Point> offsets, const std::vector<Arrangement>& arrangements,
                    const CellMap& portals) {
    Passages passages;
    for (const Arrangement& arrangement : arrangements) {
        const auto add = [&](Point from, Point to) {
            if (arrangement.contains(from) && arrangement.contains(to))
                passages.emplace_back(arrangement.at(from), arrangement.at(to));
        };
        for (const auto& [in, out] : portals)
            add(in, out);
        for (const auto& [cell, tile] : arrangement)
            for (const Point offset : offsets)
                add(cell, cell + offset);
    }
    return passages;
}

template <typename Predicate>
Tiles reachedFrom(const LevelPlan& plan, Predicate isStart, const Passages& passages) {
    Tiles reached;
    for (const TileData& tile : plan.tiles)
        if (isStart(tile))
            reached.insert(tile.cell());
    for (bool grew = true; std::exchange(grew, false);)
        for (const auto& [from, to] : passages)
            grew |= reached.contains(from) && reached.insert(to).second;
    return reached;
}

void checkFed(const LevelPlan& plan, const Passages& falls, const Subject& level) {
    const auto makesCandies = [](const TileData& tile) {
        return isSpawner(tile) && tile.spawnPlace < CANDY_CANON_B_NS;
    };
    const Tiles fed = reachedFrom(plan, makesCandies, falls);
    for (const TileData& tile : plan.tiles)
        level.require(fed.contains(tile.cell()), "nothing feeds {}", tile.cell().ToString());
}

/// Where the fall takes a piece during one turn, by the board's own rules: straight down, or through a portal, into
/// the cell whose way up leads back to it, and to one side below only into a cell that nothing reaches from straight
/// above. A piece rides on its tile from turn to turn, so a place is the tile on which the piece stands.
/// A blocker or a cover over the way up opens a slide only until it goes, so only what stays for good counts: the
/// shape of the board, and the blocker spawners.
class Fall {
public:
    struct Step {
        Point from;
        Point to;
        /// The piece is collected there.
        bool out;
    };

    Fall(const LevelPlan& plan, const Arrangement& on, const CellMap& portals)
        : _plan(plan), _on(on), _portals(portals) {}

    void addSteps(std::vector<Step>& steps) const {
        for (const auto& [cell, tile] : _on) {
            const Point below = _portals.contains(cell) ? _portals.at(cell) : cell + Point{0, 1};
            if (canEnter(below) && upperOf(below) == cell)
                steps.push_back(stepTo(tile, below));
            for (const Point side : {Point{-1, 1}, Point{1, 1}})
                if (canEnter(cell + side) && isReachedOnlyAside(cell + side))
                    steps.push_back(stepTo(tile, cell + side));
        }
    }

private:
    bool hasTile(Point cell) const { return _on.contains(cell); }

    /// A spawn cell is filled only by its spawner.
    bool canEnter(Point cell) const { return hasTile(cell) && !isSpawner(_plan[cell]); }

    Point upperOf(Point cell) const {
        const auto feeder = std::ranges::find(_portals, cell, &CellMap::value_type::second);
        return feeder != _portals.end() ? feeder->first : cell + Point{0, -1};
    }

    bool holdsForGood(Point cell) const { return _plan[_on.at(cell)].token() == BLOCKER_SPAWNER; }

    /// Whether the way up from `cell` can end without a piece or a spawner that would fill it from straight above.
    bool isReachedOnlyAside(Point cell) const {
        for (int steps = 0; steps < BOARD_SIZE * BOARD_SIZE; ++steps) {
            cell = upperOf(cell);
            if (!hasTile(cell) || holdsForGood(cell))
                return true;
            if (isSpawner(_plan[cell]))
                return false;
        }
        return true;
    }

    Step stepTo(Point tile, Point cell) const { return {tile, _on.at(cell), isExit(_plan[cell])}; }

    const LevelPlan& _plan;
    const Arrangement& _on;
    const CellMap& _portals;
};

/// An ingredient that comes to rest where the fall never takes it on would stand there for the rest of the level.
void checkExits(const LevelPlan& plan, const std::vector<Arrangement>& arrangements, const CellMap& portals,
                const Subject& level) {
    std::vector<Fall::Step> steps;
    for (const Arrangement& arrangement : arrangements)
        Fall(plan, arrangement, portals).addSteps(steps);

    const std::vector<int> leftToOthers = SpawnerFactory::typesWithOwnSpawner(plan.tiles);
    const auto makesThem = [&](const TileData& tile) {
        const auto type = SpawnerFactory::typeOf(tile);
        return type &&
               SpawnerFactory::CreateSpawner(*type, leftToOthers)->conteinTokenType(TokenTypes::DROP_DOWN_TARGET);
    };
    level.require(std::ranges::any_of(plan.tiles, makesThem), "no spawner brings ingredients");

    Tiles visited;
    for (const TileData& tile : plan.tiles)
        if (makesThem(tile) || ArrayContains(DROP_DOWN_TARGETS_CODES, tile.token()))
            visited.insert(tile.cell());
    Tiles leadingOut;
    for (const Fall::Step& step : steps)
        if (step.out)
            leadingOut.insert(step.from);
    for (bool grew = true; std::exchange(grew, false);) {
        for (const Fall::Step& step : steps) {
            grew |= !step.out && visited.contains(step.from) && visited.insert(step.to).second;
            grew |= leadingOut.contains(step.to) && leadingOut.insert(step.from).second;
        }
    }
    std::string traps;
    for (const Point tile : visited)
        if (!leadingOut.contains(tile))
            traps += " " + tile.ToString();
    level.require(traps.empty(), "an ingredient that comes to rest at{} never falls on to an exit", traps);
}

} // namespace

Complaints checkBoards(const Content& content) {
    Complaints complaints;
    for (const LevelPlan& plan : readableLevels(content)) {
        const Subject level = levelSubject(complaints, plan.description);
        const std::vector<Arrangement> arrangements = followTiles(plan, level);
        checkFraming(arrangements, level);
        const CellMap portals = checkPortals(plan, arrangements, level);
        checkFed(plan, passagesBy({{0, 1}, {-1, 1}, {1, 1}}, arrangements, portals), level);
        if (plan.data->type == LevelTypes::DROP_DOWN)
            checkExits(plan, arrangements, portals, level);
    }
    return complaints;
}

} // namespace Lint
