#pragma once

enum class GameScene { Preloader, Map, Game };

namespace SceneName {
constexpr const char* PRELOADER = "Preloader";
constexpr const char* MAP = "Map";
constexpr const char* GAME = "Game";
} // namespace SceneName

/// Switches between the three scenes, at the end of the frame.
class GameSceneManager {
public:
    /// Any scene but the map and a level counts as the preloader.
    static GameScene ActiveScene();

    /// Closes every menu and runs start-up again.
    static void LoadPreloader();
    static void LoadMap();
    static void LoadGame();
    static void RestartScene();
};
