/*
 * Sweeps a row or a column when the candy is removed, and holds back the candy's own finish until
 * that sweep has no victims left. Remove takes the candy off through SolidToken and then hands the
 * line to its TokenRemover. The end of the candy's own removal and the remover's report can come
 * in either order, and both lead to finishRemoving.
 */
#include "pieces/tokens/StripedCandy.h"

#include "board/PlayField.h"
#include "board/matching/TokenRemover.h"
#include "pieces/effects/EffectManager.h"
#include "pieces/views/PieceViews.h"
#include "platform/render/SpriteRenderer.h"
#include "services/sound/SoundManager.h"
#include "shell/Managers.h"

namespace Match3Core::Level::Tokens {

namespace {
constexpr float EMPTY_SWEEP_REPORT_SECONDS = 1;
}

void StripedCandy::Recycle(const RecycleParams& recycleParams) {
    SolidToken::Recycle(recycleParams);
    const TokenParams& param = recycleParams.param;
    // This follows the base call because setDirection picks the stripes from color() as it stands
    // at that moment.
    setDirection(param.direction);
    appearUnlessSuppressed(param, param.animateAppear ? param.delay : 0);
}

void StripedCandy::setDirection(int value) {
    _direction = value;
    stripes->sprite = stripesSprite(color(), value);
}

std::optional<TokenRemoveResult> StripedCandy::Remove(const RemoveParams& hit) {
    RemoveParams ownHit = hit;
    ownHit.removeClearTarget = ownHit.removeOverheadElement = true;
    ownHit.mergeToPoint.reset(); // it fires where it stands
    // Without a result, or when the hit only unblocked the candy, it stays and no line is swept.
    if (const auto result = SolidToken::Remove(ownHit); !result || justUnblocked())
        return result;

    TokenRemover& remover = tokenRemover();
    if (_direction == StripedCandyDirection::VERTICAL)
        remover.RemoveColumn(*playField, tileX, tileY, {.delay = hit.delay});
    else
        remover.RemoveRow(*playField, tileX, tileY, {.delay = hit.delay});
    if (hasVictimsLeft()) {
        remover.onTokensRemoved.reattach(this, &StripedCandy::tokensRemovedHandler);
        onScore(remover.combinations);
    } else {
        // An empty line reports once more, well after the hit's own report: whoever waited for the candy has stopped
        // listening by then. Timed from the hit, as a late hit reports late.
        invoke(&StripedCandy::finishRemoving, hit.delay + EMPTY_SWEEP_REPORT_SECONDS);
    }
    return TokenRemoveResult{};
}

void StripedCandy::StartRemoveTween(float delay, float superDelay) {
    playSound(SoundType::LINE_REMOVAL, {.delay = delay});
    manager<EffectManager>().AddStripedCandyTape(restingWorldPosition(), color(), _direction, delay + superDelay);
    SolidToken::StartRemoveTween(delay, superDelay);
}

void StripedCandy::finishRemoving() {
    removeAnimationIsComplete = true;
    // While victims are left only the flag is kept, and tokensRemovedHandler calls again later.
    if (!hasVictimsLeft())
        SolidToken::finishRemoving();
}

void StripedCandy::tokensRemovedHandler() {
    // A report that comes before the flag is set does nothing, since finishRemoving checks the
    // victims itself.
    if (removeAnimationIsComplete)
        finishRemoving();
}

BasicToken* StripedCandy::CreateDublicateView(TokenParams param) {
    // The copy shows this candy's stripes, whatever direction the caller passed.
    param.direction = _direction;
    return SolidToken::CreateDublicateView(param);
}

} // namespace Match3Core::Level::Tokens
