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
        engine.reset();
        machine.files.heal();
        restart();
        return {offline(RequestURLS::CLIENT_INIT), saved("statistics")};
    }

    /// Makes each file operation of `change` fail in turn.
    void sweep(Fault fault, const std::function<void()>& change) {
        const auto files = machine.files.contents;
        const auto goBack = [&] {
            engine.reset();
            machine.files.contents = files;
            restart();
        };
        const Json before = stateAfterRelaunch();
        goBack();
        change();
        const Json after = stateAfterRelaunch();
        ASSERT_NE(before, after);

        std::set<bool> outcomes;
        for (int operation = 0;; ++operation) {
            goBack();
            machine.files.failOperation(operation, fault);
            change();
            const bool reached = machine.files.hasFailed();
            const Json found = stateAfterRelaunch();
            EXPECT_TRUE(found == before || found == after)
                << "operation " << operation << ": " << Json::diff(after, found);
            outcomes.insert(found == after);
            if (!reached) {
                break;
            }
        }
        EXPECT_TRUE(outcomes.contains(true));
        goBack();
    }

    int filesHolding(const std::string& bytes) const {
        const auto& files = machine.files.contents;
        return static_cast<int>(
            std::count_if(files.begin(), files.end(), [&](const auto& file) { return file.second == bytes; }));
    }
};

TEST_F(SavedFiles, AKillOrAFailedWriteLeavesTheWholeOldStateOrTheWholeNewOne) {
    for (const Fault fault : {Fault::FromThenOn, Fault::Once}) {
        sweep(fault, [this] { buy("canes"); });
        sweep(fault, [this] { buy("gate"); });
        sweep(fault, [this] { win(0, 4500); });
        sweep(fault, [this] { completeQuest(); });
    }
}

TEST_F(SavedFiles, ALaterSaveDoesNotStoreHalfOfAFailedOne) {
    sweep(Fault::Once, [this] {
        buy("canes");
        user();
    });
}

TEST_F(SavedFiles, UnchangedFilesAreNotWrittenAgain) {
    const int operations = machine.files.operations;
    network->SaveAllDataManagers();
    EXPECT_EQ(machine.files.operations, operations);
}

TEST_F(SavedFiles, EachOfThePlayersFilesDamagedCostsNothingWhileItsCopyHolds) {
    win(0, 4500);
    buy("canes");
    completeQuest();
    network->SaveAllDataManagers();
    const auto files = machine.files.contents;
    const Json before = stateAfterRelaunch();
    for (const std::string kind : DataType::UPLOADED) {
        const std::string whole = files.at(kind + ".json");
        // Cut short, of no use, and with one record that cannot be read.
        const std::regex firstNumber(R"re("(count|score|id|life)": *\d+)re");
        const std::string unreadable =
            std::regex_replace(whole, firstNumber, R"re("$1": "x")re", std::regex_constants::format_first_only);
        for (const std::string& damage : {whole.substr(0, whole.size() / 2), std::string("17"), unreadable}) {
            engine.reset();
            machine.files.contents = files;
            machine.files.contents[kind + ".json"] = damage;
            EXPECT_EQ(stateAfterRelaunch(), before) << kind << " as " << damage;
            EXPECT_EQ(machine.files.contents[kind + ".json.damaged"], damage) << kind;
            EXPECT_EQ(machine.files.contents[kind + ".json"], machine.files.contents[kind + ".copy.json"]) << kind;
        }
    }
}

TEST_F(SavedFiles, ADamagedFileIsSetAsideAndNotWrittenAsEmpty) {
    const std::pair<std::string, std::string> cases[] = {
        {"progress", R"({"0": {"sco)"}, {"boosters", R"({"id": 1})"},
        {"userData", R"({"life": 3})"}, {"quests", "null "},
        {"mapEpisodes", "[1, 2]"},      {"tutorials", ""},
    };
    for (const auto& [kind, bytes] : cases) {
        machine.files.contents[kind + ".json"] = bytes;
        dropCopy(kind);
        Log::Capture log;
        restart();
        EXPECT_TRUE(log.contains(kind + ".json is lost")) << kind;
        network->SaveAllDataManagers();
        EXPECT_FALSE(SaveManager::HasSavedData(kind)) << kind;
        EXPECT_EQ(filesHolding(bytes), 1) << kind;
    }
    EXPECT_TRUE(SaveManager::HasSavedData("socialData"));
    EXPECT_EQ(user(), nullptr);
}

TEST_F(SavedFiles, AFileWithAnUnreadableRecordIsCopiedAsideAndTheRestIsKept) {
    const std::string bytes = R"({"0": {"score": 5000, "stars": 2, "unlocked": true}, "1": {"score": "lots"}})";
    machine.files.contents["progress.json"] = bytes;
    dropCopy("progress");
    Log::Capture log;
    restart();
    EXPECT_TRUE(log.contains("a part of progress.json is lost"));
    network->SaveAllDataManagers();
    EXPECT_EQ(saved("progress"), R"({"0": {"score": 5000, "stars": 2, "unlocked": true}})"_j);
    EXPECT_EQ(filesHolding(bytes), 1);
}

TEST_F(SavedFiles, TheLoginAndTheConfigurationAnswerWithoutAConnection) {
    startUp();
    restart();
    EXPECT_EQ(offline(RequestURLS::CLIENT_AUTH)["authData"]["static"], "http://built-in.invalid");
    Json config = offline(RequestURLS::CLIENT_INIT)["config"];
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
    EXPECT_EQ(SaveManager::LoadData(DataType::ALL), Json::object());
}

} // namespace
