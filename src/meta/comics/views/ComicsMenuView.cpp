/*
 * Builds the comics menu and hands it the objects it drives. The blurred still and the stage hang
 * directly on the root, while the bubble and the skip button share a canvas with its own sorting
 * layer. Clicks on the next button lead to `Skip`, and those on the skip button to `SkipAll`.
 */
#include "meta/comics/views/ComicsMenuView.h"

#include "meta/camera/CameraParallaxScroll.h"
#include "shell/views/Kit.h"

namespace {

using Match3Core::Menu::Comics::DialogController;

DialogController& addBubble(SceneObject& parent) {
    // The same 600 by 270 as `DialogController::largest`, from which the bubble shrinks.
    SceneObject& root = addBox(parent, "Dialog", at(0, 285, 600, 270));
    auto& dialog = root.add<DialogController>();
    SceneObject& bubble = addImage(root, "Bubble", "bubble", at(0, 0, 600, 270)).object();
    dialog.dialogContainer = bubble;
    dialog.dialogPointer = addImage(bubble, "Tail", "bubbleTail", at(0, -14, 64, 56).from(Anchor::Bottom)).object();
    // The box is the largest bubble less its margins: 600 - 80 = 520 and 270 - 94 = 176. Change
    // these together with the fields in `DialogController`.
    dialog.text = addText(bubble, "Speech", "", Kit::plain(36).wrapped(), at(0, 14, 520, 176));

    // The x given here is temporary: `SetDialogText` sets it to 40 or -40 by the speaker's side.
    Button& next =
        Kit::addRoundButton(bubble, "NextButton", "iconNext", at(0, 0, 88, 88).from(Anchor::Bottom), Kit::Tint::Green);
    // A tap anywhere on the screen counts.
    addShade(next.object(), "Reach", Color().withAlpha(0), at(0, 0, 2000, 3000));
    dialog.nextButton = next.object();
    return dialog;
}

} // namespace

ComicsMenu& makeComicsMenu(SceneObject& parent) {
    Assembly assembly;
    SceneObject& root = addBox(parent, "ComicsMenu");
    auto& menu = root.add<ComicsMenu>();
    menu.blurBackground = addBox(root, "Blur").add<BlurredStill>();
    menu.blurBackground->raycastTarget = true;

    menu.stage = root.addChild("Stage");
    menu.stage->setScale(CameraParallaxScroll::PIXELS_PER_UNIT);
    // In the order of PositionsType, LEFT then RIGHT.
    menu.points = {addBox(root, "LeftPoint", at(175, -460, 0, 0).from(Anchor::Left)),
                   addBox(root, "RightPoint", at(-190, -460, 0, 0).from(Anchor::Right))};

    SceneObject& front = addBox(root, "Front");
    Canvas::addTo(front, SortingLayer::TopLayer);
    menu.dialog = addBubble(front);
    menu.nextButton = menu.dialog->nextButton->get<Button>();
    menu.nextButton->onClick.add(&menu, &ComicsMenu::Skip);
    menu.skip = Kit::addButton(front, "SkipButton", "%comicsSkip%", at(0, 0, 260, 80).from(Anchor::BottomRight),
                               Kit::Tint::Pink)
                    .button;
    // The menu fixes the pivot's place, so the room for long captions lies to its left.
    menu.skip->object().rect().pivot.x = 0.63f;
    menu.skip->onClick.add(&menu, &ComicsMenu::SkipAll);
    return menu;
}
