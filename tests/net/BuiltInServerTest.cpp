/*
 * Runs the request client against the in-process server and checks both the replies and the files
 * that remain. startUp() makes the requests of a launch and saves; restart() then makes a new
 * client on the same files without saving, so a second launch knows only what was already written.
 * Damaging a file between the two shows what is rebuilt and what survives.
 */
#include "builtin/ServerContent.h"
#include "net/NetTest.h"
#include "net/offline/DataType.h"

namespace {

using namespace RequestURLS;
using BuiltIn = NetTest;

TEST_F(BuiltIn, TheOfflineServerCanReadAllOfTheContent) {
    Json initial = startUp();
    // startUp() fetches only levels 0 and 1. This request names no ids, so it brings the full list
    // that the version check below compares with.
    network->UpdateVirtualServerData({{"levels", get(GET_LEVELS_DATA).reply["data"]}});
    network->SaveAllDataManagers();
    for (const char* kind : {"mapEpisodes", "boosters", "quests", "progress", "purchases", "levelsDataShort"}) {
        EXPECT_EQ(saved(kind).size(), initial[kind].size()) << kind;
        EXPECT_FALSE(initial[kind].empty()) << kind;
    }

    std::map<std::string, int> versions;
    Answer listed = get(GET_LEVELS_VERSIONS);
    for (const Json& level : listed.reply["data"]) {
        versions[level["lid"].dump()] = level["version"];
    }
    EXPECT_EQ(versions.size(), static_cast<std::size_t>(Register::levelsCount));
    EXPECT_EQ(network->GetLevelsVersions(), versions);
}

TEST_F(BuiltIn, ItKnowsThePathsOfAGameServerAndNoFileButTheTexts) {
    EXPECT_EQ(get("mobile/start/app", {{"uid", "a b"}}).reply["uid"], "a b");
    EXPECT_EQ(get("mobile/start/app", {{"uid", ""}}).reply["uid"], "player");
    // The value carries its own "&ids[]=", so this one entry asks for two levels, 12 and 3.
    EXPECT_EQ(get(GET_LEVELS_DATA, {{"ids[]", "12&ids[]=3"}}).reply["data"].size(), 2u);
    EXPECT_TRUE(get("lang/de.json").reply.contains("strings"));
    for (const char* path : {SYNC_LOCAL_DATA, APP_STAT_OFFLINE, SOCIAL_AUTH, SOCIAL_LOGOUT, DeepLink}) {
        Answer answer;
        network->PostRequest(path, Json::object(), into(answer), true);
        await(answer);
        EXPECT_TRUE(answer.errors.empty() && answer.reply.empty()) << path;
    }
    // Texts under lang/ are served, but a path that climbs out of that folder gets a 404.
    EXPECT_EQ(get("lang/../server/config.json").errors.at(0).code, 404);
}

TEST_F(BuiltIn, OnlyALostKindStartsAnew) {
    startUp();
    win(0, 1'000'000);
    // The text no longer parses, and with the copy gone as well there is nothing to fall back on
    // for this kind.
    machine.files.contents["boosters.json"] = "[{";
    dropCopy("boosters");
    restart();
    // Asked directly and not through startUp(), to see the server's own reply before the client
    // completes it: it holds only the kind that was lost.
    Json initial = get(CLIENT_INIT).reply;
    for (const std::string kind : DataType::UPLOADED) {
        EXPECT_EQ(initial.contains(kind), kind == "boosters") << kind;
    }
    initial = startUp();
    EXPECT_EQ(initial["boosters"].size(), ServerContent::initial("boosters").size());
    // restart() saves nothing, so these stars show that the win was in the files before it.
    EXPECT_EQ(initial["progress"]["0"]["stars"], 3);
}

TEST_F(BuiltIn, AnEpisodeThatANewPlayerFindsOpenIsJustOpenedAtTheFirstStartUpAlone) {
    const auto justOpened = [](const Json& initial) {
        std::vector<int> ids;
        for (const Json& episode : initial["mapEpisodes"])
            if (episode["justOpened"] == true)
                ids.push_back(episode["id"]);
        return ids;
    };
    EXPECT_EQ(justOpened(startUp()), std::vector{0});
    network->SaveAllDataManagers();
    for (int launch = 0; launch < 2; ++launch) {
        restart();
        EXPECT_EQ(justOpened(startUp()), std::vector<int>()) << launch;
    }
}

TEST_F(BuiltIn, EachStartUpIsTheNextSessionAndALostCountStartsAgain) {
    EXPECT_EQ(startUp()["sessionNumber"], 1);
    for (const int session : {2, 3}) {
        restart();
        EXPECT_EQ(startUp()["sessionNumber"], session);
        // As the start screen reloads it after a sign-in or a sign-out.
        EXPECT_EQ(get(CLIENT_INIT).reply["sessionNumber"], session);
    }
    // An unreadable config loses the count, so the next session is 1 and not 4.
    machine.files.contents["config.json"] = "[{";
    restart();
    EXPECT_EQ(startUp()["sessionNumber"], 1);

    // A count edited by hand: the next one while there is one, else a fresh start.
    const std::pair<Json, int> counts[] = {{2147483646, 2147483647}, {2147483647, 1}};
    // 2147483647 is the largest 32-bit int: the count before it still moves up by one, while that
    // value itself has no successor and gives 1.
    for (const auto& [count, session] : counts) {
        Json config = saved("config");
        config["sessionNumber"] = count;
        machine.files.contents["config.json"] = toJsonText(config);
        restart();
        EXPECT_EQ(startUp()["sessionNumber"], session) << count;
    }
}

} // namespace
