#pragma once

#include "meta/comics/characters/GirlController.h"

/// The heroine in her dress 1 to 10 (another number gives the nearest of those), with her feet on her object's origin.
/// She is about 3.8 units tall at scale 1, so under a canvas the scale 100 makes her 380 pixels tall.
GirlController& makeGirl(SceneObject& parent, int dress);

/// The character of a template path, such as "Characters/GirlDress3" or "Characters/Owl"; null for an unknown path.
ComicsCharacterController* makeCharacter(SceneObject& parent, const std::string& path);
