/*
 * Checks that stored data survives failing writes, damage and relaunches, and that the device
 * opens only proper web addresses. The first test makes the disk in memory fail at one operation
 * after another and reads the result through the same folder and through a fresh one. The settings
 * test goes through the engine's relaunch(), and one test uses a real folder on disk.
 */
#include "platform/desktop/DiskFileSystem.h"
#include "support/EngineTest.h"

#include <unistd.h>

namespace {

using Fault = MemoryFileSystem::Fault;
using Files = EngineTest;

TEST(DataFolderTest, AChangeOfSeveralFilesIsWholeOrAbsentWhicheverStepFails) {
    for (const Fault fault : {Fault::Once, Fault::FromThenOn}) {
        // There is no fixed number of steps: the loop ends at the first step that the change never
        // reaches. That last round runs without a failure and is checked like the others.
        for (int step = 0;; ++step) {
            SCOPED_TRACE(step);
            MemoryFileSystem disk;
            disk.contents = {{"gold", "old"}, {"goods", "old"}};
            DataFolder folder(disk);
            disk.failOperation(step, fault);
            // The return value decides what must be read from then on: true means both files are
            // new, false means both are old.
            const std::string expected = folder.replaceTogether({{"gold", "new"}, {"goods", "new"}}) ? "new" : "old";
            const bool reached = disk.hasFailed();
            // Read before the disk is healed, so the answer must be right while operations may
            // still be failing.
            EXPECT_EQ(folder.read("goods"), expected);

            disk.heal();
            // The copy stands for a process killed at this point. The new folder works on the
            // copy, so whatever it repairs does not help the original folder below.
            MemoryFileSystem afterKill = disk;
            DataFolder relaunched(afterKill);
            EXPECT_EQ(relaunched.read("gold"), expected);
            EXPECT_EQ(relaunched.read("goods"), expected);

            // A change that follows is not undone by what was left over.
            EXPECT_TRUE(folder.replace("gold", "newer"));
            // A third folder is opened on the original disk, where remains of the failed change
            // might otherwise bring back an older text.
            EXPECT_EQ(DataFolder(disk).read("gold"), "newer");
            if (!reached) {
                break;
            }
        }
    }
}

TEST_F(Files, SettingsLastAndADamagedStoreIsSetAside) {
    settingsStore().setInt("soundOn", 0);
    settingsStore().setString("lang", "de");
    robot.step();
    const int operations = machine.files.operations;
    // The same value again, so the relaunch must not add to the operations counted above.
    settingsStore().setInt("soundOn", 0);
    relaunch();
    EXPECT_EQ(machine.files.operations, operations) << "unchanged bytes are not written";
    // The fallback 1 differs from the stored 0, so the answer can only come from the store.
    EXPECT_EQ(settingsStore().getInt("soundOn", 1), 0);
    // The key holds a text, so asking for a number gives the fallback.
    EXPECT_EQ(settingsStore().getInt("lang", 5), 5);

    // One text breaks off in the middle; the other opens 5000 nested arrays and closes none. Each
    // must be set aside under a name of its own, so the second does not overwrite the first.
    for (const std::string& damage : {std::string("{\"lang\":"), std::string(5000, '[')}) {
        machine.files.contents[SettingsStore::FILE_NAME] = damage;
        relaunch();
        EXPECT_FALSE(settingsStore().has("lang"));
    }
    EXPECT_EQ(machine.files.contents["settings.json.damaged"], "{\"lang\":");
    EXPECT_TRUE(machine.files.exists("settings.json.damaged2"));
}

TEST(DiskFileSystemTest, FilesArePrivateAndTheFolderHasOneUser) {
    namespace fs = std::filesystem;
    // The process id keeps runs at the same time out of each other's folder.
    const fs::path path = fs::temp_directory_path() / ("match3-files-" + std::to_string(getpid()));
    {
        DiskFileSystem disk(path);
        DataFolder folder(disk);
        EXPECT_TRUE(folder.replaceTogether({{"a.json", "1"}, {"b.json", "2"}}));
        EXPECT_EQ(folder.read("b.json"), "2");
        EXPECT_EQ(fs::status(path / "a.json").permissions(), fs::perms::owner_read | fs::perms::owner_write);
        // Just the two files are listed, so the joint change has left no helper files behind.
        EXPECT_EQ(std::distance(fs::directory_iterator(path), {}), 2);
        EXPECT_FALSE(folder.replace("../outside.json", "3"));
        // The folder is refused while the first user is open, and free again once the block has
        // ended.
        EXPECT_THROW(DiskFileSystem second(path), std::runtime_error);
    }
    EXPECT_NO_THROW(DiskFileSystem again(path));
    fs::remove_all(path);
}

TEST_F(Files, OnlyWebAddressesAreOpened) {
    // The last address alone may pass. The others are empty, of another scheme, shaped like a
    // command option, or contain a space.
    for (const char* url : {"", "file:///etc/passwd", "-x", "https://a.example/ b", "https://a.example/b"}) {
        device().openUrl(url);
    }
    EXPECT_EQ(machine.device.openedUrls, std::vector<std::string>{"https://a.example/b"});
}

} // namespace
