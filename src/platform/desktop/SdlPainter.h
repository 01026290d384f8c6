#pragma once

#include "platform/desktop/GlyphAtlas.h"
#include "platform/desktop/SpriteTextures.h"
#include "platform/render/Painter.h"

/// Where the logical screen lies in an output of some size: as large as fits, centred between bars.
struct Viewport {
    Viewport() = default;
    Viewport(int outputWidth, int outputHeight);

    SDL_FPoint toOutput(Vec2 screen) const;
    Vec2 toScreen(Vec2 output) const;

    SDL_Rect area{};
    /// Output pixels to a screen pixel.
    Vec2 scale{1, 1};
};

/// Draws through SDL_RenderGeometry, in one call for each run of triangles that share a texture.
class SdlPainter final : public Painter {
public:
    explicit SdlPainter(SDL_Renderer& renderer) : renderer_(renderer), sprites_(renderer), glyphs_(renderer) {}

    /// Draws the current engine's frame over the renderer's whole output.
    void paintFrame();
    /// What has been drawn so far.
    SdlPtr<SDL_Surface> readPixels();

private:
    void begin(Color background) override;
    bool hasBars() const override;
    void beginBars() override;
    void endBars() override;
    void setClip(const std::optional<Rect>& clip) override;
    void drawTriangles(const SpriteInfo* sprite, float magnification, std::span<const Vertex> vertices,
                       Blend blend) override;
    void drawGlyph(const GlyphShape& shape, const GlyphPlace& place, Color color) override;
    void drawBlurredStill(int id, Color color) override;

    /// Joins the triangles to an earlier batch of the same texture when nothing drawn since then lies under them.
    /// `area` is where their picture lies in the texture, and `content` where its visible pixels lie, both in
    /// texture coordinates.
    void add(SDL_Texture* texture, SDL_BlendMode blend, std::span<const Vertex> vertices,
             const SDL_FRect& area = {0, 0, 1, 1}, const SDL_FRect& content = {0, 0, 1, 1});
    void flush();

    SDL_Renderer& renderer_;
    SpriteTextures sprites_;
    GlyphAtlas glyphs_;
    /// The renderer's whole output, and where the screen lies in it.
    SDL_Rect output_{};
    Viewport viewport_;
    SDL_Rect clip_{};

    /// In output pixels.
    struct Bounds {
        SDL_FPoint min, max;

        void include(const Bounds& other);
        bool meets(const Bounds& other) const;
    };
    /// Triangles of one texture, drawn in one call.
    struct Batch {
        SDL_Texture* texture = nullptr;
        SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
        std::vector<SDL_Vertex> vertices;
        /// Around the pixels that they may change.
        Bounds bounds;
    };

    /// Around the pixels that the triangles may change: for quads that stand straight, only those of the content.
    static Bounds visibleBounds(std::span<const SDL_Vertex> vertices, const SDL_FRect& content);

    /// The first `batchCount_` are waiting; the others keep their room for the next ones.
    std::vector<Batch> batches_;
    std::size_t batchCount_ = 0;
    std::vector<SDL_Vertex> converted_;

    int stillId_ = 0;
    SdlPtr<SDL_Texture> still_;

    /// The backdrop's triangles for the bars, in screen pixels, kept until they can be spread over them.
    struct BarPart {
        SDL_Texture* texture;
        SDL_BlendMode blend;
        std::vector<Vertex> vertices;
        SDL_FRect area, content;
    };
    bool drawingBars_ = false;
    std::vector<BarPart> barParts_;
    Color background_;
};
