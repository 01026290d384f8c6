/*
 * Builds the gold store and the booster pack store, two windows of one pattern: a framed box with
 * a close button and a scrolling one-column list of packs. Each menu maker adds the menu component
 * to the window's root, gives the list a function that makes its cells, and ends with
 * fitStoreToScreen, which needs everything in place because it records the present layout. The
 * cell makers fill in the fields of a ScrollItem and share the card, buy button, tags and sale
 * burst.
 */
#include "platform/scene/Screen.h"
#include "services/store/GoldStoreMenu.h"
#include "services/store/GoldStoreScrollItem.h"
#include "services/store/PurchasePackMenu.h"
#include "services/store/PurchasePackScrollItem.h"
#include "services/views/ServiceViews.h"
#include "shell/screen/AspectRatioUtil.h"
#include "shell/views/Kit.h"

namespace {

/// The buy button's word for a free pack, where the coin and the number would be.
constexpr float FREE_PRICE_WIDTH = 164;

/// A store's box is larger than its panel, which leaves the top of the screen to the balance.
struct StoreWindow {
    SceneObject& root;
    Text& title;
    Button& close;
};

StoreWindow addStoreWindow(SceneObject& parent, std::string name, std::string title) {
    SceneObject& root = addBox(parent, std::move(name), at(0, 20, 740, 1080));
    root.setActive(false);
    const Kit::Window window = Kit::addWindow(root, std::move(title), fill());
    // The offsets run from the box's edges, so the panel is 740 - 90 = 650 wide and 1080 - 200 =
    // 880 high, and it follows when fitStoreToScreen resizes the box.
    window.panel.rect().setOffsets({45, 50}, {-45, -150});
    Button& close =
        Kit::addImageButton(root, "CloseButton", "closeButton", at(-75, -175, 84, 84).from(Anchor::TopRight));
    return {root, window.title, close};
}

/// The place that a part of a store window takes on a 2:3 screen.
struct CompactPlace {
    Ref<SceneObject> part;
    Vec2 anchoredPosition;
};

/// Lays the window out for the screen's shape at once and whenever it changes: more compact on a 2:3 screen, else as
/// built.
OnComplete fitStoreToScreen(StandartMenu& menu, const DynamicScrollView& list, float compactCellHeight,
                            std::vector<CompactPlace> compact) {
    struct Layout {
        Vec2 size;
        float y;
        Vec2 cellSize;
        Vec2 closePosition, closeSize;
        std::vector<CompactPlace> places;
    };
    SceneObject& root = menu.object();
    // The name has to stay the same as in addStoreWindow.
    RectTransform& close = root.findChild("CloseButton")->rect();
    // The layout as built is read off the objects, so it has to be taken before apply first runs;
    // after that the compact values could be in their place.
    Layout built{root.rect().sizeDelta,     root.rect().anchoredPosition.y,
                 list.gridLayout->cellSize, close.anchoredPosition,
                 close.sizeDelta,           {}};
    // Has to come before compact is moved away below. Each part's present position is noted, so
    // that leaving the 2:3 shape puts it back.
    for (const CompactPlace& place : compact)
        built.places.push_back({place.part, place.part->rect().anchoredPosition});
    const Layout compactLayout{
        {780, 1080}, -55, {620, compactCellHeight}, {close.anchoredPosition.x, -170}, {100, 100}, std::move(compact)};

    // Both layouts are captured by value, since apply outlives this function. root and close refer
    // to the menu's own object and a child of it.
    const auto apply = [&root, &close, grid = list.gridLayout, built, compactLayout] {
        const Layout& layout = AspectRatioUtil::IsIphone4s() ? compactLayout : built;
        root.rect().sizeDelta = layout.size;
        root.rect().anchoredPosition.y = layout.y;
        grid->cellSize = layout.cellSize;
        close.anchoredPosition = layout.closePosition;
        close.sizeDelta = layout.closeSize;
        for (const CompactPlace& place : layout.places)
            place.part->rect().anchoredPosition = place.anchoredPosition;
    };
    // apply is not run here: it is subscribed in the menu's name and also returned, and the makers
    // keep it in fitToScreen.
    Screen::changed().add(&menu, apply);
    return {&menu, apply};
}

DynamicScrollView& addPackList(SceneObject& root, const Place& place, float cellHeight, float spacing) {
    ScrollView& scroll = addScrollView(root, "Packs", place);
    auto& list = scroll.object().add<DynamicScrollView>();
    list.scrollRect = scroll;
    list.scrollContent = scroll.content;
    // One column, where a row takes the cell height plus the spacing: 118 + 12 = 130 in the gold
    // store, whose 670-high list shows five rows and the start of a sixth.
    list.gridLayout = scroll.content->add<GridLayout>(Vec2(574, cellHeight), Vec2(0, spacing), 1);
    return list;
}

template <class Cell>
Cell& addCell(SceneObject& parent) {
    return addImage(parent, "Pack", "card", at(0, 0, 574, 110)).object().add<Cell>();
}

/// The box for the price, to the right of the button's coin.
SceneObject& addBuyButton(ScrollItem& cell) {
    Button& buy =
        Kit::addImageButton(cell.object(), "BuyButton", "buttonGreen", at(-108, 0, 184, 84).from(Anchor::Right));
    // Bound to a method of the base class, so one button serves both kinds of cell.
    buy.onClick.add(&cell, &ScrollItem::BuyButtonClicked);
    // makeGoldCell looks this child up by its name.
    addImage(buy.object(), "Coin", "coin", at(-48, 4, 48, 48));
    return addBox(buy.object(), "PriceBox", at(24, 5, 92, 70));
}

/// On the card's top edge.
SceneObject& addTag(SceneObject& cell, std::string name, Sprite sprite, std::string caption, Vec2 middle) {
    SceneObject& tag =
        addImage(cell, std::move(name), sprite, at(middle.x, middle.y, 140, 36).from(Anchor::TopLeft)).object();
    Kit::addLabel(tag, "Caption", std::move(caption), Kit::outlined(20), at(0, 2, 124, 28));
    return tag;
}

SceneObject& addSaleBurst(SceneObject& cell) {
    SceneObject& burst = addImage(cell, "Sale", "burst", at(-244, 2, 96, 96).from(Anchor::Right)).object();
    burst.setAngle(10);
    return burst;
}

ScrollItem& makeBoosterCell(SceneObject& parent) {
    Assembly assembly;
    auto& cell = addCell<PurchasePackScrollItem>(parent);
    SceneObject& card = cell.object();
    cell.title =
        addText(card, "Title", "", Kit::plain(40).aligned(Anchor::Left), at(154, -2, 250, 60).from(Anchor::Left));
    cell.finalPrice = addText(addBuyButton(cell), "Price", "", Kit::outlined(40), at(0, 0, 92, 56));
    cell.saleImg = addSaleBurst(card);
    cell.saleText = addText(*cell.saleImg, "Text", "", Kit::outlined(22), at(0, 2, 70, 60));
    // The two tags are 156 apart and 140 wide, so both can show at once.
    cell.popularImg = addTag(card, "Popular", "tag", "%packPopular%", {100, -10});
    cell.bestValueImg = addTag(card, "BestValue", "tagGreen", "%packBestValue%", {256, -10});
    return cell;
}

ScrollItem& makeGoldCell(SceneObject& parent) {
    Assembly assembly;
    auto& cell = addCell<GoldStoreScrollItem>(parent);
    SceneObject& card = cell.object();
    // All six piles lie in the same place, so more than one showing would overlap; coinsImages
    // keeps them in the order of this list.
    for (const Sprite pile : {"coinPile1", "coinPile2", "coinPile3", "coinPile4", "coinPile5", "coinPile6"}) {
        cell.coinsImages.emplace_back(
            addImage(card, pile.name(), pile, at(80, 4, 125, 100).from(Anchor::Left)).object());
    }

    SceneObject& amount = addBox(card, "Amount", at(226, 2, 170, 90).from(Anchor::Left));
    amount.add<StackLayout>(StackLayout::Vertical, -6);
    cell.title = addText(amount, "Title", "", Kit::plain(48), at(0, 0, 170, 58));
    cell.freeCountLabel = addText(amount, "Bonus", "", Kit::plain(26).colored(Kit::CARAMEL), at(0, 0, 170, 32));
    cell.freeCountLabel->style.outline = 1;

    // A pointer instead of a reference, because showFreePrice below keeps it by value after this
    // function has returned.
    SceneObject* priceBox = &addBuyButton(cell);
    cell.finalPrice = addText(*priceBox, "Price", "", Kit::outlined(40), at(0, -9, 92, 52));
    cell.oldprice = addText(*priceBox, "OldPrice", "", Kit::plain(20), at(0, 22, 92, 26));
    // A child of the old price, so it hides along with it. It takes no touches, which leaves them
    // to the buy button.
    addShade(cell.oldprice->object(), "Strike", Color::hex(0xe0234a), at(0, -1, 64, 2)).raycastTarget = false;
    SceneObject* coin = priceBox->parent()->findChild("Coin");
    // For a free pack the coin goes, and the box is centred and widened to 164, which leaves 10 on
    // each side of the 184-wide button. Nothing here brings the coin back.
    cell.showFreePrice = {&cell, [coin, priceBox, price = cell.finalPrice] {
                              coin->setActive(false);
                              priceBox->rect().anchoredPosition.x = 0;
                              priceBox->rect().sizeDelta.x = FREE_PRICE_WIDTH;
                              price->rect().sizeDelta.x = FREE_PRICE_WIDTH;
                          }};

    cell.saleImg = addSaleBurst(card);
    // At 0.7 the burst is about 67 wide and ends some 10 short of the buy button, which it would
    // overlap at full size.
    cell.saleImg->setScale(0.7f);
    addText(*cell.saleImg, "Text", "%", Kit::outlined(48), at(0, 2, 70, 64));
    // Unlike in makeBoosterCell, the two tags share one place, so only one of them can be read at
    // a time.
    cell.popularImg = addTag(card, "Popular", "tag", "%packPopular%", {330, -2});
    cell.bestValueImg = addTag(card, "BestValue", "tagGreen", "%packBestValue%", {330, -2});
    return cell;
}

} // namespace

