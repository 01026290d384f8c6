/*
 * Runs one level session at a time with a referee beside it, and reads the board back as
 * characters. A run goes through launch, openLevel and finishTurn in that order, since the session
 * must exist before the scene opens and the referee is attached after that. Ending a run, by a new
 * launch or by the destructor, turns a problem the referee holds into a test failure.
 */
#include "support/LevelTest.h"

#include "board/model/PlayFieldCodes.h"
#include "level/progress/LevelProgressManager.h"
#include "level/progress/ScoreManager.h"
#include "pieces/obstacles/ElementToClear.h"

namespace {

constexpr float TURN_LIMIT_SECONDS = 120;

char characterOf(const BasicToken& token) {
    // Tokens number their colours differently from the level codes: green is 0 and yellow 5 here,
    // against 3 and 2 there.
    constexpr std::string_view byColor = "GR..BY.";
    constexpr std::string_view byTokenCode = "_oXLT12345##-|@FSEWCij";
    const int code = TileData::CreateFromToken(&token).token();
    return code == PlayFieldCodes::COLORED_TOKEN ? byColor.at(token.color()) : byTokenCode.at(code);
}

} // namespace

void LevelTest::start(const LevelPicture& picture, std::uint64_t seed) {
    launch(picture, seed);
    openLevel();
    finishTurn();
}

void LevelTest::launch(const LevelPicture& picture, std::uint64_t seed) {
    quit();
    // Only the drawn rows are kept, so the spare row that description() may add stays out of
    // pieces() and jelly().
    _shape = picture.board;
    session.emplace(picture.description(), seed, true);
}

void LevelTest::openLevel() {
    session->openLevel();
    referee.emplace(*session);
}

void LevelTest::quit() {
    if (referee && referee->problem())
        ADD_FAILURE() << *referee->problem();
    // Built on the session, the referee has to go first.
    referee.reset();
    session.reset();
}

void LevelTest::finishTurn() {
    const auto isOver = [this] { return progress().hasEnded() || (!level().inputLocked() && !TouchController::pause); };
    EXPECT_TRUE(robot().waitUntil(isOver, TURN_LIMIT_SECONDS)) << "the turn does not end";
}

void LevelTest::play(Point from, Point to) {
    swipe(from, to);
    finishTurn();
}

int LevelTest::score() const {
    return level().scoreManager->score();
}

int LevelTest::movesMade() const {
    return progress().realTurnCount;
}

Picture LevelTest::pieces() const {
    return draw([this](int x, int y) {
        return token(x, y) ? characterOf(*token(x, y)) : board().hasTile(x, y) ? '_' : '#';
    });
}

Picture LevelTest::jelly() const {
    return draw([this](int x, int y) {
        const ElementToClear* target = board().GetElementToClear(x, y);
        return target ? static_cast<char>('0' + target->hp) : '.';
    });
}

Picture LevelTest::draw(const std::function<char(int x, int y)>& characterAt) const {
    Picture picture = _shape;
    for (int y = 0; y < std::ssize(picture); ++y) {
        for (int x = 0; x < std::ssize(picture[y]); ++x)
            picture[y][x] = characterAt(x, y);
    }
    return picture;
}
