#pragma once

#include "platform/render/Sprite.h"

/// Carries what the level start has loaded across the change of scene.
struct AssetManager {
    static AssetManager& instance() {
        static AssetManager assets;
        return assets;
    }

    Sprite gameBackground;
};
