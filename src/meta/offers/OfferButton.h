#pragma once

#include "platform/ui/Button.h"

namespace Match3Core::Offer {

/// The map's button that opens the last offer again. It keeps out of the quest button's way.
class OfferButton final : public Component {
public:
    static constexpr const char* OBJECT_NAME = "offerButton";

    /// Its object stays active while it is invisible, so that it can be found.
    void VisibleButton(bool visible);
    void popIn();

    void lateUpdate() override { place(); }

    Ref<Button> button;

private:
    void place();
};

} // namespace Match3Core::Offer
