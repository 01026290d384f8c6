/*
 * Looks up sprites by name in a catalogue that is parsed from JSON at the first lookup. A Sprite
 * holds only a pointer to its entry, which stays valid because the map is not changed once it is
 * built.
 */
#include "platform/render/Sprite.h"

#include "platform/core/Flaws.h"
#include "platform/io/Resources.h"

#include <stdexcept>

namespace {

const std::unordered_map<std::string, SpriteInfo>& catalogue() {
    static const auto sprites = [] {
        // Not our ordered Json: building an object of hundreds of keys, it would compare each new key with all the
        // earlier ones, and the first frame would wait for that.
        const auto list = nlohmann::json::parse(Resources::text("art/sprites.json").value_or(""), nullptr, false);
        // Parsing is told not to throw, so malformed text ends up here as well.
        if (!list.is_object())
            throw std::runtime_error("the game's art is missing from " + Resources::folder().string());
        std::unordered_map<std::string, SpriteInfo> all;
        for (const auto& [name, entry] : list.items()) {
            const std::array<float, 2> pivot = entry.at("pivot");
            // In the order left, top, right, bottom, as the fields of SpriteInfo take them.
            const std::array<float, 4> border = entry.at("slice");
            all[name] = {name,
                         {entry.at("width").get<float>(), entry.at("height").get<float>()},
                         {pivot[0], pivot[1]},
                         border[0],
                         border[1],
                         border[2],
                         border[3],
                         entry.at("scales")};
        }
        return all;
    }();
    return sprites;
}

} // namespace

Sprite::Sprite(const std::string& spriteName) : Sprite(find(spriteName)) {
    // An empty name is a deliberate way to ask for no sprite, so it is not reported.
    if (!info_ && !spriteName.empty())
        Flaws::report("missing sprite: " + spriteName);
}

Sprite Sprite::find(const std::string& spriteName) {
    Sprite sprite;
    if (const auto found = catalogue().find(spriteName); found != catalogue().end())
        sprite.info_ = &found->second;
    return sprite;
}

const std::string& Sprite::name() const {
    // Static, because the function returns a reference.
    static const std::string none;
    return info_ ? info_->name : none;
}
