#pragma once

#include "board/model/TokenList.h"
#include "dev/autoplay/LevelSession.h"

namespace Autoplay {

/// Watches a level for what must never happen, whoever plays it.
class Referee final : public Object {
public:
    /// How long a removed piece may still be seen after its turn.
    static constexpr float LINGER_SECONDS = 3;

    /// The session's level is open.
    explicit Referee(LevelSession& session);

    /// The first thing that broke.
    const std::optional<std::string>& problem() const { return _problem; }
    void report(std::string problem);

private:
    struct Leaver {
        BasicToken* token;
        long deadline;
    };

    void checkDrop();
    void checkTurnEnd();
    void checkBlocks();
    void countMove();
    void checkFrame();
    void noteLeavers();
    void forgetLeaver(BasicToken* token);

    LevelSession& _session;
    std::optional<std::string> _problem;
    std::vector<Leaver> _leavers;
    int _movesThisTurn = 0;
};

} // namespace Autoplay
