#pragma once

#include "platform/desktop/Sdl.h"
#include "platform/render/Sprite.h"

#include <map>

/// Loads each sprite when it is first drawn, at the size that suits, and lets go of those not drawn for a while.
class SpriteTextures {
public:
    explicit SpriteTextures(SDL_Renderer& renderer) : renderer_(renderer) {}

    struct Picture {
        /// Null when its file cannot be read.
        SDL_Texture* texture = nullptr;
        bool opaque = false;
        /// Where its pixels that are not wholly clear lie, and one more, in texture coordinates from the top left.
        SDL_FRect content{0, 0, 1, 1};
    };

    /// `magnification` is window pixels to a pixel of the sprite.
    Picture picture(const SpriteInfo& sprite, float magnification);
    void nextFrame();

    static SdlPtr<SDL_Surface> loadSurface(const std::string& name, int percent);

private:
    struct Entry {
        SdlPtr<SDL_Texture> texture;
        std::size_t bytes = 0;
        bool opaque = false;
        SDL_FRect content{0, 0, 1, 1};
        long lastUsed = 0;
    };

    Entry load(const SpriteInfo& sprite, int percent);

    SDL_Renderer& renderer_;
    std::map<std::pair<const SpriteInfo*, int>, Entry> entries_;
    std::size_t bytes_ = 0;
    std::size_t bytesInFrame_ = 0;
    long frame_ = 1;
};
