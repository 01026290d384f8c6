#include "platform/desktop/SpriteTextures.h"

#include "platform/core/Log.h"
#include "platform/desktop/PictureLibraries.h"
#include "platform/io/Resources.h"

#include <span>

namespace {

/// How much is kept besides what the last frame drew.
constexpr std::size_t SPARE_BYTES = 20 << 20;
/// A picture may be stretched this much before the next larger one is taken.
constexpr float MAX_STRETCH = 1.2f;
/// The side of a sheet, and the sides of its slots, each with a border of one pixel: pieces and tiles take one size,
/// and at larger windows the next.
constexpr int SHEET_SIDE = 2048;
constexpr int SLOT_SIDES[] = {128 + 2, 256 + 2};

/// The picture with a border that repeats its edge pixels, so that filtering at its edges finds what it would find at
/// the edges of a texture of its own.
SdlPtr<SDL_Surface> withBorder(SDL_Surface& surface) {
    SdlPtr<SDL_Surface> framed(
        SDL_CreateRGBSurfaceWithFormat(0, surface.w + 2, surface.h + 2, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!framed)
        return nullptr;
    const int from = surface.pitch / 4, to = framed->pitch / 4;
    const auto* source = static_cast<const std::uint32_t*>(surface.pixels);
    auto* target = static_cast<std::uint32_t*>(framed->pixels);
    for (int y = 0; y < framed->h; ++y) {
        const int row = std::clamp(y - 1, 0, surface.h - 1);
        for (int x = 0; x < framed->w; ++x)
            target[y * to + x] = source[row * from + std::clamp(x - 1, 0, surface.w - 1)];
    }
    return framed;
}

/// `inner`, given in the coordinates of `outer`, in those of the texture that `outer` lies in.
SDL_FRect within(const SDL_FRect& outer, const SDL_FRect& inner) {
    return {outer.x + inner.x * outer.w, outer.y + inner.y * outer.h, inner.w * outer.w, inner.h * outer.h};
}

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
    return entry.picture;
}

void SpriteTextures::nextFrame() {
    while (bytes_ - bytesInFrame_ > SPARE_BYTES) {
        const auto oldest =
            std::ranges::min_element(entries_, {}, [](const auto& each) { return each.second.lastUsed; });
        bytes_ -= oldest->second.bytes;
        release(oldest->second);
        entries_.erase(oldest);
    }
    bytesInFrame_ = 0;
    ++frame_;
}

SdlPtr<SDL_Surface> SpriteTextures::loadSurface(const std::string& name, int percent) {
    const auto file = Resources::folder() / "art" / fmt::format("{}@{}.png", name, percent);
    const SdlPtr<SDL_Surface> image(ImageLibrary::get().IMG_Load(file.c_str()));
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
    Entry entry{.bytes = pixels.size_bytes(), .picture = {.opaque = opaque, .content = content}};
    if (placeInSheet(entry, *surface))
        return entry;
    entry.texture.reset(SDL_CreateTextureFromSurface(&renderer_, surface.get()));
    SDL_SetTextureScaleMode(entry.texture.get(), SDL_ScaleModeLinear);
    entry.picture.texture = entry.texture.get();
    return entry;
}

bool SpriteTextures::placeInSheet(Entry& entry, SDL_Surface& surface) {
    const int side = std::max(surface.w, surface.h) + 2;
    const auto fitting = std::ranges::find_if(SLOT_SIDES, [side](int slotSide) { return side <= slotSide; });
    if (fitting == std::end(SLOT_SIDES))
        return false;
    const int perRow = SHEET_SIDE / *fitting;
    auto sheet = std::ranges::find_if(sheets_, [&](const Sheet& each) {
        return each.slotSide == *fitting && (!each.texture || !each.freeSlots.empty());
    });
    if (sheet == sheets_.end())
        sheet = sheets_.insert(sheets_.end(), Sheet{.slotSide = *fitting});
    if (!sheet->texture) {
        sheet->texture.reset(
            SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, SHEET_SIDE, SHEET_SIDE));
        if (!sheet->texture)
            return false;
        SDL_SetTextureScaleMode(sheet->texture.get(), SDL_ScaleModeLinear);
        sheet->freeSlots.resize(static_cast<std::size_t>(perRow * perRow));
        // Taken from the back: the first slots first.
        std::ranges::generate(sheet->freeSlots, [n = perRow * perRow]() mutable { return --n; });
    }
    const SdlPtr<SDL_Surface> framed = withBorder(surface);
    if (!framed)
        return false;
    const int slot = sheet->freeSlots.back();
    const SDL_Rect place{slot % perRow * *fitting, slot / perRow * *fitting, framed->w, framed->h};
    if (SDL_UpdateTexture(sheet->texture.get(), &place, framed->pixels, framed->pitch) != 0)
        return false;
    sheet->freeSlots.pop_back();
    entry.sheet = static_cast<int>(sheet - sheets_.begin());
    entry.slot = slot;
    entry.picture.texture = sheet->texture.get();
    const float unit = 1.f / SHEET_SIDE;
    entry.picture.area = {static_cast<float>(place.x + 1) * unit, static_cast<float>(place.y + 1) * unit,
                          static_cast<float>(surface.w) * unit, static_cast<float>(surface.h) * unit};
    entry.picture.content = within(entry.picture.area, entry.picture.content);
    return true;
}

void SpriteTextures::release(Entry& entry) {
    if (entry.sheet < 0)
        return;
    Sheet& sheet = sheets_[static_cast<std::size_t>(entry.sheet)];
    sheet.freeSlots.push_back(entry.slot);
    const int perRow = SHEET_SIDE / sheet.slotSide;
    if (sheet.freeSlots.size() == static_cast<std::size_t>(perRow * perRow)) {
        sheet.texture.reset();
        sheet.freeSlots.clear();
    }
}
