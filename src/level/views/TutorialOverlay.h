#pragma once

#include "platform/motion/Tween.h"
#include "platform/ui/HoleMask.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

/// The look of a tutorial step: a shade with holes, a pointer, the fairy with her text, and the skip button.
/// Positions are screen pixels.
class TutorialOverlay final : public Component {
public:
    void setSkipShown(bool shown) { skipBtn->setActive(shown); }
    void show(const std::string& text);
    void hide();

    /// Also puts the text beside them, where it covers neither them nor the HUD, leaving room for the arrow. The
    /// `named` places are lit too, and the skip button keeps off them, but the text goes where the holes want it.
    void setHoles(std::vector<Rect> holes, bool withArrow, const std::vector<Rect>& named = {});
    /// An arrow bobs beside the holes.
    void pointAtHoles();
    /// A hand slides from one point to the other.
    void showSwipe(Vec2 from, Vec2 to);

    Ref<HoleMask> mask;
    Ref<Image> arrow;
    Ref<SceneObject> skipBtn;
    Ref<SceneObject> descriptionContainer;
    Ref<Text> descriptionText;

private:
    void fadeTo(float opacity);
    void slideSkip(float to);
    void placeSkip();
    Vec2 skipPlaceFor(float boxHeight) const;
    float arrowLength() const;
    float canvasScale() const;
    void placePointer(const char* sprite, Vec2 near, Vec2 far, float angle);

    /// Around all the holes.
    Rect bounds;
    bool boxIsAbove = false;
    float shownAt = 0;
    /// On the box's rim, from the bottom of the screen.
    Vec2 skipPlace;
    /// 0 out of sight, 1 in its place.
    float skipShown = 0;
    Tween skipSlide;
};
