/*
 * Holds the fixed texts from which statistics records are built: one group for the type of a
 * record, one for its common keys and one for the extra keys of the end-of-game record. A type is
 * what StatisticManager::CollectStatisticsEvent takes as its first argument, and the keys name the
 * members of its details. The texts go into records as written, so changing a value changes the
 * data, while renaming a constant does not. Aliases at the end make the three groups reachable
 * from the global namespace.
 */
#pragma once

/// The vocabulary of the statistics records that the game server reads.
namespace Match3Core::Statistic {

/// The values of a record's type.
namespace EventsTypes {
// These are character pointers, so == between two of them compares addresses. Compare through
// std::string to compare the texts.
constexpr const char* ENTER_GAME = "enter_game";
constexpr const char* NO_LIVES = "no_lives";
constexpr const char* LEVEL_FAILED = "level_failed";
// The two purchase types are digits held as text, not numbers, so a record carries "0" or "1" as a
// string.
constexpr const char* PURCHASE = "0";
constexpr const char* CASH_PURCHASE = "1";
constexpr const char* FIRST_ENTER = "first_enter";
constexpr const char* START_LOAD = "start_load";
constexpr const char* FINISH_LOAD = "finish_load";
constexpr const char* COMICS_WATCHED = "comics_watched";
constexpr const char* GOAL_MENU_WATCHED = "goal_menu_watched";
constexpr const char* PLAY_FIELD_INITED = "play_field_inited";
constexpr const char* FIRST_MATCH = "first_match";
constexpr const char* REACHED_FIRST_LEVEL = "reached_first_level";
constexpr const char* REACHED_FIFTH_LEVEL = "reached_fifth_level";
constexpr const char* TUTORIAL_SHOWED = "tutorial_showed";
constexpr const char* TUTORIAL_WATCHED = "tutorial_watched";
constexpr const char* TUTORIAL_SKIPED = "tutorial_skiped";
// The value has the words in the other order than the name, so a search through the records must
// use achieved_level.
constexpr const char* LEVEL_ACHIEVED = "achieved_level";
constexpr const char* START_LEVEL = "start_level";
constexpr const char* EXIT_LEVEL = "exit_level";
constexpr const char* RESTART_LEVEL = "restart_level";
constexpr const char* END_GAME = "end_game";
constexpr const char* BUY_COINS_OPEN = "buy_coins_open";
constexpr const char* BUY_CLICK_COINS = "buy_click_coins";
constexpr const char* BUY_COINS = "buy_coins";
constexpr const char* BUY_BOOST = "buy_boost";
constexpr const char* USE_BOOST = "use_boost";
constexpr const char* BUY_LIVES_CLOSE = "buy_lives_close";
constexpr const char* BUY_LIVES_BUY = "buy_lives_buy";
constexpr const char* BUY_LIVES_SUCCESS_BUY = "buy_lives_succsess_buy";
constexpr const char* BUY_LIVES_CANCEL_BUY = "buy_lives_cancel_buy";
constexpr const char* ASK_LIVES = "ask_lives";
constexpr const char* ASK_LIVES_CLOSE = "ask_lives_close";
} // namespace EventsTypes

/// The keys of a record.
namespace StatisticsParams {
// Several keys are abbreviated to one or two letters, so look up the constant here rather than
// infer the key from its name.
constexpr const char* DATE_TIME = "dt";
constexpr const char* TYPE = "t";
constexpr const char* IS_NEW = "isNew";
constexpr const char* PURCHASE_CODE = "code";
constexpr const char* PLACE = "f";
constexpr const char* LID = "lid";
constexpr const char* ID = "id";
constexpr const char* BALANCE = "balance";
constexpr const char* AVAILABLE_LEVEL = "availableLevel";
} // namespace StatisticsParams

/// The further keys of the end-of-game record.
namespace EndGameStatisticsParams {
// These share one record with the keys of StatisticsParams, so a text must not occur in both
// groups or one value would replace the other. At present the two sets do not overlap.
constexpr const char* RESULT = "result";
constexpr const char* SCORE = "score";
constexpr const char* ALMOST = "almost";
constexpr const char* PAY_STEPS = "pay_steps";
constexpr const char* USE_BOOSTERS = "use_boosters";
constexpr const char* PAY_BOOSTERS = "pay_boosters";
constexpr const char* ELEMENTS = "elements";
constexpr const char* GOLD_SPENT = "gold_spent";
constexpr const char* REAL_PAY_COUNT = "real_pay_count";
constexpr const char* REAL_MONEY = "real_money";
constexpr const char* STEP_TIME_AFTER = "step_time_after";
// A key of its own, distinct from DATE_TIME ("dt") and TYPE ("t").
constexpr const char* TIME = "time";
} // namespace EndGameStatisticsParams

} // namespace Match3Core::Statistic

namespace EventsTypes = Match3Core::Statistic::EventsTypes;
namespace StatisticsParams = Match3Core::Statistic::StatisticsParams;
namespace EndGameStatisticsParams = Match3Core::Statistic::EndGameStatisticsParams;
