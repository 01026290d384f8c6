/*
 * Draws through the SDL painter into a picture in memory and reads single pixels back to see what
 * is visible. The fixture takes points in screen units with y up and converts them to picture
 * pixels, which are half as many and have y down. The tests cover fills that hide or leave what
 * lies under them, the painter's clip, clipping in the plane of a scene object, and sprites that
 * share a texture.
 */
#include "platform/desktop/SdlPainter.h"
#include "platform/render/Brush.h"
#include "platform/render/PlaneClip.h"
#include "platform/render/Stage.h"
#include "support/EngineTest.h"

namespace {

constexpr Color BACKGROUND = Color::hex(0x000000);
constexpr Color RED = Color::hex(0xff0000);
constexpr Color BLUE = Color::hex(0x0000ff);

/// Paints into a picture half the screen's size, through the software renderer.
class Painting : public EngineTest {
protected:
    Painting()
        : picture_(
              SDL_CreateRGBSurfaceWithFormat(0, Screen::MIN_WIDTH / 2, Screen::HEIGHT / 2, 32, SDL_PIXELFORMAT_RGB888)),
          renderer_(SDL_CreateSoftwareRenderer(picture_.get())), painter_(*renderer_) {
        // A frame is already begun for each test, so its body can draw at once.
        painter().begin(BACKGROUND);
    }

    Painter& painter() { return painter_; }
    SdlPtr<SDL_Surface> drawn() { return painter_.readPixels(); }

    /// The sprite at one pixel of the picture to one of its own, with its bottom left corner at `corner`.
    void draw(const Sprite& sprite, Vec2 corner) {
        // Two screen units make one pixel of the picture, so doubling the size cancels the
        // halving.
        const Vec2 size = sprite.size() * 2.f;
        // The same x and y, from 0 to 1, place the corner and pick its point in the texture.
        const auto at = [&](float x, float y) { return Vertex{corner + size * Vec2(x, y), Color(), {x, y}}; };
        painter().drawTriangles(sprite.info(), 2, twoTriangles(at(0, 0), at(1, 0), at(1, 1), at(0, 1)), Blend::Normal);
    }

    /// Triangles a b c and a c d.
    void fill(std::array<Vec2, 4> corners, Color color) {
        const auto corner = [&](int i) { return Vertex{corners[i], color, {}}; };
        // Without a texture the vertex colour alone decides the result, so the texture coordinates
        // can stay empty.
        painter().drawTriangles(nullptr, 1, twoTriangles(corner(0), corner(1), corner(2), corner(3)), Blend::Normal);
    }

    void fill(Rect area, Color color) {
        fill({area.min, {area.max.x, area.min.y}, area.max, {area.min.x, area.max.y}}, color);
    }

    /// The colour at a point of the screen, y up.
    Uint32 colorAt(Vec2 point) {
        const SdlPtr<SDL_Surface> image = drawn();
        // The point {10, 10} becomes column 5 and the sixth row from the bottom, since rows are
        // counted from the top.
        return pixelAt(*image, static_cast<int>(point.x / 2), image->h - 1 - static_cast<int>(point.y / 2));
    }

    static Uint32 pixelAt(const SDL_Surface& image, int x, int y) {
        // The pitch is in bytes, so dividing by 4 gives pixels to a row. This holds just for
        // surfaces with 32 bits to a pixel.
        return static_cast<const Uint32*>(image.pixels)[y * image.pitch / 4 + x];
    }

