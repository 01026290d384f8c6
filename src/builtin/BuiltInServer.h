#pragma once

#include "platform/io/Http.h"

/// The game server for a game that is given no other: it answers from content/. It keeps no copy of the player, whose
/// only record is the offline server's files.
class BuiltInServer {
public:
    /// The address to give the request client. No name under ".invalid" ever resolves.
    static constexpr const char* URL = "http://built-in.invalid/";

    using IsSaved = std::function<bool(const std::string& dataKind)>;

    /// Asks the data folder of the running game which kinds are saved.
    BuiltInServer();
    explicit BuiltInServer(IsSaved isSaved);

    /// It is an InProcessHttp::Handler. The host of the request's address plays no part.
    HttpResponse operator()(const HttpRequest& request) const;

private:
    IsSaved isSaved_;
};
