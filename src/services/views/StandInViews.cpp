/*
 * Builds two full-screen covers, a sign-in question and an advert card, each on an overlay canvas
 * of its own. Both start from makeCover, which keeps the cover across scenes, makes it modal and
 * fades it in. The dialog destroys itself on an answer, while the advert card is returned and
 * stays until its holder destroys it.
 */
#include "services/views/StandInViews.h"

#include "platform/motion/Tween.h"
#include "platform/ui/Modal.h"
#include "shell/views/Kit.h"

namespace {

SceneObject& makeCover(std::string name, Color shade) {
    SceneObject& cover = Canvas::create(std::move(name), SortingLayer::Overlay, 10).object();
    cover.makePersistent();
    cover.add<Modal>();
    addShade(cover, "Shade", shade);
    cover.opacity = 0;
    tweenOpacity(cover, 1, 0.2f);
    return cover;
}

} // namespace

void showSignInDialog(Sprite picture, Callback<bool> onAnswer) {
    Assembly assembly;
    SceneObject* dialog = &makeCover("SignInDialog", Color::hex(0x1d0b38, 0.8f));
    SceneObject& panel = Kit::addWindow(*dialog, "%signInTitle%", at(0, 0, 620, 640)).panel;
    panel.setScale(0.6f);
    tweenScale(panel, 1, 0.25f).ease(Ease::OutBack);

    addImage(panel, "Frame", "disc", at(0, 130, 204, 204));
    addImage(panel, "Picture", picture, at(0, 130, 184, 184));
    Kit::addLabel(panel, "Text", "%signInText%", Kit::body(32), at(0, -66, 520, 170));

    // Used only within this function, so it may capture by reference; the click handler outlives
    // the function and therefore holds copies.
    const auto addAnswer = [&](const char* name, const char* caption, float x, Kit::Tint tint, bool confirmed) {
        Kit::addButton(panel, name, caption, at(x, 95, 260, 96).from(Anchor::Bottom), tint)
            .button.onClick.add(dialog, [dialog, onAnswer, confirmed] {
                // The cover is told to go before the answer is passed on, so the callback does not
                // have to close it.
                dialog->destroy();
                onAnswer(confirmed);
            });
    };
    addAnswer("SignInCancel", "%signInCancel%", -138, Kit::Tint::Pink, false);
    addAnswer("SignInConfirm", "%signInConfirm%", 138, Kit::Tint::Green, true);
}

SceneObject& makeAdvertCard(float duration) {
    Assembly assembly;
    SceneObject& card = makeCover("AdvertCard", Kit::PLUM);
    addImage(card, "Backdrop", "introBackground");
    Kit::addLabel(card, "Notice", "%advertNotice%", Kit::plain(28).colored(Kit::CREAM),
                  at(0, -60, 600, 44).from(Anchor::Top));
    Kit::addLabel(card, "Headline", "%advertHeadline%", Kit::outlined(64).colored(Kit::GOLD).wrapped(),
                  at(0, 400, 640, 190));
    Kit::addRays(card, at(0, 50, 760, 760));
    Kit::pulse(addImage(card, "Cupcake", "advertCupcake", Vec2(0, 50)).object());
    Kit::addLabel(card, "Slogan", "%advertSlogan%", Kit::outlined(40).wrapped(), at(0, -290, 600, 150));

    SceneObject& track = addImage(card, "Track", "barTrack", at(0, 120, 520, 36).from(Anchor::Bottom)).object();
    // Pivoted on its left edge, the fill grows to the right only. It ends at 512, which with 4 on
    // each side makes the track's 520; linear easing keeps its length in step with the time.
    const Place empty = at(4, 0, 28, 28).from(Anchor::Left).withPivot(Anchor::Left);
    tweenSizeDelta(addImage(track, "Fill", "barFill", empty).object(), {512, 28}, duration).ease(Ease::Linear);
    return card;
}
