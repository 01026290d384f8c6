#include "platform/desktop/SdlPainter.h"
#include "platform/render/Brush.h"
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
        painter().begin(BACKGROUND);
    }

    Painter& painter() { return painter_; }

    /// Triangles a b c and a c d.
    void fill(std::array<Vec2, 4> corners, Color color) {
        const auto corner = [&](int i) { return Vertex{corners[i], color, {}}; };
        painter().drawTriangles(nullptr, 1, twoTriangles(corner(0), corner(1), corner(2), corner(3)), Blend::Normal);
    }

    void fill(Rect area, Color color) {
        fill({area.min, {area.max.x, area.min.y}, area.max, {area.min.x, area.max.y}}, color);
    }

    /// The colour at a point of the screen, y up.
    Uint32 colorAt(Vec2 point) {
        const SdlPtr<SDL_Surface> image = painter_.readPixels();
        const int x = static_cast<int>(point.x / 2);
        const int y = image->h - 1 - static_cast<int>(point.y / 2);
        return static_cast<const Uint32*>(image->pixels)[y * image->pitch / 4 + x] & 0xffffff;
    }

    static constexpr Rect SCREEN{{0, 0}, {Screen::MIN_WIDTH, Screen::HEIGHT}};
    static constexpr Rect CORNER{{0, 0}, {40, 40}};

private:
    SdlPtr<SDL_Surface> picture_;
    SdlPtr<SDL_Renderer> renderer_;
    SdlPainter painter_;
};

TEST_F(Painting, AnOpaqueFillOfTheWholeScreenHidesWhatCameBeforeItAndNothingAfter) {
    fill(CORNER, RED);
    fill(SCREEN, BLUE);
    EXPECT_EQ(colorAt({10, 10}), 0x0000ffu);
    fill(CORNER, RED);
    EXPECT_EQ(colorAt({10, 10}), 0xff0000u);
    EXPECT_EQ(colorAt({300, 600}), 0x0000ffu);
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
        painter().begin(BACKGROUND);
        fill(SCREEN, RED);
        fill(each.corners, each.color);
        EXPECT_GE(colorAt(each.uncovered) >> 16, 0x70u);
    }
}

TEST_F(Painting, AFillOfTheClipHidesOnlyWhatLiesInside) {
    fill(SCREEN, RED);
    painter().setClip(Rect{{0, 0}, {SCREEN.max.x, 640}});
    fill(SCREEN, BLUE);
    painter().setClip(std::nullopt);
    EXPECT_EQ(colorAt({300, 300}), 0x0000ffu);
    EXPECT_EQ(colorAt({300, 1000}), 0xff0000u);
}

} // namespace
