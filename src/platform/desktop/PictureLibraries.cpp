/*
 * Hands out the single instance of each library's functions, and turns a failed load or a missing
 * function into an exception at every request.
 */
#include "platform/desktop/PictureLibraries.h"

#include <stdexcept>

namespace {

template <class Library>
const Library& openedOrThrow() {
    const Library& library = openedOnce<Library>();
    if (!library.opened.ready())
        throw std::runtime_error(library.opened.error());
    return library;
}

} // namespace

const ImageLibrary& ImageLibrary::get() {
    return openedOrThrow<ImageLibrary>();
}

const FontLibrary& FontLibrary::get() {
    return openedOrThrow<FontLibrary>();
}
