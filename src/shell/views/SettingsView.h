#pragma once

#include "platform/ui/RectTransform.h"
#include "shell/SettingsButtonManager.h"

/// The round "SettingsButton"; 96 is a good size. Its panel unfolds upwards, so it belongs near the bottom of the
/// screen. In a level the panel also has the "ExitButton".
SettingsButtonManager& makeSettingsButton(SceneObject& parent, const Place& place, bool inLevel);
