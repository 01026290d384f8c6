#pragma once

#include "platform/core/Json.h"

/// An event for the analytics kit.
struct StatisticEvent {
    std::string message;
    /// An object, or null.
    Json parameters;
};

/// The predefined events. Dashboards read their texts, so they never change.
struct StatisticEventsTypes {
    // The new player's funnel: each is sent once for an installation.
    static const StatisticEvent firstEnter;
    static const StatisticEvent startLoad;
    static const StatisticEvent finishLoad;
    static const StatisticEvent goalMenuWatched;
    static const StatisticEvent playFieldInited;
    static const StatisticEvent firstMatch;
    static const StatisticEvent newPlayerCompletedTutorial1;
    static const StatisticEvent dialogWatched;
    static const StatisticEvent newPlayerCompletedTutorial5;
    static const StatisticEvent newPlayerCompletedTutorial10;
    static const StatisticEvent newEpisodeOpen;

    // These take their parameters from the sender.
    static const StatisticEvent levelEnd;
    static const StatisticEvent offerShow;
    static const StatisticEvent purchase;

    static const StatisticEvent facebookLogin;
    static const StatisticEvent facebookLogout;
};
