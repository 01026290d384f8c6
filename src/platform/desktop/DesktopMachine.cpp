/*
 * Answers questions about time, language, display and browser from the C library, the environment
 * and SDL, and gathers those answers with files, network and sound into one bundle. Language and
 * display density have fallbacks for a system that cannot tell.
 */
#include "platform/desktop/DesktopMachine.h"

#include "platform/core/Log.h"
#include "platform/desktop/TtfFont.h"

#include <SDL.h>

#include <ctime>
#include <random>

DateTime SystemClock::now() const {
    return std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now());
}

std::chrono::minutes SystemClock::utcOffset() const {
    const std::time_t time = std::time(nullptr);
    std::tm local{};
    localtime_r(&time, &local);
    // tm_gmtoff counts seconds east of UTC, daylight saving included: 19800 gives 330.
    return std::chrono::minutes(local.tm_gmtoff / 60);
}

// The first variable that is set and not empty wins, so LC_ALL overrides LANG: de_DE.UTF-8 gives
// "de".
std::string DesktopDevice::systemLanguage() const {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* locale = std::getenv(variable); locale && locale[0])
            return std::string(locale).substr(0, 2);
    return "en";
}

float DesktopDevice::dotsPerInch() const {
    float dpi = 0;
    return SDL_GetDisplayDPI(0, &dpi, nullptr, nullptr) == 0 ? dpi : 0;
}

void DesktopDevice::keepScreenAwake(bool awake) {
    if (awake)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

std::string DesktopDevice::newRandomId() {
    std::random_device entropy;
    // Each draw is padded to 8 hex digits, so the id has 32 characters even when a draw is small.
    return fmt::format("{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy());
}

void DesktopDevice::openBrowser(const std::string& url) {
    // SDL starts the browser directly, not through a shell.
    if (SDL_OpenURL(url.c_str()) != 0)
        Log::warning("cannot open the browser: {}", SDL_GetError());
}

Outside DesktopMachine::outside() {
    return {clock, files, http, audio, device, TtfFont::game()};
}
