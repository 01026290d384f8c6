/*
 * Builds the row of booster buttons for a level, handles their presses and runs their tutorials. A
 * press cancels the booster if it is the one waiting, uses it if any are left, and otherwise opens
 * the shop. A tutorial can continue on the board: the button's callback stores a single pending
 * step, and showPendingStep, which update calls in every frame, holds it back until no menu is
 * open, input is unlocked and the expected booster is waiting.
 */
#include "level/hud/LevelHud.h"

#include "board/PlayField.h"
#include "board/TouchController.h"
#include "level/ILevelState.h"
#include "level/boosters/BoostersManager.h"
#include "level/tutorial/TutorialManager.h"
#include "level/views/HudFrame.h"
#include "level/views/LevelViews.h"
#include "net/ErrorManager.h"
#include "net/NetworkManager.h"
#include "net/Register.h"
#include "net/RequestURLS.h"
#include "services/economy/IPurchasablePackageManager.h"
#include "services/store/BuyPurchasablePackageMenuParams.h"
#include "shell/EventManager.h"
#include "shell/Managers.h"
#include "shell/menus/MenuManager.h"
#include "shell/menus/MenuType.h"

namespace {

// A booster type that can have a button, with the tutorial AnimateButtons offers for it, if there
// is one.
struct Slot {
    const char* type;
    std::optional<int> tutorial;
};

/// From left to right.
const Slot SLOTS[] = {
    {BoostersManager::TOKEN_REMOVER, TutorialTypes::TOKEN_REMOVER},
    {BoostersManager::EXTRA_MOVES5, TutorialTypes::EXTRA_MOVE},
    {BoostersManager::FREE_SWITCH, TutorialTypes::FREE_SWITCH},
    {BoostersManager::CATS_PAW, std::nullopt},
    {BoostersManager::BOMB_COOLER, TutorialTypes::BOMB_COOLER},
};

// Expects a button that createBoosterBtns made from this table; the search has no result for any
// other type.
const Slot& slotOf(const BoosterButton& button) {
    return *std::find_if(std::begin(SLOTS), std::end(SLOTS),
                         [&button](const Slot& slot) { return button.type == slot.type; });
}

} // namespace

void LevelHud::createBoosterBtns(const std::vector<std::string>& exceptions) {
    const BoostersManager& boosters = manager<BoostersManager>();
    const auto onThisLevel = boosters.getAvailableBoosterPackageByBoosterType(BoosterTypes::INGAME, levelData->lid);
    BoostersManager::Packages usable =
        boosters.getAvailableBoosterPackagesByLevelType(BoosterTypes::INGAME, levelData->type);
    // A package stays only if it suits both this level and its type, and its id is not among the
    // restricted ones.
    std::erase_if(usable, [&](const BoostersManager::Package& package) {
        return std::find(onThisLevel.begin(), onThisLevel.end(), package) == onThisLevel.end() ||
               std::find(exceptions.begin(), exceptions.end(), package->id) != exceptions.end();
    });

    // Walking the table, not the packages, fixes the order of the buttons. A type gets one button
    // at most, from its first package, and none if no package is left for it.
    for (const Slot& slot : SLOTS) {
        const auto package =
            std::find_if(usable.begin(), usable.end(), [&slot](const auto& each) { return each->type == slot.type; });
        if (package == usable.end())
            continue;
        const std::string iconName = BoostersInfo::lookUp(BoostersInfo::BOOSTER_SMALL_ICONS, slot.type);
        BoosterButton& button = makeBoosterButton(*currentBoostersContainer, BoosterButtonType::InGame);
        button.Init(*package, *currentBoostersContainer, manager<MenuManager>().IconsHolder.GetIconOrFirst(iconName),
                    {this, &LevelHud::BoosterButtonHandler});
        button.isEnabled = true;
        boosterButtons.emplace_back(button);
        if (button.type == BoostersManager::BOMB_COOLER)
            bombCoolerBtn = button;
    }
    // Needs playField, so Init has to set the board before it creates the buttons. It also has to
    // follow the loop, which enables every button, the bomb cooler included.
    checkAvailableBombCooler();
    frame->setBoosterCount(static_cast<int>(boosterButtons.size()));
    UpdateBoostersButtons();
}

// Returns null if the level has no button with this id.
BoosterButton* LevelHud::getBoosterBtnById(const std::string& id) const {
    const auto found = std::find_if(boosterButtons.begin(), boosterButtons.end(),
                                    [&id](const BoosterButton* button) { return button->id == id; });
    return found == boosterButtons.end() ? nullptr : found->get();
}

void LevelHud::UpdateBoostersButtons() {
    for (BoosterButton* button : boosterButtons)
        button->UpdateButton();
}

void LevelHud::checkAvailableBombCooler() {
    if (bombCoolerBtn) {
        // Looks at the board only at the time of the call, so it has to be called again after time
        // bombs appear or go.
        bombCoolerBtn->isEnabled = !playField->GetTokensByType(TokenTypes::TIME_BOMB).empty();
        bombCoolerBtn->UpdateButton();
    }
}

