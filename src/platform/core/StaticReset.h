#pragma once

/// Puts class-level state back to its start, so that one process can quit and relaunch the game. Define one beside
/// the state, in the .cpp file: `const StaticReset reset([] { GoldStore::isOpen = false; });`
class StaticReset {
public:
    explicit StaticReset(void (*reset)());

    /// The engine calls this when it starts and when it ends.
    static void runAll();
};
