#pragma once

#include "platform/render/Sprite.h"

#include <algorithm>
#include <string_view>

/// The pictures of goals, boosters and items, by the keys that the game's data uses for them.
struct IconsHolder {
    /// The empty sprite when no icon has that name.
    Sprite GetIconSpriteByName(std::string_view name) const {
        const auto found = std::find_if(IconsSprites.begin(), IconsSprites.end(),
                                        [name](const Sprite& icon) { return icon.name() == name; });
        return found == IconsSprites.end() ? Sprite() : *found;
    }

    /// The first icon of the list when none has that name.
    Sprite GetIconOrFirst(std::string_view name) const {
        const Sprite icon = GetIconSpriteByName(name);
        return icon || IconsSprites.empty() ? icon : IconsSprites.front();
    }

    std::vector<Sprite> IconsSprites;
};
