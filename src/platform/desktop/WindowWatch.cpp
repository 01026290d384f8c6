#include "platform/desktop/WindowWatch.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>

namespace {

XID watched = 0;
bool gone = false;
XErrorHandler previous = nullptr;

int onError(Display* display, XErrorEvent* error) {
    if (watched != 0 && error->resourceid == watched)
        gone = true;
    return gone ? 0 : previous(display, error);
}

} // namespace

WindowWatch::~WindowWatch() {
    // SDL puts back the handler that it found before it closes the display, and the errors that the end of a
    // destroyed window causes are still on their way.
    if (display_)
        XSync(static_cast<Display*>(display_), False);
}

void WindowWatch::watch(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return;
    display_ = info.info.x11.display;
    watched = info.info.x11.window;
    if (!previous)
        previous = XSetErrorHandler(&onError);
}

bool WindowWatch::isGone() {
    return gone;
}
