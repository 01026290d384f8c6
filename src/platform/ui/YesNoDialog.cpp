#include "platform/ui/YesNoDialog.h"

#include "platform/motion/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <limits>

namespace {

constexpr Color INK = Color::hex(0x5a2166);

Ref<SceneObject> openDialog;

void addAnswer(SceneObject& panel, bool answer, const std::string& caption, const Callback<bool>& onAnswer) {
    SceneObject& object = addImage(panel, answer ? "DialogYes" : "DialogNo", answer ? "buttonPink" : "buttonGreen",
                                   at(answer ? -130.f : 130.f, -100, 230, 92))
                              .object();
    addText(object, "Caption", caption, {.size = 42, .outline = 4, .outlineColor = INK}, at(0, 4, 190, 60));
    object.add<Button>().onClick.add(&object, [answer, onAnswer] {
        openDialog->destroy();
        onAnswer(answer);
    });
}

} // namespace

void askYesNo(const YesNoQuestion& question, Callback<bool> onAnswer) {
    if (openDialog)
        return;
    SceneObject& dialog = Canvas::create("YesNoDialog", std::numeric_limits<int>::max()).object();
    dialog.makePersistent();
    openDialog = dialog;
    addShade(dialog, "Shade", Color::hex(0x1c0a33, 0.7f));
    SceneObject& panel = addImage(dialog, "Panel", "panel", at(0, 0, 600, 390)).object();
    addText(panel, "Title", question.title, {.size = 50, .color = INK}, at(0, 120, 500, 70));
    addText(panel, "Message", question.message, {.size = 34, .color = INK, .wrap = true}, at(0, 20, 500, 110));
    addAnswer(panel, true, question.yes, onAnswer);
    addAnswer(panel, false, question.no, onAnswer);
    panel.setScale(0.7f);
    tweenScale(panel, 1, 0.2f).ease(Ease::OutBack);
}
