/*
 * Sends events through the statistic and advert analytics managers and reads them back from the
 * local analytics kit's log. One test compares the full text and order of the lines, the other
 * fills the log past its limit and reads it after a relaunch.
 */
#include "app/LocalKits.h"
#include "platform/core/Strings.h"
#include "platform/sdk/Kits.h"
#include "platform/sdk/LocalAnalyticsKit.h"
#include "services/ads/AdsAnalyticsManager.h"
#include "services/analytics/StatisticManager.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace {

class Analytics : public EngineTest {
protected:
    Analytics() { installLocalKits(); }

    /// The log without its times.
    static std::vector<std::string> events() {
        std::vector<std::string> lines;
        for (const std::string& line : dynamic_cast<LocalAnalyticsKit&>(*kits().analytics).lines()) {
            // The sizeof counts the closing null as well, 19 + 1 = 20, which also removes the
            // separator after the time.
            lines.push_back(line.substr(sizeof "2030-03-01 00:00:00"));
        }
        return lines;
    }
};

TEST_F(Analytics, EventsReachTheKitsWithTheirParametersInOrder) {
    StatisticManager::SendMessage(StatisticEventsTypes::firstEnter);
    StatisticManager::SendMessage(StatisticEventsTypes::levelEnd, {{"4", "Проигрыш"}});
    StatisticManager::SendMessage(StatisticEventsTypes::facebookLogin, Json::object());
    StatisticManager::SendMessage(StatisticEventsTypes::offerShow);
    AdsAnalyticsManager::instance->Level(12);
    AdsAnalyticsManager::instance->Purchase("pack", "EUR", 1.5f, "t1");
    // The expected list ends with the purchase: after this call firstMatch must leave no line.
    AdsAnalyticsManager::instance->SetGDRP(false);
    StatisticManager::SendMessage(StatisticEventsTypes::firstMatch);

    // The match is exact in number and order. One purchase makes two lines, one for analytics and
    // one for attribution.
    EXPECT_THAT(
        events(),
        testing::ElementsAre(
            R"(analytics Воронки {"Новые игроки":"Запуск игры новым игроком"})", R"(analytics Уровни {"4":"Проигрыш"})",
            R"(analytics Соц. сети {"Facebook":"Пользователь авторизовался"})", "analytics Показ оффера",
            R"(analytics level_finish {"level":"12"})",
            R"(analytics transaction {"inapp_id":"pack","currency":"EUR","price":1.5,"transaction_id":"t1"})",
            R"(attribution purchase {"content_id":"pack","content_type":"consumable","revenue":"1.5","currency":"EUR","quantity":"1"})"));
}

TEST_F(Analytics, TheLogKeepsOnlyItsNewestLinesAcrossRuns) {
    for (int level = 0; level < 1000; ++level) {
        AdsAnalyticsManager::instance->Level(level);
    }
    // A long event is cut short between two characters, wherever its bytes fall.
    std::string longText(500, 'o');
    // The letter takes two bytes in UTF-8. The two paddings shift the text by one byte, so a cut
    // at a fixed length inside the letters falls in the middle of one in one of the two events.
    for (int letter = 0; letter < 100; ++letter)
        longText += "ш";
    for (const char* padding : {"", "x"})
        StatisticManager::SendMessage(StatisticEventsTypes::offerShow, {{padding, longText}});
    // The kits are installed anew after the relaunch, so the lines read from here on must have
    // outlived the run.
    relaunch();
    installLocalKits();
    ASSERT_EQ(events().size(), LocalAnalyticsKit::MAX_LINES);
    // The two long events came last, which leaves level 999 third from the end.
    EXPECT_THAT(events()[LocalAnalyticsKit::MAX_LINES - 3], testing::HasSubstr("999"));
    // Half a character would not survive decoding and encoding unchanged, so equality shows that
    // the cut fell between two.
    for (const std::string& line : {events()[LocalAnalyticsKit::MAX_LINES - 2], events().back()})
        EXPECT_EQ(Strings::encodeUtf8(Strings::decodeUtf8(line)), line);
}

} // namespace
