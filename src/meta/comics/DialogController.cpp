#include "meta/comics/DialogController.h"

namespace Match3Core::Menu::Comics {

void DialogController::SetDialogText(std::string str, bool speakerOnLeft) {
    object().setActive(true);
    nextButton->setActive(true);
    text->text = std::move(str);
    fitToText();

    const float side = speakerOnLeft ? 1 : -1;
    dialogContainer->rect().anchoredPosition.x = 46 * side;
    nextButton->rect().anchoredPosition.x = 40 * side;
    dialogPointer->rect().anchoredPosition.x = -140 * side;
    dialogPointer->localScale = {side, 1, 1};
}

void DialogController::fitToText() {
    // The text keeps its box, in which it stands in the middle, and the bubble closes round it.
    const Vec2 size = glm::clamp(text->preferredSize() + margins, smallest, largest);
    RectTransform& bubble = dialogContainer->rect();
    bubble.sizeDelta = size;
    bubble.anchoredPosition.y = (size.y - largest.y) / 2;
}

} // namespace Match3Core::Menu::Comics
