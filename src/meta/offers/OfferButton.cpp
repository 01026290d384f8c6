/*
 * Shows, hides and places the button that reopens an offer. The place is worked out again on each
 * late update, because the quest button can come or go at any time.
 */
#include "meta/offers/OfferButton.h"

#include "meta/map/MapManager.h"
#include "meta/quests/QuestsPanelController.h"
#include "platform/motion/Tween.h"
#include "shell/screen/AspectRatioUtil.h"

namespace Match3Core::Offer {

void OfferButton::VisibleButton(bool visible) {
    for (Image* image : object().getAllInChildren<Image>())
        image->setEnabled(visible);
    button->interactable = visible;
    place();
}

void OfferButton::popIn() {
    // An earlier pop that is still running would go on changing the scale.
    killTweens(object());
    object().setScale(0);
    tweenScale(object(), 1, 0.2f).ease(Ease::OutBack);
}

void OfferButton::place() {
    // Without a map or a quest panel, the button takes the upper place.
    const MapManager* map = MapManager::find();
    const bool belowQuests =
        map && map->hiddenQuestsPanelController && map->hiddenQuestsPanelController->IsQuestButtonActive();

    RectTransform& box = object().rect();
    if (AspectRatioUtil::isPhone) {
        box.anchoredPosition = {-80, belowQuests ? -400 : -190};
        box.sizeDelta = {140, 140};
    } else {
        box.anchoredPosition = {-130, belowQuests ? -450 : -190};
        box.sizeDelta = {200, 200};
    }
}

} // namespace Match3Core::Offer