void LevelHud::OnBlockBoostersButton(bool blocked) {
    for (BoosterButton* button : boosterButtons) {
        // While a booster waits for the player, only its own button works: to cancel it.
        const bool anotherWaits = BoostersManager::boosterIsActive && BoostersManager::boosterActiveId != button->id;
        // The state is worked out once per call. When the input lock or the active booster
        // changes, the buttons keep their old state until this runs again.
        button->setInteractable(!blocked && !inputLocked() && !anotherWaits);
    }
}

void LevelHud::BoosterButtonHandler(BoosterButton& button) {
    // This test comes before the count, so pressing the waiting booster cancels it even when more
    // are left.
    if (BoostersManager::boosterIsActive && BoostersManager::boosterActiveId == button.id) {
        CancelBooster();
    } else if (button.boosterPackage->count() > 0) {
        manager<BoostersManager>().useBooster(button.id);
    } else {
        const std::string packType = BoostersInfo::lookUp(BoostersInfo::BOOSTER_PURCHASABLE_PACKAGES, button.type);
        const BuyPurchasablePackageMenuParams params(
            manager<IPurchasablePackageManager>().getPurchasablesPackageByType(packType), true, levelData->lid,
            OriginType::LEVEL_START_POPUP);
        // The callback redraws the buttons, since a purchase can change how many boosters are
        // left.
        manager<MenuManager>().AddMenu(MenuType::PURCHASABLE_PACK_MENU, ShowPriority::High, params, {},
                                       {this, &LevelHud::UpdateBoostersButtons});
    }
}

void LevelHud::CancelBooster() {
    // Touches and booster buttons are shut off before the request goes out, so the player can
    // neither play the booster nor cancel twice while the reply is awaited.
    TouchController::pause = true;
    OnBlockBoostersButton(true);
    manager<NetworkManager>().GetRequest(RequestURLS::BOOSTER_CANCEL, nullptr, {this, &LevelHud::CancelBoosterComplete},
                                         false, Register::useVirtualServer);
}

void LevelHud::CancelBoosterComplete(const Json& /*reply*/, const ServerErrors& errors) {
    // Lifted for both outcomes, and before anything else, so that neither the listeners nor the
    // error dialog meet a paused board. A retry goes through CancelBooster, which pauses it again.
    TouchController::pause = false;
    if (errors.empty()) {
        EventManager::BoosterCancelled();
        return;
    }
    // No menu unblocks the level while a booster waits, so a dismissed error has to.
    ErrorManager::ShowError(errors.front(), {this, &LevelHud::CancelBooster},
                            {this, [this] { playField->levelState->setInputEnabled(true); }});
}

void LevelHud::AnimateButtons() {
    // The first call gets the old value, false, and goes on. The flag is set even if no button
    // qualifies, so calling this before the buttons exist uses up the level's one chance.
    if (std::exchange(boosterButtonsAnimated, true))
        return;
    for (BoosterButton* button : boosterButtons) {
        const Slot& slot = slotOf(*button);
        // A bomb cooler that is disabled for lack of time bombs gets no tutorial either.
        if (!slot.tutorial || !button->isEnabled)
            continue;
        // Stays empty for boosters whose tutorial has no step on the board.
        OnComplete onPressed;
        if (button->type == BoostersManager::TOKEN_REMOVER)
            onPressed = {this, &LevelHud::onTokenRemoverSelected};
        else if (button->type == BoostersManager::FREE_SWITCH)
            onPressed = {this, &LevelHud::onFreeSwitchSelected};
        manager<TutorialManager>().showTutorial(StepType::GUI, *slot.tutorial, levelData->lid, onPressed,
                                                &button->object(), 0, {&button->object()});
    }
}

void LevelHud::onTokenRemoverSelected() {
    queueBoardStep({TutorialTypes::TOKEN_REMOVER, TutorialManager::NEXT_STEP, BoostersManager::TOKEN_REMOVER, {}});
}

void LevelHud::onFreeSwitchSelected() {
    queueBoardStep(
        {TutorialTypes::FREE_SWITCH, 1, BoostersManager::FREE_SWITCH, {this, &LevelHud::onFreeSwitchSwaped}});
}

void LevelHud::onFreeSwitchSwaped() {
    // The empty type makes this step wait until no booster is active any more, that is, until the
    // free switch is over.
    queueBoardStep({TutorialTypes::FREE_SWITCH, 2, {}, {}});
}

void LevelHud::queueBoardStep(BoardStep step) {
    // There is room for one step only, so a new one replaces a step that was still waiting.
    pendingStep = std::move(step);
    showPendingStep();
}

void LevelHud::showPendingStep() {
    if (!pendingStep || manager<MenuManager>().menuIsShowed() || inputLocked())
        return;
    // The press may have opened the shop instead, for a player who had none left.
    const BoosterButton* waiting =
        BoostersManager::boosterIsActive ? getBoosterBtnById(BoostersManager::boosterActiveId) : nullptr;
    // A mismatch keeps the step pending. A player who buys the booster in the shop and then
    // activates it still gets the step at that time.
    if (pendingStep->waitingBooster != (waiting ? waiting->type : ""))
        return;

    // Taken out before it is shown, so that update cannot show it twice and a step queued by its
    // callback is not wiped out.
    const BoardStep step = *std::exchange(pendingStep, std::nullopt);
    manager<TutorialManager>().showTutorial(StepType::GAME_PROCESS, step.tutorial, levelData->lid, step.onWatched,
                                            nullptr, step.index);
}
