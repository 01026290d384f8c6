// A short run of each kind of damage. For a long one, name the seeds:
//     MATCH3_ABUSE_SEEDS=100-999 build/check/abuse_tests --gtest_filter='Mutation.*'

#include "abuse/Mutator.h"
#include "abuse/Ordeal.h"
#include "builtin/ServerContent.h"
#include "net/RequestURLS.h"
#include "net/offline/DataType.h"
#include "platform/core/Log.h"
#include "platform/io/DataFolder.h"

#include <gtest/gtest.h>

namespace {

using Files = std::map<std::string, std::string>;

// Runs the seeds from `first` to `last`, both included: 1 to 4, or those of the environment
// variable. A range that doesn't read as two numbers fails the test before any run.
void forEachSeed(const std::function<void(std::uint64_t, Mutator&)>& run) {
    unsigned first = 1;
    unsigned last = 4;
    if (const char* range = std::getenv("MATCH3_ABUSE_SEEDS")) {
        ASSERT_EQ(std::sscanf(range, "%u-%u", &first, &last), 2);
    }
    Log::setLevel(Log::Level::Off);
    for (unsigned seed = first; seed <= last; ++seed) {
        // Printed before the run, so that the seed is known even if the process dies in it.
        fmt::print(stderr, "seed {}\n", seed);
        // Each seed gets a fresh mutator, so seed 57 does the same alone as in the middle of
        // 1-100.
        Mutator mutator(seed);
        // An exception, such as the one for a stuck game, fails this seed and lets the next ones
        // run.
        EXPECT_NO_THROW(run(seed, mutator)) << "seed " << seed;
    }
}

/// Now and then a new player, or one at the end of an episode.
int someLevel(Mutator& mutator) {
    // Of 24 draws, about 4 give a new player, 5 give level 14 and 15 give a level from the whole
    // list, which may again be 0 or 14.
    return mutator.oneIn(6) ? 0 : mutator.oneIn(4) ? 14 : mutator.below(ServerContent::levels().size());
}

/// The journal that a kill leaves between its writing and that of the files.
std::string journalOf(const Files& files) {
    MemoryFileSystem disk;
    DataFolder folder(disk);
    // The first operation still succeeds and all later ones fail, so the journal stays on the disk
    // beside no finished files. If it were not written first, `at` below would throw.
    disk.failOperation(2, MemoryFileSystem::Fault::FromThenOn);
    const auto entry = [&files](const std::string& name) { return Files::value_type{name, files.at(name)}; };
    folder.replaceTogether({entry("userData.json"), entry("boosters.json")});
    return disk.contents.at("journal");
}

/// A player's file without what a launch changes by itself.
Json lastingPartOf(const std::string& bytes) {
    Json content = Json::parse(bytes);
    // Goes through the elements of a list or the values of an object. Those that aren't objects
    // themselves have no keys to erase and are passed over.
    for (Json& record : content) {
        if (record.is_object()) {
            record.erase("justOpened");
        }
    }
    return content;
}

/// Makes a board that reads well but that no designer would draw: any codes, portals that meet, blocks that collide.
void scramble(Json& level, Mutator& mutator) {
    // Gives 0 at least half the time, otherwise 0 to `most` - 1, so many boards get only one or
    // two of the three kinds of disorder.
    const auto some = [&mutator](int most) { return mutator.oneIn(2) ? mutator.below(most) : 0; };
    const auto anyCell = [&mutator] { return Json::array({mutator.below(9), mutator.below(9), 13}); };
    for (int cells = some(60); cells > 0; --cells) {
        const Json cell = anyCell();
        // A cell is [x, y, 13], but the board is stored by rows, so y comes first: [2, 5, 13]
        // changes `playField[5][2]`.
        Json& code = level["playField"][cell[1].get<int>()][cell[0].get<int>()];
        // The fields of a code begin at multiples of four bits.
        const int field = 4 * mutator.below(8);
        // The shift binds tighter than the XOR. The six random bits cover a field and half of the
        // next: 37 at field 4 flips the bits of 592. The work is done unsigned because at 28 the
        // top bits drop off, which a signed number should not be put through.
        code = static_cast<int>(code.get<unsigned>() ^ static_cast<unsigned>(mutator.below(64)) << field);
    }
    for (int portals = some(16); portals > 0; --portals) {
        level["portals"].push_back({anyCell(), anyCell()});
    }
    // The ids count down, and a parent is the tile with the next higher id. With three tiles, 1
    // may hang on 2 and 2 on 3, while 3 may name a parent 4 that this loop never adds.
    for (int id = some(8); id > 0; --id) {
        const Json cell = anyCell();
        const Json step = {{"t", "m"}, {"v1", mutator.below(3) - 1}, {"v2", mutator.below(3) - 1}};
        level["movingTiles"].push_back({{"id", id},
                                        {"parent", mutator.oneIn(2) ? -1 : id + 1},
                                        {"x", cell[0]},
                                        {"y", cell[1]},
                                        {"yoyo", true},
                                        {"motion", {step, step}}});
    }
}

TEST(Mutation, DamagedFilesSpareTheOthers) {
    forEachSeed([](std::uint64_t seed, Mutator& mutator) {
        Ordeal ordeal(std::max(someLevel(mutator), 1), seed);
        ordeal.saveEverything();
        // A copy of the sound files. Whatever gets damaged is struck from it, and the rest must
        // come through the launch.
        Files spared = ordeal.files();
        for (auto& [name, bytes] : ordeal.files()) {
            if (mutator.oneIn(3)) {
                mutator.damage(name, bytes);
                spared.erase(name);
            }
        }
        if (spared.contains("userData.json") && spared.contains("boosters.json") && mutator.oneIn(3)) {
            // The assignment yields the stored string itself, so the damage lands in the file.
            // Both files it covers leave `spared`, as a damaged journal that still reads may
            // overwrite them with other contents.
            mutator.damage("journal", ordeal.files()["journal"] = journalOf(spared));
            spared.erase("userData.json");
            spared.erase("boosters.json");
        }
        ordeal.offline = mutator.oneIn(2);

        ordeal.launch();
        for (const std::string kind : DataType::UPLOADED) {
            const auto before = spared.find(kind + ".json");
            if (before == spared.end()) {
                continue;
            }
            const Json was = lastingPartOf(before->second);
            // `at` throws if a spared file has vanished, which fails the seed as well.
            const Json is = lastingPartOf(ordeal.files().at(before->first));
            // The difference is a JSON Patch, a list of operations with a path each, so a single
            // unexpected path names the value that was lost.
            for (const Json& change : Json::diff(was, is)) {
                const std::string path = change.at("path");
                // A damaged store of settings can take a player for a new one, whose first level costs a life.
                EXPECT_TRUE(path.ends_with("/unlockTimeout") || path.starts_with("/life") || path == "/isNew")
                    << kind << " has changed: " << change << " with seed " << seed;
            }
        }
        // Only after the comparison, since shopping and playing change these files rightfully.
        ordeal.shop();
        ordeal.play(1, !mutator.oneIn(4));
    });
}

TEST(Mutation, DamagedRepliesLeaveAGameThatStarts) {
    forEachSeed([](std::uint64_t seed, Mutator& mutator) {
        Ordeal ordeal(someLevel(mutator), seed);
        if (mutator.oneIn(2)) {
            ordeal.saveEverything();
        }
        ordeal.serverKeepsPlayer = !mutator.oneIn(4);
        ordeal.signsIn = mutator.oneIn(3);
        ordeal.damage = [&mutator](const std::string& path, std::string& body) {
            // The initial data is damaged every time, a level in one reply of 8 and anything else
            // in one of 2.
            if (path == RequestURLS::CLIENT_INIT || mutator.oneIn(path == RequestURLS::GET_LEVELS_DATA ? 8 : 2)) {
                mutator.damage(path, body);
            }
        };
        ordeal.launch();
        ordeal.shop();
        ordeal.play(1, !mutator.oneIn(4));

        ordeal.damage = nullptr;
        // The replies are sound now, so this launch shows that nothing the damaged ones left in
        // the files keeps the game from starting. It throws if the game gets stuck.
        ordeal.launch();
    });
}

TEST(Mutation, DamagedLevelsArePlayedOrRefused) {
    forEachSeed([](std::uint64_t seed, Mutator& mutator) {
        Ordeal ordeal(mutator.below(ServerContent::levels().size()), seed);
        ordeal.damage = [&mutator](const std::string& path, std::string& body) {
            if (path != RequestURLS::GET_LEVELS_DATA) {
                return;
            }
            Json level = Json::parse(body).front();
            scramble(level, mutator);
            std::string text = toJsonText(level);
            if (mutator.oneIn(2)) {
                mutator.damage("level", text);
            }
            // Joined as text because the damaged level may no longer parse. The list now holds
            // this level alone.
            body = "[" + text + "]";
        };
        ordeal.launch();
        ordeal.play(4, !mutator.oneIn(4));
    });
}

} // namespace
