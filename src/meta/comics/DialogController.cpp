#include "meta/comics/DialogController.h"

namespace Match3Core::Menu::Comics {

void DialogController::SetDialogText(std::string str, bool speakerOnLeft) {
    object().setActive(true);
    nextButton->setActive(true);
    text->text = std::move(str);

    const float side = speakerOnLeft ? 1 : -1;
    dialogContainer->rect().anchoredPosition.x = 46 * side;
    nextButton->rect().anchoredPosition.x = 40 * side;
    dialogPointer->rect().anchoredPosition.x = -140 * side;
    dialogPointer->localScale = {side, 1, 1};
}

} // namespace Match3Core::Menu::Comics
