#include "platform/desktop/SpriteTextures.h"

#include "platform/core/Log.h"
#include "platform/io/Resources.h"

#include <SDL_image.h>

#include <span>

namespace {

/// How much is kept besides what the last frame drew.
constexpr std::size_t SPARE_BYTES = 20 << 20;
/// A picture may be stretched this much before the next larger one is taken.
constexpr float MAX_STRETCH = 1.2f;

/// Clear pixels are black, which filtering would smear into a dark fringe: give them a neighbour's colour. Answers
/// where the pixels that are not wholly clear lie, and one more, in texture coordinates.
SDL_FRect bleedEdges(SDL_Surface& surface) {
    const int pitch = surface.pitch / 4;
    const auto bleed = [](std::uint32_t& pixel, std::uint32_t neighbour) {
        if (pixel == 0 && neighbour >> 24)
            pixel = neighbour & 0xffffff;
    };
    int left = surface.w, right = -1, top = surface.h, bottom = -1;
    for (int y = 0; y < surface.h; ++y) {
        auto* row = static_cast<std::uint32_t*>(surface.pixels) + y * pitch;
        for (int x = 0; x < surface.w; ++x) {
            if (row[x] == 0) {
                bleed(row[x], x > 0 ? row[x - 1] : 0);
                bleed(row[x], x + 1 < surface.w ? row[x + 1] : 0);
                bleed(row[x], y > 0 ? row[x - pitch] : 0);
                bleed(row[x], y + 1 < surface.h ? row[x + pitch] : 0);
            } else if (row[x] >> 24) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = y;
            }
        }
    }
    if (right < 0)
        return {0, 0, 0, 0};
    // Filtering reaches one pixel further.
    left = std::max(left - 1, 0);
    top = std::max(top - 1, 0);
    right = std::min(right + 2, surface.w);
    bottom = std::min(bottom + 2, surface.h);
    const auto width = static_cast<float>(surface.w), height = static_cast<float>(surface.h);
    return {static_cast<float>(left) / width, static_cast<float>(top) / height,
            static_cast<float>(right - left) / width, static_cast<float>(bottom - top) / height};
}

} // namespace

SpriteTextures::Picture SpriteTextures::picture(const SpriteInfo& sprite, float magnification) {
    const auto isEnough = [magnification](int percent) {
        return static_cast<float>(percent) * MAX_STRETCH >= magnification * 100;
    };
    const int percent = *std::find_if(sprite.scales.begin(), sprite.scales.end() - 1, isEnough);
    const auto [place, isNew] = entries_.try_emplace({&sprite, percent});
    Entry& entry = place->second;
    if (isNew) {
        entry = load(sprite, percent);
        bytes_ += entry.bytes;
    }
    if (std::exchange(entry.lastUsed, frame_) != frame_)
        bytesInFrame_ += entry.bytes;
    return {entry.texture.get(), entry.opaque, entry.content};
}

void SpriteTextures::nextFrame() {
    while (bytes_ - bytesInFrame_ > SPARE_BYTES) {
        const auto oldest =
            std::ranges::min_element(entries_, {}, [](const auto& each) { return each.second.lastUsed; });
        bytes_ -= oldest->second.bytes;
        entries_.erase(oldest);
    }
    bytesInFrame_ = 0;
    ++frame_;
}

SdlPtr<SDL_Surface> SpriteTextures::loadSurface(const std::string& name, int percent) {
    const auto file = Resources::folder() / "art" / fmt::format("{}@{}.png", name, percent);
    const SdlPtr<SDL_Surface> image(IMG_Load(file.c_str()));
    if (!image) {
        Log::error("cannot read a sprite: {}", SDL_GetError());
        return nullptr;
    }
    return SdlPtr<SDL_Surface>(SDL_ConvertSurfaceFormat(image.get(), SDL_PIXELFORMAT_ARGB8888, 0));
}

SpriteTextures::Entry SpriteTextures::load(const SpriteInfo& sprite, int percent) {
    const SdlPtr<SDL_Surface> surface = loadSurface(sprite.name, percent);
    if (!surface)
        return {};
    const std::span pixels(static_cast<const std::uint32_t*>(surface->pixels), surface->pitch / 4 * surface->h);
    const bool opaque = std::ranges::all_of(pixels, [](std::uint32_t pixel) { return pixel >> 24 == 0xff; });
    const SDL_FRect content = opaque ? SDL_FRect{0, 0, 1, 1} : bleedEdges(*surface);
    SdlPtr<SDL_Texture> texture(SDL_CreateTextureFromSurface(&renderer_, surface.get()));
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return {std::move(texture), pixels.size_bytes(), opaque, content};
}
