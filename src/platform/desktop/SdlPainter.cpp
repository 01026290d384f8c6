/*
 * Turns a frame's draw calls into few SDL geometry calls. paintFrame lets the engine draw into the
 * painter; begin measures and clears the output, and the other calls rely on the viewport it sets.
 * Triangles, glyphs and the blurred still pass through add, which converts them to output pixels
 * and queues them in batches, and flush hands those to SDL. A batch holds neither its clip nor
 * ownership of its texture, so flush must come before either changes. Between beginBars and
 * endBars, triangles are set aside, then enlarged to cover the bars.
 */
#include "platform/desktop/SdlPainter.h"

#include "platform/Engine.h"
#include "platform/render/Brush.h"
#include "platform/scene/Screen.h"

namespace {

constexpr SDL_Color BAR_COLOR{0x1c, 0x0a, 0x33, 0xff};
/// Over the backdrop where it fills the bars, so that the screen stands out.
constexpr Color BAR_SHADE = Color::hex(0x1c0a33, 0.6f);

SDL_Color toSdl(Color color) {
    // Clamped and rounded to the nearest step: 0.5 becomes 127.5 + 0.5 = 128, and 1 becomes 255.
    const auto byte = [](float value) { return static_cast<Uint8>(math::clamp01(value) * 255 + 0.5f); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

SdlPtr<SDL_Surface> resized(SDL_Surface& source, int width, int height) {
    // The result takes the source's format, because the stretch works only between 32-bit surfaces
    // of one format.
    SdlPtr<SDL_Surface> result(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, source.format->format));
    SDL_SoftStretchLinear(&source, nullptr, result.get(), nullptr);
    return result;
}

/// Halving and doubling with a linear filter spreads each pixel over its neighbours.
SdlPtr<SDL_Surface> blurred(SdlPtr<SDL_Surface> image) {
    // A picture of 1920 x 1080 shrinks to 240 x 135, and the doubling below brings it to 960 x
    // 540. The check of the width keeps it from reaching zero.
    while (image->h > 160 && image->w > 1)
        image = resized(*image, image->w / 2, image->h / 2);
    for (int i = 0; i < 2; ++i)
        image = resized(*image, image->w * 2, image->h * 2);
    return image;
}

bool isSame(const SDL_FPoint& a, const SDL_FPoint& b) {
    return a.x == b.x && a.y == b.y;
}

/// Whether a straight quad's corners a, b, c, d, as two triangles a b c and a c d, also meet the texture straight.
bool isUpright(std::span<const SDL_Vertex> quad) {
    if (!isSame(quad[0].position, quad[3].position) || !isSame(quad[2].position, quad[4].position))
        return false;
    // The fifth entry is the first corner again, so that the loop walks all four edges.
    const SDL_Vertex* corners[] = {&quad[0], &quad[1], &quad[2], &quad[5], &quad[0]};
    bool straight = true;
    for (int i = 0; i < 4; ++i) {
        const SDL_Vertex& from = *corners[i];
        const SDL_Vertex& to = *corners[i + 1];
        // An edge must run along one axis in the output and along the same one in the texture.
        // Slanted edges and quarter turns match neither, and an edge without length matches both:
        // each of these is refused.
        const bool alongX = from.position.y == to.position.y && (from.tex_coord.y == to.tex_coord.y);
        const bool alongY = from.position.x == to.position.x && (from.tex_coord.x == to.tex_coord.x);
        straight = straight && alongX != alongY;
    }
    return straight;
}

/// Whether the triangles are one quad of a single colour that fills `area` and hides whatever lies under it.
bool fillsWholly(std::span<const SDL_Vertex> quad, const SDL_Rect& area) {
    if (quad.size() != 6 || !isSame(quad[0].position, quad[3].position) || !isSame(quad[2].position, quad[4].position))
        return false;
    const SDL_Color color = quad[0].color;
    const bool isPlain = color.a == 255 && std::ranges::all_of(quad, [color](const SDL_Vertex& vertex) {
                             return vertex.color.r == color.r && vertex.color.g == color.g &&
                                    vertex.color.b == color.b && vertex.color.a == color.a;
                         });
    // Triangles a b c and a c d fill their box when a and c are opposite corners, and b and d the other two.
    const SDL_FPoint &a = quad[0].position, &b = quad[1].position, &c = quad[2].position, &d = quad[5].position;
    // The two corners that a box with the diagonal a to c must have; b and d may take them in
    // either order.
    const SDL_FPoint below{a.x, c.y}, beside{c.x, a.y};
    const bool isBox = a.x != c.x && a.y != c.y &&
                       ((isSame(b, below) && isSame(d, beside)) || (isSame(b, beside) && isSame(d, below)));
    // A pixel is drawn when its centre lies inside.
    const auto reaches = [](float low, float high, int from, int length) {
        // For an area from 0 with a length of 100, the centres run from 0.5 to 99.5, so the box
        // must start below 0.5 and end above 99.5.
        return std::min(low, high) < static_cast<float>(from) + 0.5f &&
               std::max(low, high) > static_cast<float>(from + length) - 0.5f;
    };
    return isPlain && isBox && reaches(a.x, c.x, area.x, area.w) && reaches(a.y, c.y, area.y, area.h);
}

} // namespace

void SdlPainter::Bounds::include(const Bounds& other) {
    min = {std::min(min.x, other.min.x), std::min(min.y, other.min.y)};
    max = {std::max(max.x, other.max.x), std::max(max.y, other.max.y)};
}

bool SdlPainter::Bounds::meets(const Bounds& other) const {
    // Boxes that only share an edge do not meet, so neighbouring cells do not keep each other from
    // joining earlier batches.
    return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
}

SdlPainter::Bounds SdlPainter::visibleBounds(std::span<const SDL_Vertex> vertices, const SDL_FRect& content) {
    // A pixel is drawn when its centre lies inside, and the content reaches one texel further than its pixels: no
    // margin is needed.
    constexpr float FAR = std::numeric_limits<float>::max();
    // Inside out at first, so that the first box included replaces both corners.
    Bounds bounds{{FAR, FAR}, {-FAR, -FAR}};
    const auto include = [&bounds](float x0, float x1, float y0, float y1) {
        bounds.include({{std::min(x0, x1), std::min(y0, y1)}, {std::max(x0, x1), std::max(y0, y1)}});
    };
    // Along one axis: where the content's edges fall between two corners.
    const auto span = [](float from, float to, float uvFrom, float uvTo, float low, float high) {
        // Without a change in the texture coordinate there is nothing to divide by, and the whole
        // stretch counts.
        if (uvFrom == uvTo)
            return std::pair(from, to);
        // With corners at 100 and 200 for coordinates 0 and 1, content from 0.25 to 0.75 gives 125
        // and 175. A mirrored picture gives them in reverse, which `include` puts in order.
        const auto at = [&](float uv) {
            return from + std::clamp((uv - uvFrom) / (uvTo - uvFrom), 0.f, 1.f) * (to - from);
        };
        return std::pair(at(low), at(high));
    };
    // Six vertices may be a quad, but need not be: isUpright checks the shared corners, and a
    // group that fails counts with all its corners.
    if (vertices.size() % 6 == 0) {
        for (std::size_t i = 0; i < vertices.size(); i += 6) {
            const auto quad = vertices.subspan(i, 6);
            if (!isUpright(quad)) {
                for (const SDL_Vertex& vertex : quad)
                    include(vertex.position.x, vertex.position.x, vertex.position.y, vertex.position.y);
                continue;
            }
            const SDL_Vertex& a = quad[0];
            const SDL_Vertex& c = quad[2];
            const auto [x0, x1] =
                span(a.position.x, c.position.x, a.tex_coord.x, c.tex_coord.x, content.x, content.x + content.w);
            const auto [y0, y1] =
                span(a.position.y, c.position.y, a.tex_coord.y, c.tex_coord.y, content.y, content.y + content.h);
            include(x0, x1, y0, y1);
        }
        return bounds;
    }
    for (const SDL_Vertex& vertex : vertices)
        include(vertex.position.x, vertex.position.x, vertex.position.y, vertex.position.y);
    return bounds;
}

Viewport::Viewport(int outputWidth, int outputHeight) {
    // The tighter axis decides the size. The 0.01 taken off before rounding up keeps a float error
    // from adding a pixel: 1080.0001 stays 1080, while 607.5 becomes 608.
    const Vec2 room = Vec2(outputWidth, outputHeight) / Screen::size();
    const Vec2 size = glm::ceil(Screen::size() * std::min(room.x, room.y) - 0.01f);
    // At least one pixel, even for an output without any, so that the scale is not zero when
    // toScreen divides by it.
    area.w = std::max(static_cast<int>(size.x), 1);
    area.h = std::max(static_cast<int>(size.y), 1);
    area.x = (outputWidth - area.w) / 2;
    area.y = (outputHeight - area.h) / 2;
    // Taken from the rounded area, so that the screen fills it exactly; the two axes may differ
    // slightly.
    scale = Vec2(area.w, area.h) / Screen::size();
}

SDL_FPoint Viewport::toOutput(Vec2 screen) const {
    // The screen's y grows upwards and the output's downwards. With the area at x 240, y 0 and
    // 1080 high, and a scale of 2, the screen's (10, 500) lands at (260, 80); toScreen goes the
    // same way back.
    return {static_cast<float>(area.x) + screen.x * scale.x, static_cast<float>(area.y + area.h) - screen.y * scale.y};
}

Vec2 Viewport::toScreen(Vec2 output) const {
    return Vec2(output.x - static_cast<float>(area.x), static_cast<float>(area.y + area.h) - output.y) / scale;
}

void SdlPainter::paintFrame() {
    Engine::current().draw(*this);
    // Sends what still waits, so that none of this frame is missing and no batch keeps a pointer
    // to a texture that a later nextFrame may free.
    flush();
    sprites_.nextFrame();
}

SdlPtr<SDL_Surface> SdlPainter::readPixels() {
    // Waiting triangles are not in the renderer yet and would be missing. Only the screen's area
    // is read, without the bars.
    flush();
    SdlPtr<SDL_Surface> image(
        SDL_CreateRGBSurfaceWithFormat(0, viewport_.area.w, viewport_.area.h, 32, SDL_PIXELFORMAT_RGB888));
    if (!image)
        throwSdlError("cannot make a picture");
    SDL_RenderReadPixels(&renderer_, &viewport_.area, image->format->format, image->pixels, image->pitch);
    return image;
}

void SdlPainter::begin(Color background) {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(&renderer_, &width, &height);
    output_ = {0, 0, width, height};
    viewport_ = Viewport(width, height);
    background_ = background;
    const bool hasBars = viewport_.area.w < width || viewport_.area.h < height;
    const SDL_Color clear = hasBars ? BAR_COLOR : toSdl(background);
    SDL_SetRenderDrawColor(&renderer_, clear.r, clear.g, clear.b, 255);
    SDL_RenderClear(&renderer_);
    // An empty clip differs from the screen's area, so setClip is sure to pass the new one to SDL,
    // even if the last frame ended with the same.
    clip_ = {};
    setClip(std::nullopt);
    if (hasBars) {
        const SDL_Color ground = toSdl(background);
        SDL_SetRenderDrawColor(&renderer_, ground.r, ground.g, ground.b, 255);
        SDL_RenderFillRect(&renderer_, &viewport_.area);
    }
}

bool SdlPainter::hasBars() const {
    return viewport_.area.w < output_.w || viewport_.area.h < output_.h;
}

void SdlPainter::beginBars() {
    // Until endBars, drawTriangles only collects, while clips, glyphs and blurred stills are
    // ignored.
    drawingBars_ = true;
    barParts_.clear();
}

void SdlPainter::endBars() {
    drawingBars_ = false;
    // With no backdrop the bars keep the colour that begin gave them.
    if (barParts_.empty())
        return;
    // The backdrop grows about the screen's middle until it covers the whole output.
    Rect drawn{barParts_.front().vertices.front().position, barParts_.front().vertices.front().position};
    for (const BarPart& part : barParts_)
        for (const Vertex& vertex : part.vertices)
            drawn = {glm::min(drawn.min, vertex.position), glm::max(drawn.max, vertex.position)};
    // The output's corners in screen pixels. The y axis turns over on the way, hence the sorting
    // into least and greatest below.
    const Vec2 corner = viewport_.toScreen({0, 0});
    const Vec2 oppositeCorner = viewport_.toScreen({static_cast<float>(output_.w), static_cast<float>(output_.h)});
    const Rect output{glm::min(corner, oppositeCorner), glm::max(corner, oppositeCorner)};
    const Vec2 middle = Screen::size() / 2.f;
    float growth = 1;
    // Each side asks for the growth that takes it to the output's edge, and the largest wins. With
    // the middle at 500, a backdrop from 0 and an output from -250, that is 750 / 500 = 1.5. A
    // side that does not reach beyond the middle is left out, as its divisor would be zero or
    // negative.
    for (int axis = 0; axis < 2; ++axis) {
        if (drawn.min[axis] < middle[axis])
            growth = std::max(growth, (middle[axis] - output.min[axis]) / (middle[axis] - drawn.min[axis]));
        if (drawn.max[axis] > middle[axis])
            growth = std::max(growth, (output.max[axis] - middle[axis]) / (drawn.max[axis] - middle[axis]));
    }

    // What waits belongs to the old clip. The new one is set directly, because setClip never
    // reaches beyond the screen.
    flush();
    clip_ = output_;
    SDL_RenderSetClipRect(&renderer_, &clip_);
    for (BarPart& part : barParts_) {
        for (Vertex& vertex : part.vertices)
            vertex.position = middle + (vertex.position - middle) * growth;
        add(part.texture, part.blend, part.vertices, part.area, part.content);
    }
    const auto shade = [&output](float x, float y) {
        return Vertex{glm::mix(output.min, output.max, Vec2(x, y)), BAR_SHADE, {x, y}};
    };
    add(nullptr, SDL_BLENDMODE_BLEND, twoTriangles(shade(0, 0), shade(1, 0), shade(1, 1), shade(0, 1)));
    flush();

    // The screen itself starts afresh.
    clip_ = viewport_.area;
    SDL_RenderSetClipRect(&renderer_, &clip_);
    // The enlarged backdrop and its shade also cover the screen's area, so the background is laid
    // over them there.
    const SDL_Color ground = toSdl(background_);
    SDL_SetRenderDrawColor(&renderer_, ground.r, ground.g, ground.b, 255);
    SDL_RenderFillRect(&renderer_, &viewport_.area);
}

void SdlPainter::setClip(const std::optional<Rect>& clip) {
    if (drawingBars_)
        return;
    SDL_Rect area = viewport_.area;
    if (clip) {
        const Rect box = clip->intersection({{}, Screen::size()});
        // The top left corner in the output is the box's least x and greatest y. A box without
        // overlap ends up with no size, and flush then draws nothing.
        const SDL_FPoint corner = viewport_.toOutput({box.min.x, box.max.y});
        const Vec2 size = glm::max(box.size() * viewport_.scale, Vec2());
        area = {math::roundToInt(corner.x), math::roundToInt(corner.y), math::roundToInt(size.x),
                math::roundToInt(size.y)};
    }
    // Batches do not record their clip, so waiting ones are drawn under the old one first. An
    // equal clip leaves them open for more triangles.
    if (!SDL_RectEquals(&area, &clip_)) {
        flush();
        clip_ = area;
        SDL_RenderSetClipRect(&renderer_, &clip_);
    }
}

void SdlPainter::drawTriangles(const SpriteInfo* sprite, float magnification, std::span<const Vertex> vertices,
                               Blend blend) {
    // The picture is chosen by its size in output pixels: a magnification of 0.5 at a scale of 2
    // asks for 100 percent.
    const SpriteTextures::Picture picture =
        sprite ? sprites_.picture(*sprite, magnification * viewport_.scale.y) : SpriteTextures::Picture();
    // The sprite could not be loaded. A null texture would draw its triangles as plain colour
    // instead.
    if (sprite && !picture.texture)
        return;
    // Without a graphics card, blending a backdrop is a good part of the frame.
    const bool covers = (picture.opaque || !sprite) &&
                        std::ranges::all_of(vertices, [](const Vertex& each) { return each.color.a >= 1; });
    const SDL_BlendMode normal = covers ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    if (drawingBars_) {
        // The vertices are copied, since the span only borrows them and they are needed until
        // endBars.
        barParts_.push_back({picture.texture,
                             blend == Blend::Additive ? SDL_BLENDMODE_ADD : normal,
                             {vertices.begin(), vertices.end()},
                             picture.area,
                             picture.content});
        return;
    }
    add(picture.texture, blend == Blend::Additive ? SDL_BLENDMODE_ADD : normal, vertices, picture.area,
        picture.content);
}

void SdlPainter::drawGlyph(const GlyphShape& shape, const GlyphPlace& place, Color color) {
    if (drawingBars_)
        return;
    constexpr int largest = 300;
    const int size = std::clamp(math::roundToInt(shape.size * viewport_.scale.y), 1, largest);
    // The size of one atlas pixel in the shape's units. A shape of 40 at a scale of 2.5 is
    // rendered at 100 with a unit of 0.4; one of 200 stops at 300 instead of 500, and its larger
    // unit stretches it to full size.
    const float unit = shape.size / static_cast<float>(size);
    // A thin outline keeps at least one pixel rather than being rounded away.
    const int outline = shape.outline > 0 ? std::clamp(math::roundToInt(shape.outline / unit), 1, largest / 4) : 0;
    if (!glyphs_.holds(shape.letter, size, outline))
        flush(); // a new glyph may take the place of one that the batch still needs
    const GlyphAtlas::Glyph glyph = glyphs_.glyph(shape.letter, size, outline);
    const SDL_Rect area = glyph.area;

    const Vec2 right = place.right * unit;
    const Vec2 up = place.up * unit;
    const Vec2 topLeft = place.origin + right * float(glyph.left) + up * float(glyph.top);
    const auto corner = [&](int x, int y) {
        // Atlas rows run downwards; the y is turned over here because add turns it over again.
        const Vec2 texel = Vec2(area.x + x, area.y + y) / float(GlyphAtlas::SIDE);
        return Vertex{topLeft + right * float(x) - up * float(y), color, {texel.x, 1 - texel.y}};
    };
    add(glyphs_.texture(), SDL_BLENDMODE_BLEND,
        twoTriangles(corner(0, 0), corner(area.w, 0), corner(area.w, area.h), corner(0, area.h)));
}

void SdlPainter::drawBlurredStill(int id, Color color) {
    if (drawingBars_)
        return;
    // The picture is taken only when the id changes, and shows what was drawn before this call.
    // readPixels flushes first, so no batch still uses the old texture when it is replaced.
    if (std::exchange(stillId_, id) != id) {
        still_.reset(SDL_CreateTextureFromSurface(&renderer_, blurred(readPixels()).get()));
        SDL_SetTextureScaleMode(still_.get(), SDL_ScaleModeLinear);
    }
    const auto corner = [color](float x, float y) { return Vertex{Screen::size() * Vec2(x, y), color, {x, y}}; };
    add(still_.get(), SDL_BLENDMODE_BLEND, twoTriangles(corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)));
}

