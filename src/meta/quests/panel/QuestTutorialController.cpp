/*
 * Shows the tutorial's bubble with a bouncing arrow, and has the panel above it dim the map and
 * come to the front. Hide removes only the bubble and the arrow; the background is left to the
 * panel.
 */
#include "meta/quests/panel/QuestTutorialController.h"

#include "meta/quests/QuestsPanelController.h"
#include "platform/motion/Tween.h"
#include "services/lang/LangManager.h"
#include "shell/EventManager.h"

#include <cmath>
#include <numbers>

namespace Match3Core::Map::Quest::UI {

void QuestTutorialController::Show(const std::string& descriptionId) {
    SetObjectsActive(true);
    descriptionText->text = localized(descriptionId);
    BounceArrow();
    if (auto* panel = object().getInParents<QuestsPanelController>()) {
        panel->ShowBackground({this, &QuestTutorialController::ShowComplete});
        panel->SetOnTop(true);
    }
}

void QuestTutorialController::Hide() {
    SetObjectsActive(false);
    killTweens(*arrow);
}

void QuestTutorialController::SetObjectsActive(bool active) {
    isActive = active;
    dialog->setActive(active);
    arrow->setActive(active);
}

void QuestTutorialController::BounceArrow() {
    constexpr float REACH = 85;
    constexpr float PUNCH_TIME = 1;
    Vec2& position = arrow->rect().anchoredPosition;
    // The first call stores the resting place. Later calls reuse it, since the arrow may have been
    // stopped in mid-bounce.
    arrowHome = arrowHome.value_or(position);

    killTweens(*arrow);
    // Starts 85 units from home along the arrow's own up direction, times its scale. Unrotated at
    // scale 1 that is 85 above; the sine reaches home at half time and returns.
    position = *arrowHome + Vec2(arrow->localRotation * Vec3(0, 1, 0)) * REACH * arrow->localScale.y;
    // One punch a second: out to the button and back, with no swing past either end.
    tweenAnchoredPosition(*arrow, *arrowHome, PUNCH_TIME)
        .ease([](float progress) { return std::sin(std::numbers::pi_v<float> * progress); })
        .loops(-1);
}

// Runs when the background's fade is complete, so the map is blocked from then on.
void QuestTutorialController::ShowComplete() {
    EventManager::BlockMap(true);
}

} // namespace Match3Core::Map::Quest::UI
