#include "shell/screen/WindowFit.h"

#include "platform/ui/RectTransform.h"
#include "shell/screen/AspectRatioUtil.h"

bool WindowFit::enlargeOnWideScreen(SceneObject& window) {
    if (!AspectRatioUtil::IsIphone4s()) {
        return false;
    }
    window.rect().sizeDelta = {800, 900};
    return true;
}

void WindowFit::stretchOnPhone(SceneObject& background, float width) {
    if (AspectRatioUtil::isPhone) {
        RectTransform& box = background.rect();
        box.sizeDelta = {width, box.size().y};
        box.anchorMin = box.anchorMax = Anchor::Center;
    }
}
