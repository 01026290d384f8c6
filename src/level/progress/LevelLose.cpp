/*
 * Takes a lost level from the loss to a final decision, play on or end. show asks the server for a
 * pack to offer, and the menu opens if one comes; without one the game is ended directly. The
 * decision is reported only when the menu is closed and the end of the exchange is noted, and
 * these two can happen in either order. Callbacks hold this object weakly, so pending requests and
 * menus do not keep it alive.
 */
#include "level/progress/LevelLose.h"

#include "level/progress/GameResult.h"
#include "net/NetworkManager.h"
#include "net/Register.h"
#include "net/RequestURLS.h"
#include "services/economy/IPurchasablePackageManager.h"
#include "services/economy/PurchaseProcessor.h"
#include "services/util/Utils.h"
#include "shell/Managers.h"
#include "shell/menus/MenuManager.h"
#include "shell/menus/MenuType.h"
#include "shell/menus/level/LevelLoseMenu.h"

void LevelLose::show() {
    // Nothing that is for sale revives a board without moves.
    if (loss.gameOverReason == GameResult::NO_AVAILABLE_MOVES) {
        showMenu();
        return;
    }
    manager<NetworkManager>().GetRequest(RequestURLS::LEVEL_LOSE, requestParams(),
                                         {weak(this), &LevelLose::levelLoseRequestCompleteHandler}, false,
                                         Register::useVirtualServer);
}

Json LevelLose::requestParams() const {
    return {{"lid", loss.levelId}, {"result", loss.gameOverReason}, {"score", loss.score}};
}

void LevelLose::levelLoseRequestCompleteHandler(const Json& responce, const ServerErrors& errors) {
    const Json& offered = member(responce, "purchases");
    if (errors.empty() && !offered.empty()) {
        // The offer can be a list, of which the first entry is used, or a single object.
        // endGamePackage is set only if the pack could be read.
        Utils::TryRead("the play-on pack", [&] {
            endGamePackage = PurchasablePackage::fromObject(offered.is_array() ? offered.front() : offered);
        });
    }
    if (endGamePackage) {
        showMenu();
    } else {
        // No menu will open and report its closing, so the flag is set here; otherwise
        // checkDecision would never pass.
        menuIsClosed = true;
        sendEndGameRequest();
    }
}

void LevelLose::showMenu() {
    LevelLoseMenuParams params;
    params.levelObjectives = loss.objectives();
    params.endGamePackage = endGamePackage;
    params.loseReason = loss.gameOverReason;
    levelLoseMenu = dynamic_cast<LevelLoseMenu*>(manager<MenuManager>().AddMenu(
        MenuType::LEVEL_LOSE_MENU, ShowPriority::Low, params, {}, {weak(this), &LevelLose::menuClosed}));
    levelLoseMenu->onButtonTouched.add(weak(this), &LevelLose::levelLoseButtonTouchedHandler);
}

void LevelLose::levelLoseButtonTouchedHandler(int buttonId) {
    // Without a pack this button does nothing. With one, the decision and the closing of the menu
    // wait for the purchase to complete.
    if (buttonId == LevelLoseMenu::PLAY_ON_BTN && endGamePackage) {
        buyPlayOn();
    } else if (buttonId == LevelLoseMenu::END_GAME_BTN) {
        decision = END_GAME;
        if (endGamePackage)
            manager<IPurchasablePackageManager>().removePurchasablePackage(endGamePackage);
        // Sent before the menu starts to close, so the reply and the animation overlap.
        sendEndGameRequest();
        closeMenu();
    }
}

// Only items that can be applied after a loss are passed on for immediate use; the purchase still
// covers the whole pack.
void LevelLose::buyPlayOn() {
    std::vector<std::string> apply;
    const std::vector<std::string>& applicable = BoosterGroups::APPLICABLE_AFTER_LOSE;
    for (const ValuableItem& item : endGamePackage->items)
        if (std::find(applicable.begin(), applicable.end(), item.type) != applicable.end())
            apply.push_back(item.type);
    const auto purchase = std::make_shared<PurchaseProcessor>();
    purchase->onPurchaseComplete = {weak(this), &LevelLose::playOnPackagePurchaseCompleteHandler};
    purchase->purchase(endGamePackage, apply, std::to_string(loss.levelId), OriginType::LOSE_POPUP);
}

void LevelLose::playOnPackagePurchaseCompleteHandler() {
    decision = PLAY_ON;
    // Playing on sends no end request, so no reply will set this flag, and the closing menu
    // completes the decision.
    responceIsReceived = true;
    closeMenu();
}

void LevelLose::closeMenu() {
    // Removed before the animation starts, so a touch on the closing menu cannot make a second
    // decision.
    levelLoseMenu->onButtonTouched.removeAll(this);
    levelLoseMenu->StartCloseAnimation();
}

void LevelLose::menuClosed() {
    menuIsClosed = true;
    checkDecision();
}

void LevelLose::sendEndGameRequest() {
    Json parameters = requestParams();
    parameters["almost"] = almost;
    manager<NetworkManager>().GetRequest(RequestURLS::END_GAME, parameters,
                                         {weak(this), &LevelLose::endGameResponceReceivedHandler}, false,
                                         Register::useVirtualServer);
    // Raised as soon as the request is handed over, without waiting for the reply.
    onEndRequested();
}

// Takes neither the reply nor its errors, so whatever calls it counts as an answer.
void LevelLose::endGameResponceReceivedHandler() {
    responceIsReceived = true;
    checkDecision();
}

void LevelLose::checkDecision() {
    // The first of the two events stops here, and the second reports the decision.
    if (menuIsClosed && responceIsReceived)
        onDecisionMade(decision);
}
