/*
 * Opens a library and looks up its functions, keeping only the first failure as text; after a
 * failed open each lookup gives null.
 */
#include "platform/desktop/SharedLibrary.h"

#include <dlfcn.h>

SharedLibrary::SharedLibrary(const char* file, std::string what)
    : handle_(dlopen(file, RTLD_NOW | RTLD_LOCAL)), what_(std::move(what)) {
    if (!handle_)
        error_ = "cannot load " + what_;
}

void* SharedLibrary::symbol(const char* name) {
    void* found = handle_ ? dlsym(handle_, name) : nullptr;
    if (!found && error_.empty())
        error_ = what_ + " lacks " + name;
    return found;
}
