/*
 * Fills the announcement with the unlocked booster's icon and description, and decides which way
 * of closing lets the map go on. The booster's type leads to a pack type, and that in turn selects
 * both the picture and the text.
 */
#include "level/boosters/AvailableBoosterMenu.h"

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/economy/IPurchasablePackageManager.h"
#include "services/economy/PackagesInfo.h"
#include "services/lang/LangManager.h"
#include "shell/Managers.h"
#include "shell/menus/MenuManager.h"
#include "shell/navigation/UIManager.h"

void AvailableBoosterMenu::Init(const MenuParams& param, OnComplete onShow, OnComplete onComplete) {
    const std::string& type = param.as<AvailableBoosterMenuParams>().boosterPackage->type;
    StandartMenu::Init(param, std::move(onShow), std::move(onComplete));

    // Two lookups in a row: TOKEN_REMOVER gives tokenRemoverPack, which is then the key for icon
    // and description.
    const std::string packType = BoostersInfo::lookUp(BoostersInfo::BOOSTER_PURCHASABLE_PACKAGES, type);
    if (manager<IPurchasablePackageManager>().getPurchasablesPackageByType(packType).empty())
        return;
    boosterIcon->sprite = manager<MenuManager>().IconsHolder.GetIconSpriteByName(
        BoostersInfo::lookUp(PackagesInfo::PACKAGE_ICONS, packType));
    boosterDesc->text = localized(BoostersInfo::lookUp(PackagesInfo::PACKAGE_DESCRIPTIONS, packType));
}

void AvailableBoosterMenu::StartCloseAnimation() {
    // PlayOn calls the base version directly, so the flag keeps its value there.
    manager<UIManager>().playNextLevel = false;
    StandartMenu::StartCloseAnimation();
}

void AvailableBoosterMenu::PlayOn() {
    StandartMenu::StartCloseAnimation();
}
