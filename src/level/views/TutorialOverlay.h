#pragma once

#include "platform/motion/Tween.h"
#include "platform/ui/HoleMask.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <optional>

/// The look of a tutorial step: a shade with holes, a pointer, the fairy with her text, and the skip button.
/// Positions are screen pixels.
class TutorialOverlay final : public Component {
public:
    /// The hand's slide over a move, from the piece to take to where it goes.
    struct Swipe {
        Vec2 from, to;
    };

    void setSkipShown(bool shown) { skipBtn->setActive(shown); }
    void show(const std::string& text);
    void hide();

    /// Lights the holes and the `named` places, which the step's text speaks of, and points at the holes: the hand
    /// slides when there is a swipe, else an arrow bobs beside them. The text goes to the screen's edge away from the
    /// holes' middle: the bottom for holes in the upper half, the top for those in the lower half. Only where it would
    /// cover something lit there, or leave no room for the skip button, the arrow or the hand, it goes beside the
    /// holes, with room for the arrow, where it covers nothing that is lit, nor the hand, nor the HUD if the screen has
    /// room; else beside all that is lit, else at the other edge. The skip button keeps off what is lit, and the arrow
    /// off the text and the skip button.
    void setHoles(std::vector<Rect> holes, const std::vector<Rect>& named = {},
                  const std::optional<Swipe>& swipe = std::nullopt);

    /// What the pointer covers in the whole of its bob or its slide.
    const Rect& pointerReach() const { return reach; }

    Ref<HoleMask> mask;
    Ref<Image> arrow;
    Ref<SceneObject> skipBtn;
    Ref<SceneObject> descriptionContainer;
    Ref<Text> descriptionText;

private:
    /// An arrow's place: its tip, and the way from there to its tail, along which it bobs.
    struct Aim {
        Vec2 tip, back;
    };
    /// Anticlockwise from the arrow that points down.
    static float angleOf(const Aim& aim) { return glm::degrees(std::atan2(-aim.back.x, aim.back.y)); }

    void fadeTo(float opacity);
    void slideSkip(float to);
    void placeSkip();
    float placeBox(const std::optional<Rect>& hand, const std::vector<Rect>& named) const;
    float edgeAwayFromHoles() const;
    bool boxFits(float boxHeight, const std::optional<Rect>& hand) const;
    std::optional<Vec2> skipPlaceFor(float boxHeight, bool aboveHoles) const;
    Vec2 skipPlaceAt(float boxHeight) const;
    std::optional<Aim> aimArrow(float boxHeight, const std::vector<Rect>& named) const;
    Aim aimFromBox(float boxHeight) const;
    Rect arrowReach(const Aim& aim) const;
    Rect textOnScreen(float boxHeight) const;
    float arrowLength() const;
    float canvasScale() const;
    void placePointer(const char* sprite, Vec2 near, Vec2 far, float angle);

    /// Around the holes, without the named places; and the mean of the holes' middles.
    Rect bounds;
    Vec2 middle;
    float shownAt = 0;
    /// On the box's rim, from the bottom of the screen.
    Vec2 skipPlace;
    /// 0 out of sight, 1 in its place.
    float skipShown = 0;
    Tween skipSlide;
    Rect reach;
};
