#pragma once

#include "platform/core/Event.h"

#include <string>

namespace Scenes {

/// `build` creates the scene's objects; none of them awakes before it returns.
void add(std::string name, std::function<void()> build);

/// Replaces the scene at the end of the frame. The last request of a frame wins.
void load(std::string name);

const std::string& activeName();

/// Raised with the scene's name, after its objects have awoken and before they start.
Event<const std::string&>& loaded();

} // namespace Scenes
