/*
 * Builds the constant events that StatisticManager sends, each a message with optional nested
 * parameters. Two helpers give the funnel and social events a common message and a common outer
 * key, so that only the innermost text differs between steps. The remaining events have a message
 * alone. The objects are built during static initialisation, so static initialisers in other
 * source files must not read them.
 */
#include "services/analytics/StatisticEventsTypes.h"

namespace {

// Gives a parameters object with one member, whose key is the shared group of new players and
// whose value is the step's text.
StatisticEvent funnel(const char* step) {
    return {"Воронки", {{"Новые игроки", step}}};
}

StatisticEvent social(const char* action) {
    return {"Соц. сети", {{"Facebook", action}}};
}

} // namespace

const StatisticEvent StatisticEventsTypes::firstEnter = funnel("Запуск игры новым игроком");
const StatisticEvent StatisticEventsTypes::startLoad = funnel("Начало загрузки прелоадера у нового игрока");
const StatisticEvent StatisticEventsTypes::finishLoad = funnel("Завершение загрузки прелоадера у нового игрока");
const StatisticEvent StatisticEventsTypes::goalMenuWatched = funnel("Новый игрок увидел окно задач");
const StatisticEvent StatisticEventsTypes::playFieldInited = funnel("Игровое поле инициализировалось у нового игрока");
const StatisticEvent StatisticEventsTypes::firstMatch = funnel("Первый матчинг фишек новым игроком");
const StatisticEvent StatisticEventsTypes::newPlayerCompletedTutorial1 = funnel("Прохождение туториала 1 (1 уровень)");
const StatisticEvent StatisticEventsTypes::dialogWatched = funnel("Просмотр диалога");
const StatisticEvent StatisticEventsTypes::newPlayerCompletedTutorial5 = funnel("Прохождение туториала 5 (5 уровень)");
// The number in the name is that of the tutorial, not of the level: the text places tutorial 10 at
// level 11, though tutorials 1 and 5 match their levels.
const StatisticEvent StatisticEventsTypes::newPlayerCompletedTutorial10 =
    funnel("Прохождение туториала 10 (11 уровень)");
const StatisticEvent StatisticEventsTypes::newEpisodeOpen = funnel("Открытие нового эпизода");
// Without a second initialiser the parameters stay null, so SendMessage sends none unless the
// caller passes some.
const StatisticEvent StatisticEventsTypes::levelEnd = {"Уровни"};
const StatisticEvent StatisticEventsTypes::offerShow = {"Показ оффера"};
const StatisticEvent StatisticEventsTypes::purchase = {"Покупки"};
const StatisticEvent StatisticEventsTypes::facebookLogin = social("Пользователь авторизовался");
const StatisticEvent StatisticEventsTypes::facebookLogout = social("Пользователь разавторизовался");
