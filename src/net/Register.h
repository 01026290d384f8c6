#pragma once

/// Settings, switches and counters of the whole program. Nothing here is saved.
struct Register {
    static constexpr int levelsCount = 150;
    static constexpr int lifeTimeOutMinutes = 30;
    static constexpr int episodeTimeOutMinutes = 1440;
    /// The search for the last episode stops at the first one that reaches this level.
    static constexpr int lastLevelId = 134;

    /// Whether the offline server answers the gameplay requests.
    static inline bool useVirtualServer;

    // How near a lost level came to its goal to count as "almost"; the server's configuration may replace them.
    static inline int clearAlmostCount;
    static inline int dropDownAlmostCount;
    static inline int scoreLeftAlmostPercent;

    /// Of the level being played.
    static inline int numberOfColors;

    // The map clears these at its first entries of a run.
    static inline bool firstEnter;
    static inline bool justLoggedIn;

    static inline bool enableTutorials;
    static inline bool ENABLE_TUTORIALS;
    static inline bool local;
    static inline bool SHOW_LEVEL_HUD;
    static inline bool SHOW_TOKENS_HIGHLIGHT_TRAILS;
    static inline bool enableRibbonEffects;

    // The board's tracing and profiling.
    static inline bool TRACE_TOKEN_REMOVERS;
    static inline int activeTokenRemovers;
    static inline int rowRemoveId;
    static inline int combinationRemoveId;
    static inline int tokenRemoversCount;
    static inline int checkTileCount;
    static inline int dropCallsCount;
    static inline int dropCalcTime;

    static inline int foiledExplosionsCount;

    /// Sets every field to its default, as at each launch.
    static void reset();
};
