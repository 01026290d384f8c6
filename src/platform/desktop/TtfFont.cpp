/*
 * Measures and rasterises single letters through one font handle, which is opened on first use.
 * Each query gets the handle from face(), which first switches it to the size and outline wanted,
 * so those settings hold only until the next call. Advances are cached as fractions of the font
 * size, while bitmaps are made anew each time.
 */
#include "platform/desktop/TtfFont.h"

#include "platform/desktop/PictureLibraries.h"
#include "platform/desktop/Sdl.h"
#include "platform/io/Resources.h"

namespace {
/// Advances are whole pixels, so they are measured large.
constexpr int MEASURING_SIZE = 512;

const FontLibrary& ttf() {
    return FontLibrary::get();
}

} // namespace

TtfFont& TtfFont::game() {
    static TtfFont font;
    return font;
}

TtfFont::~TtfFont() {
    if (face_) {
        ttf().TTF_CloseFont(face_);
        ttf().TTF_Quit();
    }
}

TTF_Font* TtfFont::face(int size, int outline) {
    if (!face_) {
        if (ttf().TTF_Init() != 0 || !(face_ = ttf().TTF_OpenFont((Resources::folder() / "font.ttf").c_str(), size)))
            throwSdlError("cannot open the game's font");
        ttf().TTF_SetFontHinting(face_, TTF_HINTING_NONE);
    }
    // Setting a size is skipped when it is the one in force. As `size_` starts at 0, the first
    // call sets it once more after opening.
    if (std::exchange(size_, size) != size)
        ttf().TTF_SetFontSize(face_, size);
    if (ttf().TTF_GetFontOutline(face_) != outline)
        ttf().TTF_SetFontOutline(face_, outline);
    return face_;
}

float TtfFont::advance(char32_t letter) {
    const auto [entry, isNew] = advances_.try_emplace(letter);
    if (isNew) {
        int pixels = 0;
        ttf().TTF_GlyphMetrics32(face(MEASURING_SIZE, 0), letter, nullptr, nullptr, nullptr, nullptr, &pixels);
        // An advance of 256 pixels is kept as 0.5, to be multiplied by whatever size is drawn. If
        // the metrics cannot be had, 0 is cached.
        entry->second = static_cast<float>(pixels) / MEASURING_SIZE;
    }
    return entry->second;
}

bool TtfFont::canDraw(char32_t letter) {
    return ttf().TTF_GlyphIsProvided32(face(MEASURING_SIZE, 0), letter);
}

TtfFont::Bitmap TtfFont::rasterise(char32_t letter, int size, int outline) {
    TTF_Font* font = face(size, outline);
    const SdlPtr<SDL_Surface> line(ttf().TTF_RenderGlyph32_Blended(font, letter, {255, 255, 255, 255}));
    if (!line)
        return {};
    const auto coverageAt = [&line](int x, int y) {
        // The pitch is in bytes and a pixel takes 4 of them. The text is white, so only the alpha
        // in the top byte tells the coverage.
        const auto* row = static_cast<const std::uint32_t*>(line->pixels) + y * line->pitch / 4;
        return static_cast<std::uint8_t>(row[x] >> 24);
    };

    // The surface is a whole line high: keep only the ink.
    int left = line->w, right = 0, top = line->h, bottom = 0;
    for (int y = 0; y < line->h; ++y) {
        for (int x = 0; x < line->w; ++x) {
            if (coverageAt(x, y)) {
                left = std::min(left, x);
                right = std::max(right, x + 1);
                top = std::min(top, y);
                bottom = y + 1;
            }
        }
    }
    // Without ink, as for a space, `left` is still the full width and `right` still 0.
    if (left >= right)
        return {};
    // A bearing of -3 with ink from column 0 and no outline gives a left of -3. With an ascent of
    // 40, ink from row 10 and an outline of 2, the top is 28.
    int bearing = 0;
    ttf().TTF_GlyphMetrics32(font, letter, &bearing, nullptr, nullptr, nullptr, nullptr);
    // With an outline, the ascent counts it twice and the surface has grown by it on every side.
    Bitmap bitmap{right - left,
                  bottom - top,
                  left + std::min(bearing, 0) - outline,
                  ttf().TTF_FontAscent(font) - top - outline,
                  {}};
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            bitmap.coverage.push_back(coverageAt(x, y));
    return bitmap;
}
