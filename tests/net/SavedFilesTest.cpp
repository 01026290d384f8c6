/*
 * Damages the player's files in a file system held in memory, or makes operations on them fail,
 * and compares the player before and after a relaunch. A kind of data is kept as a file and a copy
 * beside it: a launch takes what is whole from either, repairs the other and sets damaged bytes
 * aside under a name of their own. Most tests here go one way: drop the engine, put the files in
 * place, restart, and look at the state, the log and the files. The engine goes first, so that
 * nothing the old run still does can touch the new files.
 */
#include "net/PlayerTest.h"
#include "net/offline/DataType.h"
#include "net/offline/SaveManager.h"
#include "net/offline/VirtualServer.h"
#include "platform/core/Log.h"

#include <regex>

namespace {

using Fault = MemoryFileSystem::Fault;

class SavedFiles : public PlayerTest {
protected:
    /// The player as a new run finds them, with the statistics that wait for upload.
    Json stateAfterRelaunch() {
        // The fault still holds while the old run ends, so a save made at that point fails too. It
        // is healed before the restart, so that the loading itself is not disturbed.
        engine.reset();
        machine.files.heal();
        restart();
        // A list of two: place 0 is the player and place 1 the statistics, which is why paths into
        // this state begin with /0.
        return {offline(RequestURLS::CLIENT_INIT), saved("statistics")};
    }

    /// Makes each file operation of `change` fail in turn.
    void sweep(Fault fault, const std::function<void()>& change) {
        const auto files = machine.files.contents;
        // Back to the same files and a fresh run, so that one attempt leaves nothing to the next.
        const auto goBack = [&] {
            engine.reset();
            machine.files.contents = files;
            restart();
        };
        const Json before = stateAfterRelaunch();
        // The relaunch that read the old state may have touched the files, so the change starts
        // from the noted ones again.
        goBack();
        change();
        const Json after = stateAfterRelaunch();
        // A change without effect would make the two states equal, and the sweep would then prove
        // nothing.
        ASSERT_NE(before, after);

        std::set<bool> outcomes;
        // The number of operations is not known beforehand, so the loop ends by itself. If the
        // change makes four, numbered 0 to 3, the fifth pass waits for number 4, which never
        // comes, and that pass is the last.
        for (int operation = 0;; ++operation) {
            goBack();
            machine.files.failOperation(operation, fault);
            change();
            // Asked before the relaunch, since that heals the file system and makes operations of
            // its own.
            const bool reached = machine.files.hasFailed();
            const Json found = stateAfterRelaunch();
            // Whatever fails, the player is the old one or the new one as a whole. Gold paid
            // without the goods, say, would match neither.
            EXPECT_TRUE(found == before || found == after)
                << "operation " << operation << ": " << Json::diff(after, found);
            outcomes.insert(found == after);
            if (!reached) {
                break;
            }
        }
        // The last pass runs without a fault, so the new state must turn up at least once.
        EXPECT_TRUE(outcomes.contains(true));
        // Another sweep may follow in the same test, and it has to start from the same player.
        goBack();
    }

    /// The first count, score, id or life of a file made unreadable, which costs the record that holds it.
    static std::string withFirstRecordUnreadable(const std::string& whole) {
        // Matches a number made of plain digits and puts a string in its place: "score": 4500
        // becomes "score": "x". The text stays valid JSON, so the damage lies in one record and
        // not in the file.
        const std::regex firstNumber(R"re("(count|score|id|life)": *\d+)re");
        return std::regex_replace(whole, firstNumber, R"re("$1": "x")re", std::regex_constants::format_first_only);
    }

    /// The player's files as they are after a game, with two records or more in each list.
    std::map<std::string, std::string> playedFiles() {
        // These steps bring progress, boosters, a finished quest and a watched tutorial into the
        // files. Two records in a list are needed so that one can be damaged while another stays
        // whole.
        win(0, 4500);
        buy("canes");
        completeQuest();
        offline(RequestURLS::APP_STAT, {{"t", "tutorial_watched"}, {"id", 5}});
        // The one quest of the seeded player is doubled under a new id, since nothing in this game
        // would add a second.
        Json secondQuest = saved("quests")[0];
        secondQuest["id"] = 2;
        network->UpdateVirtualServerData({{"quests", Json::array({secondQuest})}});
        network->SaveAllDataManagers();
        return machine.files.contents;
    }

