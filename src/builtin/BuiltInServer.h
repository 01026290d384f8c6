#pragma once

#include "platform/core/Json.h"
#include "platform/io/Http.h"

#include <memory>

/// The game server for a game that is given no other: it answers from content/. It keeps no copy of the player, whose
/// only record is the offline server's files.
class BuiltInServer {
public:
    /// The address to give the request client. No name under ".invalid" ever resolves.
    static constexpr const char* URL = "http://built-in.invalid/";

    /// The content of a kind's file; none when there is no such file.
    using LoadSaved = std::function<std::optional<Json>(const std::string& dataKind)>;

    /// Looks into the data folder of the running game.
    BuiltInServer();
    explicit BuiltInServer(LoadSaved loadSaved);

    /// It is an InProcessHttp::Handler. The host of the request's address plays no part.
    HttpResponse operator()(const HttpRequest& request) const;

private:
    LoadSaved loadSaved_;
    /// The session that the last login opened, once its first initial data has counted it. Copies of a server share
    /// it, as they answer for the same game.
    std::shared_ptr<std::optional<int>> session_ = std::make_shared<std::optional<int>>();
};
