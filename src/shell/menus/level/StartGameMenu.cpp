/*
 * Prepares the window shown before a level. Init copies the level data, fills in the texts and
 * stars, and builds the row of booster buttons; ShowComplete then asks for booster tutorials,
 * which need those buttons. A tap on a button either switches the choice of a booster in hand or
 * opens a purchase window, and both ways end in a refresh of the whole row. Play and close part
 * here: Play closes the menu once the level has started, while CloseComplete calls startGameAbort
 * first.
 */
#include "shell/menus/level/StartGameMenu.h"

#include "level/boosters/BoosterButton.h"
#include "level/boosters/BoostersInfo.h"
#include "level/boosters/BoostersManager.h"
#include "level/tutorial/TutorialManager.h"
#include "level/tutorial/TutorialTypes.h"
#include "level/views/LevelViews.h"
#include "platform/core/Strings.h"
#include "platform/ui/Image.h"
#include "platform/ui/Layout.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "services/economy/PurchasablePackageManager.h"
#include "services/lang/LangManager.h"
#include "services/social/FacebookManager.h"
#include "services/sound/SoundManager.h"
#include "services/store/BuyPurchasablePackageMenuParams.h"
#include "shell/EventManager.h"
#include "shell/Managers.h"
#include "shell/menus/MenuManager.h"
#include "shell/menus/MenuTexts.h"
#include "shell/navigation/UIManager.h"
#include "shell/screen/WindowFit.h"

namespace {

struct BoosterTutorial {
    const char* boosterId;
    int tutorialId;
    /// A second step points at Play.
    bool goesOnToPlay;
};

// Read by both tutorial steps: showBoosterTutorials matches a button against boosterId, and
// onFirstStepWatched takes the rows marked goesOnToPlay. A booster without a row gets no tutorial.
constexpr BoosterTutorial TUTORIALS[] = {
    {BoostersManager::STRIPE_WRAPPED, TutorialTypes::STRIPED_WRAPPED, true},
    {BoostersManager::LADY_BUG, TutorialTypes::LADY_BUG, true},
    {BoostersManager::FRUIT_WHEEL, TutorialTypes::FRUIT_WHEEL, true},
    {BoostersManager::FRUIT_BOMB, TutorialTypes::FRUIT_BOMB_TUTORIAL, true},
    {BoostersManager::EXTRA_TIME, TutorialTypes::EXTRA_TIME, false},
};

// Compares by id, so it holds even if the two lists carry different package objects for one
// booster; the availability check in createBoosterBtns compares the list elements themselves.
bool holds(const BoostersManager::Packages& packages, const std::string& id) {
    return std::any_of(packages.begin(), packages.end(), [&id](const auto& package) { return package->id == id; });
}

bool isGift(const BoosterPackage& package) {
    return package.type == BoostersManager::EXTRA_TIME_GIFT || package.type == BoostersManager::EXTRA_MOVES_GIFT;
}

} // namespace

void StartGameMenu::Init(const MenuParams& param, OnComplete onShow, OnComplete onComplete) {
    const auto& params = param.as<StartGameMenuParams>();
    StandartMenu::Init(param, std::move(onShow), std::move(onComplete));
    _levelData = params.levelData;
    startGameAbort = params.startGameAbort;

    levelName->text = MenuTexts::levelName(_levelData.lid);
    targetScore->text = localized("startLevelMenuTargetLabel") + std::to_string(_levelData.score);
    SetStars(_levelData.stars);
    // Only the first entry of scoreNeeded is shown, and the empty check keeps index 0 from being
    // read when there is none. The level type picks the text: type 2 uses the key
    // levelTargetsDescription2.
    targetDescription->text = _levelData.scoreNeeded.empty()
                                  ? ""
                                  : MenuTexts::withPoints("levelTargetsDescription" + std::to_string(_levelData.type),
                                                          _levelData.scoreNeeded[0]);
    selectBoostersLabel->text = Strings::toUpper(localized("startGameMenuBoosterLabel"));

    WindowFit::enlargeOnWideScreen(object());
    // Reads the level's id and type from _levelData, so it has to follow the assignment above.
    createBoosterBtns(_levelData.restrictedBoosters);
}

