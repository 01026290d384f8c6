#pragma once

#include "platform/scene/Component.h"

#include <optional>

/// Reads an asset bundle that ships with the game.
namespace AssetsLoader {

/// The bundle's bytes, or none with the error text.
using Complete = Callback<const std::optional<std::string>&, const std::string&>;

/// `host` runs the routine; `complete` comes on a later frame.
void StartLoading(const std::string& bundleName, Complete complete, Component& host);

} // namespace AssetsLoader
