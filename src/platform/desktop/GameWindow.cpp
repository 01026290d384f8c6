#include "platform/desktop/GameWindow.h"

#include "platform/Engine.h"
#include "platform/core/Log.h"
#include "platform/desktop/SdlPainter.h"
#include "platform/desktop/WindowWatch.h"
#include "platform/scene/Screen.h"

#include <malloc.h>

#include <map>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto FRAME = std::chrono::nanoseconds(std::chrono::seconds(1)) / Time::framesPerSecond;
/// After a stall, this many frames are caught up and the rest dropped.
constexpr int MAX_CATCH_UP = 5;

std::optional<Key> keyOf(SDL_Scancode code) {
    static const std::map<SDL_Scancode, Key> keys = {
        {SDL_SCANCODE_ESCAPE, Key::Back}, {SDL_SCANCODE_E, Key::E}, {SDL_SCANCODE_I, Key::I}, {SDL_SCANCODE_L, Key::L},
        {SDL_SCANCODE_M, Key::M},         {SDL_SCANCODE_R, Key::R}, {SDL_SCANCODE_W, Key::W},
    };
    const auto found = keys.find(code);
    return found == keys.end() ? std::nullopt : std::optional(found->second);
}

GameWindow::Size sizeForDisplay() {
    SDL_Rect usable{0, 0, 1920, 1080};
    SDL_GetDisplayUsableBounds(0, &usable);
    const int unit = std::clamp(usable.h * 9 / 10 / 16, 30, 80);
    return {unit * 9, unit * 16};
}

struct Video {
    Video() {
        const bool isChosen = SDL_getenv("SDL_VIDEODRIVER");
        // Wayland needs the runtime folder; without it, its probe only adds a line of its own to ours.
        if (const char* runtime = SDL_getenv("XDG_RUNTIME_DIR"); !runtime || !runtime[0])
            SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 && isChosen)
            throwSdlError("cannot open a window");
        // Without a display SDL falls back to a window that nobody sees.
        const char* driver = SDL_GetCurrentVideoDriver();
        if (!driver || (!isChosen && (driver == std::string_view("offscreen") || driver == std::string_view("dummy"))))
            throw std::runtime_error("cannot open a window: there is no display");
    }
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

} // namespace

void GameWindow::tell(const std::string& title, const std::string& message) {
    try {
        const Video video;
        const std::string_view driver = SDL_GetCurrentVideoDriver();
        if (driver != "offscreen" && driver != "dummy")
            SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr);
    } catch (const std::runtime_error&) {
        // No display: the terminal has said it.
    }
}

struct GameWindow::Parts {
    Video video;
    WindowWatch watch;
    SdlPtr<SDL_Window> window;
    SdlPtr<SDL_Renderer> renderer;
    std::optional<SdlPainter> painter;
    bool pointerDown = false;
    bool hasShown = false;
};

GameWindow::GameWindow(const std::string& title, Size size) : parts_(std::make_unique<Parts>()) {
    if (size.width == 0)
        size = sizeForDisplay();
    // Pictures come and go with the scenes: keep them out of the heap, which they would leave full of holes. Fixing
    // that threshold fixes the one for trimming too, so raise that one above what a frame takes and hands back, or
    // every frame would shrink the heap and grow it again.
    mallopt(M_MMAP_THRESHOLD, 128 << 10);
    mallopt(M_TRIM_THRESHOLD, 16 << 20);
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    parts_->window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                                          size.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    SDL_Window* window = parts_->window.get();
    parts_->renderer.reset(window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC) : nullptr);
    if (!parts_->renderer)
        throwSdlError("cannot open a window");
    SDL_SetWindowMinimumSize(window, 180, 320);
    parts_->watch.watch(window);
    SDL_StopTextInput();
    parts_->painter.emplace(*parts_->renderer);
}

GameWindow::~GameWindow() = default;

int GameWindow::screenWidth() const {
    int width = 0, height = 0;
    SDL_GetWindowSize(parts_->window.get(), &width, &height);
    return Screen::widthFor(width, height);
}

void GameWindow::run(Engine& engine) {
    Clock::time_point due = Clock::now();
    while (takeEvents(engine) && !engine.quitRequested) {
        engine.screenWidth = screenWidth();
        due = std::max(due, Clock::now() - MAX_CATCH_UP * FRAME);
        // Half a frame of slack keeps one step to each refresh when the display runs at nearly our rate.
        const Clock::time_point limit = Clock::now() - FRAME / 2;
        do {
            engine.step();
            due += FRAME;
        } while (due < limit && !engine.quitRequested);
        if (isVisible()) {
            parts_->painter->paintFrame();
            show();
        }
        std::this_thread::sleep_until(due);
    }
}

void GameWindow::drawAndWait() {
    parts_->painter->paintFrame();
    const SDL_Rect corner{0, 0, 1, 1};
    Uint32 pixel = 0;
    SDL_RenderReadPixels(parts_->renderer.get(), &corner, SDL_PIXELFORMAT_ARGB8888, &pixel, sizeof pixel);
}

void GameWindow::show() {
    SDL_RenderPresent(parts_->renderer.get());
    if (!std::exchange(parts_->hasShown, true)) {
        Log::info("the first frame is shown");
        // Not before: reading the first picture sets up the image library.
        SDL_SetWindowIcon(parts_->window.get(), SpriteTextures::loadSurface("windowIcon", 100).get());
    }
}

bool GameWindow::takeEvents(Engine& engine) {
    const auto toScreen = [this](int x, int y) {
        int width = 0, height = 0;
        SDL_GetWindowSize(parts_->window.get(), &width, &height);
        return Viewport(width, height).toScreen({x, y});
    };
    if (WindowWatch::isGone())
        return false;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        switch (event.type) {
        case SDL_QUIT:
            return false;
        case SDL_MOUSEMOTION:
            engine.pushPointer(toScreen(event.motion.x, event.motion.y), parts_->pointerDown);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) {
                // A press on the bars is none: no shade reaches there, and closed panels are parked under them.
                const Vec2 point = toScreen(event.button.x, event.button.y);
                parts_->pointerDown = event.type == SDL_MOUSEBUTTONDOWN && Rect{{}, Screen::size()}.contains(point);
                engine.pushPointer(point, parts_->pointerDown);
            }
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (const auto key = keyOf(event.key.keysym.scancode); key && !event.key.repeat)
                engine.pushKey(*key, event.type == SDL_KEYDOWN);
            break;
        }
    }
    return true;
}

bool GameWindow::isVisible() const {
    return !(SDL_GetWindowFlags(parts_->window.get()) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED));
}