void StartGameMenu::SetStars(int starsCount) {
    // With three images and a count of 2, indices 0 and 1 are lit and index 2 is not. A count
    // above the number of images lights them all, and zero lights none.
    for (int i = 0; i < std::ssize(stars); ++i)
        stars[i]->sprite = i < starsCount ? starOn : starOff;
}

void StartGameMenu::createBoosterBtns(const std::vector<std::string>& boostersExseption) {
    // Starts from an empty row, so a repeated call replaces the buttons and does not add a second
    // set.
    ClearBoosters();
    const auto& boosters = manager<BoostersManager>();
    const auto available = boosters.getAvailableBoosterPackageByBoosterType(BoosterTypes::OUTGAME, _levelData.lid);
    const auto byType = boosters.getAvailableBoosterPackagesByLevelType(BoosterTypes::OUTGAME, _levelData.type);
    SceneObject& container = *scrollRect->content;

    for (const auto& package : boosters.getBoosterPackagesByBoosterType(BoosterTypes::OUTGAME)) {
        const bool isAvailable = std::find(available.begin(), available.end(), package) != available.end();
        // The level's own exclusion list wins over its type: a restricted package does not suit
        // the level even if byType holds it.
        const bool isRestricted = std::count(boostersExseption.begin(), boostersExseption.end(), package->id) > 0;
        const bool suitsLevel = !isRestricted && holds(byType, package->id);
        // Gifts leave the loop before the selection is looked at, so they get no button and their
        // selected state stays as it was.
        if (isGift(*package))
            continue;
        // A choice made for another level would be spent here, with no button to take it back.
        if (package->selected && !(isAvailable && suitsLevel))
            package->selectBooster();
        // An unavailable package that is tied to certain levels is left out of the row. One with
        // no such list stays visible, as a blocked button.
        if (!isAvailable && !package->useOnlyOnLevels.empty())
            continue;
        const std::string iconKey = BoostersInfo::lookUp(BoostersInfo::BOOSTER_SMALL_ICONS, package->id);
        BoosterButton& button = makeBoosterButton(container, BoosterButtonType::StartMenu);
        button.Init(package, container, manager<MenuManager>().IconsHolder.GetIconOrFirst(iconKey),
                    {this, &StartGameMenu::BoosterButtonHandler});
        boosterButtons.emplace_back(button);

        // The two flags differ: blocked means the package is not available at this level id, while
        // isEnabled is about the level's type and its exclusions. A button needs both in its
        // favour to be usable.
        button.blocked = !isAvailable;
        button.isEnabled = suitsLevel;
        button.AddToContainer();
        // Usable buttons are moved to the front one by one, which reverses them: if A and then C
        // are usable, C ends up before A. boosterButtons keeps the loop order, so its indices do
        // not match the places on screen.
        if (button.blocked || !button.isEnabled)
            button.AddBlockIcon();
        else
            button.object().setSiblingIndex(0);
    }
    SetContentWidth();
}

void StartGameMenu::ClearBoosters() {
    scrollRect->content->destroyChildren();
    // The list must be emptied along with the content, or UpdateBoostersButtons would go on to
    // buttons that were destroyed.
    boosterButtons.clear();
}

void StartGameMenu::SetContentWidth() {
    SceneObject& container = *scrollRect->content;
    auto& grid = *container.get<GridLayout>();
    // As many columns as buttons makes a single row that scrolls sideways.
    grid.columns = static_cast<int>(boosterButtons.size());
    // Each button takes its cell plus one spacing, the last one included: three cells of 100 with
    // spacing 10 and padding 20 give 3 * 110 + 20 = 350. Without buttons only the padding is left.
    container.rect().sizeDelta.x =
        (grid.cellSize.x + grid.spacing.x) * static_cast<float>(grid.columns) + grid.padding.x;
    grid.arrange();
    NormalizePosition();
}

void StartGameMenu::NormalizePosition() {
    scrollRect->scrollTo(0);
}

