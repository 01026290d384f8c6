#include "shell/screen/WindowFit.h"

#include "platform/scene/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "shell/menus/StandartMenu.h"
#include "shell/screen/AspectRatioUtil.h"

namespace {

constexpr Vec2 WIDE_SCREEN_WINDOW{800, 900};
/// Kept clear at the sides of the screen, and at the top and bottom, where the bars of the scenes are.
constexpr Vec2 SCREEN_MARGINS{16, 205};

/// The window's scale at which it and everything on it fit both the wanted size and the screen.
float grownScale(SceneObject& window) {
    const Vec3 kept = window.localScale;
    window.setScale(1);
    const Rect own = window.rect().screenRect();
    Rect all = own;
    for (const RectTransform* part : window.getAllInChildren<RectTransform>())
        all = all.around(part->screenRect());
    window.localScale = kept;

    const Vec2 pivot = own.min + own.size() * window.rect().pivot;
    const Vec2 room = glm::min(pivot - SCREEN_MARGINS, Screen::size() - SCREEN_MARGINS - pivot);
    const Vec2 reach = glm::max(pivot - all.min, all.max - pivot);
    const Vec2 wanted = WIDE_SCREEN_WINDOW / own.size();
    const Vec2 fitting = room / glm::max(reach, Vec2(1));
    return std::max(1.f, std::min({wanted.x, wanted.y, fitting.x, fitting.y}));
}

bool enlarge(SceneObject& window) {
    const bool wide = AspectRatioUtil::IsIphone4s();
    const float scale = wide ? grownScale(window) : 1;
    if (auto* menu = window.get<StandartMenu>())
        menu->setRestScale(scale);
    else
        window.setScale(scale);
    return wide;
}

void scaleCanvas(Canvas& canvas) {
    const bool wideScreen = AspectRatioUtil::IsWidescreen();
    canvas.matchWidthOrHeight = wideScreen ? 0.85f : 1;
}

/// Runs `fit` at every change of the screen's shape, as long as `owner` lives.
template <class Fit>
void refitOnChange(Object& owner, Fit fit) {
    Screen::changed().removeAll(&owner);
    Screen::changed().add(&owner, std::move(fit));
}

} // namespace

bool WindowFit::enlargeOnWideScreen(SceneObject& window) {
    refitOnChange(window, [&window] { enlarge(window); });
    return enlarge(window);
}

void WindowFit::stretchOnPhone(SceneObject& background, float width) {
    if (AspectRatioUtil::isPhone) {
        RectTransform& box = background.rect();
        box.sizeDelta = {width, box.size().y};
        box.anchorMin = box.anchorMax = Anchor::Center;
    }
}

void WindowFit::scaleMenuCanvas(Canvas& canvas) {
    refitOnChange(canvas, [&canvas] { scaleCanvas(canvas); });
    scaleCanvas(canvas);
}