GoldStoreMenu& makeGoldStoreMenu(SceneObject& parent) {
    Assembly assembly;
    const StoreWindow window = addStoreWindow(parent, "GoldStoreMenu", "%goldStoreTitle%");
    GoldStoreMenu* menu = &window.root.add<GoldStoreMenu>();
    window.close.onClick.add(menu, &GoldStoreMenu::StartCloseAnimation);

    SceneObject& purse = Kit::addInset(window.root, "Purse", at(0, -268, 520, 76).from(Anchor::Top)).object();
    Kit::addLabel(purse, "Caption", "%goldStoreBalance%", Kit::body(32), at(-105, 2, 260, 56));
    addImage(purse, "Coin", "coin", at(66, 0, 54, 54));
    menu->balance = addText(purse, "Balance", "", Kit::plain(42).aligned(Anchor::Left), at(172, 2, 140, 56));

    // In the 1080-high box the list reaches from 85 to 755, which is 19 below the purse, whose
    // lower edge is at 774.
    menu->scrollView = addPackList(window.root, at(0, 420, 640, 670).from(Anchor::Bottom), 118, 12);
    menu->scrollView->item = makeGoldCell;
    menu->fitToScreen = fitStoreToScreen(*menu, *menu->scrollView, 112, {});
    return *menu;
}

PurchasePackMenu& makePurchasePackMenu(SceneObject& parent) {
    Assembly assembly;
    const StoreWindow window = addStoreWindow(parent, "PurchasePackMenu", "");
    PurchasePackMenu* menu = &window.root.add<PurchasePackMenu>();
    window.close.onClick.add(menu, &PurchasePackMenu::StartCloseAnimation);
    menu->title = window.title;

    SceneObject* iconBox = &addBox(window.root, "IconContainer", at(0, -335, 300, 265).from(Anchor::Top));
    Kit::addRays(*iconBox, at(0, -6, 260, 260));
    menu->boosterIcon = addIcon(*iconBox, "Icon", {}, at(0, -6, 170, 170));
    menu->description = addText(window.root, "Description", "", Kit::body(32), at(0, -520, 560, 130).from(Anchor::Top));

    menu->scrollView = addPackList(window.root, at(0, 285, 640, 400).from(Anchor::Bottom), 116, 12);
    menu->scrollView->item = makeBoosterCell;
    menu->fitToScreen = fitStoreToScreen(*menu, *menu->scrollView, 110,
                                         {{menu->scrollView->object(), {0, 280}}, {*iconBox, {0, -308}}});
    return *menu;
}
