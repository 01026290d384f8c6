#pragma once

#include "net/ServerError.h"

namespace Match3Core::Network {

/// Shows errors to the player, or only notes them.
struct ErrorManager {
    /// Opens the error dialog. Without `retryFunction` its button restarts the game at the preloader; with one the
    /// dialog can also be closed, which calls `onDismissed`.
    static void ShowError(const ServerError& error, OnComplete retryFunction = {}, OnComplete onDismissed = {});
    /// The same for an error found on the client.
    static void ShowError(const std::string& error, OnComplete retryFunction = {}, OnComplete onDismissed = {});

    static void HandleError(const ServerError& error);
    static void HandleErrors(const ServerErrors& errors);
};

} // namespace Match3Core::Network

using Match3Core::Network::ErrorManager;
