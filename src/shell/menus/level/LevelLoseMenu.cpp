/*
 * Tells the player why the level was lost, lists its objectives and, if a package came with the
 * parameters, offers it for sale to play on. Init chooses between the buy button and the try-again
 * button, and DescribePack words the offer. Presses are passed on through onButtonTouched, and the
 * listener decides what follows.
 */
#include "shell/menus/level/LevelLoseMenu.h"

#include "level/LevelConfig.h"
#include "level/boosters/BoostersManager.h"
#include "level/progress/GameResult.h"
#include "level/progress/LevelMenuParams.h"
#include "platform/core/Strings.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/economy/PurchasablePackage.h"
#include "services/lang/LangManager.h"
#include "services/sound/SoundManager.h"
#include "shell/EventManager.h"
#include "shell/Managers.h"
#include "shell/menus/MenuManager.h"
#include "shell/menus/MenuTexts.h"
#include "shell/screen/WindowFit.h"
#include "shell/views/GoalViews.h"
#include "shell/views/LevelMenuViews.h"

namespace {

const char* reasonTextId(int loseReason) {
    switch (loseReason) {
    case GameResult::OUT_OF_MOVES_AND_BOMB_EXPLOSED:
        return "levelLooseMenuRisonOutOfMovesAndBombExplosed";
    case GameResult::NO_AVAILABLE_MOVES:
        return "levelLooseMenuRisonNoMoreMoves";
    case GameResult::OUT_OF_TIME:
        return "levelLooseMenuRisonOutOfTime";
    case GameResult::BOMB_EXPLOSED:
        return "levelLooseMenuRisonBombExplosed";
    // Any other reason, running out of moves included, gets the text about moves.
    default:
        return "levelLooseMenuRisonOutOfMove";
    }
}

/// "Add 5 moves".
std::string addItemText(const ValuableItem& item) {
    // The small icon's key doubles as the key to a localized name. An item missing from the table
    // falls back to its own description.
    const auto nameId = LevelConfig::buyBoostersKeys.find(item.getIconKey(ValuableItem::SMALL_ICON));
    const std::string name =
        nameId == LevelConfig::buyBoostersKeys.end() ? item.description() : localized(nameId->second);
    return localized("addForBuyText") + " " + name;
}

Sprite iconOf(const ValuableItem& item) {
    return manager<MenuManager>().IconsHolder.GetIconSpriteByName(item.getIconKey(ValuableItem::SMALL_ICON));
}

// Picks out the items that DescribePack puts into words; the others appear as pictures.
bool savesTheLevel(const ValuableItem& item) {
    return item.type == BoostersManager::EXTRA_MOVES5 || item.type == BoostersManager::EXTRA_TIME ||
           item.type == BoostersManager::BOMB_COOLER;
}

} // namespace

void LevelLoseMenu::Init(const MenuParams& param, OnComplete onShow, OnComplete onComplete) {
    const auto& params = param.as<LevelLoseMenuParams>();
    StandartMenu::Init(param, std::move(onShow), std::move(onComplete));
    WindowFit::stretchOnPhone(*backgroundImage, 1600);
    headLabel->text = localized(reasonTextId(params.loseReason));
    GoalViews::AddObjectives(*objectivesContainer, params.levelObjectives);

    const PackagePtr& package = params.endGamePackage;
    // Both forms of the offer start hidden, so one left from an earlier showing cannot remain;
    // DescribePack turns on the one it needs.
    buyBoosterWithoutImgText->object().setActive(false);
    buyBoostersWithImgContainer->setActive(false);
    // Exactly one of the two buttons shows, depending on whether there is a package.
    tryAgainBtn->setActive(!package);
    buyButton->setActive(package != nullptr);
    if (package) {
        priceText->text = localized("buyFor") + " " + MenuTexts::gold(Strings::number(package->finalPrice()));
        DescribePack(*package);
        // The balance appears only with an offer, while CloseComplete hides it in either case.
        EventManager::ShowBalance(true);
    }
}

void LevelLoseMenu::DescribePack(PurchasablePackage& package) {
    // A reference, so the swap below reorders the package itself and not a copy.
    std::vector<ValuableItem>& items = package.items;
    if (items.empty())
        return;
    // A single item fits into one sentence without pictures.
    if (items.size() == 1) {
        buyBoosterWithoutImgText->object().setActive(true);
        buyBoosterWithoutImgText->text = addItemText(items[0]) + " " + localized("toContinueForBuyText");
        return;
    }
    // Brings the first item that saves the level to the front, where the sentence names it. A pack
    // of A, EXTRA_MOVES5 and B becomes EXTRA_MOVES5, A and B: the moves are named, and A and B are
    // pictured. With no such item the order stays.
    if (const auto main = std::find_if(items.begin(), items.end(), savesTheLevel); main != items.end())
        std::iter_swap(items.begin(), main);
    buyBoostersWithImgContainer->setActive(true);
    buyBoosterWithImgLabelStart->text = addItemText(items[0]);
    buyBoosterWithImgLabelEnd->text = localized("toContinueForBuyText");
    buyBoosterImg1->sprite = iconOf(items[1]);
    // In a pack of two the last item is also items[1], so both images get the same sprite, and the
    // call below is told that there is no third item.
    buyBoosterImg2->sprite = iconOf(items.back());
    arrangePlayOnSentence(*this, items.size() > 2);
}

void LevelLoseMenu::btnTouchedHandler(int id) {
    onButtonTouched(id);
}

void LevelLoseMenu::ShowComplete() {
    playSound(SoundType::WINDOW_OPEN);
    playSound(SoundType::GAME_OVER);
    StandartMenu::ShowComplete();
}

void LevelLoseMenu::CloseComplete() {
    EventManager::ShowBalance(false);
    playSound(SoundType::WINDOW_CLOSE);
    SoundManager::instance().PlayButtonSound();
    StandartMenu::CloseComplete();
}
