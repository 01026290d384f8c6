#pragma once

#include "app/Application.h"
#include "board/model/Point.h"
#include "platform/headless/Robot.h"

class LevelState;
class PlayField;

namespace Autoplay {

/// A headless run of the real game for a new player, whose server offers one given level.
class LevelSession {
public:
    /// Runs the start-up. Throws FormatError when the game would reject the description. Without `withTutorial` no
    /// tutorial shows.
    LevelSession(Json description, std::uint64_t seed, bool withTutorial = false);

    /// Starts the level, and returns once its scene has loaded. The goal menu is still to come.
    void openLevel();

    /// The place in the campaign that the level takes.
    int lid() const { return _lid; }
    /// The id that the description gives, which may lie outside the campaign.
    int describedLid() const { return _describedLid; }
    LevelState& level() const;
    PlayField& board() const;
    Vec2 screenPoint(Point cell) const;
    /// Drags a finger from one cell to another.
    void swipe(Point from, Point to);

    /// The parameters of every "app/end_game" so far.
    const std::vector<Json>& endReports() const { return _endReports; }

    HeadlessMachine machine;
    Robot robot{machine};

private:
    std::uint64_t _seed;
    int _lid = 0;
    int _describedLid = 0;
    std::vector<Json> _endReports;
    std::optional<Application> _application;
    Ref<LevelState> _level;
};

} // namespace Autoplay
