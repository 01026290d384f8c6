#pragma once

#include "platform/ui/Button.h"

/// The top bar and the buttons at the edges of the screen. Returns the "HomeButton", which starts hidden.
Button& addMapHud(SceneObject& map);
