/*
 * Gives names to the strings that serve as keys in `MenuManager::menus`. AddMenu, GetMenu and
 * Close take them as string views and look them up by their characters, so a value must match its
 * key exactly, whatever the constant is called. An id without an entry makes AddMenu return null
 * before anything is dimmed, blocked or queued.
 */
#pragma once

/// The ids by which menus are opened.
namespace MenuType {
constexpr const char* START_GAME_MENU = "startGameMenu";
constexpr const char* LEVEL_COMPLETED_MENU = "levelCompletedMenu";
// Not the same window as LEVEL_LOSE_MENU: the two values are separate keys.
constexpr const char* LOOSE_MENU = "loseMenu";
constexpr const char* GOLD_STORE = "goldStore";
constexpr const char* LEVEL_LOSE_MENU = "levelLoseMenu";
constexpr const char* ALERT_MENU = "alertMenu";
constexpr const char* PURCHASABLE_PACK_MENU = "purchasablePackMenu";
constexpr const char* EPISODE_COMPLETE = "episodeCompleteMenu";
constexpr const char* OPEN_EPISODE_MENU = "openEpisodeMenu";
constexpr const char* AVAILABLE_BOOSTER_MENU = "availableBoosterMenu";
// The lookup goes by the value, here "onLivesMenu", so a change to its spelling must be made in
// the map's key too.
constexpr const char* NO_LIVES_MENU = "onLivesMenu";
constexpr const char* ADD_LIVES_MENU = "addLivesMenu";
// The menu manager looks this one up to leave the scene undimmed behind it; blocking still applies
// unless it is shown with `over`.
constexpr const char* COMICS_MENU = "comicsMenu";
constexpr const char* GOAL_MENU = "goalMenu";
constexpr const char* LONG_RESPONSE_ALERT = "longResponseAlert";
constexpr const char* LEVEL_WIN_MENU = "levelWinMenu";
constexpr const char* OFFER_MENU = "offerMenu";
constexpr const char* RATE_US_MENU = "rateUsMenu";
// The settings panel's exit button opens this with Low priority, so it waits behind a menu that is
// already shown.
constexpr const char* QUIT_MENU = "quitMenu";
constexpr const char* ERROR_MENU = "errorMenu";
constexpr const char* REWARDED_ADD_MENU = "rewardedAddMenu";

// These have no window on the menu canvas, and open nothing.
constexpr const char* GET_LIVE_MENU = "getLifeMenu";
constexpr const char* BALANCE_MENU = "balanceMenu";
constexpr const char* GIFTS_MENU = "giftsMenu";
constexpr const char* REQUEST_TO_FRIENDS_MENU = "requestToFriendsMenu";
constexpr const char* SEND_GIFTS_MENU = "sendGiftsMenu";
constexpr const char* FRIENDS_MENU = "friendsMenu";
constexpr const char* FRIEND_BEATEN_MENU = "friendBeatenMenu";
constexpr const char* SHOP_MENU = "shopMenu";
constexpr const char* PURCHASE_COMPLETE_MENU = "purchaseCompleteMenu";
constexpr const char* PROMPT_MENU = "promptMenu";
constexpr const char* LOST_CONNECTION_MENU = "lostConnectionMenu";
constexpr const char* AD_MENU = "adMenu";
constexpr const char* SOCIAL_POPUP_MENU = "socialPopupMenu";
constexpr const char* DAILY_BONUS_MENU = "dailyBonusMenu";
constexpr const char* DAILY_COLLECTED_MENU = "dailyCollectedMenu";
constexpr const char* VIR_QUEST_MENU = "virQuestMenu";
constexpr const char* VIR_QUEST_COMPLETE_MENU = "virQuestCompleteMenu";
constexpr const char* BONUS_LINK_MENU = "bonusLinkMenu";
constexpr const char* TEST_MENU = "testMenu";
} // namespace MenuType
