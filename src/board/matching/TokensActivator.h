#pragma once

#include "board/model/TokenList.h"
#include "platform/core/Event.h"

/// Fires the special pieces that wait for the board to be quiet, lowest priority first. Make it with
/// std::make_shared; the pieces that it fires keep it alive.
class TokensActivator final : public Helper {
public:
    /// Answers how many removals it waits for; with 0, `onActivationComplete` does not follow. The flags prune the list
    /// of inactive and of removed pieces.
    int ActivateTokens(TokenList& tokensToActivate, bool removeKilled = true, bool removeRemoved = false);

    Event<TokensActivator&> onActivationComplete;

private:
    void tokenRemovedHandler(BasicToken* token);

    int _tokensLeftToRemove = 0;
};
