/*
 * Builds the Facebook login strip and the gold reward out of boxes, images and texts, and hands
 * the parts that change to the component that runs them. Both makers attach that component to the
 * box they build and return it, with its texts still empty.
 */
#include "services/views/ServiceViews.h"

#include "services/social/FacebookLoginOffer.h"
#include "services/store/RewardContainer.h"
#include "shell/views/Kit.h"

namespace {

/// The heroine from the knees up, in a box that is out of sight when it is 135 below the screen's edge.
SceneObject& addGirl(SceneObject& strip) {
    SceneObject& girl = addBox(strip, "Girl", at(-275, -135, 200, 270).from(Anchor::Bottom));
    for (const Sprite part : {"girlHair", "girlArmL", "girlArmR", "girlDress1", "girlHead", "girlEyeFrontL",
                              "girlEyeFrontR", "girlMouthOpen", "girlHat1"})
        addImage(girl, part.name(), part, at(0, -55, 288, 360));
    return girl;
}

} // namespace

FacebookLoginOffer& makeFacebookLoginOffer(SceneObject& parent) {
    Assembly assembly;
    SceneObject& strip = addBox(parent, "LoginOffer", at(0, 85, 900, 170).from(Anchor::Bottom));
    strip.setActive(false);
    auto& offer = strip.add<FacebookLoginOffer>();

    offer.back = addImage(strip, "Back", "loginStrip", fill());
    offer.girl = addGirl(strip);
    offer.titleLabel = addText(strip, "Title", "", Kit::outlined(30).wrapped(), at(-20, -4, 270, 136));

    // Centred 100 below the strip's lower edge, the 92-high button has its top 54 out of sight, so
    // like the girl it has to move up before it can be seen.
    Button& login = Kit::addButton(strip, "LoginButton", "%loginOfferButton%",
                                   at(235, -100, 220, 92).from(Anchor::Bottom), Kit::Tint::Blue)
                        .button;
    login.onClick.add(&offer, &FacebookLoginOffer::Login);
    offer.button = login.object();
    return offer;
}

RewardContainer& makeRewardContainer(SceneObject& parent, Vec2 position) {
    Assembly assembly;
    SceneObject& box = addBox(parent, "Reward", at(position.x, position.y, 260, 100));
    auto& reward = box.add<RewardContainer>();
    // Coin and count fill the box's width between them: the coin runs from -130 to -30, the count
    // from -26 to 130.
    addImage(box, "Coin", "coinBig", at(-80, 0, 100, 100));
    reward.goldCountText = addText(box, "Count", "", Kit::outlined(64).colored(Kit::GOLD), at(52, 2, 156, 90));
    return reward;
}
