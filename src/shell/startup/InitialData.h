#pragma once

#include "platform/core/Json.h"

/// What the server's configuration says about the start screen.
struct StartScreenOptions {
    /// After a logout, show the buttons of a player who is not logged in.
    bool showSecondSet = false;
    int freeGoldSocialLogin = 0;
    /// How often the player has signed in; only the first time earns the gold.
    int mobSocialAuthCount = 0;
};

/// The reply of "app/initial": the server's configuration and the player's whole state.
namespace InitialData {

/// Whether all that start-up cannot do without is sound. The player's own kinds of data may be absent, since the
/// offline server can fill them in. Changes nothing.
bool isUsable(const Json& reply);
/// Usable, and with the player in it.
bool isComplete(const Json& reply);

/// Makes and registers every long-lived manager from a complete reply, in place of those of an earlier start-up.
StartScreenOptions apply(const Json& reply);

} // namespace InitialData
