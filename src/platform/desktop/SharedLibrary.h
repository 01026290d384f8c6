#pragma once

#include <string>

/// A library that is opened when the program first needs it, and not at its start, where loading it and what it
/// needs would delay the first frame. It stays open until the program ends.
class SharedLibrary {
public:
    /// `what` names the library in the error, as in "the sound library".
    SharedLibrary(const char* file, std::string what);
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    /// The function of that name, or null; the first one missing is the error.
    template <class Function>
    Function* find(const char* name) {
        return reinterpret_cast<Function*>(symbol(name));
    }

    /// Whether the library opened and had every function that was asked for.
    bool ready() const { return error_.empty(); }
    const std::string& error() const { return error_; }

private:
    void* symbol(const char* name);

    void* handle_;
    std::string what_;
    std::string error_;
};

/// In a struct with a SharedLibrary member `opened`: a member that points to the library's function `name`, typed as
/// the library's header declares it.
#define SHARED_FUNCTION(name) decltype(::name)* name = opened.find<decltype(::name)>(#name)

/// The one instance of a struct of such members, made at the first call.
template <class Functions>
const Functions& openedOnce() {
    static const Functions functions;
    return functions;
}
