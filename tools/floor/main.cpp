// The floor that `match3-dev bench` measures the game against: a bare SDL2 window.
//   match3-floor WIDTH HEIGHT        shows one empty frame, says so, and ends
//   match3-floor WIDTH HEIGHT draw   prints the milliseconds that a frame of a backdrop and 300 sprites takes

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <iostream>
#include <vector>

namespace {

SDL_Texture* makeTexture(SDL_Renderer* renderer, int width, int height, Uint32 pixel, SDL_BlendMode blend) {
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
    const std::vector<Uint32> pixels(static_cast<std::size_t>(width * height), pixel);
    SDL_UpdateTexture(texture, nullptr, pixels.data(), width * 4);
    SDL_SetTextureBlendMode(texture, blend);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

double medianFrameMs(SDL_Renderer* renderer, int width, int height) {
    // As large as the game's own: a backdrop for the widest screen, and sprites that cover one of nine columns.
    SDL_Texture* backdrop = makeTexture(renderer, 854, 1280, 0xff66bbff, SDL_BLENDMODE_NONE);
    SDL_Texture* sprite = makeTexture(renderer, 82, 82, 0xc0ff4466, SDL_BLENDMODE_BLEND);
    const int side = width / 9;
    std::vector<double> times;
    for (int frame = 0; frame < 200; ++frame) {
        const auto start = std::chrono::steady_clock::now();
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, backdrop, nullptr, nullptr);
        for (int i = 0; i < 300; ++i) {
            const SDL_Rect place{(i * 53 + frame) % (width - side), i * 97 % (height - side), side, side};
            SDL_RenderCopy(renderer, sprite, nullptr, &place);
        }
        // Reading a pixel back waits until the frame is really drawn.
        const SDL_Rect corner{0, 0, 1, 1};
        Uint32 pixel = 0;
        SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_ARGB8888, &pixel, sizeof pixel);
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        SDL_RenderPresent(renderer);
    }
    std::ranges::sort(times);
    return times[times.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: match3-floor WIDTH HEIGHT [draw]\n";
        return 2;
    }
    const int width = std::atoi(argv[1]);
    const int height = std::atoi(argv[2]);
    SDL_Init(SDL_INIT_VIDEO);
    SDL_Window* window = SDL_CreateWindow("Floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, 0);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) {
        std::cerr << "match3-floor: " << SDL_GetError() << '\n';
        return 1;
    }
    if (argc > 3) {
        std::cout << medianFrameMs(renderer, width, height) << std::endl;
    } else {
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
        std::cout << "the first frame is shown" << std::endl;
    }
    SDL_Quit();
}
