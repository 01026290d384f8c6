/*
 * Fades a full cover in and out around a scene change. Show and Hide each keep a callback, start
 * the fades and schedule a completion step that calls it; an unanimated Hide completes at once.
 * The covering flag changes at the start of a fade, not at its end.
 */
#include "shell/navigation/SceneLoadController.h"

#include "platform/motion/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/lang/LangManager.h"

namespace {

constexpr Color BACK_COLOR = Color::bytes(75, 35, 90, 195);
constexpr float SHOWN_ALPHA = 0.6f;
constexpr float SHOW_TIME = 0.6f;
constexpr float DEBUG_SHOW_TIME = 2;
constexpr float HIDE_TIME = 0.2f;
constexpr float IMAGE_FADE_TIME = 0.5f;
constexpr float TEXT_FADE_TIME = 0.2f;

// Caps the background at its own alpha of 195 / 255, about 0.76: 0.6 passes unchanged, 1 would be
// cut.
Color backColor(float alpha) {
    return BACK_COLOR.withAlpha(std::min(alpha, BACK_COLOR.a));
}

} // namespace

void SceneLoadController::Show(OnComplete callback) {
    covering = true;
    // Drops a pending OnHideComplete too, which would otherwise switch off the cover just shown.
    cancelInvoke();
    desc->text = localized("longRequestAlertText") + "...";
    SetAlpha(0);
    object().setActive(true);
    AnimateAlpha(SHOWN_ALPHA);
    showComplete = std::move(callback);
    invoke(&SceneLoadController::OnShowComplete, debug ? DEBUG_SHOW_TIME : SHOW_TIME);
}

void SceneLoadController::Hide(OnComplete callback, bool animate) {
    covering = false;
    // Cancels only the hide step, so a pending show callback, which loads the scene, still runs.
    cancelInvoke(&SceneLoadController::OnHideComplete);
    hideComplete = std::move(callback);
    if (animate) {
        AnimateAlpha(0);
        invoke(&SceneLoadController::OnHideComplete, HIDE_TIME);
    } else {
        SetAlpha(0);
        OnHideComplete();
    }
}

void SceneLoadController::OnShowComplete() {
    // Empties the member before the call, so a callback that calls Show again keeps its new
    // callback.
    std::exchange(showComplete, {})();
}

void SceneLoadController::OnHideComplete() {
    object().setActive(false);
    std::exchange(hideComplete, {})();
}

void SceneLoadController::SetAlpha(float alpha) {
    for (Graphic* graphic : object().getAllInChildren<Graphic>(true)) {
        killTweens(*graphic);
        graphic->color = graphic == background ? backColor(alpha) : Color().withAlpha(alpha);
    }
}

void SceneLoadController::AnimateAlpha(float alpha) {
    for (Graphic* graphic : object().getAllInChildren<Graphic>(true)) {
        killTweens(*graphic);
        if (graphic == background)
            tweenColor(*graphic, backColor(alpha), IMAGE_FADE_TIME);
        else
            tweenFade(*graphic, alpha, dynamic_cast<Text*>(graphic) ? TEXT_FADE_TIME : IMAGE_FADE_TIME);
    }
}
