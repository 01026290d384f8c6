/*
 * Shows a booster package as a button and keeps its count, colours and selection in step with the
 * inventory. Init binds the package, and UpdateButton redraws from it afterwards. While the pulse
 * runs, UpdateButton does nothing, so StopSelectAnimation ends with a redraw to catch up.
 */
#include "level/boosters/BoosterButton.h"

#include "level/boosters/BoostersManager.h"
#include "shell/Managers.h"

namespace {

constexpr Color WHITE{};
constexpr Color GREYED{2.f / 3, 2.f / 3, 2.f / 3, 1};
constexpr float LOCKED_ALPHA = 0.6f;
constexpr float RING_REST_SCALE = 0.9f;
constexpr float PULSE_TIME = 0.6f;

} // namespace

void BoosterButton::Init(std::shared_ptr<BoosterPackage> package, SceneObject& parent, Sprite picture,
                         Callback<BoosterButton&> clickHandler) {
    boosterPackage = std::move(package);
    id = boosterPackage->id;
    type = boosterPackage->type;
    object().name = "Booster_" + id;
    container = parent;
    boosterButtonClick.add(std::move(clickHandler));
    oldCount = boosterPackage->count();
    countText->text = std::to_string(oldCount);
    icon->sprite = picture;
}

void BoosterButton::AddToContainer() {
    object().setParent(container);
    object().setScale(1);
}

void BoosterButton::AddBlockIcon() {
    lockContainer->setActive(true);
    icon->color = WHITE.withAlpha(LOCKED_ALPHA);
}

void BoosterButton::UpdateButton() {
    if (animated)
        return;
    // The inventory may hold another object for this id by now; if the id is gone, the last known
    // package stays in use.
    if (auto current = manager<BoostersManager>().getBoosterPackageById(id))
        boosterPackage = std::move(current);

    const bool usable = isEnabled && !blocked;
    const int count = boosterPackage->count();
    addContainer->setActive(usable && count <= 0);
    countContainer->setActive(usable && count > 0);
    if (!usable) {
        // This path leaves oldCount alone, so growth during the lock is noticed at the next usable
        // update.
        if (currentButtonType == BoosterButtonType::InGame)
            icon->color = back->color = GREYED;
        return;
    }

    // Must compare before oldCount is overwritten. Going from 0 to 3 toggles the selection once,
    // not three times.
    if (count > oldCount && currentButtonType == BoosterButtonType::StartMenu)
        boosterPackage->selectBooster();
    oldCount = count;
    countText->text = std::to_string(count);
    if (selectetContainer)
        selectetContainer->setActive(boosterPackage->selected);
    icon->color = back->color = WHITE;
}

void BoosterButton::Click() {
    if (!blocked && isEnabled && _interactable)
        boosterButtonClick(*this);
}

void BoosterButton::setInteractable(bool value) {
    _interactable = button->interactable = value;
}

void BoosterButton::StartSelectAnimation() {
    stopPulse();
    animated = true;
    countContainer->setActive(false);
    addContainer->setActive(false);

    SceneObject& ring = imageEffect1->object();
    ring.setActive(true);
    seq1 = Sequence(this);
    // One round takes 0.6 s: the ring grows and fades throughout, while the icon swells for 0.3 s
    // and shrinks back for 0.3 s.
    seq1.append(tweenScale(ring, 2.f, PULSE_TIME).ease(Ease::OutCubic))
        .join(tweenFade(*imageEffect1, 0, PULSE_TIME))
        .insert(0, tweenScale(icon->object(), 1.4f, PULSE_TIME / 2))
        .insert(PULSE_TIME / 2, tweenScale(icon->object(), 1.f, PULSE_TIME / 2).ease(Ease::InQuad))
        .loops(-1);
}

void BoosterButton::StopSelectAnimation() {
    // The flag must fall first, or UpdateButton would return at once.
    animated = false;
    stopPulse();
    UpdateButton();
}

void BoosterButton::stopPulse() {
    // A killed sequence can leave icon and ring halfway, so their resting state is restored by
    // hand.
    seq1.kill();
    icon->object().setScale(1);
    imageEffect1->color = WHITE;
    imageEffect1->object().setScale(RING_REST_SCALE);
    imageEffect1->object().setActive(false);
}