    static constexpr Rect SCREEN{{0, 0}, {Screen::MIN_WIDTH, Screen::HEIGHT}};
    static constexpr Rect CORNER{{0, 0}, {40, 40}};

private:
    // The order of these three members matters: the renderer is made for the picture and the
    // painter from the renderer, and they are destroyed in the reverse order.
    SdlPtr<SDL_Surface> picture_;
    SdlPtr<SDL_Renderer> renderer_;
    SdlPainter painter_;
};

// The red corner is painted once below the blue and once above it. Reading between the two tells a
// fill that fails to hide the first from one that also swallows the second.
TEST_F(Painting, AnOpaqueFillOfTheWholeScreenHidesWhatCameBeforeItAndNothingAfter) {
    fill(CORNER, RED);
    fill(SCREEN, BLUE);
    EXPECT_EQ(colorAt({10, 10}) & 0xffffff, 0x0000ffu);
    fill(CORNER, RED);
    EXPECT_EQ(colorAt({10, 10}) & 0xffffff, 0xff0000u);
    EXPECT_EQ(colorAt({300, 600}) & 0xffffff, 0x0000ffu);
}

TEST_F(Painting, WhatAFillDoesNotWhollyCoverStaysSeen) {
    struct Case {
        const char* what;
        std::array<Vec2, 4> corners;
        Color color;
        /// Where the red under it must still show.
        Vec2 uncovered;
    };
    const auto box = [](Rect area) {
        return std::array{area.min, Vec2(area.max.x, area.min.y), area.max, Vec2(area.min.x, area.max.y)};
    };
    // The last case repeats its second corner as its fourth, so both triangles cover the same
    // lower right half. Its corners still span the whole screen, yet the upper left must stay red.
    const Case cases[] = {
        {"short of the left edge", box({{8, 0}, SCREEN.max}), BLUE, {2, 600}},
        {"short of the right edge", box({{0, 0}, {SCREEN.max.x - 8, SCREEN.max.y}}), BLUE, {SCREEN.max.x - 2, 600}},
        {"short of the top", box({{0, 0}, {SCREEN.max.x, SCREEN.max.y - 8}}), BLUE, {300, SCREEN.max.y - 2}},
        {"short of the bottom", box({{0, 8}, SCREEN.max}), BLUE, {300, 2}},
        {"see-through", box(SCREEN), BLUE.withAlpha(0.5f), {300, 600}},
        {"one triangle", {SCREEN.min, {SCREEN.max.x, 0}, SCREEN.max, {SCREEN.max.x, 0}}, BLUE, {10, SCREEN.max.y - 10}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        // Every case gets a new frame, so the red that is found comes from its own first fill.
        painter().begin(BACKGROUND);
        fill(SCREEN, RED);
        fill(each.corners, each.color);
        // Half-transparent blue leaves about 0x80 of the red and the other cases leave all of it,
        // so 0x70 allows for rounding in the blend.
        EXPECT_GE((colorAt(each.uncovered) >> 16) & 0xff, 0x70u);
    }
}

TEST_F(Painting, AFillOfTheClipHidesOnlyWhatLiesInside) {
    fill(SCREEN, RED);
    // The second fill asks for the whole screen but is cut at y 640, so the point at 300 turns
    // blue while the one at 1000 keeps its red.
    painter().setClip(Rect{{0, 0}, {SCREEN.max.x, 640}});
    fill(SCREEN, BLUE);
    painter().setClip(std::nullopt);
    EXPECT_EQ(colorAt({300, 300}) & 0xffffff, 0x0000ffu);
    EXPECT_EQ(colorAt({300, 1000}) & 0xffffff, 0xff0000u);
}

/// Two by two units of flat blue around its object.
class BlueSquare final : public Renderer {
public:
    void draw(Brush& brush) const override { brush.quad({}, {{-1, -1}, {1, 1}}, BLUE); }
};

TEST_F(Painting, APlaneClipCutsOffItsObjectAndItsChildrenOutsideARectangleOfTheParentsPlane) {
    // At 100 pixels to a unit, the middle of the screen is the world's origin.
    SceneObject& board = SceneObject::create("board");
    board.setLocalPosition({2, 0, 0});
    SceneObject& piece = SceneObject::create("piece");
    piece.setParent(&board);
    piece.setLocalPosition({-2, 0, 0});
    piece.add<BlueSquare>();
    SceneObject& shine = SceneObject::create("shine");
    shine.setParent(&piece);
    shine.setLocalPosition({3, 0, 0});
    shine.add<BlueSquare>();
    PlaneClip& clip = piece.add<PlaneClip>();
    // The top edge lies 0.25 units, or 25 pixels, above the middle. The squares reach 100 pixels
    // up and down, so of the points tested the one 50 below is inside the rectangle and the one 50
    // above is cut off.
    clip.rect = {{-5, -5}, {5, 0.25f}};

    const Vec2 middle = SCREEN.center();
    // The round without the clip shows that the upper points are blue by themselves, so that the
    // clip must be what removed them.
    for (const bool clipped : {true, false}) {
        SCOPED_TRACE(clipped);
        clip.setEnabled(clipped);
        Stage::draw(painter());
        // The piece ends up at the world's origin, as 2 - 2 = 0, and its child 3 units to the
        // right, hence 0 and 300 pixels.
        for (const float x : {0.f, 300.f}) {
            EXPECT_EQ(colorAt(middle + Vec2(x, -50)) & 0xffffff, 0x0000ffu) << x;
            EXPECT_EQ((colorAt(middle + Vec2(x, 50)) & 0xffffff) == 0x0000ffu, !clipped) << x;
        }
    }
}

TEST_F(Painting, SmallPicturesThatShareATextureEachShowTheirOwnPixels) {
    const Sprite sprites[] = {"candy0", "candy3", "tileChecker1"};
    for (int i = 0; i < 3; ++i)
        draw(sprites[i], {40.f + 220.f * static_cast<float>(i), 400});
    const SdlPtr<SDL_Surface> picture = drawn();
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(sprites[i].name());
        // The sprite's own pixels, loaded as a separate surface, are the reference for what was
        // drawn.
        const SdlPtr<SDL_Surface> own = SpriteTextures::loadSurface(sprites[i].name(), 100);
        ASSERT_TRUE(own);
        // Filtering may mix in a neighbour: where all are opaque, each channel lies within those of the pixels around.
        int compared = 0;
        // The outermost pixels are left out so that the three by three neighbourhood stays within
        // the surface.
        for (int y = 1; y + 1 < own->h; ++y) {
            for (int x = 1; x + 1 < own->w; ++x) {
                bool isInside = true;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        isInside = isInside && pixelAt(*own, x + dx, y + dy) >> 24 == 0xff;
                if (!isInside)
                    continue;
                // The corner at {40 + 220 i, 400} on the screen is column 20 + 110 i, 200 rows
                // above the picture's bottom. The sprite's top row is its height above that.
                const Uint32 shown = pixelAt(*picture, 20 + 110 * i + x, picture->h - 200 - own->h + y);
                for (int shift : {0, 8, 16}) {
                    int low = 255, high = 0;
                    for (int dy = -1; dy <= 1; ++dy) {
                        for (int dx = -1; dx <= 1; ++dx) {
                            const int channel = int(pixelAt(*own, x + dx, y + dy) >> shift & 0xff);
                            low = std::min(low, channel);
                            high = std::max(high, channel);
                        }
                    }
                    const int channel = int(shown >> shift & 0xff);
                    // A margin of 2 on either side allows for rounding of the colour channels.
                    ASSERT_TRUE(channel >= low - 2 && channel <= high + 2) << x << ',' << y;
                }
                ++compared;
            }
        }
        // More than a quarter of the pixels must have been compared, or a mostly transparent
        // sprite would pass almost unchecked.
        EXPECT_GT(compared, own->w * own->h / 4);
    }
}

} // namespace
