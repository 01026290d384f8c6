#pragma once

#include "platform/desktop/Sdl.h"
#include "platform/render/Sprite.h"

#include <map>

/// Loads each sprite when it is first drawn, at the size that suits, and lets go of those not drawn for a while.
class SpriteTextures {
public:
    explicit SpriteTextures(SDL_Renderer& renderer) : renderer_(renderer) {}

    /// Texture coordinates run from the top left.
    struct Picture {
        /// Null when its file cannot be read.
        SDL_Texture* texture = nullptr;
        bool opaque = false;
        /// Where the picture lies in its texture, which it may share with others.
        SDL_FRect area{0, 0, 1, 1};
        /// Where its pixels that are not wholly clear lie, and one more.
        SDL_FRect content{0, 0, 1, 1};
    };

    /// `magnification` is window pixels to a pixel of the sprite.
    Picture picture(const SpriteInfo& sprite, float magnification);
    void nextFrame();

    static SdlPtr<SDL_Surface> loadSurface(const std::string& name, int percent);

private:
    /// Small pictures share the slots of a few large textures, so that a board of them draws in a few calls.
    struct Sheet {
        /// Null while no slot is taken.
        SdlPtr<SDL_Texture> texture;
        int slotSide = 0;
        std::vector<int> freeSlots;
    };
    struct Entry {
        /// Its own, or null when it lies in a sheet.
        SdlPtr<SDL_Texture> texture;
        int sheet = -1;
        int slot = -1;
        std::size_t bytes = 0;
        Picture picture;
        long lastUsed = 0;
    };

    Entry load(const SpriteInfo& sprite, int percent);
    /// Puts the picture into a free slot of a sheet, if it is small enough and there is room.
    bool placeInSheet(Entry& entry, SDL_Surface& surface);
    void release(Entry& entry);

    SDL_Renderer& renderer_;
    std::vector<Sheet> sheets_;
    std::map<std::pair<const SpriteInfo*, int>, Entry> entries_;
    std::size_t bytes_ = 0;
    std::size_t bytesInFrame_ = 0;
    long frame_ = 1;
};
