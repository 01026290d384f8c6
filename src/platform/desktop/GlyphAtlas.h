#pragma once

#include "platform/desktop/Sdl.h"

#include <cstdint>
#include <unordered_map>

/// One texture that holds the glyphs in use, in rows, made with the first of them. When it is full it starts afresh.
class GlyphAtlas {
public:
    static constexpr int SIDE = 1024;

    struct Glyph {
        SDL_Rect area;
        /// Its top left corner, from the pen; y is up.
        int left, top;
    };

    explicit GlyphAtlas(SDL_Renderer& renderer) : renderer_(renderer) {}

    bool holds(char32_t letter, int size, int outline) const;
    Glyph glyph(char32_t letter, int size, int outline);
    /// Null before the first glyph.
    SDL_Texture* texture() const { return texture_.get(); }

private:
    SDL_Rect reserve(int width, int height);

    SDL_Renderer& renderer_;
    SdlPtr<SDL_Texture> texture_;
    std::unordered_map<std::uint64_t, Glyph> glyphs_;
    SDL_Point cursor_{0, 0};
    int rowHeight_ = 0;
};
