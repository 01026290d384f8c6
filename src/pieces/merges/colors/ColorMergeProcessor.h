#pragma once

#include "pieces/merges/ConcreteMergeProcessor.h"

/// What the merges of a colour bomb with a coloured piece share: the partner goes when the two meet, and the bomb
/// stays on screen, spinning, until all that it has marked is gone.
class ColorMergeProcessor : public ConcreteMergeProcessor {
public:
    using ConcreteMergeProcessor::ConcreteMergeProcessor;

protected:
    void removeTokensFromMatrix() override;
    /// Ends the partner and starts the bomb.
    void absorbPartner();

    SolidToken& colorBomb() const;
    SolidToken& partner() const { return partnerOf(colorBomb()); }
    /// Every piece of the partner's colour.
    TokenList colorList() const;
    void throwPins(const TokenList& victims) const;
};
