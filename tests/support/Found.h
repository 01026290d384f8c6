#pragma once

#include <ranges>
#include <source_location>
#include <stdexcept>
#include <string>
#include <utility>

namespace detail {
[[noreturn]] inline void foundNothing(const std::source_location& where) {
    throw std::runtime_error(std::string(where.file_name()) + ":" + std::to_string(where.line()) +
                             ": the lookup found nothing");
}
} // namespace detail

/// What a lookup found, through a pointer, a shared pointer or an optional. When it found nothing, the test stops there
/// and names the lookup's line, where following the empty pointer would take down every test of the run.
template <class Found>
decltype(auto) found(Found&& lookup, std::source_location where = std::source_location::current()) {
    if (!lookup)
        detail::foundNothing(where);
    return *std::forward<Found>(lookup);
}

/// The first of what a lookup found, likewise.
template <std::ranges::range Range>
decltype(auto) foundFirst(Range&& list, std::source_location where = std::source_location::current()) {
    auto first = std::ranges::begin(list);
    if (first == std::ranges::end(list))
        detail::foundNothing(where);
    return *first;
}