// selectBooster acts as a switch, so a second tap takes the choice back; createBoosterBtns relies
// on the same to drop an old choice. Only a count of exactly 0 leads to the purchase window.
void StartGameMenu::BoosterButtonHandler(BoosterButton& button) {
    BoosterPackage& package = *button.boosterPackage;
    if (package.count() != 0) {
        package.selectBooster();
        UpdateBoostersButtons();
        return;
    }
    BuyPurchasablePackageMenuParams params;
    // The offer is looked up by the booster's type, not by its id, so packages of one type share
    // the same offer.
    params.packages = manager<PurchasablePackageManager>().getPurchasablesPackageByType(
        BoostersInfo::lookUp(BoostersInfo::BOOSTER_PURCHASABLE_PACKAGES, package.type));
    params.levelId = _levelData.lid;
    params.purchaseOrigin = OriginType::LEVEL_START_POPUP;
    // UpdateBoostersButtons goes along as the last callback, so the row can show a count that
    // changed through the purchase.
    manager<MenuManager>().AddMenu(MenuType::PURCHASABLE_PACK_MENU, ShowPriority::High, params, {},
                                   {this, &StartGameMenu::UpdateBoostersButtons});
}

void StartGameMenu::UpdateBoostersButtons() {
    for (const Ref<BoosterButton>& button : boosterButtons)
        button->UpdateButton();
}

void StartGameMenu::ShowComplete() {
    if (!FacebookManager::IsLogin() && object().activeSelf())
        manager<MenuManager>().ShowFbOffer(localized("fbExtraCoins"));
    // Tutorials are requested before the balance is considered, because tutorialIsShow must
    // already reflect them: the balance stays hidden while one is on screen.
    showBoosterTutorials();
    if (!manager<TutorialManager>().tutorialIsShow())
        EventManager::ShowBalance(true);
    StandartMenu::ShowComplete();
}

void StartGameMenu::showBoosterTutorials() {
    for (const Ref<BoosterButton>& button : boosterButtons) {
        const BoosterPackage& package = *button->boosterPackage;
        // A tutorial that waits for a locked button could never be finished.
        if (package.count() == 0 || package.selected || button->blocked || !button->isEnabled)
            continue;
        for (const BoosterTutorial& tutorial : TUTORIALS) {
            if (button->id == tutorial.boosterId) {
                // Without a second step the callback is null, and the tutorial ends at the booster
                // button.
                const OnComplete next =
                    tutorial.goesOnToPlay ? OnComplete(this, &StartGameMenu::onFirstStepWatched) : nullptr;
                manager<TutorialManager>().showTutorial(StepType::GUI, tutorial.tutorialId, _levelData.lid, next,
                                                        &button->object(), 0);
            }
        }
    }
}

// The callback does not say which tutorial was watched, so step 1 is requested for each row that
// has one, this time pointing at Play. EXTRA_TIME has none and is passed over.
void StartGameMenu::onFirstStepWatched() {
    for (const BoosterTutorial& tutorial : TUTORIALS)
        if (tutorial.goesOnToPlay)
            manager<TutorialManager>().showTutorial(StepType::GUI, tutorial.tutorialId, _levelData.lid, {}, playBtn, 1);
}

void StartGameMenu::PlayButtonAction() {
    // Input goes off first, so a second tap cannot start the level again while the first start is
    // under way.
    setInteractable(false);
    SoundManager::instance().PlayButtonSound();
    manager<BoostersManager>().deinitialize();
    manager<UIManager>().StartGame(_levelData.lid, {this, &StartGameMenu::GameStartCompleteHandler});
}

// Closes without calling startGameAbort, since the level is starting and the player must not be
// sent back to the map.
void StartGameMenu::GameStartCompleteHandler() {
    manager<MenuManager>().HideFbOffer();
    CloseBeforeCallback();
}

void StartGameMenu::StartCloseAnimation() {
    StandartMenu::StartCloseAnimation();
    manager<MenuManager>().HideFbOffer();
}

void StartGameMenu::CloseComplete() {
    EventManager::ShowBalance(false);
    playSound(SoundType::WINDOW_CLOSE);
    SoundManager::instance().PlayButtonSound();
    // UIManager's handler may request the map here. Scenes change at the end of the frame, so the
    // close below still runs.
    startGameAbort();
    CloseBeforeCallback();
}
