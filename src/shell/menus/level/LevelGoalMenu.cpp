/*
 * Shows the goals of a level as it opens and closes after a short reading time or at a touch. Init
 * builds the list of goals from the level data, with the score first and then whatever the level
 * type adds. ShowComplete starts the timer and lets update listen for a touch. Both ways lead to
 * StartCloseAnimation, which lets only the first through.
 */
#include "shell/menus/level/LevelGoalMenu.h"

#include "level/data/LevelData.h"
#include "platform/scene/Input.h"
#include "platform/ui/Text.h"
#include "services/analytics/StatisticEventsTypes.h"
#include "services/analytics/StatisticManager.h"
#include "shell/Managers.h"
#include "shell/menus/MenuManager.h"
#include "shell/menus/MenuTexts.h"
#include "shell/screen/WindowFit.h"
#include "shell/views/GoalViews.h"

namespace {

constexpr float READING_TIME = 2.5f;

void addOrderIcons(SceneObject& row, const std::vector<OrderItem>& items, const IconsHolder& icons) {
    for (const OrderItem& item : items) {
        // An order item with one icon name gets a single picture, and one with two names gets both
        // on the same target. Any other number of names adds nothing to the row.
        const std::vector<std::string> names = OrderItemTypes::getIconsByType(item.itemType());
        if (names.size() == 1) {
            GoalViews::CreateTargetIcon(row, item.count, icons.GetIconOrFirst(names[0]));
        } else if (names.size() == 2) {
            GoalViews::CreateTargetIcon(row, item.count, icons.GetIconSpriteByName(names[0]),
                                        icons.GetIconSpriteByName(names[1]));
        }
    }
}

void addIngredientIcons(SceneObject& row, const std::vector<int>& counts, const IconsHolder& icons) {
    // The position in the list is the kind of ingredient and part of its icon name. Counts of 2, 0
    // and 1 give dropDownTarget0 with 2 and dropDownTarget2 with 1.
    for (std::size_t kind = 0; kind < counts.size(); ++kind) {
        if (counts[kind] > 0) {
            GoalViews::CreateTargetIcon(row, counts[kind],
                                        icons.GetIconOrFirst("dropDownTarget" + std::to_string(kind)));
        }
    }
}

} // namespace

void LevelGoalMenu::Init(const MenuParams& param, OnComplete onShow, OnComplete onComplete) {
    // The parameters hold only a reference, so the level data must live until Init returns;
    // nothing here keeps it longer.
    const auto& levelData = param.as<LevelGoalsMenuParams>().levelData;
    StandartMenu::Init(param, std::move(onShow), std::move(onComplete));
    levelName->text = MenuTexts::levelName(levelData.lid);
    createObjectiveItem(levelData);
    // Without this reset a window shown again could not close, since StartCloseAnimation does
    // nothing while closed is set.
    closed = isOpen = false;
    WindowFit::stretchOnPhone(*backgroundImage);
}

void LevelGoalMenu::createObjectiveItem(const Match3Core::Level::LevelData& levelData) {
    const IconsHolder& icons = manager<MenuManager>().IconsHolder;
    SceneObject& list = *objectivesContainer;
    // Clears the rows of the level shown before, as the window can be filled more than once.
    list.destroyChildren();
    GoalViews::addLine(list, MenuTexts::goal({LevelObjectiveTypes::SCORE, levelData.scoreNeeded[0]}),
                       levelData.type == LevelTypes::SCORE_TIME ? "clock" : "starOn");

    switch (levelData.type) {
    case LevelTypes::BREAK:
        GoalViews::addLine(list, MenuTexts::goal({LevelObjectiveTypes::CLEAR_JELLY}), "frozenTokenDouble");
        break;
    case LevelTypes::DROP_DOWN:
        GoalViews::addLine(list, MenuTexts::goal({LevelObjectiveTypes::DROP_DOWN_INGREDIENT}) + ":");
        addIngredientIcons(GoalViews::addTargetsRow(list), levelData.ingrediends, icons);
        break;
    case LevelTypes::ORDER:
        GoalViews::addLine(list, MenuTexts::goal({LevelObjectiveTypes::ORDER}) + ":");
        addOrderIcons(GoalViews::addTargetsRow(list), levelData.itemsToOrder, icons);
        break;
    default:
        break;
    }
    // Comes after the last row is added, so that it works on the complete list.
    GoalViews::shareHeight(list);
}

void LevelGoalMenu::ShowComplete() {
    if (StatisticManager::SendMessageOnce(StatisticEventsTypes::goalMenuWatched, "goal_menu_watched_event"))
        StatisticManager::CollectStatisticsEvent("goal_menu_watched");
    isOpen = true;
    // The handle is kept so that a touch can stop the timer.
    fakeAnimEnumerator = startRoutine(FakeAnim());
    StandartMenu::ShowComplete();
}

Routine LevelGoalMenu::FakeAnim() {
    co_await seconds(READING_TIME);
    StartCloseAnimation();
}

void LevelGoalMenu::update() {
    // Touches before ShowComplete are ignored, so the window cannot be dismissed while it is still
    // appearing.
    if (isOpen && Input::pointerDown()) {
        fakeAnimEnumerator.stop();
        StartCloseAnimation();
    }
}

void LevelGoalMenu::StartCloseAnimation() {
    // isOpen stays set until CloseComplete, so a second touch during the closing animation gets
    // this far and must not start it again.
    if (!std::exchange(closed, true))
        StandartMenu::StartCloseAnimation();
}

void LevelGoalMenu::CloseComplete() {
    isOpen = false;
    // Takes the place of the base CloseComplete, which the other menus here call.
    CloseBeforeCallback();
}
