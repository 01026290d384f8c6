/*
 * Fires the activated pieces of a list in priority order and reports when the last awaited removal
 * has ended. ActivateTokens prunes the caller's list, sorts a copy of the activated pieces and
 * subscribes to those that agree to go; tokenRemovedHandler then counts _tokensLeftToRemove down
 * to the completion event.
 */
#include "board/matching/TokensActivator.h"

#include "net/Register.h"
#include "pieces/tokens/BasicToken.h"

namespace {

bool interrupts(const BasicToken& previous, const BasicToken& next) {
    return previous.interruptsSameTypeActivation ||
           (previous.interruptsFurtherActivation && previous.tokenType() != next.tokenType());
}

} // namespace

int TokensActivator::ActivateTokens(TokenList& tokensToActivate, bool removeKilled, bool removeRemoved) {
    Register::foiledExplosionsCount = 0;
    _tokensLeftToRemove = 0;

    std::erase_if(tokensToActivate, [=](const BasicToken* token) {
        return (removeKilled && !token->object().activeSelf()) || (removeRemoved && token->removed);
    });
    TokenList waiting = tokensToActivate;
    std::erase_if(waiting, [](const BasicToken* token) { return !token->activated(); });
    std::stable_sort(waiting.begin(), waiting.end(), [](const BasicToken* a, const BasicToken* b) {
        return BasicToken::compareActivationPriority(*a, *b) < 0;
    });

    // The run ends at the first interrupting neighbour, even if that piece's own
    // HandleTurnComplete answered false; the pieces after it are not fired by this call.
    for (std::size_t i = 0; i < waiting.size() && (i == 0 || !interrupts(*waiting[i - 1], *waiting[i])); ++i) {
        if (waiting[i]->HandleTurnComplete()) {
            waiting[i]->onRemoveAnimationOver.add(this, &TokensActivator::tokenRemovedHandler);
            ++_tokensLeftToRemove;
        }
    }
    return _tokensLeftToRemove;
}

void TokensActivator::tokenRemovedHandler(BasicToken* token) {
    token->onRemoveAnimationOver.remove(this, &TokensActivator::tokenRemovedHandler);
    if (--_tokensLeftToRemove == 0)
        onActivationComplete(*this);
}