    // Compares whole contents and leaves names aside, so a damaged file is found wherever it was
    // set aside, and a second one with the same bytes shows as 2.
    int filesHolding(const std::string& bytes) const {
        const auto& files = machine.files.contents;
        return static_cast<int>(
            std::count_if(files.begin(), files.end(), [&](const auto& file) { return file.second == bytes; }));
    }
};

TEST_F(SavedFiles, AKillOrAFailedWriteLeavesTheWholeOldStateOrTheWholeNewOne) {
    // FromThenOn stands for the kill, as nothing after the failing operation succeeds. Once fails
    // a single operation and lets the run carry on.
    for (const Fault fault : {Fault::FromThenOn, Fault::Once}) {
        sweep(fault, [this] { buy("canes"); });
        sweep(fault, [this] { buy("gate"); });
        sweep(fault, [this] { win(0, 4500); });
        sweep(fault, [this] { completeQuest(); });
    }
}

TEST_F(SavedFiles, ALaterSaveDoesNotStoreHalfOfAFailedOne) {
    // The second request comes in the same run, when writing works again. If it saved what the
    // failed purchase had left half done, the state would be neither the old nor the new.
    sweep(Fault::Once, [this] {
        buy("canes");
        user();
    });
}

TEST_F(SavedFiles, UnchangedFilesAreNotWrittenAgain) {
    // The fixture has saved this player already, so a second save has nothing new and must not
    // touch the file system at all.
    const int operations = machine.files.operations;
    network->SaveAllDataManagers();
    EXPECT_EQ(machine.files.operations, operations);
}

TEST_F(SavedFiles, EachOfThePlayersFilesDamagedCostsNothingWhileItsCopyHolds) {
    const auto files = playedFiles();
    const Json before = stateAfterRelaunch();
    // The copy stays as it was, so no damage to the main file may cost anything.
    for (const std::string kind : DataType::UPLOADED) {
        const std::string whole = files.at(kind + ".json");
        // Cut short, of no use, with one record that cannot be read, and emptied.
        const std::string damages[] = {whole.substr(0, whole.size() / 2), "17", withFirstRecordUnreadable(whole), "{}",
                                       "[]"};
        for (const std::string& damage : damages) {
            engine.reset();
            machine.files.contents = files;
            machine.files.contents[kind + ".json"] = damage;
            Log::Capture log;
            EXPECT_EQ(stateAfterRelaunch(), before) << kind << " as " << damage;
            EXPECT_TRUE(log.contains("its copy " + kind + ".copy.json takes its place")) << kind << " as " << damage;
            // The damaged bytes are kept as they were found.
            EXPECT_EQ(machine.files.contents[kind + ".json.damaged"], damage) << kind;
            // The launch itself has put the file right from the copy; no save was asked for.
            EXPECT_EQ(machine.files.contents[kind + ".json"], machine.files.contents[kind + ".copy.json"]) << kind;
        }
    }
}

// What a damaged file or copy can still give is all there is of the kind: it is kept, from whichever gives it.
TEST_F(SavedFiles, WithTheFileAndItsCopyBothDamagedWhatEitherCanStillGiveStays) {
    const auto files = playedFiles();
    for (const std::string kind : DataType::UPLOADED) {
        // One record is damaged and the rest can be read, so this text still gives something.
        const std::string unreadable = withFirstRecordUnreadable(files.at(kind + ".json"));
        // Without a copy given, the copy is removed, so the file stands alone.
        const auto relaunchWith = [&](const std::string& file, const std::optional<std::string>& copy) {
            engine.reset();
            machine.files.contents = files;
            machine.files.contents[kind + ".json"] = file;
            if (copy)
                machine.files.contents[kind + ".copy.json"] = *copy;
            else
                dropCopy(kind);
            return stateAfterRelaunch();
        };
        // The yardstick: what the damaged file gives when there is nothing beside it. It must not
        // be empty, or the comparisons below would hold for a lost player too.
        const Json readable = relaunchWith(unreadable, std::nullopt);
        ASSERT_FALSE(member(readable[0], kind).empty()) << kind;
        // Progress and user data are objects, the other kinds are lists, so this is a proper but
        // empty file of the kind.
        const std::string empty = kind == "progress" || kind == "userData" ? "{}" : "[]";
        // Both ways round: the part that can be read must win from the file and from the copy,
        // against a partner that is empty or of no use.
        const std::pair<std::string, std::string> damages[] = {
            {empty, unreadable}, {"17", unreadable}, {unreadable, empty}, {unreadable, "17"}};
        for (const auto& [file, copy] : damages) {
            EXPECT_EQ(relaunchWith(file, copy), readable) << kind << " as " << file << " beside " << copy;
            network->SaveAllDataManagers();
            // After a save the two agree again, so the next launch does not have to choose.
            EXPECT_EQ(machine.files.contents[kind + ".json"], machine.files.contents[kind + ".copy.json"]) << kind;
        }
    }
}

// A member that the game reads, found null or of another type than it is written with, or missing: the record that
// holds it is damaged, and is taken from the other of the two files wherever that holds it whole.
TEST_F(SavedFiles, AMemberOfTheWrongTypeCostsNothingWhileTheFileOrItsCopyHoldsItsRecordWhole) {
    struct Damage {
        std::string kind;
        /// In the file, and where the copy is damaged the same way when the two are damaged apart.
        std::string where, elsewhere;
        /// Discarded for a member that is taken away.
        Json value;
        /// Damaged so in both: what the player finds there then.
        std::string costs;
        Json found;
    };
    // A discarded value cannot stand in a file, so it is free to mean "take the member away". Null
    // is not, as it is one of the damages.
    const Json MISSING(Json::value_t::discarded);
    // With both files damaged alike, the cost differs by member. A null count or stars gives -1,
    // and unreadable tasks give an empty list. A null tutorial id or an "unlocked" of "yes" costs
    // the record, so the next one moves up to place 0. A null balance costs the user data, but a
    // missing one reads as 0. The score "4500" still yields 4500, and is reported as damage all
    // the same.
    const Damage damages[] = {
        {"userData", "/balance", "/life", nullptr, "/0/userData", nullptr},
        {"progress", "/0/stars", "/1/stars", nullptr, "/0/progress/0/stars", -1},
        {"progress", "/0/score", "/1/score", "4500", "/0/progress/0/score", 4500},
        {"boosters", "/0/count", "/1/count", nullptr, "/0/boosters/0/count", -1},
        {"boosters", "/0/restrictions", "/1/restrictions", Json::array(), "/0/boosters/0/restrictions", nullptr},
        {"tutorials", "/0/id", "/1/id", nullptr, "/0/tutorials/0/id", 5},
        {"quests", "/0/tasks", "/1/tasks", Json::object(), "/0/quests/0/tasks", Json::array()},
        {"quests", "/0/tasks/0/currentCount", "/1/tasks/0/currentCount", nullptr, "/0/quests/0/tasks/0/currentCount",
         -1},
        {"mapEpisodes", "/0/unlocked", "/1/unlocked", "yes", "/0/mapEpisodes/0/id", 1},
        {"userData", "/balance", "/life", MISSING, "/0/userData/balance", 0},
        {"quests", "/0/tasks", "/1/tasks", MISSING, "/0/quests/0/tasks", Json::array()},
    };
    const auto files = playedFiles();
    const Json before = stateAfterRelaunch();
    for (const Damage& damage : damages) {
        const std::string file = damage.kind + ".json";
        const std::string copy = damage.kind + ".copy.json";
        // Starts from the whole file each time, so that the damages do not add up.
        const auto damaged = [&](const std::string& where) {
            Json content = *parseJson(files.at(file));
            const Json::json_pointer place(where);
            // A member is erased through its parent: for "/0/tasks" the parent is "/0" and the key
            // "tasks".
            if (damage.value.is_discarded())
                content[place.parent_pointer()].erase(place.back());
            else
                content[place] = damage.value;
            return toJsonText(content);
        };
        const auto relaunchWith = [&](const std::string& inFile, const std::string& inCopy) {
            engine.reset();
            machine.files.contents = files;
            machine.files.contents[file] = inFile;
            machine.files.contents[copy] = inCopy;
            return stateAfterRelaunch();
        };
        const std::string what =
            damage.kind + damage.where + " as " + (damage.value.is_discarded() ? "missing" : toJsonText(damage.value));
        // Four rounds follow: the damage in the file, in the copy, in both but at different
        // places, and in both at the same place.
        const std::string bad = damaged(damage.where);

        Log::Capture inFile;
        EXPECT_EQ(relaunchWith(bad, files.at(file)), before) << what;
        EXPECT_TRUE(inFile.contains("its copy " + copy + " takes its place")) << what;
        EXPECT_EQ(machine.files.contents[file + ".damaged"], bad) << what;
        EXPECT_EQ(machine.files.contents[file], machine.files.contents[copy]) << what;

        Log::Capture inCopy;
        // The player would notice nothing here, as the file is whole. The bad copy must still be
        // found and repaired, or it would fail later when it is needed.
        EXPECT_EQ(relaunchWith(files.at(file), bad), before) << what;
        EXPECT_TRUE(inCopy.contains(copy + " is damaged; " + file + " takes its place")) << what;
        EXPECT_EQ(machine.files.contents[copy + ".damaged"], bad) << what;
        EXPECT_EQ(machine.files.contents[copy], machine.files.contents[file]) << what;

        // Neither file is whole, but together they hold everything. User data is one record,
        // damaged at the balance here and the life there, so it has to be put together member by
        // member.
        const std::string badElsewhere = damaged(damage.elsewhere);
        Log::Capture apart;
        EXPECT_EQ(relaunchWith(bad, badElsewhere), before) << what << " and " << damage.elsewhere;
        EXPECT_FALSE(apart.contains("is lost")) << what;
        EXPECT_EQ(machine.files.contents[file + ".damaged"], bad) << what;
        EXPECT_EQ(machine.files.contents[copy + ".damaged"], badElsewhere) << what;
        EXPECT_EQ(machine.files.contents[file], machine.files.contents[copy]) << what;

        // The same place is damaged twice, so there is nothing to take it from and the loss must
        // be exactly the one listed.
        const Json found = relaunchWith(bad, bad);
        const Json::json_pointer costs(damage.costs);
        // A place that no longer exists counts as null, as for the user data that is gone as a
        // whole.
        EXPECT_EQ(found.contains(costs) ? found[costs] : Json(), damage.found) << what << " in both";
        network->SaveAllDataManagers();
        EXPECT_EQ(machine.files.contents[file], machine.files.contents[copy]) << what;
    }
}

// Of levels 1 to 3 damaged in the file and level 4 in the copy, each is taken from the one that holds it whole.
TEST_F(SavedFiles, AFileThatGivesLessDoesNotWinOverACopyThatGivesMore) {
    // Counts from 1 while the keys in the file count from 0, so this wins the levels stored as
    // "0", "1" and "2". The record "3" comes with the last of them.
    for (int lid = 1; lid < 4; ++lid)
        win(lid - 1, 4500);
    const auto files = playedFiles();
    const Json before = stateAfterRelaunch();
    Json file = *parseJson(files.at("progress.json"));
    // Copied while still whole; the two are damaged apart after this.
    Json copy = file;
    for (const char* lid : {"0", "1", "2"})
        file[lid]["stars"] = nullptr;
    // The file now lacks three whole records and the copy one. Choosing either would lose
    // something: the file alone keeps "3", the copy alone "0" to "2".
    copy["3"]["score"] = "lots";
    engine.reset();
    machine.files.contents = files;
    machine.files.contents["progress.json"] = toJsonText(file);
    machine.files.contents["progress.copy.json"] = toJsonText(copy);
    Log::Capture log;
    EXPECT_EQ(stateAfterRelaunch(), before);
    EXPECT_FALSE(log.contains("is lost"));
    // Both are set aside, since both had damage, although nothing was lost.
    EXPECT_EQ(machine.files.contents["progress.json.damaged"], toJsonText(file));
    EXPECT_EQ(machine.files.contents["progress.copy.json.damaged"], toJsonText(copy));
}

// A folder of an earlier build holds no copies: its files open as they are, and the copies are written with them. A
// member that its records lack is read as it always was.
TEST_F(SavedFiles, AFolderSavedBeforeTheCopiesOpensWhole) {
    const auto files = playedFiles();
    const Json before = stateAfterRelaunch();
    engine.reset();
    machine.files.contents = files;
    for (const std::string kind : DataType::UPLOADED)
        dropCopy(kind);
    // These two members are missing from each record, which is not damage, unlike the missing
    // balance or tasks above. The state must come out the same without them.
    for (const auto& [kind, key] : {std::pair{"boosters", "removed"}, {"mapEpisodes", "packId"}}) {
        Json records = *parseJson(files.at(std::string(kind) + ".json"));
        for (Json& record : records)
            record.erase(key);
        machine.files.contents[std::string(kind) + ".json"] = toJsonText(records);
    }
    Log::Capture log;
    EXPECT_EQ(stateAfterRelaunch(), before);
    EXPECT_FALSE(log.contains("damaged"));
    EXPECT_FALSE(log.contains("lost"));
    network->SaveAllDataManagers();
    // The first save writes the copies, although the player has not changed since the files were
    // read.
    for (const std::string kind : DataType::UPLOADED)
        EXPECT_EQ(machine.files.contents[kind + ".copy.json"], machine.files.contents[kind + ".json"]) << kind;
}

// A new player has none of the files yet: nothing is damaged, set aside or lost.
TEST_F(SavedFiles, AFirstLaunchFindsNothingDamaged) {
    // The files are removed when the seeded player's run is over, so that the restart finds an
    // empty folder.
    engine.reset();
    machine.files.contents.clear();
    Log::Capture log;
    restart();
    EXPECT_FALSE(log.contains("damaged"));
    EXPECT_FALSE(log.contains("lost"));
    // The launch by itself writes nothing either.
    EXPECT_TRUE(machine.files.contents.empty());
}

TEST_F(SavedFiles, AUserRecordThatCannotBeReadWholeKeepsItsGoldWhenThatCanBeRead) {
    const Json saved = R"({"balance": 350, "_used_balance": 20, "life": 2, "lifeTimeout": 600000, "id": "me"})"_j;
    // The member that is damaged, and what is left of the record then. An unreadable life gives 5,
    // and so does an unreadable lifeTimeout, although the saved life of 2 could be read: the two
    // are used together or not at all. Unreadable spending counts as 0, but without its balance
    // the record is given up.
    const std::pair<std::string, Json> cases[] = {
        {"life", {{"balance", 350}, {"_used_balance", 20}, {"life", 5}, {"id", "me"}}},
        {"lifeTimeout", {{"balance", 350}, {"_used_balance", 20}, {"life", 5}, {"id", "me"}}},
        {"_used_balance", {{"balance", 350}, {"_used_balance", 0}, {"life", 2}, {"id", "me"}}},
        {"balance", nullptr},
    };
    for (const auto& [member, expected] : cases) {
        Json damaged = saved;
        // An object stands where a number belongs, so no conversion can make sense of it.
        damaged[member] = Json::object({{"x", 1}});
        machine.files.contents["userData.json"] = toJsonText(damaged);
        // Valid JSON but no user data, so the copy cannot fill in what the file lacks.
        machine.files.contents["userData.copy.json"] = "17";
        Log::Capture log;
        restart();
        const Json found = user();
        EXPECT_TRUE(log.contains(expected.is_null() ? "userData.json is lost" : "a part of userData.json is lost"))
            << member;
        ASSERT_EQ(found.is_null(), expected.is_null()) << member;
        // For the lost record the expected value is null, which has no members, so this loop does
        // nothing.
        for (const auto& [key, value] : expected.items())
            EXPECT_EQ(found[key], value) << member << ": " << key;
    }
}

// A number that the game cannot read as gold, in the spending not yet uploaded, costs that spending and not the gold.
TEST_F(SavedFiles, UnsentSpendingThatIsNoGoldIsForgottenAndTheGoldKept) {
    // 1e300 is a proper JSON number and passes a check of the type, but no amount of gold can hold
    // it.
    machine.files.contents["userData.json"] =
        R"({"balance": 350, "_used_balance": 1e300, "life": 2, "lifeTimeout": 600000, "id": "me"})";
    machine.files.contents["userData.copy.json"] = "17";
    restart();
    const Json found = user();
    ASSERT_FALSE(found.is_null());
    EXPECT_EQ(found["balance"], 350);
    EXPECT_EQ(found["_used_balance"], 0);
    // The life stays at 2 and is not filled up, as its own members were readable.
    EXPECT_EQ(found["life"], 2);
}

TEST_F(SavedFiles, ADamagedFileIsSetAsideAndNotWrittenAsEmpty) {
    // Nothing of use can be read from these: text cut short, an object in place of a list, a
    // record too poor to use, a null, a list of numbers, and an empty file.
    const std::pair<std::string, std::string> cases[] = {
        {"progress", R"({"0": {"sco)"}, {"boosters", R"({"id": 1})"},
        {"userData", R"({"life": 3})"}, {"quests", "null "},
        {"mapEpisodes", "[1, 2]"},      {"tutorials", ""},
    };
    for (const auto& [kind, bytes] : cases) {
        // The loop does not go back between the kinds, so the player loses one more with each
        // pass.
        machine.files.contents[kind + ".json"] = bytes;
        dropCopy(kind);
        Log::Capture log;
        restart();
        EXPECT_TRUE(log.contains(kind + ".json is lost")) << kind;
        network->SaveAllDataManagers();
        // The save must not put an empty file in place of the damaged one, which would hide the
        // loss from the next launch.
        EXPECT_FALSE(SaveManager::HasSavedData(kind)) << kind;
        // Exactly one: the bytes were moved aside, neither dropped nor left under the old name as
        // well.
        EXPECT_EQ(filesHolding(bytes), 1) << kind;
    }
    // A kind that was not damaged is still there, while the user, whose file was among the cases,
    // is gone.
    EXPECT_TRUE(SaveManager::HasSavedData("socialData"));
    EXPECT_EQ(user(), nullptr);
}

TEST_F(SavedFiles, AFileWithAnUnreadableRecordIsCopiedAsideAndTheRestIsKept) {
    // The record "1" has a score that is no number; "0" is whole and has to stay.
    const std::string bytes = R"({"0": {"score": 5000, "stars": 2, "unlocked": true}, "1": {"score": "lots"}})";
    machine.files.contents["progress.json"] = bytes;
    dropCopy("progress");
    Log::Capture log;
    restart();
    EXPECT_TRUE(log.contains("a part of progress.json is lost"));
    network->SaveAllDataManagers();
    // The save writes the file with what was kept, so the original bytes are left just in the one
    // set aside.
    EXPECT_EQ(saved("progress"), R"({"0": {"score": 5000, "stars": 2, "unlocked": true}})"_j);
    EXPECT_EQ(filesHolding(bytes), 1);
}

TEST_F(SavedFiles, TheLoginAndTheConfigurationAnswerWithoutAConnection) {
    // The first run loads from the built-in server and stores what it gets; after the restart the
    // answers come from those files.
    startUp();
    restart();
    EXPECT_EQ(offline(RequestURLS::CLIENT_AUTH)["authData"]["static"], "http://built-in.invalid");
    Json config = offline(RequestURLS::CLIENT_INIT)["config"];
    // The count catches a setting that is dropped or added on the way through the files, which the
    // single checks below would miss.
    EXPECT_EQ(config.size(), 29u);
    EXPECT_EQ(config["isShowMobNewStartScreen"], true);
    EXPECT_EQ(config["lang"], "en");
    EXPECT_EQ(config["extraTimeSpawn"], -1);

    for (const char* kind : DataType::ALL) {
        EXPECT_TRUE(SaveManager::HasSavedData(kind)) << kind;
    }
    VirtualServer::DeleteAllDatas();
    EXPECT_EQ(SaveManager::LoadData(DataType::ALL), Json::object());
    restart();
    // A restart after the deletion must not bring any of the kinds back.
    EXPECT_EQ(SaveManager::LoadData(DataType::ALL), Json::object());
}

} // namespace
