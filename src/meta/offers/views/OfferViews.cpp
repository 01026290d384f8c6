#include "meta/offers/views/OfferViews.h"

#include "meta/offers/OfferButton.h"
#include "meta/offers/OfferMenu.h"
#include "shell/views/Kit.h"

using Match3Core::Offer::OfferButton;

namespace {

/// A heap whose rows get shorter towards the top; the lower coins lie in front.
SceneObject& addCoinHeap(SceneObject& panel) {
    constexpr int BOTTOM_ROW = 6;
    SceneObject& heap = addBox(panel, "Coins", at(0, 60, 400, 300));
    for (int length = 1; length <= BOTTOM_ROW; ++length) {
        for (int i = 0; i < length; ++i) {
            const float x = (static_cast<float>(i) - static_cast<float>(length - 1) / 2) * 62;
            const float y = static_cast<float>((BOTTOM_ROW - length) * 36 + (i * 5 + length * 3) % 4 * 3 - 50);
            addImage(heap, "Coin", "coinBig", at(x, y, 96, 96));
        }
    }
    return heap;
}

} // namespace

OfferMenu& makeOfferMenu(SceneObject& parent) {
    Assembly assembly;
    SceneObject& root = addBox(parent, "OfferMenu", at(0, 0, 620, 780));
    root.setActive(false);
    OfferMenu& menu = root.add<OfferMenu>();

    SceneObject& panel = Kit::addWindow(root, "%offerTitle%", fill()).panel;
    Kit::addCloseButton(panel).onClick.add(&menu, &OfferMenu::StartCloseAnimation);
    Kit::addRays(panel, at(0, 95, 470, 470));
    menu.coinsContainer = addCoinHeap(panel);
    menu.coinsCountText = addText(panel, "Count", "", Kit::outlined(68).colored(Kit::GOLD), at(0, -84, 520, 90));
    menu.coinsPriceText = addText(panel, "Price", "", Kit::plain(42), at(0, -162, 500, 56));
    menu.coinsOldPriceText = addText(panel, "OldPrice", "", Kit::body(28), at(0, -210, 500, 40));

    Button& buy = Kit::addButton(panel, "BuyButton", "%offerBuy%", at(0, 95, 340, 100).from(Anchor::Bottom)).button;
    buy.onClick.add(&menu, &OfferMenu::BuyIt);
    Kit::pulse(buy.object());
    return menu;
}

SceneObject& makeOfferButton(SceneObject& parent) {
    Assembly assembly;
    Button& button =
        Kit::addImageButton(parent, OfferButton::OBJECT_NAME, "glow", at(-80, -190, 140, 140).from(Anchor::TopRight));
    Kit::addRays(button.object(), fill(-14, -14));
    Kit::pulse(addImage(button.object(), "Gift", "gift", fill(16, 16)).object(), 0.07f);

    OfferButton& offerButton = button.object().add<OfferButton>();
    offerButton.button = button;
    offerButton.VisibleButton(false);
    return button.object();
}
