#pragma once

#include <source_location>
#include <stdexcept>
#include <string>

/// What a lookup found. When it found nothing, the test stops there and names the lookup's line, where following the
/// empty pointer would take down every test of the run.
template <class T>
T& found(T* object, std::source_location where = std::source_location::current()) {
    if (!object)
        throw std::runtime_error(std::string(where.file_name()) + ":" + std::to_string(where.line()) +
                                 ": the lookup found nothing");
    return *object;
}
