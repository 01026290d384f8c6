#pragma once

#include "pieces/processors/TurnProcessor.h"

#include "board/matching/TokenRemoveResult.h"

#include "pieces/guns/TargetToken.h"

#include <optional>

namespace Match3Core::Processors {

/// Shoots at three targets for each blocker remover that has announced itself in this turn.
class BlockerRemoverProcessor final : public TurnProcessor {
public:
    static constexpr int TARGETS_COUNT = 3;
    static constexpr float gunsShowDelay = 1.6f;

    explicit BlockerRemoverProcessor(PlayField& board);

    std::string_view type() const override { return ProcessorType::BLOCKER_REMOVER; }
    bool processTurn() override;

    OnComplete onTargetsRemoved;

private:
    /// Copied at the announcement, since the piece itself is back in its pool by the time of the shots.
    struct Shooter {
        int mergeType;
        int color;
    };

    void OnBlockerRemoverActivated(BasicToken* token);
    std::vector<TargetToken> GetTargets();
    void AddGun();
    void shoot(const TargetToken& target);
    /// Answers the special piece that takes the target's place, or null when the target is only hit.
    BasicToken* convert(const TargetToken& target);
    /// None when the target refused; it is counted off at once then.
    std::optional<TokenRemoveResult> hit(BasicToken& token, float delay);
    void targetTokenRemoveAnimationOverHandler(BasicToken* token);
    void countTargetOff();

    std::vector<Shooter> _targets;
    int tokensLeftToRemove = 0;
    int stripesDirection = 0;
};

} // namespace Match3Core::Processors

using Match3Core::Processors::BlockerRemoverProcessor;
