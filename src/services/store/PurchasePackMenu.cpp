/*
 * Shows one booster's icon, name and description above a list of its packs, and starts the
 * purchase of the pack that is tapped. Init keeps its own copy of the parameters, fills the
 * heading from the first pack and builds the cells. A cell reports its index, which ButtonClicked
 * looks up in that same copy, so the list must not be reordered while the menu is open. The
 * balance display is switched on in ShowComplete and off in CloseComplete.
 */
#include "services/store/PurchasePackMenu.h"

#include "level/tutorial/TutorialManager.h"
#include "services/economy/IPurchasablePackageManager.h"
#include "services/economy/PackagesInfo.h"
#include "services/economy/PurchaseProcessor.h"
#include "services/lang/LangManager.h"
#include "services/util/Tables.h"
#include "shell/EventManager.h"
#include "shell/Managers.h"
#include "shell/menus/MenuManager.h"

namespace {

std::string localizedEntry(const PackagesInfo::Table& table, const std::string& packType) {
    // An empty text id is returned as it is, without asking for a translation, so the label ends
    // up blank.
    const std::string textId = lookUp(table, packType);
    return textId.empty() ? textId : localized(textId);
}

} // namespace

void PurchasePackMenu::Init(const MenuParams& param, OnComplete onShow, OnComplete onComplete) {
    buyParams = param.as<BuyPurchasablePackageMenuParams>();
    StandartMenu::Init(param, std::move(onShow), std::move(onComplete));

    fitToScreen();
    // With no pack there is no booster to show: the icon and texts stay as they are.
    if (!buyParams.packages.empty())
        ShowBooster(buyParams.packages.front()->type);
    scrollView->buttonClicked = {this, &PurchasePackMenu::ButtonClicked};
    scrollView->InitializeList(buyParams.packages);

    manager<MenuManager>().HideFbOffer();
    // The tutorial manager is optional here, unlike the menu manager, so it is looked up with
    // findManager and tested before use.
    if (auto* tutorials = findManager<TutorialManager>())
        tutorials->reset();
}

void PurchasePackMenu::ShowBooster(const std::string& packType) {
    boosterIcon->sprite =
        manager<MenuManager>().IconsHolder.GetIconSpriteByName(lookUp(PackagesInfo::PACKAGE_ICONS, packType));
    title->text = localizedEntry(PackagesInfo::PACKAGE_NAMES, packType);
    description->text = localizedEntry(PackagesInfo::PACKAGE_DESCRIPTIONS, packType);
}

void PurchasePackMenu::ShowComplete() {
    EventManager::ShowBalance(true);
    StandartMenu::ShowComplete();
}

void PurchasePackMenu::CloseComplete() {
    EventManager::ShowBalance(false);
    StandartMenu::CloseComplete();
}

void PurchasePackMenu::ButtonClicked(int id) {
    if (id < 0 || id >= std::ssize(buyParams.packages))
        return;
    const PackagePtr pack = buyParams.packages[id];
    std::vector<std::string> applyArray;
    // Lists the type of each item in the pack, without its count. Unless the boosters are to be
    // used at once, the list stays empty.
    if (buyParams.applyBooster)
        for (const ValuableItem& item : pack->items)
            applyArray.push_back(item.type);
    // The menu does not close itself here: it hands over StartCloseAnimation as a callback, so it
    // must still exist when the manager calls that.
    manager<IPurchasablePackageManager>().buyPurchasablePackage(pack->id,
                                                                {this, &PurchasePackMenu::StartCloseAnimation}, {},
                                                                std::move(applyArray), {}, buyParams.purchaseOrigin);
}
