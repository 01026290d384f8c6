#pragma once

#include "platform/render/Font.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

struct _TTF_Font;

/// The game's typeface, through SDL2_ttf. It needs no window.
class TtfFont final : public Font {
public:
    struct Bitmap {
        int width = 0, height = 0;
        /// Its top left corner, from the pen; y is up.
        int left = 0, top = 0;
        std::vector<std::uint8_t> coverage;
    };

    static TtfFont& game();
    ~TtfFont() override;

    float advance(char32_t letter) override;
    bool canDraw(char32_t letter) override;
    Bitmap rasterise(char32_t letter, int size, int outline);

private:
    TtfFont() = default;
    _TTF_Font* face(int size, int outline);

    _TTF_Font* face_ = nullptr;
    int size_ = 0;
    std::unordered_map<char32_t, float> advances_;
};
