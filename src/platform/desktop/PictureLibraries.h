#pragma once

#include "platform/desktop/SharedLibrary.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

// SDL2_image and SDL2_ttf are opened when the first picture or letter is needed, which comes after the first frame:
// loading them and what they need at the start would take a good part of the time to it. Nothing can be shown
// without them, so each throws when it cannot be opened.

struct ImageLibrary {
    static const ImageLibrary& get();

    SharedLibrary opened{"libSDL2_image-2.0.so.0", "the image library"};
    SHARED_FUNCTION(IMG_Load);
    SHARED_FUNCTION(IMG_SavePNG);
};

struct FontLibrary {
    static const FontLibrary& get();

    SharedLibrary opened{"libSDL2_ttf-2.0.so.0", "the font library"};
    SHARED_FUNCTION(TTF_Init);
    SHARED_FUNCTION(TTF_Quit);
    SHARED_FUNCTION(TTF_OpenFont);
    SHARED_FUNCTION(TTF_CloseFont);
    SHARED_FUNCTION(TTF_SetFontHinting);
    SHARED_FUNCTION(TTF_SetFontSize);
    SHARED_FUNCTION(TTF_GetFontOutline);
    SHARED_FUNCTION(TTF_SetFontOutline);
    SHARED_FUNCTION(TTF_FontAscent);
    SHARED_FUNCTION(TTF_GlyphMetrics32);
    SHARED_FUNCTION(TTF_GlyphIsProvided32);
    SHARED_FUNCTION(TTF_RenderGlyph32_Blended);
};
