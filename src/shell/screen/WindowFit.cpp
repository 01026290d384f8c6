#include "shell/screen/WindowFit.h"

#include "platform/ui/RectTransform.h"
#include "shell/screen/AspectRatioUtil.h"

bool WindowFit::enlargeOnWideScreen(SceneObject& window) {
    if (!AspectRatioUtil::IsIphone4s())
        return false;
    // After a second start-up the menu canvas is magnified, and narrower than the window would be.
    constexpr float SIDE_MARGINS = 40;
    const Vec2 size(std::min(800.f, window.parent()->rect().size().x - SIDE_MARGINS), 900);
    window.rect().sizeDelta = size;
    if (SceneObject* contents = window.findChild(CONTENTS)) {
        const Vec2 room = size / contents->rect().size();
        contents->setScale(std::min(room.x, room.y));
    }
    return true;
}

void WindowFit::stretchOnPhone(SceneObject& background, float width) {
    if (AspectRatioUtil::isPhone) {
        RectTransform& box = background.rect();
        box.sizeDelta = {width, box.size().y};
        box.anchorMin = box.anchorMax = Anchor::Center;
    }
}
