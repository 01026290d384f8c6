/*
 * Runs the move hint and the reshuffle of the board. update drives the hint timer, and the hint
 * reads the list that movesFinder kept from its last check, so that check has to match the current
 * board. A reshuffle first swaps the board's cells until a move exists and only then plays the
 * flight as a coroutine. The flight locks touch and HUD, and the arriving pieces unlock them
 * through comleteMix.
 */
#include "board/PlayField.h"

#include "board/moves/MovesFinder.h"
#include "level/ILevelState.h"
#include "pieces/tokens/SolidToken.h"
#include "platform/core/Random.h"
#include "platform/scene/Input.h"
#include "services/sound/SoundManager.h"
#include "shell/EventManager.h"

#include <limits>

namespace {

constexpr float MAX_HINT_TIMER = 4;
constexpr int MAX_MIX_ATTEMPTS = 1000;

} // namespace

void PlayField::update() {
    if (Input::keyDown(Key::M) && awaitsMove()) {
        levelState->beginSwap();
        TryMixPlayField();
    }
    if (!_hintIsActive)
        return;
    _hintTimer += Time::deltaTime;
    if (_hintTimer > MAX_HINT_TIMER) {
        ShowMoveHint();
        _hintTimer = 0;
    }
}

int PlayField::FindPossibleMoves() {
    movesFinder->CheckMoves();
    return static_cast<int>(movesFinder->moves().size());
}

void PlayField::StartShowMoveHint() {
    _hintTimer = 0;
    _hintIsActive = true;
}

void PlayField::StopShowHint() {
    _hintIsActive = false;
    _moveHintPos = -1;
}

// _moveHintPos survives between calls, so the same move lights up each time the timer runs out,
// until StopShowHint sets it to -1. The range check also replaces an index left over from a longer
// list.
void PlayField::ShowMoveHint() {
    _currentIlluminatedTokens.clear();
    const std::vector<Move>& moves = movesFinder->moves();
    if (moves.empty())
        return;
    if (_moveHintPos < 0 || _moveHintPos >= std::ssize(moves))
        _moveHintPos = Random::range(0, static_cast<int>(moves.size()));

    for (const TileData& tile : moves[_moveHintPos]) {
        SolidToken* token = getSolidToken(tile.tileX, tile.tileY);
        // A color bomb anywhere in the move discards what was collected so far, and the bomb is
        // shown with its best partner instead. That partner may be null, which the erase below
        // removes.
        if (token && token->tokenType() == TokenTypes::COLOR_BOMB) {
            _currentIlluminatedTokens = {token, bestColorBombPartner(*token)};
            break;
        }
        _currentIlluminatedTokens.push_back(token);
    }
    std::erase(_currentIlluminatedTokens, nullptr);
    for (SolidToken* token : _currentIlluminatedTokens)
        token->Illuminate();
}

SolidToken* PlayField::bestColorBombPartner(const BasicToken& bomb) const {
    SolidToken* best = nullptr;
    std::size_t bestCount = 0;
    for (const Point offset : NEIGHBOR_OFFSETS) {
        SolidToken* neighbor = getSolidToken(bomb.tileX + offset.x, bomb.tileY + offset.y);
        // Swapping the bomb with licorice or an ingredient would be refused.
        if (!neighbor || !neighbor->isFreeCandy())
            continue;
        if (const std::size_t count = GetTokensByColor(neighbor->color()).size(); count > bestCount) {
            best = neighbor;
            bestCount = count;
        }
    }
    return best;
}

void PlayField::TryMixPlayField() {
    StopShowHint();
    setSelectedToken(nullptr);
    if (const auto pairs = movesFinder->CheckAvailabelMix() ? mixUntilMoveExists() : std::nullopt)
        startRoutine(mixPlayFieldTokens(*pairs));
    else
        EventManager::NoAvailableMoves();
}

// Works on the real board: a successful attempt leaves the pieces swapped and the move list up to
// date. A failed one is undone by applying the same pairs again, which works because no cell
// occurs in two pairs.
std::optional<PlayField::MixPairs> PlayField::mixUntilMoveExists() {
    for (int attempt = 0; attempt < MAX_MIX_ATTEMPTS; ++attempt) {
        const MixPairs pairs = randomMixPairs();
        swapMixedToken(pairs);
        if (FindPossibleMoves() > 0)
            return pairs;
        swapMixedToken(pairs);
    }
    // The last check saw a mix that has since been undone, so the list is rebuilt for the restored
    // board.
    FindPossibleMoves();
    return std::nullopt;
}

PlayField::MixPairs PlayField::randomMixPairs() const {
    std::vector<Point> cells;
    for (const SolidToken* token : GetAllSolidTokens())
        if (token->isFreeCandy() && !isColoredSpecial(token->tokenType()))
            cells.push_back(token->cell());

    MixPairs pairs;
    while (!cells.empty()) {
        // A cell starts out paired with itself, and the last one of an odd number stays so: five
        // cells give two real pairs and one piece that keeps its place.
        auto& pair = pairs.emplace_back(cells.back(), cells.back());
        cells.pop_back();
        if (!cells.empty()) {
            const auto partner = cells.begin() + Random::range(0, static_cast<int>(cells.size()));
            pair.second = *partner;
            cells.erase(partner);
        }
    }
    return pairs;
}

void PlayField::swapMixedToken(const MixPairs& swapedPair) {
    for (const auto& [first, second] : swapedPair) {
        // Both pieces are looked up before the cells change, so that the coordinate swaps below
        // reach the same two pieces.
        BasicToken& a = *GetToken(first.x, first.y);
        BasicToken& b = *GetToken(second.x, second.y);
        SwapElements(first.x, first.y, second.x, second.y);
        std::swap(a.tileX, b.tileX);
        std::swap(a.tileY, b.tileY);
    }
}

Routine PlayField::mixPlayFieldTokens(MixPairs mixedPair) {
    _playFieldMixing = true;
    // Stragglers of the last reshuffle may still arrive during the pause.
    _mixingCount = std::numeric_limits<int>::max();
    SetElementsTouchEnabled(false);
    EventManager::BlockHud(true);

    co_await seconds(1);

    playSound(SoundType::MIXING_TOKENS, {.delay = 0.5f});
    // One arrival for each pair is enough: the turn goes on while the slower half slides home.
    _mixingCount = static_cast<int>(mixedPair.size());
    const auto startFlight = [this](Point cell) {
        if (SolidToken* token = getSolidToken(cell.x, cell.y))
            token->StartMixAnimation({this, &PlayField::comleteMix});
    };
    for (const auto& [first, second] : mixedPair) {
        startFlight(first);
        if (second != first)
            startFlight(second);
    }
}

void PlayField::comleteMix() {
    // With five pieces in three pairs, the third arrival ends the mix. The other two find
    // _playFieldMixing false and must not call onMixed again.
    if (--_mixingCount > 0 || !_playFieldMixing)
        return;
    _playFieldMixing = false;
    SetElementsTouchEnabled(true);
    EventManager::BlockHud(false);
    onMixed();
}
