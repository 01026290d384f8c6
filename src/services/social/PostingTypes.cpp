/*
 * Fills five constant lookup tables that turn a post type into the parts of a social post: an
 * image file and the text ids of its name, caption, description and link. The tables share the
 * same eight keys, so a new type needs a row in all five as well as a constant in the header. They
 * are built during static initialisation, so a static initialiser in another source file must not
 * rely on them being filled.
 */
#include "services/social/PostingTypes.h"

using namespace PostingTypes;

// The values here are file names with their extension, not text ids as in the other four tables.
// The maps are const, so operator[] does not compile on them; look a type up with find or at, and
// decide there what a missing one means.
const PostingTypesInfo::Table PostingTypesInfo::imageFiles = {
    {FRIEND_SCORE_BEATEN, "friend_score_beaten.png"},
    {FRIEND_PASSED, "friend_passed.png"},
    {LEVEL_BEATEN, "level_beaten.png"},
    {WHEEL_PRIZE, "wheel_prize.png"},
    {EPISODE_CHAMPION, "episode_champion.png"},
    {EPISODE_BEATEN, "episode_beaten.png"},
    {FRIEND_DETHRONED, "friend_dethroned.png"},
    {VIR_QUEST_POST, "vir_quest_post.png"},
};

const PostingTypesInfo::Table PostingTypesInfo::names = {
    {FRIEND_SCORE_BEATEN, "postingNameFriendScoreBeaten"},
    {FRIEND_PASSED, "postingNameFriendPassed"},
    {LEVEL_BEATEN, "postingNameLevelBeaten"},
    {WHEEL_PRIZE, "postingNameWheelPrize"},
    {EPISODE_CHAMPION, "postingNameEpisodeChampion"},
    {EPISODE_BEATEN, "postingNameEpisodeBeaten"},
    {FRIEND_DETHRONED, "postingNameFriendDethroned"},
    {VIR_QUEST_POST, "postingNameVirQuestPost"},
};

const PostingTypesInfo::Table PostingTypesInfo::captions = {
    {FRIEND_SCORE_BEATEN, "postingCaptionFriendScoreBeaten"},
    {FRIEND_PASSED, "postingCaptionFriendPassed"},
    {LEVEL_BEATEN, "postingCaptionLevelBeaten"},
    {WHEEL_PRIZE, "postingCaptionWheelPrize"},
    {EPISODE_CHAMPION, "postingCaptionEpisodeChampion"},
    {EPISODE_BEATEN, "postingCaptionEpisodeBeaten"},
    {FRIEND_DETHRONED, "postingCaptionFriendDethroned"},
    {VIR_QUEST_POST, "postingCaptionVirQuestPost"},
};

const PostingTypesInfo::Table PostingTypesInfo::descriptions = {
    {FRIEND_SCORE_BEATEN, "postingDescrFriendScoreBeaten"},
    {FRIEND_PASSED, "postingDescrFriendPassed"},
    {LEVEL_BEATEN, "postingDescrLevelBeaten"},
    {WHEEL_PRIZE, "postingDescrWheelPrize"},
    {EPISODE_CHAMPION, "postingDescrEpisodeChampion"},
    {EPISODE_BEATEN, "postingDescrEpisodeBeaten"},
    {FRIEND_DETHRONED, "postingDescrFriendDethroned"},
    {VIR_QUEST_POST, "postingDescrVirQuestPost"},
};

const PostingTypesInfo::Table PostingTypesInfo::linkNames = {
    {FRIEND_SCORE_BEATEN, "postingLinkFriendScoreBeaten"},
    {FRIEND_PASSED, "postingLinkFriendPassed"},
    {LEVEL_BEATEN, "postingLinkLevelBeaten"},
    {WHEEL_PRIZE, "postingLinkWheelPrize"},
    {EPISODE_CHAMPION, "postingLinkEpisodeChampion"},
    {EPISODE_BEATEN, "postingLinkEpisodeBeaten"},
    {FRIEND_DETHRONED, "postingLinkFriendDethroned"},
    {VIR_QUEST_POST, "postingLinkVirQuestPost"},
};
