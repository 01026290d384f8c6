#pragma once

#include "platform/core/Json.h"

/// What the built-in server has to offer, in the form in which it sends it.
namespace ServerContent {

/// The value of one key of the initial data, from content/server/; of player data, that of a new player.
const Json& initial(const std::string& key);

/// The description of every level, in the order of their ids.
const Json& levels();

/// The short record of a level, from its description.
Json shortRecord(const Json& level);

} // namespace ServerContent
