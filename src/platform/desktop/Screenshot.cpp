#include "platform/desktop/Screenshot.h"

#include "platform/desktop/PictureLibraries.h"
#include "platform/desktop/SdlPainter.h"

namespace {

/// A hidden window that is kept for the process's life, with the textures that it has loaded.
struct Studio {
    Studio(int width, int height) {
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        if (!SDL_GetCurrentVideoDriver() && SDL_VideoInit("offscreen") != 0)
            throwSdlError("cannot draw without a display");
        window.reset(SDL_CreateWindow("", 0, 0, width, height, SDL_WINDOW_HIDDEN));
        renderer.reset(window ? SDL_CreateRenderer(window.get(), -1, 0) : nullptr);
        if (!renderer)
            throwSdlError("cannot draw without a display");
        painter.emplace(*renderer);
    }

    SdlPtr<SDL_Window> window;
    SdlPtr<SDL_Renderer> renderer;
    std::optional<SdlPainter> painter;
};

} // namespace

void saveScreenshot(const std::filesystem::path& file, int width, int height) {
    // Never freed: at exit the graphics driver may be gone before it.
    static auto& studios = *new std::map<std::pair<int, int>, Studio>;
    SdlPainter& painter = *studios.try_emplace({width, height}, width, height).first->second.painter;
    painter.paintFrame();
    const SdlPtr<SDL_Surface> image(SDL_ConvertSurfaceFormat(painter.readPixels().get(), SDL_PIXELFORMAT_RGB24, 0));
    if (!image || ImageLibrary::get().IMG_SavePNG(image.get(), file.c_str()) != 0)
        throwSdlError("cannot write " + file.string());
}
