/*
 * Hands out glyphs from one shared texture, rasterising each combination of letter, size and
 * outline when it is first asked for. New glyphs fill rows from left to right. When no row is
 * left, all are forgotten, so an area handed out earlier may then be overwritten.
 */
#include "platform/desktop/GlyphAtlas.h"

#include "platform/desktop/TtfFont.h"

#include <vector>

namespace {

std::uint64_t keyOf(char32_t letter, int size, int outline) {
    // The letter takes the upper 32 bits; outline must stay below 4096 to keep clear of size. Size
    // 32 with outline 2 gives 0x20002 in the lower half.
    return std::uint64_t{letter} << 32 | static_cast<std::uint32_t>(size << 12 | outline);
}

} // namespace

bool GlyphAtlas::holds(char32_t letter, int size, int outline) const {
    return glyphs_.contains(keyOf(letter, size, outline));
}

GlyphAtlas::Glyph GlyphAtlas::glyph(char32_t letter, int size, int outline) {
    const std::uint64_t key = keyOf(letter, size, outline);
    if (const auto found = glyphs_.find(key); found != glyphs_.end())
        return found->second;
    if (!texture_) {
        // Not with the window: making it would hold up the first frame, which shows no text.
        texture_.reset(SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, SIDE, SIDE));
        if (!texture_)
            throwSdlError("cannot make a texture");
        SDL_SetTextureBlendMode(texture_.get(), SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture_.get(), SDL_ScaleModeLinear);
    }
    // A clear border keeps filtering from reaching the neighbours.
    const TtfFont::Bitmap bitmap = TtfFont::game().rasterise(letter, size, outline);
    // Two clear pixels on each side: a 10 by 12 bitmap reserves 14 by 16. The glyph handed back is
    // 12 by 14, keeping one of them for soft edges, hence the shift of left and top by one.
    const SDL_Rect area = reserve(bitmap.width + 4, bitmap.height + 4);
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(area.w * area.h), 0x00ffffff);
    for (int i = 0; i < bitmap.width * bitmap.height; ++i)
        pixels[(i / bitmap.width + 2) * area.w + i % bitmap.width + 2] |= std::uint32_t{bitmap.coverage[i]} << 24;
    SDL_UpdateTexture(texture_.get(), &area, pixels.data(), area.w * 4);
    return glyphs_[key] = {{area.x + 1, area.y + 1, area.w - 2, area.h - 2}, bitmap.left - 1, bitmap.top + 1};
}

SDL_Rect GlyphAtlas::reserve(int width, int height) {
    if (cursor_.x + width > SIDE) {
        cursor_ = {0, cursor_.y + rowHeight_};
        rowHeight_ = 0;
    }
    if (cursor_.y + height > SIDE) {
        glyphs_.clear();
        cursor_ = {0, 0};
        rowHeight_ = 0;
    }
    const SDL_Rect area{cursor_.x, cursor_.y, width, height};
    cursor_.x += width;
    rowHeight_ = std::max(rowHeight_, height);
    return area;
}