void SdlPainter::add(SDL_Texture* texture, SDL_BlendMode blend, std::span<const Vertex> vertices, const SDL_FRect& area,
                     const SDL_FRect& content) {
    // A board draws each cell's pieces in turn, from a texture each: batches that followed the order alone would hold
    // a few triangles each, and each costs the graphics driver about as much as a large one.
    constexpr std::size_t LOOK_BACK = 48;
    if (vertices.empty())
        return;
    converted_.clear();
    for (const Vertex& vertex : vertices) {
        // The clamp keeps a sprite from showing its neighbours in a shared sheet. A vertex's v
        // grows upwards, so 1 maps to the top of `area`.
        converted_.push_back(
            {viewport_.toOutput(vertex.position),
             toSdl(vertex.color),
             {area.x + math::clamp01(vertex.uv.x) * area.w, area.y + math::clamp01(1 - vertex.uv.y) * area.h}});
    }
    if (!texture && blend == SDL_BLENDMODE_NONE && fillsWholly(converted_, clip_)) {
        // Whatever waits lies inside the clip, under this: drawing it would be wasted. Without a graphics card, a
        // clear also spares the first frame the building of a shader.
        batchCount_ = 0;
        if (SDL_RectEquals(&clip_, &output_)) {
            const SDL_Color color = converted_.front().color;
            SDL_SetRenderDrawColor(&renderer_, color.r, color.g, color.b, color.a);
            SDL_RenderClear(&renderer_);
            return;
        }
    }
    const Bounds bounds = visibleBounds(converted_, content);
    Batch* target = nullptr;
    // Goes from the newest batch back. With batches A and B waiting, triangles of A's texture join
    // A if they stay clear of B's bounds; otherwise they would slip beneath B, and a new batch
    // starts.
    for (std::size_t i = batchCount_; i > 0 && batchCount_ - i < LOOK_BACK; --i) {
        Batch& batch = batches_[i - 1];
        if (batch.texture == texture && batch.blend == blend) {
            target = &batch;
            break;
        }
        // What is drawn later must stay above it.
        if (batch.bounds.meets(bounds))
            break;
    }
    if (!target) {
        // The list grows before the pointer is taken, since growing may move the batches.
        if (batchCount_ == batches_.size())
            batches_.emplace_back();
        target = &batches_[batchCount_++];
        target->texture = texture;
        target->blend = blend;
        // A used slot keeps its memory but must lose its old triangles, and its old bounds below.
        target->vertices.clear();
        target->bounds = bounds;
    }
    target->bounds.include(bounds);
    target->vertices.insert(target->vertices.end(), converted_.begin(), converted_.end());
}

void SdlPainter::flush() {
    for (Batch& batch : std::span(batches_.data(), batchCount_)) {
        if (SDL_RectEmpty(&clip_))
            break;
        // SDL keeps the blend mode with the texture, or with the renderer for plain colour. It is
        // set for each batch because one texture may wait with different modes.
        if (batch.texture)
            SDL_SetTextureBlendMode(batch.texture, batch.blend);
        else
            SDL_SetRenderDrawBlendMode(&renderer_, batch.blend);
        // Without indices, each three vertices in a row make a triangle.
        SDL_RenderGeometry(&renderer_, batch.texture, batch.vertices.data(), static_cast<int>(batch.vertices.size()),
                           nullptr, 0);
    }
    batchCount_ = 0;
}
