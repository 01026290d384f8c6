#pragma once

#include "board/model/TokenList.h"
#include "platform/core/Event.h"

#include <optional>
#include <string>

/// The event bus, through which the level, the map and the menus reach one another without knowing one another.
/// It outlives scenes, so a Helper subscribes with weak(this).
struct EventManager {
    /// True when the free switch starts, false when it is cancelled.
    static inline Event<bool> FreeSwitch;
    /// The moves added.
    static inline Event<int> ExtraMoves;
    /// The seconds added.
    static inline Event<int> ExtraTime;
    /// The booster's id.
    static inline Event<const std::string&> UpdateBoostersButtons;
    static inline Event<bool> BlockHud;
    static inline Event<bool> BlockBoostersButtons;
    static inline Event<const std::vector<BasicToken*>&> RemoveToken;
    static inline Event<BasicToken*> BlockerRemoverActivated;
    static inline Event<> ShareEpisodeComplete;
    /// The id of the pack that was bought, or none when the countdown ran out.
    static inline Event<const std::optional<std::string>&> OpenEpisode;
    static inline Event<> NoAvailableMoves;
    static inline Event<> TurnBombExplose;
    static inline Event<bool> BlockMap;
    static inline Event<bool> BlockPlayField;
    /// Shows or hides the gold balance above the dimmed screen.
    static inline Event<bool> ShowBalance;
    static inline Event<> BoosterCancelled;

    /// Drops every subscription.
    static void clear();
};
