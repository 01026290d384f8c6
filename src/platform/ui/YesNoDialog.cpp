/*
 * Shows one modal question at a time and hands its answer to the asker. askYesNo() builds the box
 * and keeps the callback; a button or dismissYesNo() ends in answer(), which removes the box and
 * calls back.
 */
#include "platform/ui/YesNoDialog.h"

#include "platform/motion/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Modal.h"
#include "platform/ui/Text.h"

#include <limits>

namespace {

constexpr Color INK = Color::hex(0x5a2166);

Ref<SceneObject> openDialog;
Callback<bool> openAnswer;

// The box and the callback are both cleared before the call, so the callback may itself ask the
// next question. Needs an open dialog.
void answer(bool yes) {
    openDialog->destroy();
    openDialog = nullptr;
    std::exchange(openAnswer, {})(yes);
}

void addAnswer(SceneObject& panel, bool yes, const std::string& caption) {
    SceneObject& object = addImage(panel, yes ? "DialogYes" : "DialogNo", yes ? "buttonPink" : "buttonGreen",
                                   at(yes ? -130.f : 130.f, -100, 230, 92))
                              .object();
    addText(object, "Caption", caption, {.size = 42, .outline = 4, .outlineColor = INK}, at(0, 4, 190, 60));
    object.add<Button>().onClick.add(&object, [yes] { answer(yes); });
}

} // namespace

// The callback of a dropped question is never called.
void askYesNo(const YesNoQuestion& question, Callback<bool> onAnswer) {
    if (openDialog)
        return;
    SceneObject& dialog = Canvas::create("YesNoDialog", std::numeric_limits<int>::max()).object();
    // Keeps the question open across a change of scene.
    dialog.makePersistent();
    dialog.add<Modal>();
    openDialog = dialog;
    openAnswer = std::move(onAnswer);
    addShade(dialog, "Shade", Color::hex(0x1c0a33, 0.7f));
    SceneObject& panel = addImage(dialog, "Panel", "panel", at(0, 0, 600, 390)).object();
    addText(panel, "Title", question.title, {.size = 50, .color = INK}, at(0, 120, 500, 70));
    addText(panel, "Message", question.message, {.size = 34, .color = INK, .wrap = true}, at(0, 20, 500, 110));
    addAnswer(panel, true, question.yes);
    addAnswer(panel, false, question.no);
    // Starts small and springs up to full size, slightly overshooting.
    panel.setScale(0.7f);
    tweenScale(panel, 1, 0.2f).ease(Ease::OutBack);
}

bool dismissYesNo() {
    if (!openDialog)
        return false;
    // Goes the same way as the "no" button, so the asker can't tell the two apart.
    answer(false);
    return true;
}
